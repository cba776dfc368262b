// SPDX-License-Identifier: GPL-3.0-or-later
// The search's list of results against a real database file: what a query finds and how each
// row reads, the highlighted words, the empty state, following the language, opening a result,
// and a search that fails.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "features/search/search_list_model.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

/// A stored farm made current, and the results list over it.
struct Search : FarmFixture
{
    Search()
    {
        attach(model, false);
        // Every expected markup string below embeds this exact colour, so changing it means
        // changing each TitleMarkupRole and ExcerptMarkupRole comparison.
        model.setHighlightColor(QColor(QStringLiteral("#112233")));
    }

    // Notes default to empty and the due date to none, so a bare title gives a chore with no "Due
    // …" subtitle; only the new chore's id is returned.
    QString addChore(const QString &title, const QString &notes = {}, std::optional<LocalDateTime> due = {})
    {
        return FarmFixture::addChore(title, [&](FarmTask &task) {
                   task.notes = notes;
                   task.due_date = due;
               })
            .id;
    }

    Animal addAnimal(const QString &name, const QString &notes = {})
    {
        // Every animal added here is a goat, which is why a notes match further down shows the
        // subtitle "Goats".
        return FarmFixture::addAnimal(name, QStringLiteral("goat"), [&](Animal &a) { a.notes = notes; });
    }

    QString addExpense(const QString &category, const QString &description, const LocalDateTime &date)
    {
        // The fresh id is returned so a test can compare it with RecordIdRole; the amount is fixed
        // at 12.5 because no test reads it.
        const QString id = newId();
        t.repos.finance.upsertExpense(
            Expense{id, farm().id, date, category, 12.5, description, std::nullopt, std::nullopt, false});
        return id;
    }

    /// Each row's role value, in order.
    QStringList column(int role) const
    {
        // Walks rows 0 to rowCount()-1, so a model with no rows gives an empty list, which
        // compares equal to QStringList{}.
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row)
            out.append(model.data(model.index(row), role).toString());
        return out;
    }

    /// The titles of the rows of the farm's records, the library's articles left out.
    QStringList recordTitles() const
    {
        QStringList out;
        // Library articles can match the same words as the farm's records (for example "pienso" or
        // "Legenester"), so they are skipped to keep the expected titles limited to what the test
        // stored.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row), SearchListModel::KindRole).toString() != QLatin1String("article"))
                out.append(model.data(model.index(row), SearchListModel::TitleRole).toString());
        }
        return out;
    }

    SearchListModel model;
};

} // namespace

