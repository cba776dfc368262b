// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

struct LocalDateTime;

/// Display texts for money, calendar dates, land areas and plain figures, alike on every screen.
/// Money and areas look the same in every language; dates and figures follow the current
/// language of L10n.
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

    /// A figure with exactly `decimals` decimals and the current language's decimal separator,
    /// without grouping: "55.0" in English, "55,0" in German. A figure shown as zero has no
    /// minus sign.
    static QString decimal(double value, int decimals);
    /// A figure in its shortest decimal form with the current language's decimal separator, a
    /// whole one with one zero decimal: "12.0", "2.25"; "2,25" in German. Only beyond 10^21 does
    /// it take an exponent.
    static QString shortestDecimal(double value);
    /// Month and year as a calendar titles a month, in `language` (one of
    /// L10n::supportedLanguages(); any other, or none, means the current language): "March 2024",
    /// "marzo de 2024", "März 2024". An invalid date gives an empty text.
    static QString monthYear(QDate date, const QString &language = QString());

    /// Builds the date formatters of all supported languages, which is slow; the start-up gate
    /// calls it once the first screen is on screen, so that neither that screen nor a later
    /// language change pays for it.
    static void preload();
};
