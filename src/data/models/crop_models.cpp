// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/crop_models.h"

using rec::Column;
using rec::Flag;

// Each model names its table here and builds its column list once, in a function-local static, on
// first use. The entries follow the struct's member order.
const char *const Crop::table = "crops";
const std::vector<Column<Crop>> &Crop::columns()
{
    static const std::vector<Column<Crop>> c{
        {"id", &Crop::id},
        {"farm_id", &Crop::farm_id},
        {"name", &Crop::name},
        {"category", &Crop::category},
        {"planting_period", &Crop::planting_period},
        {"harvest_period", &Crop::harvest_period},
        {"soil_preference", &Crop::soil_preference},
        {"sun_requirement", &Crop::sun_requirement},
        {"water_requirement", &Crop::water_requirement},
        {"spacing", &Crop::spacing},
        {"maturity_days", &Crop::maturity_days},
        {"companions", &Crop::companions},
        {"rotation_notes", &Crop::rotation_notes},
        {"common_problems", &Crop::common_problems},
        {"storage_info", &Crop::storage_info},
        {"notes", &Crop::notes},
        {"is_sample", &Crop::is_sample},
    };
    return c;
}

// Planting's status entry carries "growing" as its third value, the same text the struct gives a
// new planting. Every other column here has no such value.
const char *const Planting::table = "plantings";
const std::vector<Column<Planting>> &Planting::columns()
{
    static const std::vector<Column<Planting>> c{
        {"id", &Planting::id},
        {"farm_id", &Planting::farm_id},
        {"crop_id", &Planting::crop_id},
        {"area_id", &Planting::area_id},
        {"planted_date", &Planting::planted_date},
        {"expected_harvest_date", &Planting::expected_harvest_date},
        {"quantity", &Planting::quantity},
        {"status", &Planting::status, "growing"},
        {"notes", &Planting::notes},
        {"is_sample", &Planting::is_sample},
    };
    return c;
}

const char *const Harvest::table = "harvests";
// Harvest's quantity and unit are plain members with no optional wrapper, so every harvest row has
// both.
const std::vector<Column<Harvest>> &Harvest::columns()
{
    static const std::vector<Column<Harvest>> c{
        {"id", &Harvest::id},
        {"farm_id", &Harvest::farm_id},
        {"planting_id", &Harvest::planting_id},
        {"harvest_date", &Harvest::harvest_date},
        {"quantity", &Harvest::quantity},
        {"unit", &Harvest::unit},
        {"notes", &Harvest::notes},
        {"is_sample", &Harvest::is_sample},
    };
    return c;
}

// ph is mapped as a real, while nitrogen, phosphorus and potassium are mapped as text.
const char *const SoilTest::table = "soil_tests";
const std::vector<Column<SoilTest>> &SoilTest::columns()
{
    // organic_matter is the only column here with Flag::RealOrText. Its member is text but its
    // column is REAL (see the member's note). The third value is null because the column has no
    // default text.
    static const std::vector<Column<SoilTest>> c{
        {"id", &SoilTest::id},
        {"farm_id", &SoilTest::farm_id},
        {"area_id", &SoilTest::area_id},
        {"test_date", &SoilTest::test_date},
        {"soil_type", &SoilTest::soil_type},
        {"ph", &SoilTest::ph},
        {"organic_matter", &SoilTest::organic_matter, nullptr, Flag::RealOrText},
        {"nitrogen", &SoilTest::nitrogen},
        {"phosphorus", &SoilTest::phosphorus},
        {"potassium", &SoilTest::potassium},
        {"notes", &SoilTest::notes},
        {"is_sample", &SoilTest::is_sample},
    };
    return c;
}
