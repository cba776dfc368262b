// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

/// The farm profile: the root every other farm-owned row points at.
struct Farm
{
    QString id;
    QString name;
    std::optional<QString> country;
    std::optional<QString> region;
    std::optional<QString> location_label;
    double total_acres = 0;
    std::optional<QString> soil_type;
    bool has_creek = false;
    bool has_pond = false;
    bool has_well = false;
    bool has_municipal_water = false;
    bool has_irrigation = false;
    QString units = QStringLiteral("imperial");
    QString currency = QStringLiteral("USD");
    QStringList goals_json;
    bool onboarding_complete = false;
    /// Read from the database, absent only when the stored value cannot be read: the farm still
    /// loads, and an update leaves the stored value as it is rather than inventing a moment.
    std::optional<LocalDateTime> created_at;

    /// The copy the farm profile form saves: identity, units, currency, goals, onboarding flag and
    /// creation time stay.
    Farm copyWith(const QString &name, const std::optional<QString> &country, const std::optional<QString> &region,
                  const std::optional<QString> &location_label, double total_acres,
                  const std::optional<QString> &soil_type, bool has_creek, bool has_pond, bool has_well,
                  bool has_municipal_water, bool has_irrigation) const;

    TILLORY_RECORD(Farm)
};

/// A land area of the farm with its land-use code.
struct PropertyArea
{
    QString id;
    QString farm_id;
    QString category;
    double acres = 0;
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(PropertyArea)
};

struct FamilyMember
{
    QString id;
    QString farm_id;
    QString name;
    /// A 32-bit ARGB colour; only a restored backup ever carries one.
    std::optional<qint64> color;
    bool is_sample = false;

    TILLORY_RECORD(FamilyMember)
};
