// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/farm_fields.h"

#include "utils/field_setter.h"
#include "utils/typed_input.h"

FarmFields::FarmFields(const char *unknownSoilLabel, QObject *parent)
    : QObject(parent)
    , _soilType(ChoiceListModel::soilTypes(unknownSoilLabel), QStringLiteral("unknown"), this)
{
}

void FarmFields::fill(const Farm &farm)
{
    assignField(this, _name, farm.name, &FarmFields::nameChanged);
    // A missing optional value becomes empty text, so filling also clears what an earlier farm
    // left in that field.
    assignField(this, _country, farm.country.value_or(QString()), &FarmFields::countryChanged);
    assignField(this, _region, farm.region.value_or(QString()), &FarmFields::regionChanged);
    assignField(this, _location, farm.location_label.value_or(QString()), &FarmFields::locationChanged);
    // The acreage goes through its setter, the same path a form uses to pre-fill it.
    setAcreageText(editableNumber(farm.total_acres));
    // A farm without a soil type selects "unknown" instead of keeping the previous choice.
    _soilType.setCode(farm.soil_type.value_or(QStringLiteral("unknown")));
}

void FarmFields::setAcreageText(const QString &text)
{
    assignField(this, _acreageText, text, &FarmFields::acreageTextChanged);
}
