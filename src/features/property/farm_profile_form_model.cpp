// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/farm_profile_form_model.h"

#include "features/property/field_setter.h"
#include "features/property/typed_input.h"
#include "l10n/l10n.h"

#include <exception>

FarmProfileFormModel::FarmProfileFormModel(QObject *parent)
    : QObject(parent)
    , _soilTypes(ChoiceListModel::soilTypes(QT_TR_NOOP("I don't know")))
{
}

void FarmProfileFormModel::setFarmState(FarmState *state)
{
    // No connection is made to the state. The fields change only through `load` or the setters, so
    // typing is never overwritten by a farm change.
    if (_farmState == state)
        return;
    _farmState = state;
    emit farmStateChanged();
}

void FarmProfileFormModel::setLocaleController(LocaleController *locale)
{
    if (_locale == locale)
        return;
    if (_locale)
        disconnect(_locale, nullptr, this, nullptr);
    _locale = locale;
    // Only the soil drop-down needs retranslating, because the other fields hold the user's own
    // text.
    if (_locale)
        connect(_locale, &LocaleController::languageChanged, &_soilTypes, &ChoiceListModel::retranslate);
    emit localeControllerChanged();
}

void FarmProfileFormModel::load()
{
    // Without a current farm nothing is filled and `loading` stays true.
    if (!_farmState || !_farmState->farm())
        return;
    // `loading` is true until `_farm` holds a value, so recording it first lets `loadingChanged`
    // fire only on the first fill.
    const bool wasLoading = loading();
    _farm = _farmState->farm();
    setName(_farm->name);
    setCountry(_farm->country.value_or(QString()));
    setRegion(_farm->region.value_or(QString()));
    setLocation(_farm->location_label.value_or(QString()));
    setAcreageText(editableNumber(_farm->total_acres));
    // A stored code the drop-down lacks still counts as chosen until the user picks another.
    assignField(this, _soilType, _farm->soil_type.value_or(QStringLiteral("unknown")),
                &FarmProfileFormModel::soilTypeChanged);
    setHasCreek(_farm->has_creek);
    setHasPond(_farm->has_pond);
    setHasWell(_farm->has_well);
    setHasMunicipalWater(_farm->has_municipal_water);
    setHasIrrigation(_farm->has_irrigation);
    if (wasLoading)
        emit loadingChanged();
}

void FarmProfileFormModel::setName(const QString &text)
{
    assignField(this, _name, text, &FarmProfileFormModel::nameChanged);
}

void FarmProfileFormModel::setCountry(const QString &text)
{
    assignField(this, _country, text, &FarmProfileFormModel::countryChanged);
}

void FarmProfileFormModel::setRegion(const QString &text)
{
    assignField(this, _region, text, &FarmProfileFormModel::regionChanged);
}

void FarmProfileFormModel::setLocation(const QString &text)
{
    assignField(this, _location, text, &FarmProfileFormModel::locationChanged);
}

void FarmProfileFormModel::setAcreageText(const QString &text)
{
    assignField(this, _acreage, text, &FarmProfileFormModel::acreageTextChanged);
}

void FarmProfileFormModel::setSoilType(const QString &code)
{
    // A code missing from the drop-down is ignored here. A stored code that is not offered enters
    // only through `load`.
    if (_soilTypes.indexOf(code) >= 0)
        assignField(this, _soilType, code, &FarmProfileFormModel::soilTypeChanged);
}

void FarmProfileFormModel::setHasCreek(bool value)
{
    assignField(this, _creek, value, &FarmProfileFormModel::waterChanged);
}

void FarmProfileFormModel::setHasPond(bool value)
{
    assignField(this, _pond, value, &FarmProfileFormModel::waterChanged);
}

void FarmProfileFormModel::setHasWell(bool value)
{
    assignField(this, _well, value, &FarmProfileFormModel::waterChanged);
}

void FarmProfileFormModel::setHasMunicipalWater(bool value)
{
    assignField(this, _municipalWater, value, &FarmProfileFormModel::waterChanged);
}

void FarmProfileFormModel::setHasIrrigation(bool value)
{
    assignField(this, _irrigation, value, &FarmProfileFormModel::waterChanged);
}

Farm FarmProfileFormModel::edited() const
{
    // Before `load` there is no base record, and a default farm is returned.
    if (!_farm)
        return {};
    // A blank name falls back to the stored one. Country, region and location are passed trimmed
    // even when empty.
    const QString name = _name.trimmed();
    // Acreage text that does not read as a number keeps the stored total. For example, "abc" with
    // 12 stored gives 12.
    return _farm->copyWith(name.isEmpty() ? _farm->name : name, _country.trimmed(), _region.trimmed(),
                           _location.trimmed(), readTypedNumber(_acreage).value_or(_farm->total_acres), _soilType,
                           _creek, _pond, _well, _municipalWater, _irrigation);
}

bool FarmProfileFormModel::save()
{
    // Nothing is stored before `load` has given a base record.
    if (!_farmState || !_farm)
        return false;
    const Farm farm = edited();
    try {
        _farmState->updateFarm(farm);
    } catch (const std::exception &e) {
        _setError(trf("The farm profile could not be saved: {0}", e.what()));
        return false;
    }
    // `_farm` is replaced only after a successful store. A failed save leaves both the base record
    // and the typed fields as they were, so saving again is safe.
    _farm = farm;
    _setError({});
    return true;
}

void FarmProfileFormModel::_setError(const QString &text)
{
    if (_errorText != text) {
        _errorText = text;
        emit errorTextChanged();
    }
    if (!text.isEmpty())
        emit errorOccurred(text);
}
