// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/land_use_category.h"

#include "l10n/l10n.h"

#include <QtGlobal>

namespace {

// One row of the table: the stored code, compared exactly, and the English label that serves as
// the translation key.
struct Entry
{
    const char *code;
    const char *label;
};

// Labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
constexpr Entry entries[] = {
    {"pasture", QT_TR_NOOP("Pasture")},
    {"wooded", QT_TR_NOOP("Wooded")},
    {"garden_crop", QT_TR_NOOP("Garden / Crop Land")},
    {"lawn_home", QT_TR_NOOP("Lawn / Home Area")},
    {"wetland", QT_TR_NOOP("Wetland")},
    {"unused", QT_TR_NOOP("Unused")},
    {"buildings", QT_TR_NOOP("Buildings / Barns")},
    {"house", QT_TR_NOOP("House")},
    {"barn", QT_TR_NOOP("Barn")},
    {"chicken_area", QT_TR_NOOP("Chicken Area")},
    {"pig_area", QT_TR_NOOP("Pig Area")},
    {"cattle_area", QT_TR_NOOP("Cattle")},
    {"rotational_paddock", QT_TR_NOOP("Rotational Grazing Paddocks")},
    {"vegetable_garden", QT_TR_NOOP("Vegetable Garden")},
    {"orchard", QT_TR_NOOP("Orchard")},
    {"greenhouse", QT_TR_NOOP("Greenhouse")},
    {"compost", QT_TR_NOOP("Compost")},
    {"equipment", QT_TR_NOOP("Equipment")},
    {"water", QT_TR_NOOP("Water")},
    {"other", QT_TR_NOOP("Other")},
};

} // namespace

// A linear scan over the twenty entries, comparing exactly, so "Orchard" or "orchard " finds
// nothing.
const char *LandUseCategory::sourceLabel(const QString &code)
{
    for (const Entry &entry : entries)
        if (code == QLatin1StringView(entry.code))
            return entry.label;
    return nullptr;
}

QString LandUseCategory::label(const QString &code)
{
    const char *source = sourceLabel(code);
    // Unlike CropCategory::label, an unknown code does not come back as it is; it falls back to
    // the translated "Other". For example, "orchard" gives the translation of "Orchard", and
    // "meadow" gives the translation of "Other".
    return L10n::translate(QString::fromLatin1(source ? source : "Other"));
}

const QStringList &LandUseCategory::broadCodes()
{
    // These are the table's first seven codes, in table order. The list is written out separately,
    // so a code added to entries does not appear here by itself.
    static const QStringList codes{QStringLiteral("pasture"),
                                   QStringLiteral("wooded"),
                                   QStringLiteral("garden_crop"),
                                   QStringLiteral("lawn_home"),
                                   QStringLiteral("wetland"),
                                   QStringLiteral("unused"),
                                   QStringLiteral("buildings")};
    return codes;
}

const QStringList &LandUseCategory::areaCodes()
{
    // Fifteen codes in an order of their own; "pasture" and "wooded" are also in broadCodes.
    // Together the two lists cover all twenty table codes, and garden_crop, lawn_home, wetland,
    // unused and buildings appear only in broadCodes.
    static const QStringList codes{QStringLiteral("house"),
                                   QStringLiteral("barn"),
                                   QStringLiteral("chicken_area"),
                                   QStringLiteral("pig_area"),
                                   QStringLiteral("cattle_area"),
                                   QStringLiteral("pasture"),
                                   QStringLiteral("rotational_paddock"),
                                   QStringLiteral("vegetable_garden"),
                                   QStringLiteral("orchard"),
                                   QStringLiteral("greenhouse"),
                                   QStringLiteral("wooded"),
                                   QStringLiteral("compost"),
                                   QStringLiteral("equipment"),
                                   QStringLiteral("water"),
                                   QStringLiteral("other")};
    return codes;
}
