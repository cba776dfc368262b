// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

/// A supply on hand; low when the quantity is at or below the threshold.
struct InventoryItem
{
    QString id;
    QString farm_id;
    QString category;
    QString name;
    double quantity = 0;
    QString unit;
    std::optional<double> low_stock_threshold;
    std::optional<QString> notes;
    bool is_sample = false;
    LocalDateTime updated_at;

    TILLORY_RECORD(InventoryItem)
};
