// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include "data/models/inventory_weather_models.h"

class AppDatabase;

/// Supplies on hand.
class InventoryRepository
{
public:
    explicit InventoryRepository(AppDatabase &db) : _db(db) {}

    /// Grouped by category name, each group by item name.
    QList<InventoryItem> getAll(const QString &farmId) const;
    void upsert(const InventoryItem &item) const;
    DeletedRows remove(const QString &id) const;

private:
    AppDatabase &_db;
};
