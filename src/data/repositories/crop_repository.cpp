// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/crop_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

#include <SQLiteCpp/Transaction.h>

QList<Crop> CropRepository::getAll(const QString &farmId) const
{
    // Ordered by name.
    return sql::query<Crop>(_db.database(), "SELECT * FROM crops WHERE farm_id = ? ORDER BY name", farmId);
}

std::optional<Crop> CropRepository::getById(const QString &id) const
{
    return sql::queryOne<Crop>(_db.database(), "SELECT * FROM crops WHERE id = ?", id);
}

void CropRepository::upsert(const Crop &crop) const
{
    sql::upsert(_db.database(), crop);
}

DeletedRows CropRepository::remove(const QString &id) const
{
    SQLite::Database &db = _db.database();
    // If any capture or the delete throws before commit, the transaction rolls everything back,
    // and the caller gets no DeletedRows.
    SQLite::Transaction tx(db);
    DeletedRows rows;
    rows.captureRemoved(db, "crops", "id = ?", id);
    rows.captureRemoved(db, "plantings", "crop_id = ?", id);
    // The subquery finds harvests through plantings, so it must run before the crop's delete at
    // the end of this method.
    rows.captureRemoved(db, "harvests", "planting_id IN (SELECT id FROM plantings WHERE crop_id = ?)", id);
    rows.captureChanged(db, "expenses", "crop_id", DeletedRows::Value::null(), "crop_id = ?", id);
    // Only the crops row is deleted by this code. The captures above only record what else goes.
    sql::exec(db, "DELETE FROM crops WHERE id = ?", id);
    tx.commit();
    return rows;
}

QList<Planting> CropRepository::getPlantings(const QString &farmId, const QString &cropId) const
{
    // Filtering on farm_id as well as crop_id keeps another farm's plantings out.
    return sql::query<Planting>(_db.database(),
                                "SELECT * FROM plantings WHERE farm_id = ? AND crop_id = ? ORDER BY planted_date DESC",
                                farmId, cropId);
}

void CropRepository::upsertPlanting(const Planting &planting) const
{
    sql::upsert(_db.database(), planting);
}

QList<Harvest> CropRepository::getHarvests(const QString &farmId, const QString &plantingId) const
{
    return sql::query<Harvest>(
        _db.database(), "SELECT * FROM harvests WHERE farm_id = ? AND planting_id = ? ORDER BY harvest_date DESC",
        farmId, plantingId);
}

void CropRepository::upsertHarvest(const Harvest &harvest) const
{
    sql::upsert(_db.database(), harvest);
}

void CropRepository::recordHarvest(const Harvest &harvest, const Planting &planting) const
{
    SQLite::Database &db = _db.database();
    // Both upserts share one transaction. If the planting's upsert throws, the harvest written
    // before it is rolled back.
    SQLite::Transaction tx(db);
    sql::upsert(db, harvest);
    sql::upsert(db, planting);
    tx.commit();
}

QList<Harvest> CropRepository::getCropHarvests(const QString &farmId, const QString &cropId) const
{
    // The crop is reached through plantings.crop_id, while harvests.farm_id limits the farm. One
    // query replaces a getHarvests call per planting.
    return sql::query<Harvest>(_db.database(),
                               "SELECT harvests.* FROM harvests JOIN plantings ON plantings.id = harvests.planting_id "
                               "WHERE harvests.farm_id = ? AND plantings.crop_id = ? ORDER BY harvests.harvest_date DESC",
                               farmId, cropId);
}

QList<SoilTest> CropRepository::getSoilTests(const QString &farmId) const
{
    // Sorted by test_date descending, so the newest test comes first.
    return sql::query<SoilTest>(_db.database(), "SELECT * FROM soil_tests WHERE farm_id = ? ORDER BY test_date DESC",
                                farmId);
}

void CropRepository::upsertSoilTest(const SoilTest &test) const
{
    sql::upsert(_db.database(), test);
}
