// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/onboarding/onboarding_screen_model.h"

#include "data/models/land_use_category.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "services/error_text.h"
#include "utils/field_setter.h"
#include "utils/id_gen.h"
#include "utils/source_binding.h"
#include "utils/formatters.h"
#include "utils/typed_input.h"

#include <exception>

namespace {

using Choices = QList<ChoiceListModel::Choice>;

ChoiceListModel::Choice choice(const char *code, const char *label)
{
    // The code is read as Latin-1 and the label as UTF-8; the label stays the untranslated text
    // that the choice list is given.
    return {QString::fromLatin1(code), QString::fromUtf8(label)};
}

// A goal and an animal interest are stored as their English text, which is also the label.
ChoiceListModel::Choice english(const char *text)
{
    return choice(text, text);
}

Choices landUseChoices()
{
    Choices choices;
    // Each broad land-use category becomes one row, labelled by its source label; the same list
    // also carries each row's acreage text.
    for (const QString &code : LandUseCategory::broadCodes())
        choices.append({code, QString::fromLatin1(LandUseCategory::sourceLabel(code))});
    return choices;
}

// Labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
Choices infrastructureChoices()
{
    return {choice("creek", QT_TR_NOOP("Creek / Stream")),
            choice("pond", QT_TR_NOOP("Pond")),
            choice("well", QT_TR_NOOP("Well")),
            choice("municipal_water", QT_TR_NOOP("Municipal Water")),
            choice("irrigation", QT_TR_NOOP("Irrigation")),
            choice("fencing", QT_TR_NOOP("Existing Fencing")),
            choice("chicken_coop", QT_TR_NOOP("Chicken Coop")),
            choice("barn", QT_TR_NOOP("Barn / Shed"))};
}

Choices goalChoices()
{
    return {english(QT_TR_NOOP("Eggs for family")),
            english(QT_TR_NOOP("Eggs for sale")),
            english(QT_TR_NOOP("Chicken meat")),
            english(QT_TR_NOOP("Pork")),
            english(QT_TR_NOOP("Beef")),
            english(QT_TR_NOOP("Vegetables")),
            english(QT_TR_NOOP("Fruit")),
            english(QT_TR_NOOP("Herbs")),
            english(QT_TR_NOOP("Berries")),
            english(QT_TR_NOOP("Mushrooms")),
            english(QT_TR_NOOP("Honey")),
            english(QT_TR_NOOP("Dairy")),
            english(QT_TR_NOOP("Firewood")),
            english(QT_TR_NOOP("Compost")),
            english(QT_TR_NOOP("Pasture")),
            english(QT_TR_NOOP("Food preservation")),
            english(QT_TR_NOOP("Farmers-market products"))};
}

Choices animalChoices()
{
    return {english(QT_TR_NOOP("Laying hens")),
            english(QT_TR_NOOP("Meat chickens")),
            english(QT_TR_NOOP("Dual-purpose chickens")),
            english(QT_TR_NOOP("Ducks")),
            english(QT_TR_NOOP("Turkeys")),
            english(QT_TR_NOOP("Pigs")),
            english(QT_TR_NOOP("Beef cattle")),
            english(QT_TR_NOOP("Dairy cattle")),
            english(QT_TR_NOOP("Goats")),
            english(QT_TR_NOOP("Sheep")),
            english(QT_TR_NOOP("Rabbits")),
            english(QT_TR_NOOP("Bees"))};
}

// The steps with acreage fields.
constexpr int propertyStep = 1;
constexpr int characteristicsStep = 2;

} // namespace

// The soil field offers an unknown-soil entry. The farm id is made once per wizard, so a repeated
// finish stores the same farm rather than a second one.
OnboardingScreenModel::OnboardingScreenModel(QObject *parent)
    : QObject(parent)
    , _fields(QT_TR_NOOP("I don't know my soil type"))
    , _landUses(landUseChoices())
    , _infrastructure(infrastructureChoices())
    , _goals(goalChoices())
    , _animalInterests(animalChoices())
    , _farmId(newId())
{
    for (const QString &code : LandUseCategory::broadCodes()) {
        // Each land use starts at "0" acres and gets its area id once, so every attempt to store
        // reuses the same area ids.
        _landUses.setText(code, QStringLiteral("0"));
        _areaIds.insert(code, newId());
    }
    // The starting total of 5 matches the fallback that `totalAcres` uses for unreadable text.
    _fields.setAcreageText(QStringLiteral("5"));
    // Any acreage edit, total or per land use, refreshes both acreage sentences; a soil change
    // refreshes only the soil note.
    connect(&_landUses, &ChoiceListModel::textChanged, this, &OnboardingScreenModel::characteristicsChanged);
    connect(&_fields, &FarmFields::acreageTextChanged, this, &OnboardingScreenModel::characteristicsChanged);
    connect(_fields.soilTypeField(), &ChoiceField::changed, this, &OnboardingScreenModel::soilNoteChanged);
}

