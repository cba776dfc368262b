// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_editor.h"

#include "data/models/animal_kinds.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "ui/farm_action.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

namespace {

// Species choices follow the order of `AnimalSpecies::codes()`, each labelled with its
// `sourceLabel` read as Latin-1 text.
QList<ChoiceListModel::Choice> speciesChoices()
{
    QList<ChoiceListModel::Choice> choices;
    for (const QString &code : AnimalSpecies::codes())
        choices.append({code, QString::fromLatin1(AnimalSpecies::sourceLabel(code))});
    return choices;
}

// The empty code comes first, and the constructor starts on it, so a new form shows "Not
// specified"; `edited()` turns that empty code back into an absent sex.
QList<ChoiceListModel::Choice> sexChoices()
{
    // Labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
    return {{QString(), QStringLiteral(QT_TR_NOOP("Not specified"))},
            {QStringLiteral("female"), QStringLiteral(QT_TR_NOOP("Female"))},
            {QStringLiteral("male"), QStringLiteral(QT_TR_NOOP("Male"))},
            {QStringLiteral("mixed"), QStringLiteral(QT_TR_NOOP("Mixed (group)"))}};
}

// "active" is the code a new animal starts on, both here in the constructor and again in `_open`.
QList<ChoiceListModel::Choice> statusChoices()
{
    return {{QStringLiteral("active"), QStringLiteral(QT_TR_NOOP("Active"))},
            {QStringLiteral("sold"), QStringLiteral(QT_TR_NOOP("Sold"))},
            {QStringLiteral("processed"), QStringLiteral(QT_TR_NOOP("Processed"))},
            {QStringLiteral("deceased"), QStringLiteral(QT_TR_NOOP("Deceased"))}};
}

} // namespace

// Both pickers run from 1 January 1990 to the day after construction; `_open` moves their last day
// again on each opening, so an editor kept alive for days still allows the current date.
AnimalsEditor::AnimalsEditor(QObject *parent)
    : FarmEditor(parent)
    , _species(speciesChoices(), QStringLiteral("chicken"), this)
    , _sex(sexChoices(), QString(), this)
    , _birth(QDate(1990, 1, 1), QDate::currentDate().addDays(1), QT_TR_NOOP("Not set"), this)
    , _acquisition(QDate(1990, 1, 1), QDate::currentDate().addDays(1), QT_TR_NOOP("Not set"), this)
    , _status(statusChoices(), QStringLiteral("active"), this)
{
    // Every species change after opening goes through `_speciesChosen`, which drops the breed and
    // rereads the catalogue for the new species.
    connect(&_species, &ChoiceField::changed, this, &AnimalsEditor::_speciesChosen);
}

// The title, the removal question and the "Not specified" breed row are built with `tr` when read,
// so signalling their change is enough to show them in the new language.
void AnimalsEditor::_retranslate()
{
    emit titleChanged();
    emit breedOptionsChanged();
}

QString AnimalsEditor::title() const
{
    return isNew() ? ::tr("Add Animal") : ::tr("Edit Animal");
}

QString AnimalsEditor::removalMessage() const
{
    // With no stored animal the name placeholder is filled with an empty string.
    return trf("Delete \"{0}\" and its health records?", _editing ? _editing->name : QString());
}

void AnimalsEditor::openNew()
{
    // With no current farm the new animal gets an empty farm id, and `save()` then returns false
    // without storing anything.
    const Farm *farm = _farm();
    _open(std::nullopt, farm ? farm->id : QString());
}

void AnimalsEditor::openAnimal(const QVariantMap &record)
{
    // An empty map, as `AnimalsListModel::recordAt` gives for a row out of range, leaves the form
    // as it was.
    if (record.isEmpty())
        return;
    const Animal animal = Animal::fromMap(record);
    // The farm comes from the record itself, not from the currently chosen farm.
    _open(animal, animal.farm_id);
}

