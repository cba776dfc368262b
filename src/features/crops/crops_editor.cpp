// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/crops/crops_editor.h"

#include "data/models/crop_category.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

#include <cmath>

namespace {

// Builds the category chooser's options in the order CropCategory::codes() gives them. Each code
// is paired with its source label, read as Latin-1 text.
QList<ChoiceListModel::Choice> categoryChoices()
{
    QList<ChoiceListModel::Choice> choices;
    for (const QString &code : CropCategory::codes())
        choices.append({code, QString::fromLatin1(CropCategory::sourceLabel(code))});
    return choices;
}

// The category a new crop opens with. A stored crop whose category is empty also opens with it.
const QString defaultCategory = QStringLiteral("vegetable");

} // namespace

BoundedNumber CropsEditor::readMaturityDays(const QString &text)
{
    BoundedNumber days = readBoundedWholeNumber(text, 0, maxMaturityDays);
    // A number no crop can take ("1e308", "inf") is told as out of range, not as a fraction.
    if (days.notANumber && readBoundedNumber(text, 0, maxMaturityDays).outOfRange) {
        days.notANumber = false;
        days.outOfRange = true;
    }
    return days;
}

CropsEditor::CropsEditor(QObject *parent)
    : FarmEditor(parent)
    , _category(categoryChoices(), QString(), this)
{
    // Opens a new-crop form straight away, so every property holds its defaults before QML first
    // reads it. The farm id is taken from whichever farm is current at construction.
    openNew();
}

void CropsEditor::_retranslate()
{
    // The title is built with tr() on each read, so signalling its change makes bindings fetch it
    // in the new language.
    emit titleChanged();
}

QString CropsEditor::title() const
{
    // `_editing` is empty only after openNew, so the title follows whichever of openNew or
    // openCrop ran last.
    return isNew() ? ::tr("Add Crop") : ::tr("Edit Crop");
}

void CropsEditor::openNew()
{
    // With no current farm the form still opens, but with an empty farm id, and save then returns
    // false.
    const Farm *farm = _farm();
    _open(std::nullopt, farm ? farm->id : QString());
}

void CropsEditor::openCrop(const QVariantMap &record)
{
    // An empty record leaves the form exactly as it was rather than clearing it.
    if (record.isEmpty())
        return;
    const Crop crop = Crop::fromMap(record);
    // The crop's own farm_id is kept, not the current farm's, so an edited crop stays with its
    // farm.
    _open(crop, crop.farm_id);
}

std::vector<std::pair<QString *, void (CropsEditor::*)()>> CropsEditor::_texts()
{
    return {{&_name, &CropsEditor::nameChanged},
            {&_plantingPeriod, &CropsEditor::plantingPeriodChanged},
            {&_harvestPeriod, &CropsEditor::harvestPeriodChanged},
            {&_soilPreference, &CropsEditor::soilPreferenceChanged},
            {&_sunRequirement, &CropsEditor::sunRequirementChanged},
            {&_waterRequirement, &CropsEditor::waterRequirementChanged},
            {&_spacing, &CropsEditor::spacingChanged},
            {&_maturityDays, &CropsEditor::maturityDaysChanged},
            {&_companions, &CropsEditor::companionsChanged},
            {&_rotationNotes, &CropsEditor::rotationNotesChanged},
            {&_commonProblems, &CropsEditor::commonProblemsChanged},
            {&_storageInfo, &CropsEditor::storageInfoChanged},
            {&_notes, &CropsEditor::notesChanged}};
}

void CropsEditor::_open(std::optional<Crop> crop, QString farmId)
{
    _editing = std::move(crop);
    _farmId = std::move(farmId);
    // A fresh id is drawn on every open, even for an edit, where edited() uses the stored id
    // instead. It stays the same across save attempts until the next open.
    _newId = newId();
    // Reads one optional text member of the crop being edited. It gives an empty text when there
    // is no crop or the member is absent.
    const auto text = [this](const std::optional<QString> Crop::*member) {
        return _editing ? ((*_editing).*member).value_or(QString()) : QString();
    };
    // A stored crop with category "" opens as "vegetable". A stored code that is not among the
    // choices is still handed to setCode.
    _category.setCode(_editing && !_editing->category.isEmpty() ? _editing->category : defaultCategory);
    _name = _editing ? _editing->name : QString();
    _plantingPeriod = text(&Crop::planting_period);
    _harvestPeriod = text(&Crop::harvest_period);
    _soilPreference = text(&Crop::soil_preference);
    _sunRequirement = text(&Crop::sun_requirement);
    _waterRequirement = text(&Crop::water_requirement);
    _spacing = text(&Crop::spacing);
    // The only numeric field, turned back into text: 90 becomes "90", and an absent count gives an
    // empty field.
    _maturityDays = _editing && _editing->maturity_days ? QString::number(*_editing->maturity_days) : QString();
    _companions = text(&Crop::companions);
    _rotationNotes = text(&Crop::rotation_notes);
    _commonProblems = text(&Crop::common_problems);
    _storageInfo = text(&Crop::storage_info);
    _notes = text(&Crop::notes);
    // `opened` drives isNew. The title and texts depend on the same `_editing`, so their signals
    // follow.
    emit opened();
    emit titleChanged();
    for (const auto &[field, changed] : _texts())
        emit(this->*changed)();
}

Crop CropsEditor::edited() const
{
    Crop crop;
    // A stored crop keeps its id. A new one uses the id drawn at the last open, so repeated saves
    // upsert one row.
    crop.id = _editing ? _editing->id : _newId;
    crop.farm_id = _farmId;
    crop.name = _name.trimmed();
    crop.category = _category.code();
    crop.planting_period = trimmedOrNone(_plantingPeriod);
    crop.harvest_period = trimmedOrNone(_harvestPeriod);
    crop.soil_preference = trimmedOrNone(_soilPreference);
    crop.sun_requirement = trimmedOrNone(_sunRequirement);
    crop.water_requirement = trimmedOrNone(_waterRequirement);
    crop.spacing = trimmedOrNone(_spacing);
    // Refused or empty text gives no value, so no days are stored. Accepted values are whole
    // numbers from 0 to 3650, so converting them to int is exact.
    const std::optional<double> days = readMaturityDays(_maturityDays).value;
    crop.maturity_days = days ? std::optional<int>(int(*days)) : std::nullopt;
    crop.companions = trimmedOrNone(_companions);
    crop.rotation_notes = trimmedOrNone(_rotationNotes);
    crop.common_problems = trimmedOrNone(_commonProblems);
    crop.storage_info = trimmedOrNone(_storageInfo);
    crop.notes = trimmedOrNone(_notes);
    // A new crop is never a sample; an edited one keeps its mark.
    crop.is_sample = _editing && _editing->is_sample;
    return crop;
}

bool CropsEditor::save()
{
    // The name is checked trimmed, so "   " counts as empty.
    if (_name.trimmed().isEmpty())
        return _refuse(QT_TR_NOOP("Enter a crop name."));
    // The days are checked before the farm, so the message appears even when there is no farm.
    if (_refuseNumber(readMaturityDays(_maturityDays), QT_TR_NOOP("Days to Maturity"),
                      QT_TR_NOOP("Days to maturity must be a whole number from 0 to 3650.")))
        return false;
    // Returns false without going through _refuse.
    if (!farmState() || _farmId.isEmpty())
        return false;
    const Crop crop = edited();
    return _store(QT_TR_NOOP("The crop could not be saved: {0}"), [&] {
        farmState()->repositories().crops.upsert(crop);
        // Runs only after upsert returns; if upsert throws, savedCrop keeps its earlier value.
        _saved = crop;
    });
}
