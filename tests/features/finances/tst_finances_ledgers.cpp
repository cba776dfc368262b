// SPDX-License-Identifier: GPL-3.0-or-later
// The finance screen's models over a real database: the year's overview and its breakdowns, the
// paged ledgers, the entry dialog's amount and category rules, and the category manager.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "features/finances/finances_category_editor.h"
#include "features/finances/finances_category_list_model.h"
#include "features/finances/finances_ledger_editor.h"
#include "features/finances/finances_ledger_list_model.h"
#include "features/finances/finances_overview_screen_model.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <SQLiteCpp/Transaction.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

/// One record of a test's books: 'e' an expense, 'i' income, 's' a sale (its total).
struct Entry
{
    // Books::add files 'e' as an expense and 'i' as income, and treats any other character as a
    // sale.
    char kind;
    // Left empty for sales, because addSale takes no category.
    QString category;
    // For a sale this is its total, which the overview gathers under its "Product Sales" row.
    double amount;
    // The overview rows place these dates against kNow and against 1 January 2026 to decide
    // whether an entry counts toward the year.
    LocalDateTime date;
};

using Entries = QList<Entry>;
using Rows = QStringList;

/// "label=amount" for each row of a breakdown, in order.
Rows rowsOf(const FinancesBreakdownListModel &model)
{
    // Both sides of each comparison use Qt's default number formatting, so a whole sum reads
    // without decimals: Feed 40 gives "Feed=40".
    Rows rows;
    // Rows keep the breakdown's own order, so a test also checks ranking and tie order, not just
    // the set of rows.
    for (const FinancesBreakdownRow &row : model.rows())
        rows << row.label + QLatin1Char('=') + QString::number(row.amount);
    return rows;
}

/// A farm with its books, made current as the finance screen finds it.
struct Books : FarmFixture
{
    // Base classes are built before members, so farm() is ready here; caching its id once files
    // every helper's record under the same farm.
    Books()
        : farmId(farm().id)
    {
    }

    // The optional description is moved through to the database helper; an expense without one
    // gets std::nullopt.
    Expense addExpense(const QString &category, double amount, const LocalDateTime &date,
                       std::optional<QString> description = std::nullopt)
    {
        return t.addExpense(farmId, category, amount, date, std::move(description));
    }
    // Income takes no description; the category and date go straight to the helper under the
    // cached farm id.
    Income addIncome(const QString &category, double amount, const LocalDateTime &date)
    {
        return t.addIncome(farmId, category, amount, date);
    }
    // A sale carries only a total and a date, which is why Entry::category can stay empty for kind
    // 's'.
    void addSale(double total, const LocalDateTime &date) { t.addEggSale(farmId, total, date); }

    // Entries are inserted in list order, but the overview ranks by amount and date, so insertion
    // order does not settle ties.
    void add(const Entries &entries)
    {
        for (const Entry &e : entries) {
            // There are three branches; the last one catches every kind that is neither 'e' nor
            // 'i'.
            if (e.kind == 'e')
                addExpense(e.category, e.amount, e.date);
            else if (e.kind == 'i')
                addIncome(e.category, e.amount, e.date);
            else
                addSale(e.amount, e.date);
        }
    }

    // The ids come in the repository's own order, which is the reference that the paged ledger
    // must reproduce exactly.
    QStringList expenseIds()
    {
        QStringList ids;
        for (const Expense &e : t.repos.finance.getExpenses(farmId))
            ids << e.id;
        return ids;
    }

    // Set in the constructor and never reassigned, so entries and queries made afterwards all
    // refer to one farm.
    QString farmId;
};

/// A model loaded over the books' farm, with Qt's model checker watching every change.
template<class Model>
void attach(Model &model, Books &books)
{
    // Forwards to FarmFixture::attach, so every test that uses this helper loads its model the
    // same way.
    books.attach(model);
}

/// The fixed "now" of the overview tests: mid-June 2026.
const LocalDateTime kNow{2026, 6, 15, 12, 0, 0, 0};

} // namespace

// QTest::addColumn stores column values in QVariant, so Entry and Entries must be declared
// metatypes for overviewYear_data to compile.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Entries)

class TestFinancesLedgers : public ModelTestCase
{
    Q_OBJECT

private slots:
    void overviewYear_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<double>("incomeTotal");
        QTest::addColumn<double>("expenseTotal");
        QTest::addColumn<QString>("netText");
        QTest::addColumn<bool>("netPositive");
        QTest::addColumn<Rows>("expenseRows");
        QTest::addColumn<Rows>("incomeRows");

