// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

#include <nlohmann/json_fwd.hpp>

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

    /// Low on stock: a threshold is set and the quantity is at or below it. The inventory's
    /// warnings and the dashboard's figure both count by this rule.
    bool isLowStock() const { return low_stock_threshold && quantity <= *low_stock_threshold; }

    TILLORY_RECORD(InventoryItem)
};

/// One farm's weather as fetched: current conditions, today's extremes and the farm alerts they
/// raise. The condition and the alerts are English; they are translated only when shown.
///
/// Its JSON form is what the weather cache stores: one object with the keys in member order.
/// Reading is strict and never throws: a missing key, a value of the wrong type or an
/// unreadable "fetchedAt" gives no snapshot.
struct WeatherSnapshot
{
    double currentTempC = 0;
    QString condition;
    double highC = 0;
    double lowC = 0;
    int rainProbability = 0;
    double windKph = 0;
    int humidity = 0;
    LocalDateTime fetchedAt;
    QString locationLabel;
    QStringList farmAlerts;

    /// The object with its keys in the stored order; the four reals stay JSON reals (12.0).
    nlohmann::ordered_json toJson() const;
    /// The compact JSON text of toJson().
    QString toJsonText() const;
    /// Reads the stored form: any JSON number for the reals, integers (fitting an int) for
    /// "rainProbability" and "humidity"; extra keys are ignored.
    static std::optional<WeatherSnapshot> fromJson(const nlohmann::ordered_json &json);
    /// As fromJson, from text; text that is not JSON gives no snapshot.
    static std::optional<WeatherSnapshot> fromJsonText(const QString &text);

    friend bool operator==(const WeatherSnapshot &, const WeatherSnapshot &) = default;
};
