// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/crop_category.h"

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
    {"vegetable", QT_TR_NOOP("Vegetable")}, {"herb", QT_TR_NOOP("Herb")},
    {"fruit", QT_TR_NOOP("Fruit")},         {"berry", QT_TR_NOOP("Berry")},
    {"cover", QT_TR_NOOP("Cover Crop")},    {"pasture", QT_TR_NOOP("Pasture Crop")},
    {"feed", QT_TR_NOOP("Feed Crop")},
};

} // namespace

const QStringList &CropCategory::codes()
{
    // Built once, on the first call, from the table in table order, so codes() matches the order
    // of entries and the returned reference stays valid for the rest of the program.
    static const QStringList list = [] {
        QStringList out;
        for (const Entry &entry : entries)
            out << QString::fromLatin1(entry.code);
        return out;
    }();
    return list;
}

const char *CropCategory::sourceLabel(const QString &code)
{
    for (const Entry &entry : entries)
        if (code == QLatin1StringView(entry.code))
            return entry.label;
    return nullptr;
}

QString CropCategory::label(const QString &code)
{
    const char *source = sourceLabel(code);
    // An unknown code is returned as it is: "herb" gives the translation of "Herb", while "Herbs"
    // is shown as "Herbs".
    return source ? L10n::translate(QString::fromLatin1(source)) : code;
}
