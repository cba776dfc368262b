// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/farm_models.h"

using rec::Column;
using rec::Flag;

// total_acres, units and currency carry "0", "imperial" and "USD", matching the struct's defaults.
// goals_json maps a QStringList through Flag::JsonTextList. created_at carries
// Flag::KeepStoredWhenAbsent, so an absent value leaves the stored moment as it is.
const char *const Farm::table = "farms";
const std::vector<Column<Farm>> &Farm::columns()
{
    static const std::vector<Column<Farm>> c{
        {"id", &Farm::id},
        {"name", &Farm::name},
        {"country", &Farm::country},
        {"region", &Farm::region},
        {"location_label", &Farm::location_label},
        {"total_acres", &Farm::total_acres, "0"},
        {"soil_type", &Farm::soil_type},
        {"has_creek", &Farm::has_creek},
        {"has_pond", &Farm::has_pond},
        {"has_well", &Farm::has_well},
        {"has_municipal_water", &Farm::has_municipal_water},
        {"has_irrigation", &Farm::has_irrigation},
        {"units", &Farm::units, "imperial"},
        {"currency", &Farm::currency, "USD"},
        {"goals_json", &Farm::goals_json, nullptr, Flag::JsonTextList},
        {"onboarding_complete", &Farm::onboarding_complete},
        {"created_at", &Farm::created_at, nullptr, Flag::KeepStoredWhenAbsent},
    };
    return c;
}

Farm Farm::copyWith(const QString &name_, const std::optional<QString> &country_, const std::optional<QString> &region_,
                    const std::optional<QString> &location_label_, double total_acres_,
                    const std::optional<QString> &soil_type_, bool has_creek_, bool has_pond_, bool has_well_,
                    bool has_municipal_water_, bool has_irrigation_) const
{
    // Starts from a full copy, so id, units, currency, goals_json, onboarding_complete and
    // created_at pass through unchanged. Only the eleven profile fields assigned below are
    // replaced.
    Farm f = *this;
    f.name = name_;
    f.country = country_;
    f.region = region_;
    f.location_label = location_label_;
    f.total_acres = total_acres_;
    f.soil_type = soil_type_;
    f.has_creek = has_creek_;
    f.has_pond = has_pond_;
    f.has_well = has_well_;
    f.has_municipal_water = has_municipal_water_;
    f.has_irrigation = has_irrigation_;
    return f;
}

// PropertyArea has no name column; an area is held by its category code, acreage and notes.
const char *const PropertyArea::table = "property_areas";
const std::vector<Column<PropertyArea>> &PropertyArea::columns()
{
    static const std::vector<Column<PropertyArea>> c{
        {"id", &PropertyArea::id},
        {"farm_id", &PropertyArea::farm_id},
        {"category", &PropertyArea::category},
        {"acres", &PropertyArea::acres},
        {"notes", &PropertyArea::notes},
        {"is_sample", &PropertyArea::is_sample},
    };
    return c;
}

// color maps an optional qint64, which holds every 32-bit ARGB value as a non-negative number.
const char *const FamilyMember::table = "family_members";
const std::vector<Column<FamilyMember>> &FamilyMember::columns()
{
    static const std::vector<Column<FamilyMember>> c{
        {"id", &FamilyMember::id},
        {"farm_id", &FamilyMember::farm_id},
        {"name", &FamilyMember::name},
        {"color", &FamilyMember::color},
        {"is_sample", &FamilyMember::is_sample},
    };
    return c;
}