void OnboardingScreenModel::setFarmState(FarmState *state)
{
    if (_farmState == state)
        return;
    _farmState = state;
    emit farmStateChanged();
}

void OnboardingScreenModel::setLocaleController(LocaleController *locale)
{
    if (rebindSource(this, _locale, locale, &LocaleController::languageChanged, &OnboardingScreenModel::_retranslate))
        emit localeControllerChanged();
}

void OnboardingScreenModel::_retranslate()
{
    // All choice lists and the form fields relabel; the sentences and the note are then re-read in
    // the new language.
    for (ChoiceListModel *list : {&_landUses, &_infrastructure, &_goals, &_animalInterests})
        list->retranslate();
    _fields.retranslate();
    emit characteristicsChanged();
    emit soilNoteChanged();
}

double OnboardingScreenModel::acreage(const QString &code) const
{
    // Text that `readTypedNumber` cannot read counts as 0 acres.
    return readTypedNumber(_landUses.textOf(code)).value_or(0);
}

double OnboardingScreenModel::totalAcres() const
{
    return readTypedNumber(_fields.acreageText()).value_or(5);
}

double OnboardingScreenModel::allocatedAcres() const
{
    double sum = 0;
    // Nothing caps the sum at the total; with 3 and 4 acres of 5 the sentence shows 7 of 5.
    for (const QString &code : LandUseCategory::broadCodes())
        sum += acreage(code);
    return sum;
}

QString OnboardingScreenModel::totalSentence() const
{
    return trf("Roughly how much of your {0} acres is:", FarmFormat::decimal(totalAcres(), 1));
}

QString OnboardingScreenModel::allocatedSentence() const
{
    return trf("Allocated: {0} ac of {1} ac", FarmFormat::decimal(allocatedAcres(), 1),
               FarmFormat::decimal(totalAcres(), 1));
}

QString OnboardingScreenModel::soilNote() const
{
    // The note shows only for the "unknown" soil type, otherwise it is empty.
    if (_fields.soilType() != u"unknown")
        return {};
    return ::tr("That's fine — a simple squeeze/jar test can give a rough idea, and the Soil section in My Farm "
                "explains it. A lab soil test is the most reliable option and can be added any time.");
}

void OnboardingScreenModel::setSellExcess(bool value)
{
    assignField(this, _sellExcess, value, &OnboardingScreenModel::sellExcessChanged);
}

void OnboardingScreenModel::next()
{
    // Moving on is refused while any acreage on this or an earlier step is out of range; on the
    // last step `next` stores the farm.
    if (!_acreagesAllowed(_step))
        return;
    if (_step < stepCount() - 1)
        _setStep(_step + 1);
    else
        finish();
}

bool OnboardingScreenModel::_acreagesAllowed(int step)
{
    // The first acreage field that cannot be stored gives the message, naming it.
    constexpr const char *tooLarge = QT_TR_NOOP("Enter an acreage of at most 1,000,000 acres.");
    QString refusal;
    // The total is checked from the property step on, and each land use from the characteristics
    // step on.
    if (step >= propertyStep)
        refusal = numberRefusal(readBoundedNumber(_fields.acreageText(), -maxTypedAcres, maxTypedAcres),
                                QT_TR_NOOP("Total Acreage"), tooLarge);
    if (step >= characteristicsStep)
        for (const QString &code : LandUseCategory::broadCodes())
            if (refusal.isEmpty())
                refusal = numberRefusal(readBoundedNumber(_landUses.textOf(code), -maxTypedAcres, maxTypedAcres),
                                        LandUseCategory::sourceLabel(code), tooLarge);
    if (refusal.isEmpty()) {
        // A passing check clears only a validation message; a failed finish or demo keeps its
        // error until it is retried.
        if (_failed == Action::None)
            _setError({});
        return true;
    }
    // A refusal clears `_failed`, so `retry` does nothing until the fields are fixed and the
    // action runs again.
    _failed = Action::None;
    _setError(refusal);
    return false;
}

void OnboardingScreenModel::back()
{
    if (_step > 0)
        _setStep(_step - 1);
}

void OnboardingScreenModel::_setStep(int step)
{
    assignField(this, _step, step, &OnboardingScreenModel::stepChanged);
}

void OnboardingScreenModel::_setBusy(bool busy)
{
    assignField(this, _busy, busy, &OnboardingScreenModel::busyChanged);
}

void OnboardingScreenModel::_setError(const QString &text)
{
    assignField(this, _errorText, text, &OnboardingScreenModel::errorTextChanged);
}

bool OnboardingScreenModel::_flag(const char *code) const
{
    return _infrastructure.isSelected(QString::fromLatin1(code));
}

