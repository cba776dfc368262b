// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"
#include "data/models/feed_egg_models.h"

class AppDatabase;

/// Feeds with their purchases and stock, and the daily egg log.
class FeedEggRepository
{
public:
    explicit FeedEggRepository(AppDatabase &db) : _db(db) {}

    QList<Feed> getFeeds(const QString &farmId) const;
    void upsertFeed(const Feed &feed) const;
    /// Renames a stored feed and changes what it is for, leaving its stock and every other column
    /// as stored; a feed that is gone changes nothing.
    void renameFeed(const QString &id, const QString &name, const std::optional<QString> &speciesTarget) const;
    /// Takes the feed's purchases with it.
    DeletedRows deleteFeed(const QString &id) const;
    /// Newest first.
    QList<FeedPurchase> getPurchases(const QString &farmId, const QString &feedId) const;
    /// Stores the purchase and moves its feed's stock by what it adds, in one transaction: a new
    /// purchase raises the stock by its quantity; a purchase stored before (an edit, or the same
    /// purchase saved again) first takes its stored quantity back from the feed it named, so the
    /// stock moves by the difference and never counts one purchase twice.
    void addPurchase(const FeedPurchase &purchase) const;
    /// Deletes the purchase and lowers its feed's stock by its quantity, in one transaction;
    /// putting it back raises the stock again.
    DeletedRows deletePurchase(const QString &id) const;
    /// The records dated at or after `from`, newest first.
    QList<EggRecord> getEggRecords(const QString &farmId, const LocalDateTime &from) const;
    void upsertEggRecord(const EggRecord &record) const;
    DeletedRows deleteEggRecord(const QString &id) const;

private:
    AppDatabase &_db;
};
