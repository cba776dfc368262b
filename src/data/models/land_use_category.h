// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// The land-use codes of property areas and their display names. The onboarding asks for the
/// seven broad uses; the area dialog offers fifteen categories. Both sets are stored in the same
/// `category` column, so every screen names any code through `label`.
class LandUseCategory
{
public:
    LandUseCategory() = delete;

    /// The display name in the current language; "other" and any code outside the table (codes
    /// are compared exactly) give "Other".
    static QString label(const QString &code);
    /// The untranslated name, or null for a code outside the table.
    static const char *sourceLabel(const QString &code);

    /// The broad uses the onboarding asks about, in their order: pasture, wooded, garden_crop,
    /// lawn_home, wetland, unused, buildings.
    static const QStringList &broadCodes();
    /// The fifteen categories the area dialog offers, in their order ("house" first, "other" last).
    static const QStringList &areaCodes();
};
