// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

struct LocalDateTime;

/// Display texts for money, calendar dates and land areas, alike on every screen. Money and
/// areas look the same in every language; dates follow the current language of L10n.
class FarmFormat
{
public:
    FarmFormat() = delete;

    /// US dollars with exactly two decimals, whatever the language: "$1,234.50", "-$12.00".
    static QString currency(double amount);
    /// Abbreviated month, day and year in the current language: "Dec 13, 2026", "13. Dez. 2026".
    /// An invalid date gives an empty text.
    static QString date(QDate date);
    /// The calendar day of a stored moment; the time of day is not shown.
    static QString date(const LocalDateTime &dateTime);
    /// Numeric day, month and year in the current language: "12/13/2026", "13.12.2026".
    static QString numericDate(QDate date);
    /// Acres, without decimals for a whole number ("12 ac"), else with two ("2.50 ac").
    static QString acres(double value);

    /// Builds the date formatters of all supported languages, which is slow; the start-up gate
    /// calls it once the first screen is on screen, so that neither that screen nor a later
    /// language change pays for it.
    static void preload();
};
