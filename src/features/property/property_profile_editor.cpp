// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_profile_editor.h"

#include "utils/typed_input.h"

PropertyProfileEditor::PropertyProfileEditor(QObject *parent)
    : FarmEditor(parent)
    , _fields(QT_TR_NOOP("I don't know"))
{
}

void PropertyProfileEditor::load()
{
    if (!farmState() || !farmState()->farm())
        return;
    // Read before `_farm` is assigned, because `loading()` depends on `_farm`. `loadingChanged`
    // fires only on the first fill.
    const bool wasLoading = loading();
    _farm = farmState()->farm();
    // Every call refills from the current farm, overwriting anything typed since.
    _fields.fill(*_farm);
    _creek = _farm->has_creek;
    _pond = _farm->has_pond;
    _well = _farm->has_well;
    _municipalWater = _farm->has_municipal_water;
    _irrigation = _farm->has_irrigation;
    emit waterChanged();
    if (wasLoading)
        emit loadingChanged();
}

Farm PropertyProfileEditor::edited() const
{
    if (!_farm)
        return {};
    const QString name = _fields.name().trimmed();
    // Only the name falls back when emptied. Country, region and location are stored trimmed, even
    // when empty, and an unreadable acreage keeps `total_acres`.
    return _farm->copyWith(name.isEmpty() ? _farm->name : name, _fields.country().trimmed(),
                           _fields.region().trimmed(), _fields.location().trimmed(),
                           readTypedNumber(_fields.acreageText()).value_or(_farm->total_acres), _fields.soilType(),
                           _creek, _pond, _well, _municipalWater, _irrigation);
}

bool PropertyProfileEditor::save()
{
    if (!farmState() || !_farm)
        return false;
    // The acreage must read within ±`maxTypedAcres` before anything is built or stored.
    if (_refuseNumber(readBoundedNumber(_fields.acreageText(), -maxTypedAcres, maxTypedAcres),
                      QT_TR_NOOP("Total Acreage"), QT_TR_NOOP("Enter an acreage of at most 1,000,000 acres.")))
        return false;
    const Farm farm = edited();
    if (!_store(QT_TR_NOOP("The farm profile could not be saved: {0}"), [&] { farmState()->updateFarm(farm); }))
        return false;
    // `_farm` advances only after storing succeeded, so the next `edited()` starts from the stored
    // record.
    _farm = farm;
    return true;
}