Farm OnboardingScreenModel::buildFarm() const
{
    Farm farm;
    farm.id = _farmId;
    const QString name = _fields.name().trimmed();
    // Stored in the language of the moment, like every name the user types.
    farm.name = name.isEmpty() ? ::tr("My Family Farm") : name;
    farm.country = trimmedOrNone(_fields.country());
    farm.region = trimmedOrNone(_fields.region());
    farm.location_label = trimmedOrNone(_fields.location());
    farm.total_acres = totalAcres();
    farm.soil_type = _fields.soilType();
    farm.has_creek = _flag("creek");
    farm.has_pond = _flag("pond");
    farm.has_well = _flag("well");
    farm.has_municipal_water = _flag("municipal_water");
    farm.has_irrigation = _flag("irrigation");
    // Units and currency are always set to imperial and USD; the wizard does not ask for them.
    farm.units = QStringLiteral("imperial");
    farm.currency = QStringLiteral("USD");
    farm.goals_json = _goals.selection();
    farm.onboarding_complete = true;
    // `finish` sets `_createdAt` before building, so every attempt keeps the time of the first
    // one.
    farm.created_at = _createdAt.value_or(LocalDateTime::now());
    return farm;
}

QList<PropertyArea> OnboardingScreenModel::buildAreas(const QString &farmId) const
{
    QList<PropertyArea> areas;
    for (const QString &code : LandUseCategory::broadCodes()) {
        const double acres = acreage(code);
        // Land uses of zero or less, or with unreadable text, get no area row.
        if (acres <= 0)
            continue;
        PropertyArea area;
        area.id = _areaIds.value(code);
        area.farm_id = farmId;
        area.category = code;
        area.acres = acres;
        areas.append(area);
    }
    return areas;
}

bool OnboardingScreenModel::finish()
{
    // All steps' fields are checked, not just the current one, since `finish` can be called
    // directly; a busy model refuses a second call.
    if (!_farmState || _busy || !_acreagesAllowed(stepCount() - 1))
        return false;
    _setError({});
    _setBusy(true);
    if (!_createdAt)
        _createdAt = LocalDateTime::now();

    // Everything the storing needs is copied first: once the farm is current, the gate may
    // replace the wizard, and this model with it, before the land areas are stored.
    const Farm farm = buildFarm();
    const QList<PropertyArea> areas = buildAreas(farm.id);
    // The guard tells after the call whether this model still exists; if it was destroyed
    // meanwhile, no member may be touched.
    const QPointer<OnboardingScreenModel> self(this);

    try {
        // The farm becomes current, and the gate may replace the wizard, only once the farm and
        // its land areas are all stored.
        _farmState->completeOnboarding(farm, areas);
    } catch (const std::exception &e) {
        // Only a surviving model records the failure and shows the error; the caller still gets
        // false either way.
        if (self) {
            _failed = Action::Finish;
            _setBusy(false);
            _setError(trf("Your farm could not be saved: {0}", errorSentence(e)));
        }
        return false;
    }
    // On success `_busy` stays set, so any later `finish` or `skipToDemo` on this model is
    // refused.
    return true;
}

bool OnboardingScreenModel::skipToDemo()
{
    if (!_farmState || _busy)
        return false;
    _setError({});
    _setBusy(true);
    // The state and repository are taken into locals, so the cleanup below does not go through
    // this model, which may be gone by then.
    FarmState *state = _farmState;
    const FarmRepository &farms = state->repositories().farms;
    const QPointer<OnboardingScreenModel> self(this);

    // The id of the farm stored before the attempt, or none; it tells a leftover of this attempt
    // from a farm that was already there.
    std::optional<QString> storedBefore;
    try {
        const std::optional<Farm> stored = farms.getFarm();
        storedBefore = stored ? std::optional<QString>(stored->id) : std::nullopt;
        // A failed finish may have stored this wizard's farm: the demo farm takes its place.
        if (stored && stored->id == _farmId)
            state->resetToDemoData();
        else
            state->loadDemoFarm();
    } catch (const std::exception &e) {
        // The demo farm is stored piece by piece; a farm row that appeared during the attempt
        // and did not become current is its unfinished start, which a retry would duplicate.
        try {
            const std::optional<Farm> stored = farms.getFarm();
            const std::optional<Farm> &current = state->farm();
            // A stored farm counts as a leftover only when its id differs from the earlier one and
            // it did not become current; only then is it wiped.
            if (stored && stored->id != storedBefore && !(current && current->id == stored->id))
                farms.wipeFarm(stored->id);
        } catch (const std::exception &) {
            // The first error is the one to show.
        }
        // As in `finish`, the error is shown only if this model survived the attempt.
        if (self) {
            _failed = Action::Demo;
            _setBusy(false);
            _setError(trf("The sample farm could not be created: {0}", errorSentence(e)));
        }
        return false;
    }
    return true;
}

bool OnboardingScreenModel::retry()
{
    // `retry` repeats whichever action failed last; after a validation refusal, or with no
    // failure, it returns false.
    switch (_failed) {
    case Action::Finish:
        return finish();
    case Action::Demo:
        return skipToDemo();
    case Action::None:
        break;
    }
    return false;
}
