// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/inventory_weather_models.h"

using rec::Column;

const char *const InventoryItem::table = "inventory_items";
const std::vector<Column<InventoryItem>> &InventoryItem::columns()
{
    static const std::vector<Column<InventoryItem>> c{
        {"id", &InventoryItem::id},
        {"farm_id", &InventoryItem::farm_id},
        {"category", &InventoryItem::category},
        {"name", &InventoryItem::name},
        {"quantity", &InventoryItem::quantity},
        {"unit", &InventoryItem::unit},
        {"low_stock_threshold", &InventoryItem::low_stock_threshold},
        {"notes", &InventoryItem::notes},
        {"is_sample", &InventoryItem::is_sample},
        {"updated_at", &InventoryItem::updated_at},
    };
    return c;
}
