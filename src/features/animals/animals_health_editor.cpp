// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_health_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

namespace {

// "note" is listed first and is the type both the constructor and `openFor` start on.
QList<ChoiceListModel::Choice> typeChoices()
{
    // Labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
    return {{QStringLiteral("note"), QStringLiteral(QT_TR_NOOP("Note"))},
            {QStringLiteral("vet"), QStringLiteral(QT_TR_NOOP("Vet Visit"))},
            {QStringLiteral("vaccination"), QStringLiteral(QT_TR_NOOP("Vaccination"))},
            {QStringLiteral("treatment"), QStringLiteral(QT_TR_NOOP("Treatment"))}};
}

} // namespace

AnimalsHealthEditor::AnimalsHealthEditor(QObject *parent)
    : FarmEditor(parent)
    , _type(typeChoices(), QStringLiteral("note"), this)
{
}

bool AnimalsHealthEditor::openFor(const QString &animalId, const QString &farmId)
{
    // The result of the refusal is returned; for an animal not yet stored, that is false.
    if (animalId.isEmpty())
        return _refuse(QT_TR_NOOP("Save this animal first, then add health records."));
    _animalId = animalId;
    _farmId = farmId;
    // Each opening draws a fresh id, so two records added one after another never share one.
    _recordId = newId();
    _type.setCode(QStringLiteral("note"));
    _description.clear();
    _cost.clear();
    emit descriptionTextChanged();
    emit costTextChanged();
    return true;
}

bool AnimalsHealthEditor::save()
{
    if (!farmState() || _animalId.isEmpty())
        return false;
    const std::optional<QString> description = trimmedOrNone(_description);
    // The description is checked before the cost, so a bad cost is not refused when the
    // description is empty.
    if (!description)
        return true;
    const BoundedNumber cost = readBoundedNumber(_cost, 0, maxCost);
    if (_refuseNumber(cost, QT_TR_NOOP("Cost (optional)"), QT_TR_NOOP("Cost: enter an amount from 0 to 1,000,000,000.")))
        return false;

    HealthRecord record;
    record.id = _recordId;
    record.animal_id = _animalId;
    record.farm_id = _farmId;
    // The record is dated when `save` runs, not when the dialog was opened.
    record.date = LocalDateTime::now();
    record.type = _type.code();
    record.description = *description;
    // An empty cost field gives an absent cost, and `subtitle` then leaves the cost out of the
    // card.
    record.cost = cost.value;
    return _store(QT_TR_NOOP("The health record could not be saved: {0}"),
                  [&] { farmState()->repositories().animals.upsertHealthRecord(record); });
}
