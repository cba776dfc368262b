// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

struct Expense
{
    QString id;
    QString farm_id;
    LocalDateTime date;
    /// The category's name: a built-in name in English or a custom name as typed.
    QString category;
    double amount = 0;
    std::optional<QString> description;
    std::optional<QString> animal_id;
    std::optional<QString> crop_id;
    bool is_sample = false;

    TILLORY_RECORD(Expense)
};

struct Income
{
    QString id;
    QString farm_id;
    LocalDateTime date;
    QString category;
    double amount = 0;
    std::optional<QString> description;
    bool is_sample = false;

    TILLORY_RECORD(Income)
};

struct Sale
{
    QString id;
    QString farm_id;
    LocalDateTime date;
    QString product;
    double quantity = 0;
    QString unit;
    double price_per_unit = 0;
    /// Stored as the caller computed it.
    double total = 0;
    std::optional<QString> buyer;
    std::optional<QString> notes;
    bool is_sample = false;

    TILLORY_RECORD(Sale)
};

/// A farm's own ledger category, unique per farm, kind and exact name.
struct FinanceCategory
{
    QString id;
    QString farm_id;
    /// "income" or "expense".
    QString kind;
    QString name;
    LocalDateTime created_at;

    TILLORY_RECORD(FinanceCategory)
};

// The two ledgers share one row type: an income record has every column an expense has but the
// animal and the crop, so a ledger entry is held as an Expense, whose links stay absent for income.

/// An income record as a ledger entry.
Expense ledgerEntryOf(Income income);
/// A ledger entry of the income ledger as the income record it stands for.
Income incomeOf(const Expense &entry);
