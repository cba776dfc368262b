// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/farm_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

namespace {

/// A table or column name read from the schema, quoted for the SQL text.
std::string quoted(const std::string &name)
{
    std::string out = "\"";
    for (const char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

/// One foreign key: a `child` row points at the `parent` row whose columns equal its own.
struct ForeignKey
{
    std::string child;
    std::string parent;
    /// Pairs of (child column, parent column).
    std::vector<std::pair<std::string, std::string>> columns;
};

/// What the sample cleaning needs to know of the schema, read from SQLite itself so that every
/// table and every foreign key is covered, including ones added later.
struct SampleSchema
{
    /// The tables with a farm_id and an is_sample column, each after the tables it points at.
    std::vector<std::string> sampleTables;
    /// Every table that has an is_sample column (a row of it is the user's unless flagged).
    std::set<std::string> flagged;
    /// The foreign keys that point at a sample table.
    std::vector<ForeignKey> keysToSampleTables;
};

// Virtual tables (the search index) hold no foreign keys and no records of their own.
const char kPlainTables[] = "m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                            "AND m.sql NOT LIKE 'CREATE VIRTUAL%'";

SampleSchema readSampleSchema(SQLite::Database &db)
{
    SampleSchema schema;
    std::vector<std::string> inSchemaOrder;
    {
        SQLite::Statement tables(db, std::string("SELECT m.name, sum(c.name = 'farm_id'), sum(c.name = 'is_sample') "
                                                 "FROM sqlite_master AS m JOIN pragma_table_info(m.name) AS c WHERE ")
                                         + kPlainTables + " GROUP BY m.name ORDER BY min(m.rowid)");
        while (tables.executeStep()) {
            const std::string name = tables.getColumn(0).getString();
            if (tables.getColumn(2).getInt() == 0)
                continue;
            schema.flagged.insert(name);
            if (tables.getColumn(1).getInt() > 0)
                inSchemaOrder.push_back(name);
        }
    }
    const std::set<std::string> sample(inSchemaOrder.begin(), inSchemaOrder.end());

    // A key that names no parent column points at the parent's primary key.
    const auto primaryKey = [&db](const std::string &table) {
        std::vector<std::string> columns;
        SQLite::Statement pk(db, "SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk");
        pk.bind(1, table);
        while (pk.executeStep())
            columns.push_back(pk.getColumn(0).getString());
        return columns;
    };
    {
        SQLite::Statement keys(db, std::string("SELECT m.name, f.id, f.\"table\", f.\"from\", f.\"to\", f.seq "
                                               "FROM sqlite_master AS m JOIN pragma_foreign_key_list(m.name) AS f WHERE ")
                                       + kPlainTables + " ORDER BY m.rowid, f.id, f.seq");
        std::string lastChild;
        int lastId = -1;
        while (keys.executeStep()) {
            const std::string child = keys.getColumn(0).getString();
            const int id = keys.getColumn(1).getInt();
            const std::string parent = keys.getColumn(2).getString();
            if (!sample.contains(parent))
                continue;
            std::string to = keys.getColumn(4).isNull() ? std::string() : keys.getColumn(4).getString();
            if (to.empty()) {
                const std::vector<std::string> pk = primaryKey(parent);
                const int seq = keys.getColumn(5).getInt();
                to = seq < int(pk.size()) ? pk[seq] : "rowid";
            }
            if (child != lastChild || id != lastId)
                schema.keysToSampleTables.push_back(ForeignKey{child, parent, {}});
            schema.keysToSampleTables.back().columns.emplace_back(keys.getColumn(3).getString(), to);
            lastChild = child;
            lastId = id;
        }
    }

    // Parents before children, otherwise in the order of the schema; a cycle is broken in that order.
    std::set<std::string> placed;
    while (schema.sampleTables.size() < inSchemaOrder.size()) {
        const auto ready = [&](const std::string &table) {
            return std::none_of(schema.keysToSampleTables.begin(), schema.keysToSampleTables.end(),
                                [&](const ForeignKey &key) {
                                    return key.child == table && key.parent != table && !placed.contains(key.parent);
                                });
        };
        auto next = std::find_if(inSchemaOrder.begin(), inSchemaOrder.end(),
                                 [&](const std::string &t) { return !placed.contains(t) && ready(t); });
        if (next == inSchemaOrder.end())
            next = std::find_if(inSchemaOrder.begin(), inSchemaOrder.end(),
                                [&](const std::string &t) { return !placed.contains(t); });
        placed.insert(*next);
        schema.sampleTables.push_back(*next);
    }
    return schema;
}

} // namespace

std::vector<std::string> FarmRepository::sampleTables() const
{
    return readSampleSchema(_db.database()).sampleTables;
}

SampleDeletion FarmRepository::deleteSampleData(const QString &farmId) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    const SampleSchema schema = readSampleSchema(db);
    SampleDeletion result;

    // First the sample rows that a row of the user's points at become the user's. A row kept this
    // way pins the rows it points at in turn, so the statements repeat until none keeps another
    // row; taking the deepest tables first makes that one round and a check in practice.
    std::vector<const ForeignKey *> keys;
    for (const ForeignKey &key : schema.keysToSampleTables)
        keys.push_back(&key);
    const auto depth = [&](const std::string &table) {
        return std::find(schema.sampleTables.begin(), schema.sampleTables.end(), table) - schema.sampleTables.begin();
    };
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const ForeignKey *a, const ForeignKey *b) { return depth(a->parent) > depth(b->parent); });
    std::vector<SQLite::Statement> keepers;
    for (const ForeignKey *key : keys) {
        const std::string parent = quoted(key->parent);
        std::string match;
        for (const auto &[from, to] : key->columns)
            match += (match.empty() ? "" : " AND ") + std::string("c.") + quoted(from) + " = " + parent + "." + quoted(to);
        // Only a flag of exactly 1 marks a sample row; anything else is the user's.
        if (schema.flagged.contains(key->child))
            match += " AND c.is_sample IS NOT 1";
        keepers.emplace_back(db, "UPDATE " + parent + " SET is_sample = 0 WHERE farm_id = ?1 AND is_sample = 1 "
                                     "AND EXISTS (SELECT 1 FROM " + quoted(key->child) + " AS c WHERE " + match + ")");
    }
    for (bool changed = true; changed;) {
        changed = false;
        for (SQLite::Statement &keep : keepers) {
            sql::bindAll(keep, farmId);
            const int rows = keep.exec();
            keep.reset();
            result.kept += rows;
            changed = changed || rows > 0;
        }
    }

    // What is left flagged is the demo farm's alone; its own cascades stay among sample rows.
    for (const std::string &table : schema.sampleTables)
        result.deleted += sql::exec(db, "DELETE FROM " + quoted(table) + " WHERE farm_id = ? AND is_sample = 1", farmId);
    tx.commit();
    return result;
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
