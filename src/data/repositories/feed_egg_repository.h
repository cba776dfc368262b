// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/feed_egg_models.h"

class AppDatabase;

/// Feeds with their purchases and stock, and the daily egg log.
class FeedEggRepository
{
public:
    explicit FeedEggRepository(AppDatabase &db) : _db(db) {}

    QList<Feed> getFeeds(const QString &farmId) const;
    void upsertFeed(const Feed &feed) const;
    /// Newest first.
    QList<FeedPurchase> getPurchases(const QString &farmId, const QString &feedId) const;
    /// Stores the purchase and raises its feed's stock by the quantity, in one transaction.
    void addPurchase(const FeedPurchase &purchase) const;
    /// The records dated at or after `from`, newest first.
    QList<EggRecord> getEggRecords(const QString &farmId, const LocalDateTime &from) const;
    void upsertEggRecord(const EggRecord &record) const;

private:
    AppDatabase &_db;
};
