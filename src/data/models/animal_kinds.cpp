// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/animal_kinds.h"

#include "l10n/l10n.h"

#include <QtGlobal>

namespace {

// A code is the value stored in the database; a label is the untranslated name, which is also its
// key in the translation table.
struct Entry
{
    const char *code;
    const char *label;
};

// Labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
constexpr Entry entries[] = {
    {"chicken", QT_TR_NOOP("Chickens")},
    {"duck", QT_TR_NOOP("Ducks")},
    {"turkey", QT_TR_NOOP("Turkeys")},
    {"pig", QT_TR_NOOP("Pigs")},
    {"beef_cattle", QT_TR_NOOP("Beef Cattle")},
    {"dairy_cattle", QT_TR_NOOP("Dairy Cattle")},
    {"goat", QT_TR_NOOP("Goats")},
    {"sheep", QT_TR_NOOP("Sheep")},
    {"rabbit", QT_TR_NOOP("Rabbits")},
    {"bee", QT_TR_NOOP("Bees")},
    {"other", QT_TR_NOOP("Other")},
};

} // namespace

const QStringList &AnimalSpecies::codes()
{
    // Built once, on the first call, in table order; every later call returns the same list.
    static const QStringList all = [] {
        QStringList list;
        for (const Entry &entry : entries)
            list.append(QString::fromLatin1(entry.code));
        return list;
    }();
    return all;
}

const char *AnimalSpecies::sourceLabel(const QString &code)
{
    // An exact, case-sensitive match over the table, so "Chicken" matches nothing and gives
    // "Other".
    for (const Entry &entry : entries)
        if (code == QLatin1StringView(entry.code))
            return entry.label;
    return "Other";
}

QString AnimalSpecies::label(const QString &code)
{
    // Translated on each call, so a change of language shows on the next call.
    return L10n::translate(QString::fromLatin1(sourceLabel(code)));
}
