// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/farm_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

#include <SQLiteCpp/Transaction.h>

std::optional<Farm> FarmRepository::getFarm() const
{
    return sql::queryOne<Farm>(_db.database(), "SELECT * FROM farms LIMIT 1");
}

void FarmRepository::saveFarm(const Farm &farm) const
{
    sql::insert(_db.database(), farm);
}

void FarmRepository::updateFarm(const Farm &farm) const
{
    if (sql::update(_db.database(), farm) == 0)
        throw RepositoryError(QT_TR_NOOP("The farm could not be saved: it no longer exists."));
}

void FarmRepository::wipeFarm(const QString &farmId) const
{
    sql::exec(_db.database(), "DELETE FROM farms WHERE id = ?", farmId);
}

const std::vector<const char *> &FarmRepository::sampleTables()
{
    static const std::vector<const char *> tables{
        "property_areas", "family_members", "animals",  "health_records",  "feeds",    "feed_purchases",
        "egg_records",    "crops",          "plantings", "harvests",       "soil_tests", "tasks",
        "calendar_events", "expenses",      "income",   "sales",           "inventory_items",
    };
    return tables;
}

int FarmRepository::deleteSampleData(const QString &farmId) const
{
    SQLite::Database &db = _db.database();
    int total = 0;
    for (const char *table : sampleTables())
        total += sql::exec(db, std::string("DELETE FROM ") + table + " WHERE farm_id = ? AND is_sample = 1", farmId);
    return total;
}

QList<PropertyArea> FarmRepository::getAreas(const QString &farmId) const
{
    return sql::query<PropertyArea>(_db.database(), "SELECT * FROM property_areas WHERE farm_id = ?", farmId);
}

void FarmRepository::upsertArea(const PropertyArea &area) const
{
    sql::upsert(_db.database(), area);
}

DeletedRows FarmRepository::deleteArea(const QString &id) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    DeletedRows rows;
    rows.captureRemoved(db, "property_areas", "id = ?", id);
    rows.captureChanged(db, "plantings", "area_id", DeletedRows::Value::null(), "area_id = ?", id);
    rows.captureChanged(db, "soil_tests", "area_id", DeletedRows::Value::null(), "area_id = ?", id);
    sql::exec(db, "DELETE FROM property_areas WHERE id = ?", id);
    tx.commit();
    return rows;
}

QList<FamilyMember> FarmRepository::getFamilyMembers(const QString &farmId) const
{
    return sql::query<FamilyMember>(_db.database(), "SELECT * FROM family_members WHERE farm_id = ?", farmId);
}

void FarmRepository::upsertFamilyMember(const FamilyMember &member) const
{
    sql::upsert(_db.database(), member);
}

DeletedRows FarmRepository::deleteFamilyMember(const QString &id) const
{
    return deleteRow(_db.database(), "family_members", id);
}
