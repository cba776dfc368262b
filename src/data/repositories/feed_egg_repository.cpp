// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/feed_egg_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

#include <SQLiteCpp/Transaction.h>

QList<Feed> FeedEggRepository::getFeeds(const QString &farmId) const
{
    return sql::query<Feed>(_db.database(), "SELECT * FROM feeds WHERE farm_id = ? ORDER BY name", farmId);
}

void FeedEggRepository::upsertFeed(const Feed &feed) const
{
    sql::upsert(_db.database(), feed);
}

QList<FeedPurchase> FeedEggRepository::getPurchases(const QString &farmId, const QString &feedId) const
{
    return sql::query<FeedPurchase>(
        _db.database(),
        "SELECT * FROM feed_purchases WHERE farm_id = ? AND feed_id = ? ORDER BY purchase_date DESC", farmId, feedId);
}

namespace {

// Adds `amount` to the stock of the feed `feedId`; a feed that is gone changes nothing.
void moveStock(SQLite::Database &db, const QString &feedId, double amount)
{
    if (const auto feed = sql::queryOne<Feed>(db, "SELECT * FROM feeds WHERE id = ?", feedId))
        sql::update(db, feed->copyWithInventory(feed->current_inventory + amount));
}

} // namespace

// A purchase stored before (an edit, or the same purchase saved again by a second press of Save)
// first takes its stored quantity back from the feed it named: the stock moves by the difference
// and never counts one purchase twice.
void FeedEggRepository::addPurchase(const FeedPurchase &purchase) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    if (const auto stored = sql::queryOne<FeedPurchase>(db, "SELECT * FROM feed_purchases WHERE id = ?", purchase.id))
        moveStock(db, stored->feed_id, -stored->quantity);
    sql::upsert(db, purchase);
    moveStock(db, purchase.feed_id, purchase.quantity);
    tx.commit();
}

QList<EggRecord> FeedEggRepository::getEggRecords(const QString &farmId, const LocalDateTime &from,
                                                 const std::optional<LocalDateTime> &to) const
{
    if (to)
        return sql::query<EggRecord>(
            _db.database(), "SELECT * FROM egg_records WHERE farm_id = ? AND date >= ? AND date <= ? ORDER BY date DESC",
            farmId, from, *to);
    return sql::query<EggRecord>(_db.database(),
                                 "SELECT * FROM egg_records WHERE farm_id = ? AND date >= ? ORDER BY date DESC", farmId,
                                 from);
}

void FeedEggRepository::upsertEggRecord(const EggRecord &record) const
{
    sql::upsert(_db.database(), record);
}
