// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/finance_models.h"

using rec::Column;

// Expense alone carries animal_id and crop_id. Income's columns are the same list without those
// two links.
const char *const Expense::table = "expenses";
const std::vector<Column<Expense>> &Expense::columns()
{
    static const std::vector<Column<Expense>> c{
        {"id", &Expense::id},
        {"farm_id", &Expense::farm_id},
        {"date", &Expense::date},
        {"category", &Expense::category},
        {"amount", &Expense::amount},
        {"description", &Expense::description},
        {"animal_id", &Expense::animal_id},
        {"crop_id", &Expense::crop_id},
        {"is_sample", &Expense::is_sample},
    };
    return c;
}

const char *const Income::table = "income";
const std::vector<Column<Income>> &Income::columns()
{
    static const std::vector<Column<Income>> c{
        {"id", &Income::id},
        {"farm_id", &Income::farm_id},
        {"date", &Income::date},
        {"category", &Income::category},
        {"amount", &Income::amount},
        {"description", &Income::description},
        {"is_sample", &Income::is_sample},
    };
    return c;
}

const char *const Sale::table = "sales";
const std::vector<Column<Sale>> &Sale::columns()
{
    static const std::vector<Column<Sale>> c{
        {"id", &Sale::id},
        {"farm_id", &Sale::farm_id},
        {"date", &Sale::date},
        {"product", &Sale::product},
        {"quantity", &Sale::quantity},
        {"unit", &Sale::unit},
        {"price_per_unit", &Sale::price_per_unit},
        {"total", &Sale::total},
        {"buyer", &Sale::buyer},
        {"notes", &Sale::notes},
        {"is_sample", &Sale::is_sample},
    };
    return c;
}

// FinanceCategory has no is_sample column, unlike the other three models in this file.
const char *const FinanceCategory::table = "finance_categories";
const std::vector<Column<FinanceCategory>> &FinanceCategory::columns()
{
    static const std::vector<Column<FinanceCategory>> c{
        {"id", &FinanceCategory::id},
        {"farm_id", &FinanceCategory::farm_id},
        {"kind", &FinanceCategory::kind},
        {"name", &FinanceCategory::name},
        {"created_at", &FinanceCategory::created_at},
    };
    return c;
}

Expense ledgerEntryOf(Income income)
{
    // Income is taken by value so id, farm_id, category and description are moved out rather than
    // copied. date, amount and is_sample are copied. animal_id and crop_id stay absent.
    Expense e;
    e.id = std::move(income.id);
    e.farm_id = std::move(income.farm_id);
    e.date = income.date;
    e.category = std::move(income.category);
    e.amount = income.amount;
    e.description = std::move(income.description);
    e.is_sample = income.is_sample;
    return e;
}

Income incomeOf(const Expense &entry)
{
    // The reverse mapping copies the shared fields and drops animal_id and crop_id. A round trip
    // ledgerEntryOf(incomeOf(e)) gives back e unchanged only when both links of e are absent.
    Income i;
    i.id = entry.id;
    i.farm_id = entry.farm_id;
    i.date = entry.date;
    i.category = entry.category;
    i.amount = entry.amount;
    i.description = entry.description;
    i.is_sample = entry.is_sample;
    return i;
}
