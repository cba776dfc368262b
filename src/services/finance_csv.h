// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/finance_models.h"

#include <QList>
#include <QString>

/// The farm's money as a comma-separated text a spreadsheet opens: the header
/// "type,date,category,amount,description", then the income lines and the expense lines in the
/// order given (newest first, as the ledgers read them). Categories are shown in the current
/// language; category and description are always quoted, inner quotation marks doubled, and one
/// that starts like a formula ("=", "+", "-", "@", a tab, a carriage return) gets a leading "'" so
/// that a spreadsheet shows it as text; amounts are plain numbers, the shortest text of the number
/// ("45.0", "24.99"). Every line ends with a line feed.
QString financeCsv(const QList<Income> &income, const QList<Expense> &expenses);

/// The name proposed when saving the export.
inline constexpr const char *financeCsvFileName = "Tillory_Finances.csv";
