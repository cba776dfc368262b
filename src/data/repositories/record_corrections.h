// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"
#include "data/models/crop_models.h"
#include "data/models/feed_egg_models.h"

#include <optional>

class AppDatabase;

/// Corrections and deletions of the records the farm's logs add one by one: egg records, feed
/// types and their purchases, plantings and their harvests. Every deletion runs in one transaction
/// and gives what went, so that it can be offered for taking back.
class RecordCorrections
{
public:
    explicit RecordCorrections(AppDatabase &db) : _db(db) {}

    /// Renames a stored feed and changes what it is for, leaving its stock and every other column
    /// as stored; a feed that is gone changes nothing.
    void renameFeed(const QString &id, const QString &name, const std::optional<QString> &speciesTarget) const;
    /// Takes the feed's purchases with it.
    DeletedRows deleteFeed(const QString &id) const;
    /// Deletes the purchase and lowers its feed's stock by its quantity. Gives the purchase as it
    /// was stored (none when there was none): logging it again with FeedEggRepository::addPurchase
    /// puts back both the row and the stock, on top of what was bought since.
    std::optional<FeedPurchase> deletePurchase(const QString &id) const;
    DeletedRows deleteEggRecord(const QString &id) const;
    /// Takes the planting's harvests with it.
    DeletedRows deletePlanting(const QString &id) const;
    /// Deletes the harvest; a planting left without harvests is growing again, in the same
    /// transaction (and harvested again when the harvest is put back).
    DeletedRows deleteHarvest(const QString &id) const;

private:
    AppDatabase &_db;
};