class TestSearchModels : public ModelTestCase
{
    Q_OBJECT

private slots:
    // What the search finds, by kind and title, for the cases a user meets most.
    void findsRecords_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("kinds");
        // The titles of the farm's records found (articles aside).
        QTest::addColumn<QStringList>("titles");
        // Each row names the interface language, the query, the distinct kinds in display order,
        // and the record titles expected.
        QTest::newRow("a word of a chore's title") << "en" << "gutter" << QStringList{"chore"}
                                                   << QStringList{"Clean the gutters"};
        QTest::newRow("a word of an animal's notes") << "en" << "lame" << QStringList{"animal"}
                                                     << QStringList{"Billy"};
        // "creme" has to find "Crème", so matching ignores accents.
        QTest::newRow("an accented word without its accent") << "en" << "creme" << QStringList{"animal"}
                                                             << QStringList{QString::fromUtf8("Crème")};
        // The library's articles speak of feed too, in Spanish.
        QTest::newRow("a category in Spanish") << "es" << "pienso" << QStringList{"expense", "article"}
                                               << QStringList{"Alfalfa pellets"};
        QTest::newRow("an article in German") << "de" << "Legenester" << QStringList{"article"}
                                              << QStringList{};
        // "barn" hits Billy's notes, the expense "Barn paint" and the chore "Sweep the barn". The
        // kinds come out as animal, expense, chore even though the chores were stored first, so
        // grouping follows a fixed kind order rather than insertion order.
        QTest::newRow("several kinds, grouped in order") << "en" << "barn"
                                                         << QStringList{"animal", "expense", "chore"}
                                                         << QStringList{"Billy", "Barn paint", "Sweep the barn"};
        QTest::newRow("nothing") << "en" << "zebra" << QStringList{} << QStringList{};
    }
    void findsRecords()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        QFETCH(QStringList, kinds);
        QFETCH(QStringList, titles);
        // Each data row gets a fresh fixture, so no records or query carry over between rows.
        Search s;
        s.addChore(QStringLiteral("Clean the gutters"));
        s.addChore(QStringLiteral("Sweep the barn"));
        s.addAnimal(QStringLiteral("Billy"), QStringLiteral("Went lame in the barn"));
        s.addAnimal(QString::fromUtf8("Crème"));
        s.addExpense(QStringLiteral("Feed"), QStringLiteral("Alfalfa pellets"), at(2025, 3, 1));
        s.addExpense(QStringLiteral("Supplies"), QStringLiteral("Barn paint"), at(2025, 3, 2));
        // The language is set after the records are stored and before the query, because
        // translated category names decide what the query matches.
        L10n::setCurrentLanguage(language);

        s.model.setQuery(query);
        QVERIFY(s.model.searched());
        QVERIFY(!s.model.loading());
        QStringList shownKinds = s.column(SearchListModel::KindRole);
        // removeDuplicates keeps the first occurrence of each kind, so a result like [animal,
        // expense, expense, chore] reduces to the group order [animal, expense, chore].
        shownKinds.removeDuplicates();
        QCOMPARE(shownKinds, kinds);
        QCOMPARE(s.recordTitles(), titles);
        QCOMPARE(s.model.count(), s.model.rowCount());
    }

    void aQueryWithoutResultsNamesIt()
    {
        Search s;
        s.addChore(QStringLiteral("Clean the gutters"));
        // Before any query the model reports that nothing has been searched, which is the state in
        // which the hint is shown.
        QVERIFY(!s.model.searched());
        // The surrounding blanks are trimmed, so the no-results text quotes "unicorn" exactly.
        s.model.setQuery(QStringLiteral("  unicorn  "));
        QVERIFY(s.model.searched());
        QCOMPARE(s.model.count(), 0);
        QCOMPARE(s.model.noResultsText(), QString::fromUtf8("No records match “unicorn”."));
        // Switching the language alone re-renders the no-results text in German, quotes included,
        // without a new setQuery.
        L10n::setCurrentLanguage(QStringLiteral("de"));
        QCOMPARE(s.model.noResultsText(), QString::fromUtf8("Keine Einträge passen zu „unicorn“."));

        // Only blanks and signs: nothing is searched, and the hint shows again.
        s.model.setQuery(QStringLiteral(" -- "));
        // A query of only blanks and dashes counts as no search at all: searched() falls back to
        // false instead of reporting zero results.
        QVERIFY(!s.model.searched());
        QCOMPARE(s.model.count(), 0);
    }

    void rowsReadAsTheRecordsShowElsewhere()
    {
        Search s;
        const Animal billy = s.addAnimal(QStringLiteral("Billy"),
                                         QStringLiteral("Bought at the spring sale. Went lame in the wet barn in March."));
        HealthRecord health;
        health.id = newId();
        health.animal_id = billy.id;
        health.farm_id = s.farm().id;
        health.date = at(2025, 4, 2);
        health.type = QStringLiteral("vaccination");
        health.description = QStringLiteral("CDT booster");
        s.t.repos.animals.upsertHealthRecord(health);
        s.addChore(QStringLiteral("Booster for the kids"), {}, at(2025, 5, 1));

        // "boost" matches the prefix of "booster" and "Booster". The health record is listed
        // before the chore, and each kind label is plural ("Health records", "Chores").
        s.model.setQuery(QStringLiteral("boost"));
        QCOMPARE(s.column(SearchListModel::KindRole), (QStringList{"healthRecord", "chore"}));
        QCOMPARE(s.column(SearchListModel::KindLabelRole), (QStringList{"Health records", "Chores"}));
        // A health record's subtitle reads animal name · type label · formatted date, with the
        // stored "vaccination" shown as "Vaccination". A chore's subtitle is "Due " plus its
        // formatted due date.
        QCOMPARE(s.column(SearchListModel::SubtitleRole),
                 (QStringList{"Billy · Vaccination · " + FarmFormat::date(at(2025, 4, 2)),
                              "Due " + FarmFormat::date(at(2025, 5, 1))}));
        // Only the matched prefix is wrapped in bold and colour, and it keeps the stored case
        // ("Boost", not "boost").
        QCOMPARE(s.column(SearchListModel::TitleMarkupRole),
                 (QStringList{"CDT <b><font color=\"#112233\">boost</font></b>er",
                              "<b><font color=\"#112233\">Boost</font></b>er for the kids"}));

        // A match in the notes shows the notes around it.
        s.model.setQuery(QStringLiteral("lame"));
        // A match in the notes still shows the animal's name as its title and the species plural
        // as its subtitle; the full notes appear as the excerpt because they are short.
        QCOMPARE(s.column(SearchListModel::TitleRole), QStringList{"Billy"});
        QCOMPARE(s.column(SearchListModel::SubtitleRole), QStringList{"Goats"});
        QCOMPARE(s.column(SearchListModel::ExcerptRole),
                 QStringList{"Bought at the spring sale. Went lame in the wet barn in March."});
        QVERIFY(s.column(SearchListModel::ExcerptMarkupRole)
                    .first()
                    .contains(QStringLiteral("Went <b><font color=\"#112233\">lame</font></b> in")));
    }

    // A stored name is text, never markup: it reaches the styled text escaped.
    void storedMarkupIsShownAsTyped()
    {
        Search s;
        // The stored name contains tag-like text and an ampersand, which the markup roles must
        // escape.
        s.addAnimal(QStringLiteral("<img src=x> Bob & <i>co</i>"));
        s.model.setQuery(QStringLiteral("bob"));
        QCOMPARE(s.model.count(), 1);
        const QString markup = s.column(SearchListModel::TitleMarkupRole).first();
        // The "<", ">" and "&" of the name are escaped as entities, while the highlight tags the
        // model adds around "Bob" stay real markup.
        QCOMPARE(markup, QStringLiteral("&lt;img src=x&gt; <b><font color=\"#112233\">Bob</font></b> &amp; "
                                        "&lt;i&gt;co&lt;/i&gt;"));
        // TitleRole gives the name exactly as stored, unescaped.
        QCOMPARE(s.column(SearchListModel::TitleRole).first(), QStringLiteral("<img src=x> Bob & <i>co</i>"));
    }

    void eachKindIsCappedNewestFirst()
    {
        Search s;
        QStringList newestFirst;
        // Prepending while days run 1 to 6 leaves the ids ordered day 6 first, which is newest
        // first.
        for (int day = 1; day <= 6; ++day)
            newestFirst.prepend(s.addExpense(QStringLiteral("Fuel"), QStringLiteral("Diesel"), at(2025, 1, day)));
        // Caps each kind at four rows.
        s.model.setPerKind(4);
        s.model.setQuery(QStringLiteral("diesel"));
        // With six matching expenses and a cap of four, only the days 6, 5, 4 and 3 remain, newest
        // first.
        QCOMPARE(s.column(SearchListModel::RecordIdRole), newestFirst.mid(0, 4));
    }

    // The names of codes belong to the language: a change searches again.
    void aLanguageChangeSearchesAgain()
    {
        Search s;
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        // The model listens to this controller, so a language change made through it re-runs the
        // current query.
        s.model.setLocaleController(&locale);
        s.addExpense(QStringLiteral("Feed"), QStringLiteral("Alfalfa pellets"), at(2025, 3, 1));
        s.model.setQuery(QStringLiteral("pienso"));
        // In English "pienso" is not the category's name, so nothing matches yet.
        QCOMPARE(s.model.count(), 0);
        // No new setQuery call: the language change alone searches again and now finds the expense
        // by its Spanish category.
        locale.setLanguage(QStringLiteral("es"));
        QCOMPARE(s.recordTitles(), QStringList{"Alfalfa pellets"});
        QCOMPARE(s.column(SearchListModel::KindLabelRole).first(), QStringLiteral("Gastos"));
        QVERIFY(s.column(SearchListModel::SubtitleRole).first().startsWith(QStringLiteral("Pienso · ")));
        locale.setLanguage(QStringLiteral("en"));
        // Switching back to English drops the match the same way.
        QCOMPARE(s.recordTitles(), QStringList{});
    }

    void theFarmsChangesShowAtOnce()
    {
        Search s;
        // The query runs before the chore exists, so it finds nothing.
        s.model.setQuery(QStringLiteral("gutters"));
        QCOMPARE(s.model.count(), 0);
        s.addChore(QStringLiteral("Clean the gutters"));
        // A screen that stored records tells the farm state, whose listeners load again.
        emit s.state.changed();
        QCOMPARE(s.model.count(), 1);
    }

    void openingAResultGivesItsScreenAndRecord_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("recordKey");
        QTest::addColumn<QString>("recordValue");
        QTest::newRow("animal") << "billy" << "animals" << "animal" << "name" << "Billy";
        // A health record's opening leads to the animals screen and carries its animal, so the
        // record's "name" is the animal's name, Billy.
        QTest::newRow("health record opens its animal") << "booster" << "animals" << "healthRecord" << "name"
                                                        << "Billy";
        QTest::newRow("expense") << "alfalfa" << "finances" << "expense" << "description" << "Alfalfa pellets";
        QTest::newRow("chore") << "gutters" << "calendar" << "chore" << "title" << "Clean the gutters";
        // "predator" matches an article in the library, not a farm record.
        QTest::newRow("article") << "predator" << "learn" << "article" << "title" << "Chicken Basics";
    }
    void openingAResultGivesItsScreenAndRecord()
    {
        QFETCH(QString, query);
        QFETCH(QString, destination);
        QFETCH(QString, kind);
        QFETCH(QString, recordKey);
        QFETCH(QString, recordValue);
        Search s;
        const Animal billy = s.addAnimal(QStringLiteral("Billy"));
        HealthRecord health;
        health.id = newId();
        health.animal_id = billy.id;
        health.farm_id = s.farm().id;
        health.date = at(2025, 4, 2);
        health.type = QStringLiteral("vet");
        health.description = QStringLiteral("Booster");
        s.t.repos.animals.upsertHealthRecord(health);
        s.addExpense(QStringLiteral("Feed"), QStringLiteral("Alfalfa pellets"), at(2025, 3, 1));
        s.addChore(QStringLiteral("Clean the gutters"));

        s.model.setQuery(query);
        // Only row 0 is opened, so each query must produce at least one row.
        QVERIFY(s.model.count() >= 1);
        const QVariantMap opening = s.model.openingOf(0).toMap();
        QCOMPARE(opening.value("destination").toString(), destination);
        QCOMPARE(opening.value("kind").toString(), kind);
        // The opening's id is the same one row 0 exposes through RecordIdRole.
        QCOMPARE(opening.value("id").toString(), s.column(SearchListModel::RecordIdRole).first());
        QCOMPARE(opening.value("record").toMap().value(recordKey).toString(), recordValue);
    }

    void openingARecordDeletedMeanwhileSaysSo()
    {
        Search s;
        const QString chore = s.addChore(QStringLiteral("Clean the gutters"));
        s.model.setQuery(QStringLiteral("gutters"));
        // Deleted directly in SQLite, leaving the farm state untold, so row 0 still shows the
        // chore when it is opened.
        s.t.sqlite().exec("DELETE FROM tasks WHERE id = '" + chore.toStdString() + "'");
        QSignalSpy errors(&s.model, &FarmListModel::errorOccurred);
        // Opening a row whose record is gone returns an invalid QVariant and emits exactly one
        // error carrying the message.
        QVERIFY(!s.model.openingOf(0).isValid());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("This record no longer exists."));
        // Rows outside 0..count-1 also give an invalid QVariant; the error count is not checked
        // for these.
        QVERIFY(!s.model.openingOf(5).isValid());
        QVERIFY(!s.model.openingOf(-1).isValid());
    }

    // A search SQLite refuses ends with a message and no stale results, never a spinner.
    void aFailedSearchSaysSoAndShowsNothing()
    {
        Search s;
        s.addChore(QStringLiteral("Clean the gutters"));
        s.model.setQuery(QStringLiteral("gutters"));
        QCOMPARE(s.model.count(), 1);
        // Removing the table that chore search reads makes the next query fail inside SQLite.
        s.t.sqlite().exec("DROP TABLE search_tasks");
        QSignalSpy errors(&s.model, &FarmListModel::errorOccurred);
        s.model.setQuery(QStringLiteral("clean"));
        QCOMPARE(errors.count(), 1);
        // The error text starts with a fixed sentence and is followed by the database's own
        // message, which is not compared.
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("Your farm records could not be read: ")));
        // The earlier "gutters" row is cleared rather than left on screen, and loading() is back
        // to false.
        QCOMPARE(s.model.count(), 0);
        QVERIFY(!s.model.loading());
    }
};

TILLORY_TEST_GUILESS_MAIN(TestSearchModels)
#include "tst_search_models.moc"
