// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/inventory_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

// Sorted with SQLite's default binary collation, so letter case affects the order, unlike the
// NOCASE order of the custom finance categories.
QList<InventoryItem> InventoryRepository::getAll(const QString &farmId) const
{
    return sql::query<InventoryItem>(_db.database(),
                                     "SELECT * FROM inventory_items WHERE farm_id = ? ORDER BY category, name", farmId);
}

void InventoryRepository::upsert(const InventoryItem &item) const
{
    sql::upsert(_db.database(), item);
}

DeletedRows InventoryRepository::remove(const QString &id) const
{
    return deleteRow(_db.database(), "inventory_items", id);
}
