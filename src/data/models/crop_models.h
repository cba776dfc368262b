// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

/// A crop of the farm with its growing notes.
struct Crop
{
    QString id;
    QString farm_id;
    QString name;
    QString category;
    std::optional<QString> planting_period;
    std::optional<QString> harvest_period;
    std::optional<QString> soil_preference;
    std::optional<QString> sun_requirement;
    std::optional<QString> water_requirement;
    std::optional<QString> spacing;
    std::optional<int> maturity_days;
    std::optional<QString> companions;
    std::optional<QString> rotation_notes;
    std::optional<QString> common_problems;
    std::optional<QString> storage_info;
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(Crop)
};

/// One season's planting of a crop.
struct Planting
{
    QString id;
    QString farm_id;
    QString crop_id;
    std::optional<QString> area_id;
    LocalDateTime planted_date;
    std::optional<LocalDateTime> expected_harvest_date;
    std::optional<QString> quantity;
    QString status = QStringLiteral("growing");
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(Planting)
};

struct Harvest
{
    QString id;
    QString farm_id;
    QString planting_id;
    LocalDateTime harvest_date;
    double quantity = 0;
    QString unit;
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(Harvest)
};

struct SoilTest
{
    QString id;
    QString farm_id;
    std::optional<QString> area_id;
    LocalDateTime test_date;
    std::optional<QString> soil_type;
    std::optional<double> ph;
    /// The percentage as typed. Its column is REAL, so SQLite may hand a numeric text back as a
    /// number; reading turns that into its shortest text again.
    std::optional<QString> organic_matter;
    std::optional<QString> nitrogen;
    std::optional<QString> phosphorus;
    std::optional<QString> potassium;
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(SoilTest)
};