        // Midnight on New Year's Day is the first moment of the year the overview counts.
        const LocalDateTime newYear{2026, 1, 1, 0, 0, 0, 0};
        // This is the last moment of 2025 as LocalDateTime counts it, one step before newYear, so
        // the overview leaves it out.
        const LocalDateTime lastMoment{2025, 12, 31, 23, 59, 59, 999000};
        // Only the 2026 entries count: income Eggs 25, expense Feed 40. Net 25 − 40 = −15 gives
        // "-$15.00" and a net that is not positive, while the 2025 sale of 70 and the 900 income
        // drop out.
        QTest::newRow("cut at 1 January")
            << Entries{{'e', "Feed", 100, lastMoment}, {'e', "Feed", 40, newYear}, {'i', "Eggs", 25, newYear},
                       {'i', "Eggs", 900, lastMoment}, {'s', {}, 70, lastMoment}}
            << 25.0 << 40.0 << "-$15.00" << false << Rows{"Feed=40"} << Rows{"Eggs=25"};
        // Sales 30 + 12.5 = 42.5 form one "Product Sales" income row; the net is 42.5 − 10 =
        // 32.50.
        QTest::newRow("sales only")
            << Entries{{'s', {}, 30, kNow.addDays(-2)}, {'s', {}, 12.5, newYear}, {'e', "Seed", 10, newYear}}
            << 42.5 << 10.0 << "$32.50" << true << Rows{"Seed=10"} << Rows{"Product Sales=42.5"};
        // A zero sale adds nothing to the total and no row, so income is Honey alone at 8 and the
        // expense list is empty.
        QTest::newRow("sales of zero add no row")
            << Entries{{'s', {}, 0, newYear}, {'i', "Honey", 8, newYear}}
            << 8.0 << 0.0 << "$8.00" << true << Rows{} << Rows{"Honey=8"};
        // A year with no entries shows "$0.00", and break-even counts as positive.
        QTest::newRow("nothing this year") << Entries{{'e', "Feed", 5, lastMoment}} << 0.0 << 0.0 << "$0.00" << true
                                           << Rows{} << Rows{};
        // 0.1 + 0.2 is not exactly 0.3 in doubles, so the income columns are written as the same
        // sum to compare equal, while the net still formats as "$0.00".
        QTest::newRow("break-even from decimals")
            << Entries{{'i', "Eggs", 0.1, newYear}, {'i', "Eggs", 0.2, newYear}, {'e', "Feed", 0.3, newYear}}
            << 0.1 + 0.2 << 0.3 << "$0.00" << true << Rows{"Feed=0.3"} << Rows{QStringLiteral("Eggs=%1").arg(0.1 + 0.2)};
        // Newest first: Tools is met before Feed, Seed last; equal sums keep that order.
        QTest::newRow("largest first, ties in the order met")
            << Entries{{'e', "Seed", 20, kNow.addDays(-30)}, {'e', "Feed", 15, kNow.addDays(-3)},
                       {'e', "Tools", 15, kNow.addDays(-1)}, {'e', "Seed", 10, kNow.addDays(-2)},
                       {'i', "Eggs", 30, newYear}, {'s', {}, 30, newYear}}
            << 60.0 << 60.0 << "$0.00" << true << Rows{"Seed=30", "Tools=15", "Feed=15"}
            << Rows{"Eggs=30", "Product Sales=30"};
        // The year so far: up to this moment, included; a record typed ahead counts once its day comes.
        QTest::newRow("dated now, later this year, next year")
            << Entries{{'i', "Eggs", 5, kNow}, {'e', "Feed", 7, kNow}, {'s', {}, 3, kNow},
                       {'i', "Meat", 200, kNow.addDays(90)}, {'e', "Feed", 50, kNow.addSecs(1)},
                       {'s', {}, 80, kNow.addDays(3)}, {'e', "Tools", 400, LocalDateTime{2027, 1, 10, 0, 0, 0, 0}}}
            << 8.0 << 7.0 << "$1.00" << true << Rows{"Feed=7"} << Rows{"Eggs=5", "Product Sales=3"};
    }

    // This runs the overview over one data row's books with a fixed clock and compares totals, net
    // text and both breakdowns.
    void overviewYear()
    {
        QFETCH(Entries, entries);
        Books books;
        books.add(entries);
        FinancesOverviewScreenModel overview;
        // The clock is set before load because the year window is taken from it.
        overview.setClock([] { return kNow; });
        // A new overview reports loading until its first load has run.
        QVERIFY(overview.loading());
        overview.setFarmState(&books.state);
        // The checkers watch the breakdowns before load, so the rows that load fills in are
        // checked as well.
        watchModel(overview.expenseBreakdown());
        watchModel(overview.incomeBreakdown());
        overview.load();

        // load finishes within the call, so loading is already false and the figures can be read
        // straight away.
        QVERIFY(!overview.loading());
        QTEST(overview.incomeTotal(), "incomeTotal");
        QTEST(overview.expenseTotal(), "expenseTotal");
        QTEST(overview.netText(), "netText");
        QTEST(overview.netPositive(), "netPositive");
        QTEST(rowsOf(*overview.expenseBreakdown()), "expenseRows");
        QTEST(rowsOf(*overview.incomeBreakdown()), "incomeRows");
        // The shown income text is the total passed through the shared currency formatter, not a
        // separately rounded value.
        QCOMPARE(overview.incomeText(), FarmFormat::currency(overview.incomeTotal()));
    }

    void breakdownShares_data()
    {
        QTest::addColumn<FinancesCategorySums>("sums");
        QTest::addColumn<double>("total");
        QTest::addColumn<QList<double>>("shares");

        // Each share is the row's amount over the total: 30/40 = 0.75 and 10/40 = 0.25.
        QTest::newRow("shares of the total") << FinancesCategorySums{{"Feed", 30}, {"Seed", 10}} << 40.0
                                             << QList<double>{0.75, 0.25};
        // The total may hold more than the listed categories: Eggs 25 of 100 gives 0.25, and the
        // shares need not sum to 1.
        QTest::newRow("income total larger than its categories (sales)")
            << FinancesCategorySums{{"Eggs", 25}} << 100.0 << QList<double>{0.25};
        // With a zero total every share is 0 rather than a division by zero.
        QTest::newRow("no total: empty bars") << FinancesCategorySums{{"Feed", 0}} << 0.0 << QList<double>{0.0};
        // Feed 50 of 40 would be 1.25 and is capped at 1.0; the negative Refund gets 0.
        QTest::newRow("a negative amount draws no bar")
            << FinancesCategorySums{{"Feed", 50}, {"Refund", -10}} << 40.0 << QList<double>{1.0, 0.0};
    }

    // Only the share of each row from the static breakdown() is compared, in row order.
    void breakdownShares()
    {
        QFETCH(FinancesCategorySums, sums);
        QFETCH(double, total);
        QFETCH(QList<double>, shares);
        QList<double> got;
        for (const FinancesBreakdownRow &row : FinancesOverviewScreenModel::breakdown(sums, total))
            got << row.share;
        QCOMPARE(got, shares);
    }

    void overviewLabelsFollowTheLanguage()
    {
        Books books;
        const LocalDateTime day{2026, 3, 2, 0, 0, 0, 0};
        // Shown in German, the farm's own "Futter" and the built-in "Feed" read alike: one row
        // with both sums, in the place of the first met (Futter, the newer).
        books.add({{'e', "Feed", 10, day}, {'e', "Futter", 5, day.addDays(1)}, {'e', "Fencing", 15, day},
                   {'i', "Eggs", 4, day}, {'s', {}, 6, day}});
        // An English controller whose system-language callback returns en-US; the test can switch
        // its language later.
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        FinancesOverviewScreenModel overview;
        overview.setClock([] { return kNow; });
        // The locale controller is set before load so that the labels follow it from the first
        // read.
        overview.setLocaleController(&locale);
        overview.setFarmState(&books.state);
        overview.load();
        // In English the farm's "Futter" and the built-in "Feed" are different labels, so they
        // stay two rows: Fencing 15, Feed 10, Futter 5.
        QCOMPARE(rowsOf(*overview.expenseBreakdown()), (Rows{"Fencing=15", "Feed=10", "Futter=5"}));

        // The spy counts figuresChanged, to show that a language change refreshes the figures
        // without another load call.
        QSignalSpy figures(&overview, &FinancesOverviewScreenModel::figuresChanged);
        locale.setLanguage(QStringLiteral("de"));
        QCOMPARE(figures.count(), 1);
        // In German Feed becomes Futter and joins the custom Futter (10 + 5 = 15), which ties with
        // Zäune at 15; Futter is placed first because its newer entry was met first.
        QCOMPARE(rowsOf(*overview.expenseBreakdown()), (Rows{"Futter=15", "Zäune=15"}));
        // The sale label and the Eggs label are translated too: Produktverkäufe 6, then Eier 4.
        QCOMPARE(rowsOf(*overview.incomeBreakdown()), (Rows{"Produktverkäufe=6", "Eier=4"}));
        // Merging rows under one label leaves the total as 10 + 5 + 15 = 30.
        QCOMPARE(overview.expenseTotal(), 30.0);
    }

    void readAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<double>>("amount");

        // An empty optional means readAmount refused the text.
        const std::optional<double> refused;
        // A lone comma counts as the decimal separator: "12,50" reads 12.5.
        QTest::newRow("decimal comma") << "12,50" << std::optional<double>(12.5);
        QTest::newRow("decimal point, blanks") << " 40 " << std::optional<double>(40);
        QTest::newRow("comma and point") << "0,5" << std::optional<double>(0.5);
        // A comma together with a point is not taken as a thousands separator, so the whole text
        // is refused.
        QTest::newRow("thousands separator") << "1,000.50" << refused;
        QTest::newRow("zero") << "0" << refused;
        QTest::newRow("negative") << "-3" << refused;
        QTest::newRow("a word") << "eggs" << refused;
        QTest::newRow("empty") << "" << refused;
        // 1e308 is finite but far above the 1e9 ceiling tested below, so it is refused.
        QTest::newRow("huge") << "1e308" << refused;
        QTest::newRow("infinite") << "inf" << refused;
        QTest::newRow("not a number") << "nan" << refused;
        // The ceiling is inclusive: exactly 1000000000 is accepted and 1000000000.01 is not.
        QTest::newRow("largest taken") << "1000000000" << std::optional<double>(1e9);
        QTest::newRow("above the largest") << "1000000000.01" << refused;
    }

    void readAmount()
    {
        QFETCH(QString, typed);
        QTEST(FinancesLedgerEditor::readAmount(typed), "amount");
    }

    // This checks that a refused amount leaves the dialog open with everything typed still in
    // place, and that nothing is stored.
    void refusedAmountKeepsTheDialog()
    {
        Books books;
        FinancesLedgerListModel ledger;
        attach(ledger, books);
        FinancesLedgerEditor editor;
        editor.setFarmState(&books.state);
        // false opens an expense entry; newEntryFilesItsCategory passes true for income to the
        // same parameter.
        editor.openNew(false, ledger.categories());
        // No amount error shows before the first save attempt.
        QCOMPARE(editor.amountError(), QString());
        editor.setProperty("amountText", QStringLiteral("1,000.50"));
        editor.setProperty("descriptionText", QStringLiteral("hay"));
        QSignalSpy saved(&editor, &FarmEditor::saved);
        // save returns false and sets the field error instead of emitting saved.
        QVERIFY(!editor.save());
        QCOMPARE(editor.amountError(), QStringLiteral("Enter an amount greater than zero."));
        QCOMPARE(editor.property("amountText").toString(), QStringLiteral("1,000.50"));
        QCOMPARE(editor.property("descriptionText").toString(), QStringLiteral("hay"));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(books.t.count("expenses"), 0);

        // Once the amount reads as 1000.5 the same dialog saves, and the field error clears.
        editor.setProperty("amountText", QStringLiteral("1000,50"));
        QVERIFY(editor.save());
        QCOMPARE(editor.amountError(), QString());
        // value(0) yields a default Expense if nothing was stored, so an empty result fails the
        // comparison instead of crashing.
        QCOMPARE(books.t.repos.finance.getExpenses(books.farmId).value(0).amount, 1000.5);
    }

    void newEntryFilesItsCategory_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("income");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filed");
        QTest::addColumn<int>("customCategories");

        // A name typed under "Other" that matches a built-in label, in any case, is filed under
        // that built-in name and adds no custom category.
        QTest::newRow("eggs is the built-in Eggs") << "en" << true << "Other" << "eggs" << "Eggs" << 0;
        QTest::newRow("blank name stays Other") << "en" << true << "Other" << "   " << "Other" << 0;
        // The typed name is trimmed and becomes one new custom category for this ledger.
        QTest::newRow("a new name") << "en" << false << "Other" << " Mortgage " << "Mortgage" << 1;
        QTest::newRow("other typed as a name") << "en" << false << "Other" << "other" << "Other" << 0;
        // Under Spanish, "PIENSO" matches the translated label of Feed, so the record stores the
        // built-in key "Feed".
        QTest::newRow("a translated label") << "es" << false << "Other" << "PIENSO" << "Feed" << 0;
        // The typed name only counts while "Other" is chosen; with Tools chosen it is ignored.
        QTest::newRow("a name under another category is ignored") << "en" << false << "Tools" << "Anvils" << "Tools" << 0;
    }

    void newEntryFilesItsCategory()
    {
        QFETCH(QString, language);
        QFETCH(bool, income);
        QFETCH(QString, chosen);
        QFETCH(QString, typed);
        QFETCH(QString, filed);
        // The language is set before the books and models are built so that labels and matching
        // use it from the start.
        L10n::setCurrentLanguage(language);
        Books books;
        FinancesLedgerListModel ledger;
        // The kind is set before attach, so the first load already reads the ledger under test.
        ledger.setKind(income ? QStringLiteral("income") : QStringLiteral("expense"));
        attach(ledger, books);
        FinancesLedgerEditor editor;
        editor.setFarmState(&books.state);
        // Reloading the ledger on saved is what makes the new entry appear in count() and
        // entries() afterwards.
        QObject::connect(&editor, &FarmEditor::saved, &ledger, &FarmListModel::load);

        editor.openNew(income, ledger.categories());
        QVERIFY(editor.isNew());
        // A new entry starts on the first category of the list it was opened with.
        QCOMPARE(editor.category(), ledger.categories().first());
        QVERIFY(!editor.otherChosen());
        // The name typed while "Other" was chosen survives choosing another category and back.
        editor.categoryField()->setCurrentIndex(editor.categoryField()->options()->indexOf(QStringLiteral("Other")));
        QVERIFY(editor.otherChosen());
        editor.setProperty("newCategoryName", typed);
        editor.categoryField()->setCurrentIndex(0);
        editor.categoryField()->setCurrentIndex(editor.categoryField()->options()->indexOf(chosen));
        QCOMPARE(editor.property("newCategoryName").toString(), typed);
        editor.setProperty("amountText", QStringLiteral("12,50"));
        // A blank description is stored as no description, as checked below.
        editor.setProperty("descriptionText", QStringLiteral("   "));
        QVERIFY(editor.save());

        QCOMPARE(ledger.count(), 1);
        const Expense stored = ledger.entries().first();
        QCOMPARE(stored.category, filed);
        QCOMPARE(stored.amount, 12.5);
        QCOMPARE(stored.description, std::optional<QString>());
        QVERIFY(!stored.is_sample);
        // The table row count shows whether a custom category was created: only the new-name row
        // expects 1.
        QTEST(books.t.count("finance_categories"), "customCategories");
        // The new name is offered in the next entry's list, before "Other".
        const QStringList names = ledger.categories();
        // "Other" stays last, the filed name appears exactly once, and a non-"Other" name sits
        // before it.
        QCOMPARE(names.last(), QStringLiteral("Other"));
        QCOMPARE(names.count(filed), 1);
        if (filed != QLatin1String("Other"))
            QVERIFY(names.indexOf(filed) < names.size() - 1);
    }

    // This checks that editing an expense keeps the fields the dialog does not show: the animal
    // link and the sample flag.
    void editKeepsLinksAndSampleFlag()
    {
        Books books;
        Animal hen;
        hen.id = newId();
        hen.farm_id = books.farmId;
        hen.name = QStringLiteral("Henrietta");
        hen.species = QStringLiteral("chicken");
        hen.status = QStringLiteral("active");
        hen.created_at = hen.updated_at = LocalDateTime::now();
        books.t.repos.animals.upsert(hen);
        Expense vet = books.addExpense(QStringLiteral("Veterinary"), 40, LocalDateTime{2026, 2, 3, 9, 30, 0, 0},
                                       QStringLiteral("check-up"));
        // The animal link and the sample flag are set straight in the database; the dialog has no
        // field for either, so only save can lose them.
        vet.animal_id = hen.id;
        vet.is_sample = true;
        books.t.repos.finance.upsertExpense(vet);

        FinancesLedgerListModel ledger;
        attach(ledger, books);
        FinancesLedgerEditor editor;
        editor.setFarmState(&books.state);
        QObject::connect(&editor, &FarmEditor::saved, &ledger, &FarmListModel::load);
        editor.openEntry(false, ledger.categories(), ledger.recordAt(0));
        QVERIFY(!editor.isNew());
        QCOMPARE(editor.title(), QStringLiteral("Edit Expense"));
        QCOMPARE(editor.category(), QStringLiteral("Veterinary"));
        // The stored 40 is shown as "40.0" for editing, not in currency form.
        QCOMPARE(editor.property("amountText").toString(), QStringLiteral("40.0"));
        QCOMPARE(editor.property("descriptionText").toString(), QStringLiteral("check-up"));
        QCOMPARE(editor.dateField()->date(), vet.date.toQDateTime());
        editor.setProperty("amountText", QStringLiteral("45"));
        // The new date is midnight on 5 February, which is what the stored date is compared
        // against.
        editor.dateField()->pick(QDate(2026, 2, 5).startOfDay());
        QVERIFY(editor.save());

        QCOMPARE(books.t.count("expenses"), 1);
        const Expense stored = books.t.repos.finance.getExpenses(books.farmId).first();
        // The id is unchanged, so saving updated the existing row instead of adding a second one.
        QCOMPARE(stored.id, vet.id);
        QCOMPARE(stored.amount, 45.0);
        QCOMPARE(stored.animal_id, std::optional<QString>(hen.id));
        QVERIFY(stored.is_sample);
        QCOMPARE(stored.date, (LocalDateTime{2026, 2, 5, 0, 0, 0, 0}));
        // The ledger reloads through the saved connection and shows the new amount formatted as
        // "$45.00".
        QCOMPARE(ledger.index(0).data(FinancesLedgerListModel::AmountTextRole).toString(), QStringLiteral("$45.00"));

        // A list that lacks the entry's category opens on its first name; an income record opens
        // as income.
        editor.openEntry(false, {QStringLiteral("Feed"), QStringLiteral("Other")}, ledger.recordAt(0));
        QCOMPARE(editor.category(), QStringLiteral("Feed"));
        const Income eggs = books.addIncome(QStringLiteral("Eggs"), 6, LocalDateTime{2026, 2, 1, 0, 0, 0, 0});
        FinancesLedgerListModel income;
        income.setKind(QStringLiteral("income"));
        attach(income, books);
        // true opens the record as income, and the dialog's title follows.
        editor.openEntry(true, income.categories(), income.recordAt(0));
        QCOMPARE(editor.title(), QStringLiteral("Edit Income"));
        QCOMPARE(editor.property("amountText").toString(), QStringLiteral("6.0"));
        // Saving an income entry with nothing changed keeps a single row with the same id.
        QVERIFY(editor.save());
        QCOMPARE(books.t.count("income"), 1);
        QCOMPARE(books.t.repos.finance.getIncome(books.farmId).first().id, eggs.id);
    }

    void failedSaveKeepsWhatWasTyped()
    {
        Books books;
        FinancesLedgerListModel ledger;
        attach(ledger, books);
        FinancesLedgerEditor editor;
        editor.setFarmState(&books.state);
        editor.openNew(false, ledger.categories());
        editor.categoryField()->setCurrentIndex(editor.categoryField()->options()->indexOf(QStringLiteral("Other")));
        editor.setProperty("newCategoryName", QStringLiteral("Clothing"));
        editor.setProperty("amountText", QStringLiteral("19.99"));
        QSignalSpy errors(&editor, &FarmEditor::errorOccurred);

        // Writes to the expenses table are refused, so the insert fails inside save.
        books.t.refuseWrites({QStringLiteral("expenses")});
        QVERIFY(!editor.save());
        QCOMPARE(errors.count(), 1);
        // The signal's message starts with the expense prefix, and errorText carries the
        // database's refusal text.
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("The expense could not be saved: ")));
        QVERIFY(editor.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(editor.property("amountText").toString(), QStringLiteral("19.99"));
        QCOMPARE(editor.property("newCategoryName").toString(), QStringLiteral("Clothing"));
        QCOMPARE(books.t.count("expenses"), 0);

        // The dialog is saved twice after writes are allowed again; the second save must update
        // the first entry, not add another entry or category.
        books.t.allowWrites();
        QVERIFY(editor.save());
        QVERIFY(editor.save());
        // Saved twice from one opening: still one entry, and one category.
        QCOMPARE(books.t.count("expenses"), 1);
        QCOMPARE(books.t.count("finance_categories"), 1);
        QCOMPARE(books.t.repos.finance.getExpenses(books.farmId).first().category, QStringLiteral("Clothing"));
    }

    void ledgerCards()
    {
        Books books;
        const LocalDateTime day{2026, 4, 7, 8, 0, 0, 0};
        books.addExpense(QStringLiteral("Feed"), 24.99, day, QStringLiteral("Layer feed"));
        // "Goat Milk Soap" is not a built-in name, and its blank description should leave the
        // subtitle as the date alone.
        books.addExpense(QStringLiteral("Goat Milk Soap"), 3, day.addDays(-1), QStringLiteral("   "));
        FinancesLedgerListModel ledger;
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        // The controller is attached before loading so that the rows' labels can follow its later
        // language change.
        ledger.setLocaleController(&locale);
        attach(ledger, books);

        // Row 0 is Feed because the newer entry comes first (day versus day − 1).
        const QModelIndex feed = ledger.index(0);
        QCOMPARE(feed.data(FinancesLedgerListModel::CategoryLabelRole).toString(), QStringLiteral("Feed"));
        // The subtitle joins the formatted date and the description with " · ".
        QCOMPARE(feed.data(FinancesLedgerListModel::SubtitleRole).toString(),
                 FarmFormat::date(day) + QStringLiteral(" · Layer feed"));
        QCOMPARE(feed.data(FinancesLedgerListModel::AmountTextRole).toString(), QStringLiteral("$24.99"));
        // A description of blanks shows as none.
        QCOMPARE(ledger.index(1).data(FinancesLedgerListModel::SubtitleRole).toString(),
                 FarmFormat::date(day.addDays(-1)));

        // A language change must repaint the rows with exactly one dataChanged and no reset, so
        // the index held in feed stays usable.
        QSignalSpy rows(&ledger, &QAbstractItemModel::dataChanged);
        locale.setLanguage(QStringLiteral("de"));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(feed.data(FinancesLedgerListModel::CategoryLabelRole).toString(), QStringLiteral("Futter"));
        // Names of the farm's own are shown as stored.
        QCOMPARE(ledger.index(1).data(FinancesLedgerListModel::CategoryLabelRole).toString(),
                 QStringLiteral("Goat Milk Soap"));
    }

    void ledgerReadsPageByPage()
    {
        Books books;
        // 250 expenses, many sharing a moment: pages must follow the full list's order exactly.
        const LocalDateTime start{2020, 1, 1, 0, 0, 0, 0};
        {
            // One transaction wraps the 250 inserts so that they go in as a single commit.
            SQLite::Transaction tx(books.t.sqlite());
            for (int i = 0; i < 250; ++i)
                books.addExpense(QStringLiteral("Feed"), i + 1, start.addDays(i / 3));
            tx.commit();
        }
        FinancesLedgerListModel ledger;
        // The model checker asks for one page more after each change, as a view at the end would.
        attach(ledger, books);
        // After attach the ledger holds whole pages only and still less than all 250 rows.
        QVERIFY(ledger.count() < 250);
        QCOMPARE(ledger.count() % FinancesLedgerListModel::pageSize, 0);
        QVERIFY(ledger.canFetchMore({}));
        // Each fetchMore adds rows until the model reports that nothing is left to fetch.
        while (ledger.canFetchMore({}))
            ledger.fetchMore({});
        QCOMPARE(ledger.count(), 250);

        QStringList ids;
        for (const Expense &e : ledger.entries())
            ids << e.id;
        // The concatenated pages must match the repository's full list id for id, with no
        // duplicates or gaps at page joins.
        QCOMPARE(ids, books.expenseIds());
    }

    void deletingFarDownKeepsTheRowsInPlace()
    {
        Books books;
        const LocalDateTime start{2020, 1, 1, 0, 0, 0, 0};
        {
            SQLite::Transaction tx(books.t.sqlite());
            for (int i = 0; i < 230; ++i)
                books.addExpense(QStringLiteral("Seed"), i + 1, start.addDays(i));
            tx.commit();
        }
        // Without the model checker, which would fetch pages of its own.
        FinancesLedgerListModel ledger;
        // Loading by hand lets the test control exactly how many pages are fetched.
        ledger.setFarmState(&books.state);
        ledger.load();
        QCOMPARE(ledger.count(), FinancesLedgerListModel::pageSize);
        ledger.fetchMore({});
        // With 230 rows, the first page plus one fetch give 200.
        QCOMPARE(ledger.count(), 200);
        // The id at row 151 should move up to row 150 once row 150 is deleted.
        const QString next = ledger.entries().at(151).id;
        QSignalSpy resets(&ledger, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy changed(&ledger, &QAbstractItemModel::dataChanged);

        QVERIFY(ledger.deleteEntry(150));
        // Deleted at once, without a reset that would send the list back to its top; the rows
        // after it move up and the next page's first row joins the end.
        QCOMPARE(resets.count(), 0);
        // One dataChanged starting at row 150 redraws the rows that moved up; no reset happens, so
        // a view keeps its scroll position.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(qvariant_cast<QModelIndex>(changed.first().at(0)).row(), 150);
        // The count stays at 200 because the next unloaded row is pulled in to fill the end.
        QCOMPARE(ledger.count(), 200);
        QCOMPARE(ledger.entries().at(150).id, next);
        QCOMPARE(books.t.count("expenses"), 229);
        QVERIFY(ledger.canFetchMore({}));
        ledger.fetchMore({});
        // The last fetch brings the remaining 29 rows: 229 in all, with nothing left to fetch.
        QCOMPARE(ledger.count(), 229);
        QVERIFY(!ledger.canFetchMore({}));
    }

    void failedDeleteKeepsTheEntry()
    {
        Books books;
        books.addIncome(QStringLiteral("Eggs"), 6, LocalDateTime{2026, 1, 9, 0, 0, 0, 0});
        FinancesLedgerListModel ledger;
        ledger.setKind(QStringLiteral("income"));
        attach(ledger, books);
        QSignalSpy errors(&ledger, &FarmListModel::errorOccurred);
        // Writes to the income table are refused, with "DELETE" also listed, so the deletion
        // fails.
        books.t.refuseWrites({QStringLiteral("income"), QStringLiteral("DELETE")});
        QVERIFY(!ledger.deleteEntry(0));
        QCOMPARE(errors.count(), 1);
        // The error is the deletion prefix followed by the database's refusal text, emitted once.
        QCOMPARE(errors.first().first().toString(),
                 QStringLiteral("The entry could not be deleted: ") + TestDatabase::refusedWriteText);
        // The row stays both in the model and in the table.
        QCOMPARE(ledger.count(), 1);
        QCOMPARE(books.t.count("income"), 1);
    }

    void addingCategories_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("added");
        QTest::addColumn<bool>("refused");

        QTest::newRow("a new name") << "en" << "expense" << "  Clothing " << true << false;
        // Matching is case-insensitive: "FEED" hits the built-in Feed and is refused with a
        // message.
        QTest::newRow("a built-in name in other case") << "en" << "expense" << "FEED" << false << true;
        QTest::newRow("Other") << "en" << "income" << "other" << false << true;
        // Feed is an expense name, so on the income ledger it counts as new and is added.
        QTest::newRow("a name of the other ledger") << "en" << "income" << "Feed" << true << false;
        // Under Spanish, "pienso" matches Feed's translated label and is refused.
        QTest::newRow("a label in Spanish") << "es" << "expense" << "pienso" << false << true;
        // "hay" matches the category of the existing Hay record, even though Hay is no custom
        // category, so it is refused.
        QTest::newRow("a name only records use") << "en" << "expense" << "hay" << false << true;
        // Blank input is neither added nor refused with a message.
        QTest::newRow("blank") << "en" << "expense" << "   " << false << false;
    }

    void addingCategories()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, added);
        QFETCH(bool, refused);
        L10n::setCurrentLanguage(language);
        Books books;
        // A record under "Hay" without a custom category row; the list at 1078 still shows no
        // categories.
        books.addExpense(QStringLiteral("Hay"), 5, LocalDateTime{2026, 1, 2, 0, 0, 0, 0});
        FinancesCategoryListModel categories;
        categories.setKind(kind);
        attach(categories, books);
        QCOMPARE(categories.count(), 0);
        FinancesCategoryEditor editor;
        editor.setKind(kind);
        editor.setFarmState(&books.state);
        QObject::connect(&editor, &FarmEditor::saved, &categories, &FarmListModel::load);
        QSignalSpy messages(&editor, &FarmEditor::errorOccurred);

        editor.openNew();
        editor.setProperty("name", typed);
        // save returns true only for the rows that add a category; the reload on saved then shows
        // it.
        QCOMPARE(editor.save(), added);
        QCOMPARE(categories.count(), added ? 1 : 0);
        QCOMPARE(messages.count(), refused ? 1 : 0);
        // The message is compared against tr() of the same source text, so the check also holds
        // under Spanish.
        if (refused)
            QCOMPARE(messages.first().first().toString(), ::tr("That category already exists."));
        if (added)
            QCOMPARE(categories.nameAt(0), typed.trimmed());
    }

    void renamingCategories_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<QStringList>("names");

        // Changing only the case of the category's own name is allowed.
        QTest::newRow("case only") << "goats" << true << QStringList{"goats", "Sheep"};
        QTest::newRow("a built-in name") << "meat" << false << QStringList{"Goats", "Sheep"};
        // "SHEEP" collides case-insensitively with the other custom name and is refused.
        QTest::newRow("another custom name") << "SHEEP" << false << QStringList{"Goats", "Sheep"};
        // The new name is trimmed before it is stored.
        QTest::newRow("a new name") << " Alpacas " << true << QStringList{"Alpacas", "Sheep"};
        QTest::newRow("blank") << "  " << false << QStringList{"Goats", "Sheep"};
    }

    void renamingCategories()
    {
        QFETCH(QString, newName);
        QFETCH(bool, renamed);
        QFETCH(QStringList, names);
        Books books;
        // Two custom income categories, plus one income record filed under Goats.
        for (const char *name : {"Goats", "Sheep"})
            books.t.repos.finance.addCustomCategory(newId(), books.farmId, QStringLiteral("income"), QLatin1String(name));
        books.addIncome(QStringLiteral("Goats"), 80, LocalDateTime{2026, 1, 2, 0, 0, 0, 0});
        FinancesCategoryListModel categories;
        categories.setKind(QStringLiteral("income"));
        attach(categories, books);
        QCOMPARE(categories.title(), QStringLiteral("My Income Categories"));
        FinancesCategoryEditor editor;
        editor.setFarmState(&books.state);
        QObject::connect(&editor, &FarmEditor::saved, &categories, &FarmListModel::load);
        QSignalSpy messages(&editor, &FarmEditor::errorOccurred);

        // Row 0 is Goats, as the check on the editor's name confirms.
        editor.openCategory(categories.categoryAt(0));
        QCOMPARE(editor.property("name").toString(), QStringLiteral("Goats"));
        editor.setProperty("name", newName);
        QCOMPARE(editor.save(), renamed);
        QStringList got;
        for (const FinanceCategory &c : categories.categories())
            got << c.name;
        QCOMPARE(got, names);
        // A refused name says so; a blank one is ignored without a word.
        QCOMPARE(messages.count(), !renamed && !newName.trimmed().isEmpty() ? 1 : 0);
        // The records move with the name.
        QCOMPARE(books.t.repos.finance.getIncome(books.farmId).first().category, names.first());
    }

    void deletingACategory_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("question");

        // With three records the question gives the count and says they move to "Other"; unused,
        // it only asks.
        QTest::newRow("used by three") << 3
                                       << "Delete the category \"Clothing\"? Its 3 entries are kept and moved to "
                                          "\"Other\", so your totals do not change.";
        QTest::newRow("unused") << 0 << "Delete the category \"Clothing\"?";
    }

    void deletingACategory()
    {
        QFETCH(int, records);
        Books books;
        // A custom Clothing category with records dated 1, 2 and 3 March, and a Feed entry on 9
        // March; all of them fall before kNow.
        books.t.repos.finance.addCustomCategory(newId(), books.farmId, QStringLiteral("expense"),
                                                QStringLiteral("Clothing"));
        for (int i = 0; i < records; ++i)
            books.addExpense(QStringLiteral("Clothing"), 10 + i, LocalDateTime{2026, 3, 1 + i, 0, 0, 0, 0});
        books.addExpense(QStringLiteral("Feed"), 5, LocalDateTime{2026, 3, 9, 0, 0, 0, 0});
        FinancesOverviewScreenModel overview;
        overview.setClock([] { return kNow; });
        overview.setFarmState(&books.state);
        overview.load();
        // The total before deletion, for comparison once the records have moved.
        const double before = overview.expenseTotal();

        FinancesCategoryListModel categories;
        attach(categories, books);
        QTEST(categories.deletionQuestion(0), "question");
        QVERIFY(categories.deleteCategory(0));
        QCOMPARE(categories.count(), 0);
        // Every Clothing record is now filed under Other: 3 or 0.
        QCOMPARE(books.t.repos.finance.countRecordsInCategory(books.farmId, QStringLiteral("expense"),
                                                              QStringLiteral("Other")),
                 records);
        overview.load();
        // Moving the records leaves the year's expense total unchanged.
        QCOMPARE(overview.expenseTotal(), before);
        // With records the breakdown holds Other and Feed (2 rows); without any, Feed alone (1
        // row).
        QCOMPARE(overview.expenseBreakdown()->rows().size(), records > 0 ? 2 : 1);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestFinancesLedgers)
#include "tst_finances_ledgers.moc"
