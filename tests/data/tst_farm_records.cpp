// SPDX-License-Identifier: GPL-3.0-or-later
// The farm, its land, family, animals and crops: reading, saving in place, and what deletes take along.

#include "support/test_support.h"

#include "data/repositories/record_corrections.h"
#include "utils/id_gen.h"

#include <QtTest>

namespace {

// Tests the farm-level repositories against a fresh TestDatabase in each slot. Each slot builds
// rows through the small factory helpers, saves them through t.repos, then reads them back or
// counts rows straight in SQLite. The checks cover ordering, in-place edits, and what a delete
// removes, clears or keeps. Every helper gives its row a fresh newId() and fills only the fields
// the tests rely on. Children are built from their parent struct (animal to health record, crop to
// planting, planting to harvest), so ids and farm_id line up. Sample-data deletion is driven by
// rows of raw SQL in which "farm1" is rewritten to the real farm id. Undo paths go through
// RecordCorrections, whose DeletedRows is restored onto the same connection.
PropertyArea area(const QString &farmId, const char *category, double acres, bool sample = false)
{
    PropertyArea a;
    a.id = newId();
    a.farm_id = farmId;
    a.category = QString::fromLatin1(category);
    a.acres = acres;
    a.is_sample = sample;
    return a;
}

// Both timestamps are fixed, so a struct read back compares equal field for field to the one that
// was saved; the species is always "chicken".
Animal animal(const QString &farmId, const QString &name, bool sample = false)
{
    Animal a;
    a.id = newId();
    a.farm_id = farmId;
    a.name = name;
    a.species = QStringLiteral("chicken");
    a.is_sample = sample;
    a.created_at = a.updated_at = at(2026, 1, 1, 9);
    return a;
}

// The record takes both animal_id and farm_id from the animal, so it belongs to the same farm;
// type and description are fixed values.
HealthRecord health(const Animal &a, const LocalDateTime &date, bool sample = false)
{
    HealthRecord h;
    h.id = newId();
    h.animal_id = a.id;
    h.farm_id = a.farm_id;
    h.date = date;
    h.type = QStringLiteral("vet");
    h.description = QStringLiteral("Check");
    h.is_sample = sample;
    return h;
}

Crop crop(const QString &farmId, const QString &name)
{
    Crop c;
    c.id = newId();
    c.farm_id = farmId;
    c.name = name;
    c.category = QStringLiteral("vegetable");
    return c;
}

// The planting inherits farm_id from the crop; with no areaId it stays unlinked to any property
// area.
Planting planting(const Crop &c, const LocalDateTime &date, std::optional<QString> areaId = std::nullopt)
{
    Planting p;
    p.id = newId();
    p.farm_id = c.farm_id;
    p.crop_id = c.id;
    p.area_id = std::move(areaId);
    p.planted_date = date;
    return p;
}

// farm_id comes from the planting; the quantity is always 3 kg.
Harvest harvest(const Planting &p, const LocalDateTime &date)
{
    Harvest h;
    h.id = newId();
    h.farm_id = p.farm_id;
    h.planting_id = p.id;
    h.harvest_date = date;
    h.quantity = 3;
    h.unit = QStringLiteral("kg");
    return h;
}

// Either link may be nullopt or both may be set; the wipe test passes both, the animal and crop
// tests one each.
Expense expense(const QString &farmId, std::optional<QString> animalId, std::optional<QString> cropId)
{
    Expense e;
    e.id = newId();
    e.farm_id = farmId;
    e.date = at(2026, 2, 1);
    e.category = QStringLiteral("Feed");
    e.amount = 10;
    e.animal_id = std::move(animalId);
    e.crop_id = std::move(cropId);
    return e;
}

} // namespace

