// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The category codes of crops and their display names. The codes are stored in English; every
/// chooser lists them in the order of `codes`.
class CropCategory
{
public:
    CropCategory() = delete;

    /// vegetable, herb, fruit, berry, cover, pasture, feed.
    static const QStringList &codes();
    /// The display name in the current language; a code outside the table (codes are compared
    /// exactly) is shown as it is stored, untranslated.
    static QString label(const QString &code);
    /// The untranslated name, or null for a code outside the table.
    static const char *sourceLabel(const QString &code);
};
