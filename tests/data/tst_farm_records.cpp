// SPDX-License-Identifier: GPL-3.0-or-later
// The farm, its land, family, animals and crops: reading, saving in place, and what deletes take along.

#include "support/test_support.h"

#include "data/repositories/record_corrections.h"
#include "utils/id_gen.h"

#include <QtTest>

namespace {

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

class TestFarmRecords : public QObject
{
    Q_OBJECT

private slots:
    void farmSaveReadUpdate()
    {
        TestDatabase t;
        QVERIFY(!t.repos.farms.getFarm().has_value());
        Farm f = t.addFarm(QStringLiteral("Willow Creek"));
        QCOMPARE(t.repos.farms.getFarm(), std::optional<Farm>(f));
        // A plain insert: the same id again is refused.
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, t.repos.farms.saveFarm(f));

        f.goals_json = {QStringLiteral("Honey")};
        f.onboarding_complete = true;
        const Farm edited = f.copyWith(QStringLiteral("Willow Creek Farm"), QStringLiteral("Canada"), std::nullopt,
                                       QStringLiteral("Guelph, ON"), 12.5, QStringLiteral("clay"), true, false, true,
                                       false, true);
        QCOMPARE(edited.id, f.id);
        QCOMPARE(edited.goals_json, f.goals_json);
        QCOMPARE(edited.created_at, f.created_at);
        QCOMPARE(edited.onboarding_complete, true);
        t.repos.farms.updateFarm(edited);
        QCOMPARE(*t.repos.farms.getFarm(), edited);
        QCOMPARE(t.count("farms"), 1);
    }

    void editingAnAreaKeepsItsLinks()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        PropertyArea garden = area(farm.id, "garden_crop", 0.5);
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
        const QList<PropertyArea> areas{area(farm.id, "pasture", 2), area(farm.id, "wooded", 1),
                                        area(farm.id, "buildings", 0.5)};
        for (const PropertyArea &a : areas)
            t.repos.farms.upsertArea(a);
        QCOMPARE(t.repos.farms.getAreas(farm.id), areas);

