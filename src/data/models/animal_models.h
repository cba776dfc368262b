// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

/// A catalogue breed; ratings run from 1 (poor) to 5 (excellent).
struct Breed
{
    // Breed has no farm_id, unlike Animal and HealthRecord below, so a breed row is not tied to
    // any farm.
    QString id;
    QString species;
    QString name;
    std::optional<QString> summary;
    // The egg range is two separate optionals: a breed may have a minimum, a maximum, both or
    // neither.
    std::optional<int> egg_production_min;
    std::optional<int> egg_production_max;
    std::optional<QString> egg_color;
    std::optional<QString> egg_size;
    std::optional<QString> temperament;
    std::optional<int> cold_tolerance;
    std::optional<int> heat_tolerance;
    std::optional<int> foraging_ability;
    std::optional<int> confinement_tolerance;
    std::optional<QString> broodiness;
    std::optional<QString> mature_size;
    // dual_purpose is a plain bool defaulting to false, so an unrated breed reads as not
    // dual-purpose rather than unknown.
    bool dual_purpose = false;
    std::optional<int> beginner_suitability;
    std::optional<QString> space_notes;
    std::optional<QString> fencing_notes;
    std::optional<QString> feed_notes;
    std::optional<QString> notes;

    TILLORY_RECORD(Breed)
};

/// One animal, or a group such as a flock.
struct Animal
{
    QString id;
    QString farm_id;
    QString name;
    QString species;
    // breed_id and breed_name_override are independent optionals; an animal may carry either, both
    // or neither.
    std::optional<QString> breed_id;
    std::optional<QString> breed_name_override;
    // When is_group is true the row stands for several animals; group_count is optional, so a
    // group may have no recorded size.
    bool is_group = false;
    std::optional<int> group_count;
    std::optional<QString> sex;
    std::optional<LocalDateTime> birth_date;
    std::optional<LocalDateTime> acquisition_date;
    std::optional<QString> source;
    std::optional<double> purchase_price;
    std::optional<double> weight;
    QString status = QStringLiteral("active");
    std::optional<QString> notes;
    std::optional<QString> photo_path;
    bool is_sample = false;
    LocalDateTime created_at;
    LocalDateTime updated_at;

    TILLORY_RECORD(Animal)
};

// One health event of one animal. It carries farm_id beside animal_id and has no created or
// updated time.
struct HealthRecord
{
    QString id;
    QString animal_id;
    QString farm_id;
    LocalDateTime date;
    QString type;
    QString description;
    std::optional<double> cost;
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(HealthRecord)
};
