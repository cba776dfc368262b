// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_soil_test_editor.h"

#include "data/repositories/app_repositories.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

PropertySoilTestEditor::PropertySoilTestEditor(QObject *parent)
    : FarmEditor(parent)
    , _soilTypes(ChoiceListModel::soilTypes(QT_TR_NOOP("I don't know")))
{
    openNew();
}

void PropertySoilTestEditor::_retranslate()
{
    _soilTypes.retranslate();
    emit dateChanged();
}

void PropertySoilTestEditor::setDate(const QDateTime &moment)
{
    const QDate date = moment.date();
    if (!date.isValid() || date == _date.date())
        return;
    _date = LocalDateTime::startOfDay(date);
    emit dateChanged();
}

QString PropertySoilTestEditor::dateText() const
{
    return FarmFormat::date(_date);
}

void PropertySoilTestEditor::openNew()
{
    const Farm *farm = _farm();
    _farmId = farm ? farm->id : QString();
    _testId = newId();
    _date = LocalDateTime::now();
    _soilType = QStringLiteral("loam");
    for (QString *text : {&_ph, &_organicMatter, &_nitrogen, &_phosphorus, &_potassium, &_notes})
        text->clear();
    emit dateChanged();
    emit soilTypeChanged();
    emit phChanged();
    emit organicMatterChanged();
    emit nitrogenChanged();
    emit phosphorusChanged();
    emit potassiumChanged();
    emit notesChanged();
}

bool PropertySoilTestEditor::save()
{
    const Farm *current = _farm();
    const QString farmId = !_farmId.isEmpty() ? _farmId : current ? current->id : QString();
    if (!farmState() || farmId.isEmpty())
        return false;
    if (_refuseNumber(readBoundedNumber(_ph, 0, 14), QT_TR_NOOP("pH"), QT_TR_NOOP("Enter a pH between 0 and 14.")))
        return false;
    SoilTest test;
    test.id = _testId;
    test.farm_id = farmId;
    test.test_date = _date;
    test.soil_type = _soilType;
    test.ph = readTypedNumber(_ph);
    test.organic_matter = trimmedOrNone(_organicMatter);
    test.nitrogen = trimmedOrNone(_nitrogen);
    test.phosphorus = trimmedOrNone(_phosphorus);
    test.potassium = trimmedOrNone(_potassium);
    test.notes = trimmedOrNone(_notes);
    return _store(QT_TR_NOOP("The soil test could not be saved: {0}"),
                  [&] { farmState()->repositories().crops.upsertSoilTest(test); });
}
