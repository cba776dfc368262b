// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/code_labels.h"

#include "l10n/l10n.h"

#include <QHash>
#include <QtGlobal>

namespace {

// One row of the table: a stored code and its English label, both string literals.
struct CodeLabel
{
    const char *code;
    const char *label;
};

// The labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
constexpr CodeLabel codeLabels[] = {
    // animal status
    {"active", QT_TR_NOOP("Active")},
    {"sold", QT_TR_NOOP("Sold")},
    {"processed", QT_TR_NOOP("Processed")},
    {"deceased", QT_TR_NOOP("Deceased")},
    // task repeat
    {"none", QT_TR_NOOP("One-time")},
    {"daily", QT_TR_NOOP("Daily")},
    {"weekly", QT_TR_NOOP("Weekly")},
    {"monthly", QT_TR_NOOP("Monthly")},
    // task priority
    {"low", QT_TR_NOOP("Low")},
    {"normal", QT_TR_NOOP("Normal")},
    {"high", QT_TR_NOOP("High")},
    // health record type
    {"note", QT_TR_NOOP("Note")},
    {"vet", QT_TR_NOOP("Vet Visit")},
    {"vaccination", QT_TR_NOOP("Vaccination")},
    {"treatment", QT_TR_NOOP("Treatment")},
    // planting status
    {"growing", QT_TR_NOOP("Growing")},
    {"harvested", QT_TR_NOOP("Harvested")},
    // soil type
    {"sandy", QT_TR_NOOP("Sandy")},
    {"clay", QT_TR_NOOP("Clay")},
    {"loam", QT_TR_NOOP("Loam")},
    {"silty", QT_TR_NOOP("Silty")},
    {"rocky", QT_TR_NOOP("Rocky")},
    {"unknown", QT_TR_NOOP("Unknown")},
    // calendar event category
    {"planting", QT_TR_NOOP("Planting")},
    {"harvest", QT_TR_NOOP("Harvest")},
    {"breeding", QT_TR_NOOP("Breeding")},
    {"birth", QT_TR_NOOP("Birth")},
    {"coop_clean", QT_TR_NOOP("Coop Cleaning")},
    {"feed_purchase", QT_TR_NOOP("Feed Purchase")},
    {"fence", QT_TR_NOOP("Fencing")},
    {"equipment", QT_TR_NOOP("Equipment")},
    {"soil_test", QT_TR_NOOP("Soil Test")},
    {"market", QT_TR_NOOP("Market")},
    {"processing", QT_TR_NOOP("Processing")},
    {"other", QT_TR_NOOP("Other")},
    // breed notes
    {"meat_characteristics", QT_TR_NOOP("Meat characteristics:")},
};

// The hash is built once, on the first call; a function-local static is initialised exactly once,
// even across threads. A duplicate code would keep the later label.
const QHash<QString, QString> &labelTable()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> labels;
        for (const CodeLabel &entry : codeLabels)
            labels.insert(QString::fromLatin1(entry.code), QString::fromLatin1(entry.label));
        return labels;
    }();
    return table;
}

} // namespace

QString codeLabel(const QString &code)
{
    const QHash<QString, QString> &labels = labelTable();
    // Lookup ignores case: "Sold" and "SOLD" both find "sold".
    const auto found = labels.constFind(code.toLower());
    if (found != labels.cend())
        return L10n::translate(*found);
    // An unknown code such as "feed_store" becomes "feed store". Its case is kept as given, and
    // the text is not translated.
    return QString(code).replace(u'_', u' ');
}
