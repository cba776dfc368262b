// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_land_editor.h"

#include "data/models/land_use_category.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

namespace {

// Pairs each area code with its source label, taken as Latin-1 text, in the order `areaCodes()`
// returns them.
QList<ChoiceListModel::Choice> categoryChoices()
{
    QList<ChoiceListModel::Choice> choices;
    for (const QString &code : LandUseCategory::areaCodes())
        choices.append({code, QString::fromLatin1(LandUseCategory::sourceLabel(code))});
    return choices;
}

} // namespace

PropertyLandEditor::PropertyLandEditor(QObject *parent)
    : FarmEditor(parent)
    , _category(categoryChoices(), QString(), this)
{
}

// The title is built with `tr` at each read, so signalling is all a language change needs here.
void PropertyLandEditor::_retranslate()
{
    emit titleChanged();
}

QString PropertyLandEditor::title() const
{
    return isNew() ? ::tr("Add Land Area") : ::tr("Edit Land Area");
}

void PropertyLandEditor::openNew()
{
    const Farm *farm = _farm();
    // Without a current farm the dialog opens with an empty farm id, and `save` then refuses.
    _open(std::nullopt, farm ? farm->id : QString());
}

void PropertyLandEditor::openArea(const QVariantMap &record)
{
    if (record.isEmpty())
        return;
    const PropertyArea area = PropertyArea::fromMap(record);
    _open(area, area.farm_id);
}

void PropertyLandEditor::_open(std::optional<PropertyArea> area, QString farmId)
{
    _editing = std::move(area);
    _farmId = std::move(farmId);
    // Each opening draws a fresh id, so two new areas added in turn are stored as separate
    // records. Within one opening, every save reuses this id.
    _newId = newId();
    // A new area starts as "house".
    _category.setCode(_editing ? _editing->category : QStringLiteral("house"));
    _acresText = _editing ? editableNumber(_editing->acres) : QString();
    _notesText = _editing ? _editing->notes.value_or(QString()) : QString();
    // `opened` also notifies `isNew`, which now reflects whether `_editing` holds a record.
    emit opened();
    emit titleChanged();
    emit acresTextChanged();
    emit notesTextChanged();
}

bool PropertyLandEditor::save()
{
    if (!farmState() || _farmId.isEmpty())
        return false;
    // `_refuseNumber` returning true means the acres text was rejected, so nothing is stored.
    if (_refuseNumber(readBoundedNumber(_acresText, -maxTypedAcres, maxTypedAcres), QT_TR_NOOP("Acres"),
                      QT_TR_NOOP("Enter an acreage of at most 1,000,000 acres.")))
        return false;
    PropertyArea area;
    area.id = _editing ? _editing->id : _newId;
    area.farm_id = _farmId;
    area.category = _category.code();
    // Text that reads as no number is stored as 0 acres.
    area.acres = readTypedNumber(_acresText).value_or(0);
    area.notes = trimmedOrNone(_notesText);
    // The sample flag carries over only from an edited record; a new area is never a sample.
    area.is_sample = _editing && _editing->is_sample;
    return _store(QT_TR_NOOP("The land area could not be saved: {0}"),
                  [&] { farmState()->repositories().farms.upsertArea(area); });
}
