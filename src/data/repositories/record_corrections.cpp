// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/record_corrections.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

#include <SQLiteCpp/Transaction.h>

namespace {

/// Deletes one row and the rows of `childTable` that hang on it by `childKey`, in one transaction,
/// giving back everything that went so the deletion can be undone.
DeletedRows deleteWithChildren(SQLite::Database &db, const char *table, const char *childTable,
                               const char *childKey, const QString &id)
{
    // The child rows are captured along with the parent because they can go with it. Both captures
    // must read the rows before the DELETE runs, and the DELETE itself names only the parent row.
    SQLite::Transaction tx(db);
    DeletedRows rows;
    rows.captureRemoved(db, table, "id = ?", id);
    rows.captureRemoved(db, childTable, std::string(childKey) + " = ?", id);
    sql::exec(db, std::string("DELETE FROM ") + table + " WHERE id = ?", id);
    tx.commit();
    return rows;
}

} // namespace

// Reads the whole row, changes two fields and writes it back, so the feed's other columns, its
// stock among them, stay as stored. An unknown id changes nothing.
void RecordCorrections::renameFeed(const QString &id, const QString &name,
                                   const std::optional<QString> &speciesTarget) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    if (auto feed = sql::queryOne<Feed>(db, "SELECT * FROM feeds WHERE id = ?", id)) {
        feed->name = name;
        feed->species_target = speciesTarget;
        sql::update(db, *feed);
    }
    tx.commit();
}

DeletedRows RecordCorrections::deleteFeed(const QString &id) const
{
    return deleteWithChildren(_db.database(), "feeds", "feed_purchases", "feed_id", id);
}

// Undoes a purchase's effect on stock: a feed at 50 with a stored purchase of 20 drops to 30
// before the purchase row goes. An unknown id returns nullopt, and the uncommitted transaction
// rolls back. When the feed itself is gone, only the purchase is deleted. The stored purchase is
// returned to the caller.
std::optional<FeedPurchase> RecordCorrections::deletePurchase(const QString &id) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    const auto stored = sql::queryOne<FeedPurchase>(db, "SELECT * FROM feed_purchases WHERE id = ?", id);
    if (!stored)
        return std::nullopt;
    if (const auto feed = sql::queryOne<Feed>(db, "SELECT * FROM feeds WHERE id = ?", stored->feed_id))
        sql::update(db, feed->copyWithInventory(feed->current_inventory - stored->quantity));
    sql::exec(db, "DELETE FROM feed_purchases WHERE id = ?", id);
    tx.commit();
    return stored;
}

DeletedRows RecordCorrections::deleteEggRecord(const QString &id) const
{
    return deleteRow(_db.database(), "egg_records", id);
}

DeletedRows RecordCorrections::deletePlanting(const QString &id) const
{
    return deleteWithChildren(_db.database(), "plantings", "harvests", "planting_id", id);
}

// When the deleted harvest is the last one of its planting, the planting returns to "growing".
// With harvests A and B, deleting A leaves the status alone, and deleting B afterwards resets it.
DeletedRows RecordCorrections::deleteHarvest(const QString &id) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    DeletedRows rows;
    rows.captureRemoved(db, "harvests", "id = ?", id);
    // The planting of this harvest, when no other harvest of it stays.
    const std::string lastOne = "id = (SELECT planting_id FROM harvests WHERE id = ?) AND NOT EXISTS "
                                "(SELECT 1 FROM harvests AS other WHERE other.planting_id = plantings.id AND other.id <> ?)";
    rows.captureChanged(db, "plantings", "status", DeletedRows::Value::text("growing"), lastOne, id, id);
    // Must run before the harvest is deleted, since lastOne finds the planting through that
    // harvest's row; both statements bind the id twice because the clause has two placeholders.
    sql::exec(db, "UPDATE plantings SET status = 'growing' WHERE " + lastOne, id, id);
    sql::exec(db, "DELETE FROM harvests WHERE id = ?", id);
    tx.commit();
    return rows;
}
