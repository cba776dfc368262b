// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

/// The decimal separator of the interface language besides the point that every number field
/// accepts: "," in Spanish, Italian, French and German, none (a null character) in English.
QChar typedDecimalSeparator();

/// A decimal number as the user typed it: a point or the interface language's decimal separator
/// separates the decimals ("2.5", and "2,5" in German), blanks around it are ignored, an exponent
/// is accepted. None when the text is empty, is not a number, or is not finite ("inf", "nan").
std::optional<double> readTypedNumber(const QString &text);

/// The largest acreage a field takes, either way: more land than any farm has.
inline constexpr double maxTypedAcres = 1'000'000;

/// Whether typed text may go on to be stored as a number from `lowest` to `highest`: empty text
/// (an empty field) and a number within the range pass; text that is no number, a number outside
/// the range, "inf" and "nan" do not.
bool typedNumberWithin(const QString &text, double lowest, double highest);

/// The text with blanks around it removed; none when nothing is left.
std::optional<QString> trimmedOrNone(const QString &text);

/// The shortest text that reads back as `value`, never with an exponent, with ".0" added to a
/// whole number ("2.0", "0.5", "12.25", "100000.0", "0.0005"): how a stored number is put back
/// into a field for editing, and how a decimal is shown in its shortest form.
QString editableNumber(double value);

/// `value` with exactly one decimal ("5.0", "2.5").
QString oneDecimal(double value);

/// A typed number held to the range its field allows.
struct BoundedNumber
{
    /// The number; none when the text is empty, is no number, or lies outside the range.
    std::optional<double> value;
    /// The text is a number, but not one the field can hold: beyond the range, or not finite
    /// ("inf", "1e308" where amounts stop at a billion).
    bool outOfRange = false;
    /// The text is not blank but no number at all ("abc", "1.234,5"), or for a whole-number field
    /// no whole number ("2.5").
    bool notANumber = false;
    /// Read as a whole number.
    bool whole = false;

    /// Whether the field's text cannot be stored: a form refuses it with a message naming the
    /// field. Only an empty field is neither a value nor refused.
    bool refused() const { return outOfRange || notANumber; }
};

/// Reads a decimal number as readTypedNumber does (a point or the language's decimal separator,
/// an exponent accepted) and holds it to `minimum`..`maximum`.
BoundedNumber readBoundedNumber(const QString &text, double minimum, double maximum);
/// Reads a whole number ("12", " -3 ", "+5"; no decimals, no exponent) and holds it to
/// `minimum`..`maximum`; a text of digits too long for any count is out of range too.
BoundedNumber readBoundedWholeNumber(const QString &text, double minimum, double maximum);

/// The untranslated message that refuses a field's number, a key of the translation table with
/// "{0}" for the field's label: `outOfRange` for a number beyond the range, "{0}: enter a
/// number." (or "... a whole number.") for text that is no number; nullptr when it is not refused.
const char *numberRefusalText(const BoundedNumber &number, const char *outOfRange);
/// numberRefusalText translated, its "{0}" filled with the translated `label`; empty when the
/// number is not refused.
QString numberRefusal(const BoundedNumber &number, const char *label, const char *outOfRange);
