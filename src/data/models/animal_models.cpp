// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/animal_models.h"

using rec::Column;

// The table name from which the sql helpers build every statement for this record.
const char *const Breed::table = "breeds";
// Each name must match a column of the table, because readRows finds values by name; a column
// missing from a query's result gets index -1. The order fixes the order of the INSERT parameters
// and of the upsert's SET clause.
const std::vector<Column<Breed>> &Breed::columns()
{
    // A function-local static, so the list is built once, on first use, and its reference stays
    // valid for the program's life.
    static const std::vector<Column<Breed>> c{
        {"id", &Breed::id},
        {"species", &Breed::species},
        {"name", &Breed::name},
        {"summary", &Breed::summary},
        {"egg_production_min", &Breed::egg_production_min},
        {"egg_production_max", &Breed::egg_production_max},
        {"egg_color", &Breed::egg_color},
        {"egg_size", &Breed::egg_size},
        {"temperament", &Breed::temperament},
        {"cold_tolerance", &Breed::cold_tolerance},
        {"heat_tolerance", &Breed::heat_tolerance},
        {"foraging_ability", &Breed::foraging_ability},
        {"confinement_tolerance", &Breed::confinement_tolerance},
        {"broodiness", &Breed::broodiness},
        {"mature_size", &Breed::mature_size},
        {"dual_purpose", &Breed::dual_purpose},
        {"beginner_suitability", &Breed::beginner_suitability},
        {"space_notes", &Breed::space_notes},
        {"fencing_notes", &Breed::fencing_notes},
        {"feed_notes", &Breed::feed_notes},
        {"notes", &Breed::notes},
    };
    return c;
}

const char *const Animal::table = "animals";
const std::vector<Column<Animal>> &Animal::columns()
{
    // Its id comes first, and upsertSql leaves "id" out of its SET clause, so an upsert never
    // rewrites a row's id.
    static const std::vector<Column<Animal>> c{
        {"id", &Animal::id},
        {"farm_id", &Animal::farm_id},
        {"name", &Animal::name},
        {"species", &Animal::species},
        {"breed_id", &Animal::breed_id},
        {"breed_name_override", &Animal::breed_name_override},
        {"is_group", &Animal::is_group},
        {"group_count", &Animal::group_count},
        {"sex", &Animal::sex},
        {"birth_date", &Animal::birth_date},
        {"acquisition_date", &Animal::acquisition_date},
        {"source", &Animal::source},
        {"purchase_price", &Animal::purchase_price},
        {"weight", &Animal::weight},
        {"status", &Animal::status, "active"},
        {"notes", &Animal::notes},
        {"photo_path", &Animal::photo_path},
        {"is_sample", &Animal::is_sample},
        {"created_at", &Animal::created_at},
        {"updated_at", &Animal::updated_at},
    };
    return c;
}

const char *const HealthRecord::table = "health_records";
const std::vector<Column<HealthRecord>> &HealthRecord::columns()
{
    // A health record carries both animal_id and farm_id, so each id is bound and read on its own.
    static const std::vector<Column<HealthRecord>> c{
        {"id", &HealthRecord::id},
        {"animal_id", &HealthRecord::animal_id},
        {"farm_id", &HealthRecord::farm_id},
        {"date", &HealthRecord::date},
        {"type", &HealthRecord::type},
        {"description", &HealthRecord::description},
        {"cost", &HealthRecord::cost},
        {"notes", &HealthRecord::notes},
        {"is_sample", &HealthRecord::is_sample},
    };
    return c;
}