// QtTest runs each private slot in turn; every slot builds its own TestDatabase, so no rows carry
// over between slots.
class TestFarmRecords : public QObject
{
    Q_OBJECT

private slots:
    void farmSaveReadUpdate()
    {
        TestDatabase t;
        // A new database has no farm, so getFarm() starts as nullopt.
        QVERIFY(!t.repos.farms.getFarm().has_value());
        Farm f = t.addFarm(QStringLiteral("Willow Creek"));
        QCOMPARE(t.repos.farms.getFarm(), std::optional<Farm>(f));
        // A plain insert: the same id again is refused.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, t.repos.farms.saveFarm(f));

        // goals_json and onboarding_complete are set on f before copyWith, so the checks below
        // show copyWith carries them over rather than resetting them.
        f.goals_json = {QStringLiteral("Honey")};
        f.onboarding_complete = true;
        // copyWith takes its values by position; the test relies only on id, goals_json,
        // created_at and onboarding_complete surviving, plus the whole struct being stored as
        // given.
        const Farm edited = f.copyWith(QStringLiteral("Willow Creek Farm"), QStringLiteral("Canada"), std::nullopt,
                                       QStringLiteral("Guelph, ON"), 12.5, QStringLiteral("clay"), true, false, true,
                                       false, true);
        QCOMPARE(edited.id, f.id);
        QCOMPARE(edited.goals_json, f.goals_json);
        QCOMPARE(edited.created_at, f.created_at);
        QCOMPARE(edited.onboarding_complete, true);
        t.repos.farms.updateFarm(edited);
        QCOMPARE(*t.repos.farms.getFarm(), edited);
        // The update edits the one farm row; a count of 1 rules out a second row being added.
        QCOMPARE(t.count("farms"), 1);
    }

    void editingAnAreaKeepsItsLinks()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        PropertyArea garden = area(farm.id, "garden_crop", 0.5);
        // The area is saved first because the planting and the soil test below point at it through
        // area_id.
        t.repos.farms.upsertArea(garden);
        const Crop tomato = crop(farm.id, QStringLiteral("Tomato"));
        t.repos.crops.upsert(tomato);
        const Planting p = planting(tomato, at(2026, 5, 20), garden.id);
        t.repos.crops.upsertPlanting(p);
        SoilTest soil;
        soil.id = newId();
        soil.farm_id = farm.id;
        soil.area_id = garden.id;
        soil.test_date = at(2026, 4, 1);
        t.repos.crops.upsertSoilTest(soil);

        garden.acres = 0.75;
        garden.notes = QStringLiteral("Raised beds");
        // The same id is saved again with new acres and notes; the checks that follow require it
        // to be edited in place with its links intact.
        t.repos.farms.upsertArea(garden);
        QCOMPARE(t.repos.farms.getAreas(farm.id), QList<PropertyArea>{garden});
        QCOMPARE(t.repos.crops.getPlantings(farm.id, tomato.id).first().area_id, std::optional<QString>(garden.id));
        QCOMPARE(t.repos.crops.getSoilTests(farm.id).first().area_id, std::optional<QString>(garden.id));

