// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_family_screen_model.h"

#include "l10n/l10n.h"
#include "utils/formatters.h"

PropertyFamilyScreenModel::PropertyFamilyScreenModel(QObject *parent)
    : FarmScreenModel(parent)
{
}

QString PropertyFamilyScreenModel::farmName() const
{
    return _farm() ? _farm()->name : QString();
}

QString PropertyFamilyScreenModel::locationLine() const
{
    const Farm *farm = _farm();
    if (!farm)
        return {};
    QStringList parts;
    // A part is skipped when it is absent or empty, so no ", , " appears. For example, a label and
    // a country with no region give "label, country", and no parts give "".
    for (const std::optional<QString> &part : {farm->location_label, farm->region, farm->country})
        if (part && !part->isEmpty())
            parts.append(*part);
    return parts.join(QStringLiteral(", "));
}

QString PropertyFamilyScreenModel::acreageText() const
{
    return _farm() ? trf("{0} total", FarmFormat::acres(_farm()->total_acres)) : QString();
}

QStringList PropertyFamilyScreenModel::goalChips() const
{
    QStringList chips;
    // Goals are translated at each read, so the `profileChanged` emitted by `_retranslate` is
    // enough to show them in the new language.
    if (const Farm *farm = _farm())
        for (const QString &goal : farm->goals_json)
            chips.append(L10n::translate(goal));
    return chips;
}