void AnimalsEditor::_open(std::optional<Animal> animal, QString farmId)
{
    _editing = std::move(animal);
    _farmId = std::move(farmId);
    // A fresh id is drawn on every opening, even for a stored animal; `edited()` uses it only when
    // there is no stored animal.
    _newId = newId();
    // The pickers end one day (86,400 seconds) after the present moment.
    const QDate lastDay = QDateTime::currentDateTime().addSecs(86'400).date();
    _birth.setLastDay(lastDay);
    _acquisition.setLastDay(lastDay);
    const Animal blank;
    // A default `Animal` supplies the blank values of a new form, so both cases share the
    // assignments below.
    const Animal &a = _editing ? *_editing : blank;
    _name = a.name;
    // While `_opening` is set, the `changed` signal from `setCode` does not reach
    // `_speciesChosen`, so the breeds are not read twice; they are read once, by `_loadBreeds`
    // below, after every field is set.
    _opening = true;
    _species.setCode(_editing ? a.species : QStringLiteral("chicken"));
    _opening = false;
    _breedId = a.breed_id;
    _breedOverride = a.breed_name_override.value_or(QString());
    _isGroup = a.is_group;
    _groupCountText = a.group_count ? QString::number(*a.group_count) : QString();
    _sex.setCode(a.sex.value_or(QString()));
    _birth.set(a.birth_date);
    _acquisition.set(a.acquisition_date);
    _source = a.source.value_or(QString());
    // Absent numbers become empty text, which `edited()` reads back as absent.
    _price = a.purchase_price ? editableNumber(*a.purchase_price) : QString();
    _weight = a.weight ? editableNumber(*a.weight) : QString();
    _status.setCode(_editing ? a.status : QStringLiteral("active"));
    _notes = a.notes.value_or(QString());
    // `_loadBreeds` itself emits `breedOptionsChanged` and `breedChanged`, which is why those two
    // are missing from the signals below.
    _loadBreeds();
    emit opened();
    emit titleChanged();
    emit nameChanged();
    emit breedChanged();
    emit breedOverrideChanged();
    emit isGroupChanged();
    emit groupCountTextChanged();
    emit sourceTextChanged();
    emit priceTextChanged();
    emit weightTextChanged();
    emit notesTextChanged();
}

void AnimalsEditor::_loadBreeds()
{
    QList<BreedChoice> breeds;
    // With no farm state, or when reading fails, the list stays empty, so `hasCatalogueBreeds`
    // turns false and the form offers the free breed text instead.
    const std::optional<QString> failure = failureOf(QT_TR_NOOP("The breeds could not be read: {0}"), [&] {
        if (!farmState())
            return;
        for (const Breed &breed : farmState()->repositories().breeds.getBySpecies(_species.code()))
            breeds.append({breed.id, breed.name});
    });
    // The list is replaced and both signals are sent before any error is reported, so the form
    // already shows the new (possibly empty) list when the message appears.
    _breeds = std::move(breeds);
    emit breedOptionsChanged();
    emit breedChanged();
    if (failure)
        emit errorOccurred(*failure);
}

void AnimalsEditor::_speciesChosen()
{
    // Opening the form reads the breeds once it has set every field.
    if (_opening)
        return;
    // A breed id belongs to one species, so it is dropped before the new species' breeds are read;
    // the typed override is kept.
    _breedId.reset();
    _loadBreeds();
}

QVariantList AnimalsEditor::breedOptions() const
{
    // Row 0 is always "Not specified" with an empty code, which is why `breedIndex` counts
    // catalogue breeds from 1.
    QVariantList options{QVariantMap{{QStringLiteral("code"), QString()}, {QStringLiteral("label"), ::tr("Not specified")}}};
    for (const BreedChoice &breed : _breeds)
        options.append(QVariantMap{{QStringLiteral("code"), breed.id}, {QStringLiteral("label"), breed.name}});
    return options;
}

int AnimalsEditor::breedIndex() const
{
    if (!_breedId)
        return 0;
    // Example: with breeds [A, B] and `_breedId` B, the loop returns 2; a stored id the species'
    // list lacks falls through to -1, which selects no row.
    for (qsizetype i = 0; i < _breeds.size(); ++i)
        if (_breeds[i].id == *_breedId)
            return static_cast<int>(i) + 1;
    return -1;
}

void AnimalsEditor::setBreedIndex(int row)
{
    // There are `_breeds.size() + 1` rows. Example: with two breeds, row 2 picks the second breed
    // and row 3 is ignored; choosing the row already shown sends no signal.
    if (row < 0 || row > _breeds.size() || row == breedIndex())
        return;
    _breedId = row == 0 ? std::nullopt : std::optional<QString>(_breeds[row - 1].id);
    emit breedChanged();
}

std::optional<Animal> AnimalsEditor::edited()
{
    // A name of only spaces counts as empty and is refused.
    const std::optional<QString> name = trimmedOrNone(_name);
    if (!name) {
        _refuse(QT_TR_NOOP("Enter a name for this animal or flock."));
        return std::nullopt;
    }
    // Empty numbers are stored as absent; text that is no number and impossible numbers are
    // refused with a message naming the field.
    std::optional<double> count, price, weight;
    // Fields are checked in the order group count, price, weight, so only the first bad one is
    // reported; the count text is parsed only for a group, so text left in it for a single animal
    // is never read.
    const struct
    {
        BoundedNumber field;
        const char *label;
        const char *refusal;
        std::optional<double> *out;
    } numbers[] = {
        {_isGroup ? readBoundedWholeNumber(_groupCountText, 0, maxGroupCount) : BoundedNumber{},
         QT_TR_NOOP("Number of animals"), QT_TR_NOOP("Number of animals: enter a whole number from 0 to 10,000,000."),
         &count},
        {readBoundedNumber(_price, 0, maxPrice), QT_TR_NOOP("Purchase Price"),
         QT_TR_NOOP("Purchase Price: enter an amount from 0 to 1,000,000,000."), &price},
        {readBoundedNumber(_weight, 0, maxWeightKg), QT_TR_NOOP("Weight (kg)"),
         QT_TR_NOOP("Weight (kg): enter a number from 0 to 10,000."), &weight},
    };
    // `_refuseNumber` gives true when the field must be corrected, ending the save; otherwise
    // `out` takes the parsed value, absent for empty text.
    for (const auto &number : numbers) {
        if (_refuseNumber(number.field, number.label, number.refusal))
            return std::nullopt;
        *number.out = number.field.value;
    }

    // One timestamp serves as both `created_at` of a new animal and `updated_at`.
    const LocalDateTime now = LocalDateTime::now();
    Animal a;
    a.id = _editing ? _editing->id : _newId;
    a.farm_id = _farmId;
    a.name = *name;
    a.species = _species.code();
    a.breed_id = _breedId;
    a.breed_name_override = trimmedOrNone(_breedOverride);
    a.is_group = _isGroup;
    // A set count is a whole number from 0 to 10,000,000, so the cast to `int` keeps it exactly.
    if (count)
        a.group_count = static_cast<int>(*count);
    // The empty code of "Not specified" is stored as an absent sex.
    a.sex = _sex.code().isEmpty() ? std::nullopt : std::optional<QString>(_sex.code());
    a.birth_date = _birth.moment();
    a.acquisition_date = _acquisition.moment();
    a.source = trimmedOrNone(_source);
    a.purchase_price = price;
    a.weight = weight;
    a.status = _status.code();
    a.notes = trimmedOrNone(_notes);
    // The form has no photo field, but a photo stored by other means stays with the animal.
    a.photo_path = _editing ? _editing->photo_path : std::nullopt;
    // Only a stored sample stays a sample; a newly added animal is never one.
    a.is_sample = _editing && _editing->is_sample;
    a.created_at = _editing ? _editing->created_at : now;
    a.updated_at = now;
    return a;
}

bool AnimalsEditor::save()
{
    // No message is set for these two cases; the number and storage failures below do set one.
    if (!farmState() || _farmId.isEmpty())
        return false;
    const std::optional<Animal> animal = edited();
    if (!animal)
        return false;
    // `_newId` is left unchanged when storing fails, so a retry upserts the same record rather
    // than a second one.
    return _store(QT_TR_NOOP("The animal could not be saved: {0}"),
                  [&] { farmState()->repositories().animals.upsert(*animal); });
}

bool AnimalsEditor::remove()
{
    // An animal that was never stored has nothing to delete.
    if (!farmState() || !_editing)
        return false;
    const QString id = _editing->id;
    const QString name = _editing->name;
    // `gone` receives the rows the repository reports as removed and is handed to the undo offer,
    // so the deletion can be taken back.
    DeletedRows gone;
    if (!_store(QT_TR_NOOP("The animal could not be deleted: {0}"),
                [&] { gone = farmState()->repositories().animals.remove(id); }))
        return false;
    farmState()->deletionUndo()->offer(trf("“{0}” deleted.", name), std::move(gone));
    return true;
}