        // Deleting the area clears the links but keeps the rows.
        t.repos.farms.deleteArea(garden.id);
        QVERIFY(t.repos.farms.getAreas(farm.id).isEmpty());
        QVERIFY(!t.repos.crops.getPlantings(farm.id, tomato.id).first().area_id.has_value());
        QVERIFY(!t.repos.crops.getSoilTests(farm.id).first().area_id.has_value());
    }

    void areasAndMembersKeepStorageOrder()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // The areas are inserted in a fixed order and must come back in exactly that order.
        const QList<PropertyArea> areas{area(farm.id, "pasture", 2), area(farm.id, "wooded", 1),
                                        area(farm.id, "buildings", 0.5)};
        for (const PropertyArea &a : areas)
            t.repos.farms.upsertArea(a);
        QCOMPARE(t.repos.farms.getAreas(farm.id), areas);

        QStringList names;
        // "Zoe", "adam", "Bea" differs from both a case-sensitive sort (Bea, Zoe, adam) and a
        // case-insensitive one (adam, Bea, Zoe), so matching it proves the members keep insertion
        // order.
        for (const char *name : {"Zoe", "adam", "Bea"}) {
            FamilyMember m;
            m.id = newId();
            m.farm_id = farm.id;
            m.name = QString::fromLatin1(name);
            t.repos.farms.upsertFamilyMember(m);
            names << m.name;
        }
        QList<FamilyMember> members = t.repos.farms.getFamilyMembers(farm.id);
        QStringList read;
        for (const FamilyMember &m : members)
            read << m.name;
        QCOMPARE(read, names);
        // Only the middle member is deleted, and two remain.
        t.repos.farms.deleteFamilyMember(members[1].id);
        QCOMPARE(t.repos.farms.getFamilyMembers(farm.id).size(), 2);
    }

    void wipingTheFarmRemovesEveryRowOfIt()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // A second farm gets the same spread of rows, so the wipe can be shown to touch only the
        // chosen farm.
        const Farm other = t.addFarm(QStringLiteral("Neighbour"));
        // Each pass adds one row per kind (area, animal, health record, crop, planting, harvest,
        // expense, custom category, weather cache) for that farm.
        for (const Farm &f : {farm, other}) {
            t.repos.farms.upsertArea(area(f.id, "pasture", 1));
            const Animal a = animal(f.id, QStringLiteral("Hen"));
            t.repos.animals.upsert(a);
            t.repos.animals.upsertHealthRecord(health(a, at(2026, 1, 2)));
            const Crop c = crop(f.id, QStringLiteral("Kale"));
            t.repos.crops.upsert(c);
            const Planting p = planting(c, at(2026, 4, 1));
            t.repos.crops.upsertPlanting(p);
            t.repos.crops.upsertHarvest(harvest(p, at(2026, 6, 1)));
            // This expense links to both the animal and the crop, so cascades and cleared links
            // from both parents reach it.
            t.repos.finance.upsertExpense(expense(f.id, a.id, c.id));
            t.repos.finance.addCustomCategory(newId(), f.id, QStringLiteral("expense"), QStringLiteral("Bees"));
            t.repos.settings.saveWeatherCache(QStringLiteral("weather_") + f.id, f.id, at(2026, 1, 1), std::nullopt,
                                              QStringLiteral("{}"));
        }
        // pricing_presets and the breed catalogue have no farm_id; their values are recorded so
        // the test can show the wipe leaves them alone.
        t.repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[]"));
        t.repos.breeds.insertAll({});
        const int breedsBefore = t.count("breeds");

        t.repos.farms.wipeFarm(farm.id);

        SQLite::Statement tables(t.sqlite(), "SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS "
                                             "(SELECT 1 FROM pragma_table_info(m.name) WHERE name = 'farm_id')");
        int checked = 0;
        while (tables.executeStep()) {
            const std::string table = tables.getColumn(0).getString();
            // Each table must hold no row of the wiped farm; QVERIFY2 reports the name of a
            // failing table.
            QVERIFY2(t.count(table.c_str(), ("farm_id = '" + farm.id.toStdString() + "'").c_str()) == 0, table.c_str());
            ++checked;
        }
        // 19 tables carry farm_id; this number changes whenever the schema gains or drops such a
        // table.
        QCOMPARE(checked, 19);
        // Exactly the neighbour's rows remain: one farm, one animal and one harvest, since each
        // farm got one of each.
        QCOMPARE(t.count("farms"), 1);
        QCOMPARE(t.count("animals"), 1);
        QCOMPARE(t.count("harvests"), 1);
        QCOMPARE(t.count("breeds"), breedsBefore);
        QCOMPARE(t.repos.settings.get(QStringLiteral("pricing_presets")), std::optional<QString>(QStringLiteral("[]")));
    }

    // Sample rows are found and cleaned through the schema itself, parents before children.
    void sampleTablesComeFromTheSchema()
    {
        TestDatabase t;
        // The order is parents before children: animals before health_records, feeds before
        // feed_purchases, crops before plantings before harvests.
        const std::vector<std::string> expected{
            "property_areas", "family_members", "animals",   "health_records", "feeds",       "feed_purchases",
            "egg_records",    "crops",          "plantings", "harvests",       "soil_tests",  "tasks",
            "calendar_events", "expenses",      "income",    "sales",          "inventory_items"};
        // The comparison is exact, so both the set of tables and their order matter.
        QCOMPARE(t.repos.farms.sampleTables(), expected);
    }

    // Deleting the sample data never takes a row of the user's: a sample row that one of them points
    // at (through a cascade or a link that would be cleared, at any depth) stays and becomes the
    // user's; every other sample row goes.
    void deletingSampleDataKeepsWhatTheUsersRowsUse_data()
    {
        // Raw SQL run after the demo farm's sample rows; "farm1" in it is replaced by the test
        // farm's id.
        QTest::addColumn<QString>("usersRows");
        // The sample rows that stay, as "table:id".
        QTest::addColumn<QStringList>("kept");

        // These user rows point only at each other and at the farm, never at a sample row, so
        // every sample row is deleted. The finance_categories insert gives its values by column
        // position.
        QTest::newRow("nothing of the user's on a sample row")
            << "INSERT INTO animals (id, farm_id, name, species, created_at, updated_at) VALUES ('goat', 'farm1', 'Own goat', 'goat', '2026-01-01T00:00:00.000', '2026-01-01T00:00:00.000');"
               "INSERT INTO health_records (id, animal_id, farm_id, date, type, description) VALUES ('health-u', 'goat', 'farm1', '2026-01-03T00:00:00.000', 'note', 'Hoof trim');"
               "INSERT INTO expenses (id, farm_id, date, category, amount) VALUES ('expense-u', 'farm1', '2026-01-04T00:00:00.000', 'Fencing', 40);"
               "INSERT INTO finance_categories VALUES ('cat', 'farm1', 'income', 'Goats', '2026-01-01T00:00:00.000');"
            << QStringList{};
        // The user's health record hangs by cascade on the sample pig, so deleting the pig would
        // take the record; the pig stays.
        QTest::newRow("health record on a sample animal")
            << "INSERT INTO health_records (id, animal_id, farm_id, date, type, description) VALUES ('health-u', 'bacon', 'farm1', '2026-01-03T00:00:00.000', 'vet', 'Checked');"
            << QStringList{"animals:bacon"};
        QTest::newRow("planting of a sample crop")
            << "INSERT INTO plantings (id, farm_id, crop_id, planted_date) VALUES ('planting-u', 'farm1', 'tomato', '2026-04-01T00:00:00.000');"
            << QStringList{"crops:tomato"};
        // Two user purchases of the same sample feed still keep just that one feed.
        QTest::newRow("purchases of a sample feed")
            << "INSERT INTO feed_purchases (id, feed_id, farm_id, purchase_date, quantity, price) VALUES ('purchase-u', 'layer-feed', 'farm1', '2026-03-01T00:00:00.000', 25, 18.5),"
               " ('purchase-u2', 'layer-feed', 'farm1', '2026-03-08T00:00:00.000', 10, 8);"
            << QStringList{"feeds:layer-feed"};
        // The expense's animal_id is a link that would be cleared rather than cascaded; keeping
        // the pig keeps that column unchanged.
        QTest::newRow("expense linked to a sample animal")
            << "INSERT INTO expenses (id, farm_id, date, category, amount, animal_id) VALUES ('expense-u', 'farm1', '2026-01-04T00:00:00.000', 'Veterinary', 60, 'bacon');"
            << QStringList{"animals:bacon"};
        QTest::newRow("expense linked to a sample crop")
            << "INSERT INTO expenses (id, farm_id, date, category, amount, crop_id) VALUES ('expense-u', 'farm1', '2026-01-04T00:00:00.000', 'Seed', 3, 'tomato');"
            << QStringList{"crops:tomato"};
        // Kept rows are followed at every depth: the harvest keeps planting-s, which keeps both
        // its crop and its area. The sample harvest-s, which no user row points at, still goes.
        QTest::newRow("harvest of a sample planting of a sample crop on a sample area")
            << "INSERT INTO harvests (id, farm_id, planting_id, harvest_date, quantity, unit) VALUES ('harvest-u', 'farm1', 'planting-s', '2026-07-01T00:00:00.000', 2, 'kg');"
            << QStringList{"plantings:planting-s", "crops:tomato", "property_areas:area-s"};
        QTest::newRow("soil test on a sample area")
            << "INSERT INTO soil_tests (id, farm_id, area_id, test_date) VALUES ('soil-u', 'farm1', 'area-s', '2026-03-01T00:00:00.000');"
            << QStringList{"property_areas:area-s"};
        // Direction matters: this sample planting points at the user's crop, not the other way
        // round, so nothing is kept.
        QTest::newRow("a sample planting of the user's crop goes")
            << "INSERT INTO crops (id, farm_id, name, category) VALUES ('beans', 'farm1', 'Beans', 'vegetable');"
               "INSERT INTO plantings (id, farm_id, crop_id, planted_date, is_sample) VALUES ('planting-s2', 'farm1', 'beans', '2026-04-01T00:00:00.000', 1);"
            << QStringList{};
        // A table created only here, with farm_id and is_sample, is still handled. The user's
        // check-u keeps bacon, while the sample check-s on the same pig is deleted.
        QTest::newRow("a table the program gained later")
            << "CREATE TABLE hive_checks (id TEXT PRIMARY KEY, farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,"
               " animal_id TEXT REFERENCES animals(id) ON DELETE CASCADE, is_sample INTEGER NOT NULL DEFAULT 0);"
               "INSERT INTO hive_checks VALUES ('check-u', 'farm1', 'bacon', 0), ('check-s', 'farm1', 'bacon', 1);"
            << QStringList{"animals:bacon"};
    }

    void deletingSampleDataKeepsWhatTheUsersRowsUse()
    {
        QFETCH(QString, usersRows);
        QFETCH(QStringList, kept);

        TestDatabase t;
        const Farm farm = t.addFarm();
        // Every "farm1" in the text is replaced with the real farm id before execution, so the
        // fixed SQL lands on the test farm.
        const auto run = [&](const char *sqlText) {
            t.sqlite().exec(QString::fromLatin1(sqlText).replace(QLatin1String("farm1"), farm.id).toStdString());
        };
        // The demo farm's part: a pig with a health record and a linked expense, a tomato planted on a
        // garden bed and harvested, a feed with a purchase.
        run(R"sql(
INSERT INTO property_areas (id, farm_id, category, acres, is_sample) VALUES ('area-s', 'farm1', 'garden', 1, 1);
INSERT INTO animals (id, farm_id, name, species, is_sample, created_at, updated_at)
  VALUES ('bacon', 'farm1', 'Bacon', 'pig', 1, '2026-01-01T00:00:00.000', '2026-01-01T00:00:00.000');
INSERT INTO health_records (id, animal_id, farm_id, date, type, description, is_sample)
  VALUES ('health-s', 'bacon', 'farm1', '2026-01-02T00:00:00.000', 'note', 'Weighed', 1);
INSERT INTO crops (id, farm_id, name, category, is_sample) VALUES ('tomato', 'farm1', 'Tomato', 'vegetable', 1);
INSERT INTO plantings (id, farm_id, crop_id, area_id, planted_date, is_sample)
  VALUES ('planting-s', 'farm1', 'tomato', 'area-s', '2026-03-01T00:00:00.000', 1);
INSERT INTO harvests (id, farm_id, planting_id, harvest_date, quantity, unit, is_sample)
  VALUES ('harvest-s', 'farm1', 'planting-s', '2026-06-01T00:00:00.000', 3, 'kg', 1);
INSERT INTO feeds (id, farm_id, name, is_sample) VALUES ('layer-feed', 'farm1', 'Layer pellets', 1);
INSERT INTO feed_purchases (id, feed_id, farm_id, purchase_date, quantity, price, is_sample)
  VALUES ('purchase-s', 'layer-feed', 'farm1', '2026-02-01T00:00:00.000', 25, 18.5, 1);
INSERT INTO expenses (id, farm_id, date, category, amount, animal_id, is_sample)
  VALUES ('expense-s', 'farm1', '2026-02-01T00:00:00.000', 'Veterinary', 9, 'bacon', 1);
)sql");
        // The data rows are plain ASCII, so toLatin1 leaves the SQL unchanged.
        run(usersRows.toLatin1().constData());

        // The table list is taken after the user SQL has run, so a table that SQL created
        // (hive_checks) is included.
        const std::vector<std::string> tables = t.repos.farms.sampleTables();
        // Every row as stored, or only those of the user's, or the ids of the sample ones.
        const auto rows = [&](const char *where) {
            QStringList out;
            for (const std::string &table : tables) {
                // Rows are rendered as "table|col|col…" with NULL spelled out and ordered by id. A
                // link cleared to NULL therefore shows up as a changed string.
                SQLite::Statement stmt(t.sqlite(), "SELECT * FROM " + table + " WHERE " + where + " ORDER BY id");
                while (stmt.executeStep()) {
                    QString row = QString::fromStdString(table);
                    for (int i = 0; i < stmt.getColumnCount(); ++i)
                        row += QLatin1Char('|') + (stmt.isColumnNull(i) ? QStringLiteral("NULL") : QString::fromStdString(stmt.getColumn(i).getString()));
                    out << row;
                }
            }
            return out;
        };
        const auto sampleIds = [&] {
            QStringList out;
            for (const std::string &table : tables) {
                SQLite::Statement stmt(t.sqlite(), "SELECT id FROM " + table + " WHERE is_sample = 1");
                while (stmt.executeStep())
                    out << QString::fromStdString(table + ":" + stmt.getColumn(0).getString());
            }
            return out;
        };
        // "IS NOT 1" also matches rows whose is_sample is NULL, which "!= 1" would skip.
        const QStringList usersBefore = rows("is_sample IS NOT 1");
        const QStringList sampleBefore = sampleIds();
        const int categories = t.count("finance_categories");

        const SampleDeletion result = t.repos.farms.deleteSampleData(farm.id);

        // The user's rows are all there, every column as it was (no link cleared).
        const QStringList usersAfter = rows("is_sample IS NOT 1");
        // Every user row must reappear with identical columns; the failing row is printed.
        for (const QString &row : usersBefore)
            QVERIFY2(usersAfter.contains(row), qPrintable(row));
        // No sample row is left; those kept are exactly the expected ones, now the user's.
        QVERIFY(sampleIds().isEmpty());
        QStringList stayed;
        // A sample id whose row still exists has stayed; since no is_sample = 1 rows remain, it
        // now counts as the user's.
        for (const QString &row : sampleBefore) {
            const QStringList parts = row.split(QLatin1Char(':'));
            if (t.count(parts[0].toLatin1().constData(), ("id = '" + parts[1] + "'").toLatin1().constData()) > 0)
                stayed << row;
        }
        stayed.sort();
        kept.sort();
        QCOMPARE(stayed, kept);
        QCOMPARE(result.kept, int(kept.size()));
        // User rows after the deletion equal those before plus the kept sample rows. Together with
        // the contains check, this shows no user row was lost.
        QCOMPARE(usersAfter.size(), usersBefore.size() + kept.size());
        QCOMPARE(t.count("farms"), 1);
        // finance_categories is not a sample table, so its count is unchanged.
        QCOMPARE(t.count("finance_categories"), categories);
    }

    // A failure half-way leaves every row as it was: the deletion is one transaction.
    void aFailedSampleDeletionChangesNothing()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Animal sampleHen = animal(farm.id, QStringLiteral("Sample hen"), true);
        t.repos.animals.upsert(sampleHen);
        // health() defaults to not sample, so this is a user's record on a sample hen, and a
        // successful run would keep the hen.
        t.repos.animals.upsertHealthRecord(health(sampleHen, at(2026, 1, 3)));
        t.repos.farms.upsertArea(area(farm.id, "pasture", 2, true));
        // Deleting from property_areas is made to fail, so deleteSampleData throws after it has
        // started its work.
        t.refuseWrites({QStringLiteral("property_areas"), QStringLiteral("DELETE")});
        // sqliteErrorOf yields the error text, empty only if nothing was thrown.
        QVERIFY(!sqliteErrorOf([&] { t.repos.farms.deleteSampleData(farm.id); }).isEmpty());
        t.allowWrites();
        // The hen is still marked as sample and every row is still present, so neither the deletes
        // nor the change of owner survived the failure.
        QCOMPARE(t.count("animals", "is_sample = 1"), 1);
        QCOMPARE(t.count("property_areas", "is_sample = 1"), 1);
        QCOMPARE(t.count("health_records"), 1);
    }

    void breedCatalogueIsStoredAllOrNothing()
    {
        TestDatabase t;
        QVERIFY(t.repos.breeds.isEmpty());
        Breed a;
        a.id = newId();
        a.species = QStringLiteral("pig");
        a.name = QStringLiteral("Tamworth");
        Breed b = a;
        b.id = newId();
        b.name = QStringLiteral("Duroc");
        // duplicate has the same id as a, so the third insert of the list fails.
        Breed duplicate = a;
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, t.repos.breeds.insertAll({a, b, duplicate}));
        // Nothing is stored, not even a and b that came before the duplicate: insertAll writes the
        // whole list or nothing.
        QVERIFY(t.repos.breeds.isEmpty());

        Breed bee;
        bee.id = newId();
        bee.species = QStringLiteral("bee");
        bee.name = QStringLiteral("Italian");
        Breed beef;
        beef.id = newId();
        beef.species = QStringLiteral("beef_cattle");
        beef.name = QStringLiteral("Angus");
        // lower copies b, so it is also a pig, but its name is lowercase.
        Breed lower = b;
        lower.id = newId();
        lower.name = QStringLiteral("berkshire");
        t.repos.breeds.insertAll({a, b, lower, beef, bee});
        QVERIFY(!t.repos.breeds.isEmpty());
        QStringList order;
        for (const Breed &br : t.repos.breeds.getAll())
            order << br.species + QLatin1Char('/') + br.name;
        // Breeds are ordered by species, then by name. "berkshire" after "Tamworth" shows the name
        // order is case-sensitive, with uppercase first.
        QCOMPARE(order, (QStringList{"bee/Italian", "beef_cattle/Angus", "pig/Duroc", "pig/Tamworth", "pig/berkshire"}));
        QCOMPARE(t.repos.breeds.getBySpecies(QStringLiteral("pig")).size(), 3);
        // An unknown species gives an empty list, not an error.
        QVERIFY(t.repos.breeds.getBySpecies(QStringLiteral("other")).isEmpty());
    }

    void animalsHealthAndTheirDeletes()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        Breed breed;
        breed.id = newId();
        breed.species = QStringLiteral("chicken");
        breed.name = QStringLiteral("Sussex");
        t.repos.breeds.insertAll({breed});

        Animal hen = animal(farm.id, QStringLiteral("hen"));
        hen.breed_id = breed.id;
        Animal rooster = animal(farm.id, QStringLiteral("Rooster"));
        t.repos.animals.upsert(hen);
        t.repos.animals.upsert(rooster);
        QStringList names;
        for (const Animal &a : t.repos.animals.getAll(farm.id))
            names << a.name;
        // The hen was inserted first, yet "Rooster" comes first, so getAll sorts by name
        // case-sensitively rather than keeping insertion order.
        QCOMPARE(names, (QStringList{"Rooster", "hen"}));

        QVERIFY(t.repos.animals.getHealthRecords(hen.id).isEmpty());
        const HealthRecord older = health(hen, at(2026, 1, 1));
        const HealthRecord newer = health(hen, at(2026, 3, 1));
        t.repos.animals.upsertHealthRecord(older);
        t.repos.animals.upsertHealthRecord(newer);
        // Health records come back newest date first.
        QCOMPARE(t.repos.animals.getHealthRecords(hen.id), (QList<HealthRecord>{newer, older}));

        // Saving an edited animal keeps its health log and the links of its costs.
        const Expense cost = expense(farm.id, hen.id, std::nullopt);
        t.repos.finance.upsertExpense(cost);
        hen.name = QStringLiteral("Henrietta");
        hen.status = QStringLiteral("sold");
        // Saving the edited hen must update her row in place; her two health records and the
        // expense's animal_id must survive.
        t.repos.animals.upsert(hen);
        QCOMPARE(t.repos.animals.getHealthRecords(hen.id).size(), 2);
        QCOMPARE(t.repos.finance.getExpenses(farm.id).first().animal_id, std::optional<QString>(hen.id));

        // A deleted breed only clears the animal's link.
        t.sqlite().exec("DELETE FROM breeds");
        QVERIFY(!t.repos.animals.getAll(farm.id).last().breed_id.has_value());

        // Removing the hen cascades to her health records, while her expense stays with animal_id
        // cleared.
        t.repos.animals.remove(hen.id);
        QCOMPARE(t.repos.animals.getAll(farm.id).size(), 1);
        QCOMPARE(t.count("health_records"), 0);
        QCOMPARE(t.count("expenses"), 1);
        QVERIFY(!t.repos.finance.getExpenses(farm.id).first().animal_id.has_value());
    }

    void nullStatusesReadAsTheirDefaults()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // NOT NULL columns cannot hold NULL, so the defaults are read from rows that a lax writer
        // (an older file, a hand-made backup) could carry: a map without those values.
        QVariantMap row = animal(farm.id, QStringLiteral("x")).toMap();
        row.remove(QStringLiteral("status"));
        QCOMPARE(Animal::fromMap(row).status, QStringLiteral("active"));
        const Crop c = crop(farm.id, QStringLiteral("Peas"));
        QVariantMap p = planting(c, at(2026, 1, 1)).toMap();
        // Here the key is present but holds a null QVariant; it must also read as the default,
        // "growing".
        p[QStringLiteral("status")] = QVariant();
        QCOMPARE(Planting::fromMap(p).status, QStringLiteral("growing"));
    }

    void cropsPlantingsHarvests()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        Crop beans = crop(farm.id, QStringLiteral("Beans"));
        const Crop apple = crop(farm.id, QStringLiteral("Apple"));
        t.repos.crops.upsert(beans);
        t.repos.crops.upsert(apple);
        // Crops come back sorted by name (Apple before Beans), not in insertion order.
        QCOMPARE(t.repos.crops.getAll(farm.id), (QList<Crop>{apple, beans}));
        QCOMPARE(t.repos.crops.getById(beans.id), std::optional<Crop>(beans));
        // An unknown id gives nullopt rather than throwing.
        QVERIFY(!t.repos.crops.getById(QStringLiteral("missing")).has_value());

        Planting spring = planting(beans, at(2026, 4, 1));
        const Planting summer = planting(beans, at(2026, 7, 1));
        t.repos.crops.upsertPlanting(spring);
        t.repos.crops.upsertPlanting(summer);
        // Plantings of a crop come back latest planted date first, and likewise harvests of a
        // planting below.
        QCOMPARE(t.repos.crops.getPlantings(farm.id, beans.id), (QList<Planting>{summer, spring}));
        const Harvest first = harvest(spring, at(2026, 6, 1));
        const Harvest second = harvest(spring, at(2026, 6, 15));
        t.repos.crops.upsertHarvest(first);
        t.repos.crops.upsertHarvest(second);
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id), (QList<Harvest>{second, first}));

        Harvest orphan = harvest(spring, at(2026, 6, 2));
        orphan.planting_id = QStringLiteral("missing");
        // The harvest points at no stored planting, so the foreign key makes the upsert throw.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, t.repos.crops.upsertHarvest(orphan));

        // Edits in place keep what hangs on the crop and the planting.
        beans.notes = QStringLiteral("Pole variety next year");
        // Re-saving the crop and the planting must edit them in place, keeping both plantings and
        // both harvests.
        t.repos.crops.upsert(beans);
        spring.status = QStringLiteral("harvested");
        t.repos.crops.upsertPlanting(spring);
        QCOMPARE(t.repos.crops.getPlantings(farm.id, beans.id).size(), 2);
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id).size(), 2);

        t.repos.finance.upsertExpense(expense(farm.id, std::nullopt, beans.id));
        // Removing the crop cascades through its plantings to their harvests; the expense stays,
        // with crop_id read back as nullopt.
        t.repos.crops.remove(beans.id);
        QCOMPARE(t.count("plantings"), 0);
        QCOMPARE(t.count("harvests"), 0);
        QCOMPARE(t.count("expenses"), 1);
        QVERIFY(!t.repos.finance.getExpenses(farm.id).first().crop_id.has_value());
    }

    // A harvest goes alone; the planting's last one takes the planting back to growing, and
    // undoing brings back the harvest and the harvested mark. A planting takes its harvests.
    void deletingHarvestsAndPlantings()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Crop beans = crop(farm.id, QStringLiteral("Beans"));
        t.repos.crops.upsert(beans);
        Planting spring = planting(beans, at(2026, 4, 1));
        // The planting starts marked harvested so the test can watch the mark change and come
        // back.
        spring.status = QStringLiteral("harvested");
        t.repos.crops.upsertPlanting(spring);
        const Harvest first = harvest(spring, at(2026, 6, 1));
        const Harvest second = harvest(spring, at(2026, 6, 15));
        t.repos.crops.upsertHarvest(first);
        t.repos.crops.upsertHarvest(second);
        // value(0) returns a default Planting if the list is empty, so the lambda never indexes
        // out of range.
        const auto status = [&] { return t.repos.crops.getPlantings(farm.id, beans.id).value(0).status; };

        const DeletedRows firstGone = RecordCorrections(t.db).deleteHarvest(first.id);
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id), QList<Harvest>{second});
        // One harvest is left, so the planting stays harvested.
        QCOMPARE(status(), QStringLiteral("harvested"));
        const DeletedRows secondGone = RecordCorrections(t.db).deleteHarvest(second.id);
        QCOMPARE(t.count("harvests"), 0);
        // With its last harvest gone, the planting's status drops back to "growing".
        QCOMPARE(status(), QStringLiteral("growing"));
        // Restoring both deletions brings back the two harvests (listed newest first) and the
        // harvested status.
        secondGone.restore(t.sqlite());
        firstGone.restore(t.sqlite());
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id), (QList<Harvest>{second, first}));
        QCOMPARE(status(), QStringLiteral("harvested"));

        // Deleting the planting takes both its harvests but leaves the crop; restoring it brings
        // all three rows back.
        const DeletedRows plantingGone = RecordCorrections(t.db).deletePlanting(spring.id);
        QCOMPARE(t.count("plantings"), 0);
        QCOMPARE(t.count("harvests"), 0);
        QCOMPARE(t.count("crops"), 1);
        plantingGone.restore(t.sqlite());
        QCOMPARE(t.repos.crops.getPlantings(farm.id, beans.id), QList<Planting>{spring});
        QCOMPARE(t.count("harvests"), 2);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestFarmRecords)
#include "tst_farm_records.moc"
