// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The species codes stored in the `species` column of animals and breeds, and their display
/// names. Every species chooser lists `codes()` in their order.
class AnimalSpecies
{
public:
    AnimalSpecies() = delete;

    /// The eleven codes, "chicken" first and "other" last.
    static const QStringList &codes();
    /// The display name in the current language; "other" and any code outside the table (codes
    /// are compared exactly) give "Other".
    static QString label(const QString &code);
    /// The untranslated name ("Other" for a code outside the table).
    static const char *sourceLabel(const QString &code);
};
