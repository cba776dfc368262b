// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_list_model.h"

#include "data/models/animal_kinds.h"
#include "data/repositories/app_repositories.h"
#include "l10n/code_labels.h"
#include "l10n/l10n.h"

AnimalsListModel::AnimalsListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void AnimalsListModel::_read(const Farm *farm)
{
    QList<Animal> animals;
    QHash<QString, QString> breedNames;
    // With no farm, the animals, breed names and species are all left empty.
    if (farm) {
        const AppRepositories &repos = farmState()->repositories();
        animals = repos.animals.getAll(farm->id);
        // Names are read for the whole catalogue, not one species, so a breed id stored on an
        // animal of any species can be named.
        const QList<Breed> breeds = repos.breeds.getAll();
        breedNames.reserve(breeds.size());
        for (const Breed &breed : breeds)
            breedNames.insert(breed.id, breed.name);
    }
    // Each species appears once, in the order of its first animal. Example: chicken, goat,
    // chicken, bee gives chicken, goat, bee.
    QStringList species;
    for (const Animal &animal : animals)
        if (!species.contains(animal.species))
            species.append(animal.species);
    // The lists are swapped and the filter is reapplied inside one reset, so `_shown` never holds
    // indexes into an old `_animals`.
    _resetRows([&] {
        _animals = std::move(animals);
        _breedNames = std::move(breedNames);
        _species = std::move(species);
        // A filter on a species that has no animals left would hide the whole herd, possibly
        // with no chip row to undo it.
        if (!_filter.isEmpty() && !_species.contains(_filter))
            _filter.clear();
        _applyFilter();
    });
    // Sent after every read, since the species present may have changed.
    emit speciesChanged();
}

void AnimalsListModel::_retranslate()
{
    // The base class's retranslation still runs; the signal makes the chips rebuild their species
    // labels.
    FarmListModel::_retranslate();
    emit speciesChanged();
}

void AnimalsListModel::setSpeciesFilter(const QString &code)
{
    // The empty code stands for all; a code for a species with no animals is ignored, so the
    // filter can only name a chip that exists.
    if (code == _filter || (!code.isEmpty() && !_species.contains(code)))
        return;
    // The count is taken before the reset, so `countChanged` is sent only when the number of shown
    // rows actually changes.
    const int before = count();
    _resetRows([&] {
        _filter = code;
        _applyFilter();
    });
    emit speciesChanged();
    if (count() != before)
        emit countChanged();
}

void AnimalsListModel::_applyFilter()
{
    // `_shown` keeps indexes into `_animals` in their stored order; an empty filter shows every
    // animal.
    _shown.clear();
    for (qsizetype i = 0; i < _animals.size(); ++i)
        if (_filter.isEmpty() || _animals[i].species == _filter)
            _shown.append(i);
}

QVariantList AnimalsListModel::speciesChips() const
{
    // The "All" chip, with code "", comes first, followed by one chip for each species present.
    QVariantList chips{QVariantMap{{QStringLiteral("code"), QString()}, {QStringLiteral("label"), ::tr("All")}}};
    for (const QString &code : _species)
        chips.append(QVariantMap{{QStringLiteral("code"), code}, {QStringLiteral("label"), AnimalSpecies::label(code)}});
    return chips;
}

QString AnimalsListModel::subtitle(const Animal &animal, const QHash<QString, QString> &breedNames)
{
    // Example: a sold group of 12 goats with no breed gives the species label, "12 animals", an
    // empty breed part and the "sold" label; `removeAll` drops the empty part, leaving three.
    QStringList parts{AnimalSpecies::label(animal.species)};
    if (animal.is_group && animal.group_count)
        parts.append(trf("{0} animals", *animal.group_count));
    // A breed id takes precedence over the typed override; an id missing from the catalogue yields
    // an empty name, which `removeAll` then drops.
    parts.append(animal.breed_id ? breedNames.value(*animal.breed_id) : animal.breed_name_override.value_or(QString()));
    // "active" is left out of the subtitle, so only other statuses are shown.
    if (animal.status != QLatin1String("active"))
        parts.append(codeLabel(animal.status));
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" · "));
}

QString AnimalsListModel::avatarIcon(const QString &species)
{
    if (species == QLatin1String("chicken") || species == QLatin1String("duck") || species == QLatin1String("turkey"))
        return QStringLiteral("egg");
    if (species == QLatin1String("bee"))
        return QStringLiteral("hive");
    return QStringLiteral("pets");
}

bool AnimalsListModel::avatarOutlined(const QString &species)
{
    // Every species except pig and bee is drawn outlined.
    return species != QLatin1String("pig") && species != QLatin1String("bee");
}

QVariantMap AnimalsListModel::recordAt(int row) const
{
    // `row` counts shown rows and is mapped through `_shown` to the animal; a row out of range
    // gives an empty map, which `openAnimal` ignores.
    return row >= 0 && row < _shown.size() ? _animals[_shown[row]].toMap() : QVariantMap();
}

int AnimalsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_shown.size());
}

QVariant AnimalsListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The view's row is a shown row, so it is mapped through `_shown` to the animal's row in
    // `_animals`.
    const Animal &animal = _animals[_shown[index.row()]];
    switch (role) {
    case RecordIdRole:
        return animal.id;
    case NameRole:
    case Qt::DisplayRole:
        return animal.name;
    case SubtitleRole:
        return subtitle(animal, _breedNames);
    case SpeciesRole:
        return animal.species;
    case AvatarIconRole:
        return avatarIcon(animal.species);
    case AvatarOutlinedRole:
        return avatarOutlined(animal.species);
    case IsSampleRole:
        return animal.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnimalsListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"},     {NameRole, "name"},
            {SubtitleRole, "subtitle"},     {SpeciesRole, "species"},
            {AvatarIconRole, "avatarIcon"}, {AvatarOutlinedRole, "avatarOutlined"},
            {IsSampleRole, "isSample"}};
}
