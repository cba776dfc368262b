// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_soil_test_editor.h"

#include "data/repositories/app_repositories.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

PropertySoilTestEditor::PropertySoilTestEditor(QObject *parent)
    : FarmEditor(parent)
    , _date(QDate(2000, 1, 1), QDate(2100, 1, 1), nullptr, this)
    , _soilType(ChoiceListModel::soilTypes(QT_TR_NOOP("I don't know")), QStringLiteral("loam"), this)
{
    // The constructor opens the form at once, so a fresh editor already has a farm, a new test id
    // and the current moment before the screen reads any property.
    openNew();
}

void PropertySoilTestEditor::openNew()
{
    const Farm *farm = _farm();
    // The farm is captured when the form opens, so a save stores the test under that farm even if
    // another farm becomes current meanwhile.
    _farmId = farm ? farm->id : QString();
    _testId = newId();
    _date.set(LocalDateTime::now());
    _soilType.setCode(QStringLiteral("loam"));
    // These are MEMBER properties assigned directly here, so nothing notifies QML on its own; each
    // change signal below is emitted by hand.
    for (QString *text : {&_ph, &_organicMatter, &_nitrogen, &_phosphorus, &_potassium, &_notes})
        text->clear();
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
    // When no farm was current at opening, the farm current at save time is used instead.
    const QString farmId = !_farmId.isEmpty() ? _farmId : current ? current->id : QString();
    if (!farmState() || farmId.isEmpty())
        return false;
    // A pH outside 0 to 14 stops the save before any test is built, so nothing is stored.
    if (_refuseNumber(readBoundedNumber(_ph, 0, 14), QT_TR_NOOP("pH"), QT_TR_NOOP("Enter a pH between 0 and 14.")))
        return false;
    SoilTest test;
    test.id = _testId;
    test.farm_id = farmId;
    test.test_date = _date.value();
    test.soil_type = _soilType.code();
    test.ph = readTypedNumber(_ph);
    test.organic_matter = trimmedOrNone(_organicMatter);
    test.nitrogen = trimmedOrNone(_nitrogen);
    test.phosphorus = trimmedOrNone(_phosphorus);
    test.potassium = trimmedOrNone(_potassium);
    test.notes = trimmedOrNone(_notes);
    // The test id stays the same across attempts, so the upsert replaces a partly stored test
    // instead of adding a second one.
    return _store(QT_TR_NOOP("The soil test could not be saved: {0}"),
                  [&] { farmState()->repositories().crops.upsertSoilTest(test); });
}
