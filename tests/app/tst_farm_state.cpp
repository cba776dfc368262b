// SPDX-License-Identifier: GPL-3.0-or-later
// The current farm and its operations, and the demo farm they load.

#include "support/test_support.h"

#include "app/core/farm_state.h"
#include "data/seed/demo_farm_seed.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds the user's own farm rather than the demo: a fresh id from newId, 3 acres, created at the
// current moment, every other field left at its default.
Farm ownFarm(const QString &name)
{
    Farm f;
    f.id = newId();
    f.name = name;
    f.total_acres = 3;
    f.created_at = LocalDateTime::now();
    return f;
}

} // namespace

// Each test drives a FarmState over the repositories of a TestDatabase and uses a QSignalSpy on
// changed to check how often it notifies, including when a call throws.
class TestFarmState : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so the German set by demoTextsAreStoredInTheCurrentLanguage
    // cannot change the seeded texts of the tests that follow it.
    void cleanup() { L10n::setCurrentLanguage(QStringLiteral("en")); }

    void bootstrapOnAnEmptyDatabase()
    {
        TestDatabase t;
        FarmState state(t.repos);
        QSignalSpy changed(&state, &FarmState::changed);
        state.bootstrap();
        // On an empty database bootstrap emits changed twice, leaves no farm, and fills the breed
        // catalogue with 30 rows.
        QCOMPARE(changed.count(), 2);
        QVERIFY(!state.farm().has_value());
        QCOMPARE(t.count("breeds"), 30);

        // A second start adds nothing to the catalogue.
        const std::string firstId = t.sqlite().execAndGet("SELECT id FROM breeds ORDER BY rowid LIMIT 1").getString();
        // A second FarmState over the same repositories stands for a later start. Comparing the id
        // of the first breed row shows the catalogue was neither duplicated (the count would be
        // 60) nor deleted and refilled (the id would differ).
        FarmState again(t.repos);
        again.bootstrap();
        QCOMPARE(t.count("breeds"), 30);
        QCOMPARE(t.sqlite().execAndGet("SELECT id FROM breeds ORDER BY rowid LIMIT 1").getString(), firstId);
    }

    // The loaded farm is compared field by field with the saved one, so bootstrap must also return
    // a farm whose onboarding_complete is false.
    void bootstrapReadsTheFarmWhateverItsOnboardingFlag()
    {
        TestDatabase t;
        Farm f = ownFarm(QStringLiteral("Half set up"));
        f.onboarding_complete = false;
        t.repos.farms.saveFarm(f);
        FarmState state(t.repos);
        state.bootstrap();
        QCOMPARE(state.farm(), std::optional<Farm>(f));
    }

    void failingBootstrapKeepsTheFarmAndPassesTheError()
    {
        // The 2048 bytes of 'z' fill the Tillory/tillory.db file that AppDatabase opens under this
        // folder; the file is not an SQLite database, so bootstrap throws.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Tillory")));
        QFile junk(dir.path() + QStringLiteral("/Tillory/tillory.db"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(2048, 'z'));
        junk.close();
        AppDatabase db(dir.path());
        AppRepositories repos(db);
        FarmState state(repos);
        QSignalSpy changed(&state, &FarmState::changed);
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, state.bootstrap());
        // The failed bootstrap still emits changed once and sets no farm.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!state.farm().has_value());

        // Once the cause is gone, the next attempt works.
        QVERIFY(QFile::remove(junk.fileName()));
        // The same AppDatabase and FarmState objects are used again, so a failure must leave them
        // usable. There is no TestDatabase here, so t_count counts rows through db directly.
        state.bootstrap();
        QCOMPARE(t_count(db, "breeds"), 30);
    }

    void completeOnboardingAndUpdate()
    {
        TestDatabase t;
        FarmState state(t.repos);
        QSignalSpy changed(&state, &FarmState::changed);
        const Farm f = ownFarm(QStringLiteral("Cedar Hollow"));
        // completeOnboarding both stores the farm and holds it in memory, with a single changed
        // signal.
        state.completeOnboarding(f);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.farm(), std::optional<Farm>(f));
        QCOMPARE(t.repos.farms.getFarm(), std::optional<Farm>(f));

        // Storing the same farm again fails: the error reaches the caller and nothing changes.
        Farm clash = f;
        clash.name = QStringLiteral("Other");
        // The copy keeps the stored id, so storing it a second time throws SQLite::Exception; the
        // count staying at 1 and the old name show that the in-memory farm is set only after the
        // write succeeds.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, state.completeOnboarding(clash));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.farm()->name, QStringLiteral("Cedar Hollow"));

        const Farm edited = f.copyWith(QStringLiteral("Cedar Hollow Farm"), QStringLiteral("Canada"),
                                       QStringLiteral("Ontario"), std::nullopt, 4.5, QStringLiteral("sandy"), false,
                                       true, false, false, false);
        // updateFarm writes the edited copy and emits once more, bringing the count to 2; memory
        // and database then hold the same farm.
        state.updateFarm(edited);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(state.farm(), std::optional<Farm>(edited));
        QCOMPARE(t.repos.farms.getFarm(), std::optional<Farm>(edited));
    }

    void failingUpdateKeepsTheFarm()
    {
        TestDatabase t;
        FarmState state(t.repos);
        state.completeOnboarding(ownFarm(QStringLiteral("Before")));
        // From here on, UPDATE statements on farms fail. sqliteErrorOf runs the lambda and gives
        // back the SQLite error it threw, which must be the refusal's own error.
        t.refuseWrites({QStringLiteral("farms"), QStringLiteral("UPDATE")});
        QSignalSpy changed(&state, &FarmState::changed);
        Farm edited = *state.farm();
        edited.name = QStringLiteral("After");
        QCOMPARE(sqliteErrorOf([&] { state.updateFarm(edited); }), TestDatabase::refusedWriteError);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state.farm()->name, QStringLiteral("Before"));
    }

    void updatingAWipedFarmFailsAndKeepsTheFarm()
    {
        TestDatabase t;
        FarmState state(t.repos);
        state.completeOnboarding(ownFarm(QStringLiteral("Before")));
        // The row is removed behind FarmState's back, so the farm held in memory no longer exists
        // in the database.
        t.repos.farms.wipeFarm(state.farm()->id);
        QSignalSpy changed(&state, &FarmState::changed);
        Farm edited = *state.farm();
        edited.name = QStringLiteral("After");
        // An update of a missing row throws RepositoryError instead of inserting the row again:
        // the farms table still has no rows afterwards.
        QVERIFY_THROWS_EXCEPTION(RepositoryError, state.updateFarm(edited));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state.farm()->name, QStringLiteral("Before"));
        QCOMPARE(t.count("farms"), 0);
    }

    // A creation time that cannot be read never keeps the farm from loading, and saving the
    // profile afterwards leaves the stored value exactly as it was rather than inventing one.
    void unreadableCreationTimeLoadsAndStaysAsStored_data()
    {
        // Each value is spliced as-is into an UPDATE, so the quotes belong to it: "a number" is
        // stored as an integer, the others as text. The last row names February 30, a day that
        // does not exist.
        QTest::addColumn<QString>("stored"); // an SQL literal
        QTest::newRow("words") << "'n/a'";
        QTest::newRow("empty") << "''";
        QTest::newRow("a number") << "20260101";
        QTest::newRow("not a day") << "'2026-02-30T08:00:00.000'";
    }
    void unreadableCreationTimeLoadsAndStaysAsStored()
    {
        QFETCH(QString, stored);
        TestDatabase t;
        const Farm own = ownFarm(QStringLiteral("Old Orchard"));
        t.repos.farms.saveFarm(own);
        t.sqlite().exec(("UPDATE farms SET created_at = " + stored).toStdString());
        // SQLite's quote() keeps both the value and its storage type (text comes back quoted, an
        // integer bare), so the final comparison also catches a text value turned into a number or
        // the reverse.
        const std::string storedAs = t.sqlite().execAndGet("SELECT quote(created_at) FROM farms").getString();

        FarmState state(t.repos);
        state.bootstrap();
        QVERIFY(state.hasFarm());
        QCOMPARE(state.farm()->id, own.id);
        QCOMPARE(state.farm()->name, QStringLiteral("Old Orchard"));
        // The stored time cannot be read, so created_at loads as an empty optional; id and name
        // still come through.
        QVERIFY(!state.farm()->created_at.has_value());

        const Farm edited = state.farm()->copyWith(QStringLiteral("New Orchard"), QStringLiteral("Canada"),
                                                   std::nullopt, std::nullopt, 7, std::nullopt, true, false,
                                                   false, false, false);
        state.updateFarm(edited);
        QCOMPARE(state.farm(), std::optional<Farm>(edited));
        QCOMPARE(t.repos.farms.getFarm(), std::optional<Farm>(edited));
        // After the update, the raw stored created_at still matches storedAs exactly, so saving
        // the profile wrote no creation time of its own.
        QCOMPARE(t.sqlite().execAndGet("SELECT quote(created_at) FROM farms").getString(), storedAs);
    }

    void deleteSampleDataWithoutAFarmDoesNothing()
    {
        TestDatabase t;
        FarmState state(t.repos);
        QSignalSpy changed(&state, &FarmState::changed);
        // With no farm held, deleteSampleData returns an empty SampleDeletion and emits nothing.
        QCOMPARE(state.deleteSampleData(), SampleDeletion{});
        QCOMPARE(changed.count(), 0);
    }

    void demoFarmThenDeleteItsSamples()
    {
        TestDatabase t;
        FarmState state(t.repos);
        state.bootstrap();
        QSignalSpy changed(&state, &FarmState::changed);
        // Loading the demo emits changed once, and the farm held in memory is the one stored.
        state.loadDemoFarm();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(state.farm()->name, QStringLiteral("Maple Lane Family Farm"));
        QCOMPARE(t.repos.farms.getFarm(), state.farm());

        const SampleDeletion result = state.deleteSampleData();
        QCOMPARE(changed.count(), 2);
        // The health record, the purchases and the plantings go with their animal, feeds and crops
        // and are not counted; nothing of the demo farm is the user's.
        QCOMPARE(result.deleted, 5 + 4 + 3 + 2 + 21 + 2 + 1 + 4 + 4 + 6 + 2 + 1 + 5);
        QCOMPARE(result.kept, 0);
        // The farm row itself stays, and every table named by sampleTables is emptied; the breed
        // catalogue is left alone.
        QCOMPARE(t.count("farms"), 1);
        for (const std::string &table : t.repos.farms.sampleTables())
            QVERIFY2(t.count(table.c_str()) == 0, table.c_str());
        QCOMPARE(t.count("breeds"), 30);
    }

    void resetReplacesTheFarmWithTheDemo()
    {
        TestDatabase t;
        FarmState state(t.repos);
        state.bootstrap();
        const Farm own = ownFarm(QStringLiteral("Mine"));
        state.completeOnboarding(own);
        PropertyArea a;
        a.id = newId();
        a.farm_id = own.id;
        a.category = QStringLiteral("orchard");
        a.acres = 1;
        // An area tied to the user's farm, which the reset must remove along with the farm.
        t.repos.farms.upsertArea(a);

        QSignalSpy changed(&state, &FarmState::changed);
        // One changed signal; exactly one farm remains, with a new id, and only the demo's 5 areas
        // are left because the user's own area is gone.
        state.resetToDemoData();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(t.count("farms"), 1);
        QCOMPARE(t.repos.farms.getFarm()->id, state.farm()->id);
        QVERIFY(state.farm()->id != own.id);
        QCOMPARE(t.count("property_areas", ("farm_id = '" + own.id.toStdString() + "'").c_str()), 0);
        QCOMPARE(t.count("property_areas"), 5);

        // Resetting again gives new ids and still one farm.
        const QString firstDemo = state.farm()->id;
        // A second reset must clear the first demo's rows as well: 21 egg records, not 42.
        state.resetToDemoData();
        QCOMPARE(t.count("farms"), 1);
        QVERIFY(state.farm()->id != firstDemo);
        QCOMPARE(t.count("egg_records"), 21);
    }

    void demoFarmRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        // The number of rows seedDemoFarm leaves in each table. Tables with 0 rows are ones the
        // demo does not fill.
        const std::pair<const char *, int> counts[] = {
            {"farms", 1},          {"property_areas", 5}, {"family_members", 4}, {"animals", 3},
            {"health_records", 1}, {"feeds", 2},          {"feed_purchases", 2}, {"egg_records", 21},
            {"crops", 2},          {"plantings", 2},      {"harvests", 0},       {"soil_tests", 1},
            {"expenses", 6},       {"income", 2},         {"sales", 1},          {"tasks", 4},
            {"calendar_events", 4}, {"inventory_items", 5}, {"finance_categories", 0}, {"weather_cache", 0},
            {"app_settings", 0}};
        // The table name is also the row name, so a failure names its table.
        for (const auto &[table, rows] : counts)
            QTest::newRow(table) << QString::fromLatin1(table) << rows;
    }
    void demoFarmRows()
    {
        QFETCH(QString, table);
        QFETCH(int, rows);
        TestDatabase t;
        seedDemoFarm(t.repos);
        const std::string name = table.toStdString();
        QCOMPARE(t.count(name.c_str()), rows);
        // In every other table that has rows, each seeded row must carry is_sample = 1. The farms
        // table, tables with no rows and finance_categories are not checked.
        if (table != QLatin1String("farms") && rows > 0 && table != QLatin1String("finance_categories"))
            QCOMPARE(t.count(name.c_str(), "is_sample = 1"), rows);
    }

    void demoFarmValuesFollowTheMomentOfSeeding()
    {
        TestDatabase t;
        // Bootstrap first fills the breed catalogue, so the seeded animals can point at breeds;
        // demoFarmWithoutCatalogueHasNoBreeds covers the opposite case.
        FarmState(t.repos).bootstrap();
        const LocalDateTime now = at(2026, 6, 15, 10, 20, 30, 456000);
        // Dates in the demo are counted from the given moment. This makes the asserts below exact:
        // overdue tasks sit 5 and 2 days before it, the first event 15 days after it.
        const Farm farm = seedDemoFarm(t.repos, now);
        QCOMPARE(farm.created_at, std::optional<LocalDateTime>(now));
        QCOMPARE(farm.goals_json, (QStringList{"Eggs for family", "Eggs for sale", "Vegetables", "Pork"}));
        QVERIFY(farm.has_creek && farm.has_well && !farm.has_pond);
        QCOMPARE(t.sqlite().execAndGet("SELECT SUM(acres) FROM property_areas").getDouble(), 5.0);

        // Feed stock after one purchase each.
        const QList<Feed> feeds = t.repos.feedEgg.getFeeds(farm.id);
        QCOMPARE(feeds.size(), 2);
        QCOMPARE(feeds[0].name, QStringLiteral("Hog Grower Feed"));
        QCOMPARE(feeds[0].current_inventory, 65.0);
        QCOMPARE(feeds[1].current_inventory, 55.0);

        // Three weeks of eggs.
        const QList<EggRecord> eggs = t.repos.feedEgg.getEggRecords(farm.id, now.addDays(-30));
        QCOMPARE(eggs.size(), 21);
        int collected = 0, broken = 0, family = 0;
        double dozens = 0;
        for (const EggRecord &e : eggs) {
            collected += e.collected;
            broken += e.broken;
            family += e.family_use;
            dozens += e.sold_dozens;
        }
        QCOMPARE(collected, 208);
        QCOMPARE(broken, 4);
        QCOMPARE(family, 84);
        QCOMPARE(dozens, 7.0);
        QCOMPARE(eggs.first().date, now);

        // Two chores due today, two overdue.
        const QList<FarmTask> tasks = t.repos.taskCalendar.getTasks(farm.id, false);
        QCOMPARE(tasks.size(), 4);
        // The checks rely on the order getTasks returns: the two overdue tasks come first, and the
        // daily chore due at the seeding moment comes last.
        QCOMPARE(tasks[0].due_date, std::optional<LocalDateTime>(now.addDays(-5)));
        QCOMPARE(tasks[0].priority, QStringLiteral("normal"));
        QCOMPARE(tasks[1].due_date, std::optional<LocalDateTime>(now.addDays(-2)));
        QCOMPARE(tasks[3].due_date, std::optional<LocalDateTime>(now));
        QCOMPARE(tasks[3].repeat_interval, QStringLiteral("daily"));

        const QList<CalendarEvent> events = t.repos.taskCalendar.getEvents(farm.id);
        QStringList categories;
        for (const CalendarEvent &e : events)
            categories << e.category;
        QCOMPARE(categories, (QStringList{"harvest", "soil_test", "coop_clean", "processing"}));
        QCOMPARE(events.first().event_date, now.addDays(15));

        // The catalogue's Australorp and Berkshire.
        const QList<Animal> animals = t.repos.animals.getAll(farm.id);
        QCOMPARE(animals.size(), 3);
        // Maps each catalogue breed id to its name. An animal with no breed_id looks up an empty
        // id and gets an empty name, which fails the comparison.
        QHash<QString, QString> breedName;
        for (const Breed &b : t.repos.breeds.getAll())
            breedName.insert(b.id, b.name);
        for (const Animal &a : animals)
            QCOMPARE(breedName.value(a.breed_id.value_or(QString())),
                     a.species == QLatin1String("pig") ? QStringLiteral("Berkshire") : QStringLiteral("Australorp"));
        QCOMPARE(t.repos.finance.getIncome(farm.id).size(), 2);
        // The sale within the last 3 days totals 36.0.
        QCOMPARE(t.repos.finance.getSales(farm.id, now.addDays(-3)).first().total, 36.0);
        QCOMPARE(t.repos.crops.getSoilTests(farm.id).first().organic_matter, std::optional<QString>(QStringLiteral("4.2%")));
        int low = 0;
        for (const InventoryItem &i : t.repos.inventory.getAll(farm.id))
            low += i.low_stock_threshold && i.quantity <= *i.low_stock_threshold;
        QCOMPARE(low, 0);
    }

    void demoFarmWithoutCatalogueHasNoBreeds()
    {
        TestDatabase t;
        // Without bootstrap the catalogue is empty, so none of the seeded animals gets a breed id.
        const Farm farm = seedDemoFarm(t.repos);
        for (const Animal &a : t.repos.animals.getAll(farm.id))
            QVERIFY(!a.breed_id.has_value());
    }

    void demoTextsAreStoredInTheCurrentLanguage()
    {
        L10n::setCurrentLanguage(QStringLiteral("de"));
        TestDatabase t;
        const Farm farm = seedDemoFarm(t.repos);
        // Under German the farm name stays as written; the English name is still expected.
        QCOMPARE(farm.name, QStringLiteral("Maple Lane Family Farm"));

        QStringList members;
        for (const FamilyMember &m : t.repos.farms.getFamilyMembers(farm.id))
            members << m.name;
        QCOMPARE(members, (QStringList{"Sarah", "John", L10n::translate("Dad"), L10n::translate("Mom")}));
        // These checks make sure the German text really differs from the English, so the translate
        // comparisons cannot pass just because both are English.
        QVERIFY(members[2] != QLatin1String("Dad"));

        QStringList names;
        for (const Animal &a : t.repos.animals.getAll(farm.id))
            names << a.name;
        QVERIFY(names.contains(QStringLiteral("Bacon")));
        QVERIFY(names.contains(L10n::translate("Laying Flock")));
        QVERIFY(!names.contains(QStringLiteral("Laying Flock")));

        // Expense categories stay among the built-in expense keys whatever the language.
        for (const Expense &e : t.repos.finance.getExpenses(farm.id))
            QVERIFY2(FinanceRepository::builtInCategories(QStringLiteral("expense")).contains(e.category),
                     qPrintable(e.category));
        const QList<FarmTask> tasks = t.repos.taskCalendar.getTasks(farm.id);
        QVERIFY(tasks.last().title != QLatin1String("Collect eggs"));
        // The task title is translated, but repeat_interval keeps the code value "daily". The
        // first inventory category is still stored as "Bedding" under German.
        QCOMPARE(tasks.last().repeat_interval, QStringLiteral("daily"));
        QCOMPARE(t.repos.inventory.getAll(farm.id).first().category, QStringLiteral("Bedding"));
    }

private:
    // Counts rows straight through an AppDatabase, for tests that have no TestDatabase. The table
    // name is pasted into the SQL, so pass only fixed names.
    static int t_count(AppDatabase &db, const char *table)
    {
        return db.database().execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt();
    }
};

TILLORY_TEST_GUILESS_MAIN(TestFarmState)
#include "tst_farm_state.moc"
