// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_ledger_entry.h"

// Converts between an income record and the `Expense` row that both ledgers share. `ledgerEntryOf`
// moves the income's columns into an expense with its links unset, and `incomeOf` copies them
// back.
Expense ledgerEntryOf(Income income)
{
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
