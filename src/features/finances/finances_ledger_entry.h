// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/finance_models.h"

// The two ledgers share one row type: an income record has every column an expense has but the
// animal and the crop, so a ledger entry is held as an Expense, whose links stay absent for income.

/// An income record as a ledger entry.
Expense ledgerEntryOf(Income income);
/// A ledger entry of the income ledger as the income record it stands for.
Income incomeOf(const Expense &entry);
