// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/feed_egg_models.h"

using rec::Column;

// bag_unit and current_inventory carry "kg" and "0", the same defaults the struct gives a new
// feed.
const char *const Feed::table = "feeds";
const std::vector<Column<Feed>> &Feed::columns()
{
    static const std::vector<Column<Feed>> c{
        {"id", &Feed::id},
        {"farm_id", &Feed::farm_id},
        {"name", &Feed::name},
        {"species_target", &Feed::species_target},
        {"supplier", &Feed::supplier},
        {"bag_size", &Feed::bag_size},
        {"bag_unit", &Feed::bag_unit, "kg"},
        {"current_inventory", &Feed::current_inventory, "0"},
        {"is_sample", &Feed::is_sample},
    };
    return c;
}

// FeedPurchase's columns have no default text, so quantity and price come only from the member
// values.
const char *const FeedPurchase::table = "feed_purchases";
const std::vector<Column<FeedPurchase>> &FeedPurchase::columns()
{
    static const std::vector<Column<FeedPurchase>> c{
        {"id", &FeedPurchase::id},
        {"feed_id", &FeedPurchase::feed_id},
        {"farm_id", &FeedPurchase::farm_id},
        {"purchase_date", &FeedPurchase::purchase_date},
        {"quantity", &FeedPurchase::quantity},
        {"price", &FeedPurchase::price},
        {"supplier", &FeedPurchase::supplier},
        {"is_sample", &FeedPurchase::is_sample},
    };
    return c;
}

// The four counts carry "0" like their members. price_per_dozen has no default and stays absent
// rather than zero. sold_dozens is a real, so 1.5 dozen can be stored, while the other counts are
// whole eggs.
const char *const EggRecord::table = "egg_records";
const std::vector<Column<EggRecord>> &EggRecord::columns()
{
    static const std::vector<Column<EggRecord>> c{
        {"id", &EggRecord::id},
        {"farm_id", &EggRecord::farm_id},
        {"date", &EggRecord::date},
        {"collected", &EggRecord::collected, "0"},
        {"broken", &EggRecord::broken, "0"},
        {"family_use", &EggRecord::family_use, "0"},
        {"sold_dozens", &EggRecord::sold_dozens, "0"},
        {"price_per_dozen", &EggRecord::price_per_dozen},
        {"notes", &EggRecord::notes},
        {"is_sample", &EggRecord::is_sample},
    };
    return c;
}
