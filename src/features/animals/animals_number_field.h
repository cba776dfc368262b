// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// A number typed into a field, read against the range of what it measures. Forms store an
/// `Empty` or `Unreadable` field as absent (each form's own rule) and refuse an `OutOfRange` one
/// with a message: a value such as "1e308", "inf" or a negative weight is never stored.
struct NumberField
{
    enum class State {
        /// Nothing but blanks.
        Empty,
        /// Not a number as the field reads it ("12,5", "abc", "12.5" in a whole-number field).
        Unreadable,
        /// A number within the range; `value` holds it.
        Value,
        /// A number, but not finite or outside the range.
        OutOfRange,
    };

    State state = State::Empty;
    double value = 0;

    /// A decimal number with a point as separator; blanks around it are ignored.
    static NumberField decimal(const QString &text, double min, double max);
    /// A whole number: digits with an optional sign, nothing else.
    static NumberField whole(const QString &text, double min, double max);
};