        QStringList names;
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
        t.repos.farms.deleteFamilyMember(members[1].id);
        QCOMPARE(t.repos.farms.getFamilyMembers(farm.id).size(), 2);
    }

    void wipingTheFarmRemovesEveryRowOfIt()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm(QStringLiteral("Neighbour"));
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
            t.repos.finance.upsertExpense(expense(f.id, a.id, c.id));
            t.repos.finance.addCustomCategory(newId(), f.id, QStringLiteral("expense"), QStringLiteral("Bees"));
            t.repos.settings.saveWeatherCache(QStringLiteral("weather_") + f.id, f.id, at(2026, 1, 1), std::nullopt,
                                              QStringLiteral("{}"));
        }
        t.repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[]"));
        t.repos.breeds.insertAll({});
        const int breedsBefore = t.count("breeds");

        t.repos.farms.wipeFarm(farm.id);

        SQLite::Statement tables(t.sqlite(), "SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS "
                                             "(SELECT 1 FROM pragma_table_info(m.name) WHERE name = 'farm_id')");
        int checked = 0;
        while (tables.executeStep()) {
            const std::string table = tables.getColumn(0).getString();
            QVERIFY2(t.count(table.c_str(), ("farm_id = '" + farm.id.toStdString() + "'").c_str()) == 0, table.c_str());
            ++checked;
        }
        QCOMPARE(checked, 19);
        QCOMPARE(t.count("farms"), 1);
        QCOMPARE(t.count("animals"), 1);
        QCOMPARE(t.count("harvests"), 1);
        QCOMPARE(t.count("breeds"), breedsBefore);
        QCOMPARE(t.repos.settings.get(QStringLiteral("pricing_presets")), std::optional<QString>(QStringLiteral("[]")));
    }

    void deletingSampleDataLeavesTheUsersRows()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Animal sampleHen = animal(farm.id, QStringLiteral("Sample hen"), true);
        const Animal ownGoat = animal(farm.id, QStringLiteral("Own goat"));
        t.repos.animals.upsert(sampleHen);
        t.repos.animals.upsert(ownGoat);
        t.repos.animals.upsertHealthRecord(health(sampleHen, at(2026, 1, 2), true));
        // The user's own note on a sample animal goes with the animal, but is not counted.
        t.repos.animals.upsertHealthRecord(health(sampleHen, at(2026, 1, 3)));
        t.repos.animals.upsertHealthRecord(health(ownGoat, at(2026, 1, 4)));
        t.repos.farms.upsertArea(area(farm.id, "pasture", 2, true));
        t.repos.farms.upsertArea(area(farm.id, "wooded", 1));
        t.repos.finance.upsertExpense(expense(farm.id, ownGoat.id, std::nullopt));
        Expense sampleCost = expense(farm.id, std::nullopt, std::nullopt);
        sampleCost.is_sample = true;
        t.repos.finance.upsertExpense(sampleCost);
        t.repos.finance.addCustomCategory(newId(), farm.id, QStringLiteral("income"), QStringLiteral("Goats"));

        // The sample hen's sample health record goes with the hen before its own table is cleaned.
        QCOMPARE(t.repos.farms.deleteSampleData(farm.id), 3);
        QCOMPARE(t.count("animals"), 1);
        QCOMPARE(t.count("health_records"), 1);
        QCOMPARE(t.count("property_areas"), 1);
        QCOMPARE(t.count("expenses"), 1);
        QCOMPARE(t.count("finance_categories"), 1);
        QCOMPARE(t.count("farms"), 1);
        for (const char *table : FarmRepository::sampleTables())
            QCOMPARE(t.count(table, "is_sample = 1"), 0);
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
        Breed duplicate = a;
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, t.repos.breeds.insertAll({a, b, duplicate}));
        QVERIFY(t.repos.breeds.isEmpty());

        Breed bee;
        bee.id = newId();
        bee.species = QStringLiteral("bee");
        bee.name = QStringLiteral("Italian");
        Breed beef;
        beef.id = newId();
        beef.species = QStringLiteral("beef_cattle");
        beef.name = QStringLiteral("Angus");
        Breed lower = b;
        lower.id = newId();
        lower.name = QStringLiteral("berkshire");
        t.repos.breeds.insertAll({a, b, lower, beef, bee});
        QVERIFY(!t.repos.breeds.isEmpty());
        QStringList order;
        for (const Breed &br : t.repos.breeds.getAll())
            order << br.species + QLatin1Char('/') + br.name;
        QCOMPARE(order, (QStringList{"bee/Italian", "beef_cattle/Angus", "pig/Duroc", "pig/Tamworth", "pig/berkshire"}));
        QCOMPARE(t.repos.breeds.getBySpecies(QStringLiteral("pig")).size(), 3);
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
        QCOMPARE(names, (QStringList{"Rooster", "hen"}));

        QVERIFY(t.repos.animals.getHealthRecords(hen.id).isEmpty());
        const HealthRecord older = health(hen, at(2026, 1, 1));
        const HealthRecord newer = health(hen, at(2026, 3, 1));
        t.repos.animals.upsertHealthRecord(older);
        t.repos.animals.upsertHealthRecord(newer);
        QCOMPARE(t.repos.animals.getHealthRecords(hen.id), (QList<HealthRecord>{newer, older}));

        // Saving an edited animal keeps its health log and the links of its costs.
        const Expense cost = expense(farm.id, hen.id, std::nullopt);
        t.repos.finance.upsertExpense(cost);
        hen.name = QStringLiteral("Henrietta");
        hen.status = QStringLiteral("sold");
        t.repos.animals.upsert(hen);
        QCOMPARE(t.repos.animals.getHealthRecords(hen.id).size(), 2);
        QCOMPARE(t.repos.finance.getExpenses(farm.id).first().animal_id, std::optional<QString>(hen.id));

        // A deleted breed only clears the animal's link.
        t.sqlite().exec("DELETE FROM breeds");
        QVERIFY(!t.repos.animals.getAll(farm.id).last().breed_id.has_value());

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
        QCOMPARE(t.repos.crops.getAll(farm.id), (QList<Crop>{apple, beans}));
        QCOMPARE(t.repos.crops.getById(beans.id), std::optional<Crop>(beans));
        QVERIFY(!t.repos.crops.getById(QStringLiteral("missing")).has_value());

        Planting spring = planting(beans, at(2026, 4, 1));
        const Planting summer = planting(beans, at(2026, 7, 1));
        t.repos.crops.upsertPlanting(spring);
        t.repos.crops.upsertPlanting(summer);
        QCOMPARE(t.repos.crops.getPlantings(farm.id, beans.id), (QList<Planting>{summer, spring}));
        const Harvest first = harvest(spring, at(2026, 6, 1));
        const Harvest second = harvest(spring, at(2026, 6, 15));
        t.repos.crops.upsertHarvest(first);
        t.repos.crops.upsertHarvest(second);
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id), (QList<Harvest>{second, first}));

        Harvest orphan = harvest(spring, at(2026, 6, 2));
        orphan.planting_id = QStringLiteral("missing");
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, t.repos.crops.upsertHarvest(orphan));

        // Edits in place keep what hangs on the crop and the planting.
        beans.notes = QStringLiteral("Pole variety next year");
        t.repos.crops.upsert(beans);
        spring.status = QStringLiteral("harvested");
        t.repos.crops.upsertPlanting(spring);
        QCOMPARE(t.repos.crops.getPlantings(farm.id, beans.id).size(), 2);
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id).size(), 2);

        t.repos.finance.upsertExpense(expense(farm.id, std::nullopt, beans.id));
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
        spring.status = QStringLiteral("harvested");
        t.repos.crops.upsertPlanting(spring);
        const Harvest first = harvest(spring, at(2026, 6, 1));
        const Harvest second = harvest(spring, at(2026, 6, 15));
        t.repos.crops.upsertHarvest(first);
        t.repos.crops.upsertHarvest(second);
        const auto status = [&] { return t.repos.crops.getPlantings(farm.id, beans.id).value(0).status; };

        const DeletedRows firstGone = RecordCorrections(t.db).deleteHarvest(first.id);
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id), QList<Harvest>{second});
        QCOMPARE(status(), QStringLiteral("harvested"));
        const DeletedRows secondGone = RecordCorrections(t.db).deleteHarvest(second.id);
        QCOMPARE(t.count("harvests"), 0);
        QCOMPARE(status(), QStringLiteral("growing"));
        secondGone.restore(t.sqlite());
        firstGone.restore(t.sqlite());
        QCOMPARE(t.repos.crops.getHarvests(farm.id, spring.id), (QList<Harvest>{second, first}));
        QCOMPARE(status(), QStringLiteral("harvested"));

        const DeletedRows plantingGone = RecordCorrections(t.db).deletePlanting(spring.id);
        QCOMPARE(t.count("plantings"), 0);
        QCOMPARE(t.count("harvests"), 0);
        QCOMPARE(t.count("crops"), 1);
        plantingGone.restore(t.sqlite());
        QCOMPARE(t.repos.crops.getPlantings(farm.id, beans.id), QList<Planting>{spring});
        QCOMPARE(t.count("harvests"), 2);
    }
};

QTEST_GUILESS_MAIN(TestFarmRecords)
#include "tst_farm_records.moc"
