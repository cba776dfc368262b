// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

/// A feed type with the stock on hand, counted in `bag_unit`.
struct Feed
{
    QString id;
    QString farm_id;
    QString name;
    std::optional<QString> species_target;
    std::optional<QString> supplier;
    std::optional<double> bag_size;
    QString bag_unit = QStringLiteral("kg");
    double current_inventory = 0;
    bool is_sample = false;

    Feed copyWithInventory(double amount) const
    {
        Feed f = *this;
        f.current_inventory = amount;
        return f;
    }

    TILLORY_RECORD(Feed)
};

struct FeedPurchase
{
    QString id;
    QString feed_id;
    QString farm_id;
    LocalDateTime purchase_date;
    /// In the feed's bag unit.
    double quantity = 0;
    /// What the whole purchase cost.
    double price = 0;
    std::optional<QString> supplier;
    bool is_sample = false;

    TILLORY_RECORD(FeedPurchase)
};

/// One logged day of eggs.
struct EggRecord
{
    QString id;
    QString farm_id;
    LocalDateTime date;
    int collected = 0;
    int broken = 0;
    int family_use = 0;
    double sold_dozens = 0;
    std::optional<double> price_per_dozen;
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(EggRecord)
};
