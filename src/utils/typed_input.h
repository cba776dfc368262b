// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// A decimal number as the user typed it: a point separates the decimals, blanks around it are
/// ignored, an exponent is accepted. None when the text is empty, is not a number, or is not
/// finite ("inf", "nan").
std::optional<double> readTypedNumber(const QString &text);

/// The largest acreage a field takes, either way: more land than any farm has.
inline constexpr double maxTypedAcres = 1'000'000;

/// Whether typed text may go on to be stored as a number from `lowest` to `highest`. Empty text
/// and text that is no number pass, as each field's own reading rule gives them a meaning; a
/// number outside the range does not, nor does "inf" or "nan".
bool typedNumberWithin(const QString &text, double lowest, double highest);

/// The text with blanks around it removed; none when nothing is left.
std::optional<QString> trimmedOrNone(const QString &text);

/// The shortest text that reads back as `value`, with ".0" added to a whole number ("2.0", "0.5",
/// "12.25"): how a stored number is put back into a field for editing.
QString editableNumber(double value);

/// `value` with exactly one decimal ("5.0", "2.5").
QString oneDecimal(double value);

/// A typed number held to the range its field allows.
struct BoundedNumber
{
    /// The number; none when the text is empty, is no number, or lies outside the range.
    std::optional<double> value;
    /// The text is a number, but not one the field can hold: beyond the range, or not finite
    /// ("inf", "1e308" where amounts stop at a billion). Such a text is refused with a message,
    /// where a text that is no number at all may simply read as absent.
    bool outOfRange = false;
};

/// Reads a decimal number as readTypedNumber does (a point separates the decimals, an exponent
/// is accepted, a comma is not) and holds it to `minimum`..`maximum`.
BoundedNumber readBoundedNumber(const QString &text, double minimum, double maximum);
/// Reads a whole number ("12", " -3 ", "+5"; no decimals, no exponent) and holds it to
/// `minimum`..`maximum`; a text of digits too long for any count is out of range too.
BoundedNumber readBoundedWholeNumber(const QString &text, double minimum, double maximum);
