// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/animal_models.h"
#include "ui/choice_field.h"
#include "ui/day_field.h"
#include "ui/farm_editor.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

/// The animal form: one animal or group, new or stored, with its breed chosen from the catalogue
/// breeds of its species (or typed, for a species without any). Opened with `openNew` or
/// `openAnimal`; `save` stores it and `remove` deletes it (with its health log). A failed save
/// keeps everything typed.
class AnimalsEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    /// "Add Animal" or "Edit Animal".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// The stored animal's id; empty for a new one.
    Q_PROPERTY(QString animalId READ animalId NOTIFY opened)
    /// The farm the animal belongs to.
    Q_PROPERTY(QString farmId READ farmId NOTIFY opened)
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    /// One of the eleven species. Choosing another clears the breed and reads that species'
    /// catalogue breeds.
    Q_PROPERTY(ChoiceField *speciesField READ speciesField CONSTANT)
    /// "Not specified", then the species' catalogue breeds by name: maps of code (breed id, empty
    /// for none) and label.
    Q_PROPERTY(QVariantList breedOptions READ breedOptions NOTIFY breedOptionsChanged)
    /// Whether the species has catalogue breeds: a drop-down, else the free breed text.
    Q_PROPERTY(bool hasCatalogueBreeds READ hasCatalogueBreeds NOTIFY breedOptionsChanged)
    /// The chosen row of `breedOptions`: 0 for none, -1 for a stored breed the list lacks.
    Q_PROPERTY(int breedIndex READ breedIndex WRITE setBreedIndex NOTIFY breedChanged)
    Q_PROPERTY(QString breedOverride MEMBER _breedOverride NOTIFY breedOverrideChanged)
    Q_PROPERTY(bool isGroup MEMBER _isGroup NOTIFY isGroupChanged)
    Q_PROPERTY(QString groupCountText MEMBER _groupCountText NOTIFY groupCountTextChanged)
    /// "Not specified" (code ""), female, male, mixed.
    Q_PROPERTY(ChoiceField *sexField READ sexField CONSTANT)
    /// The birth and acquisition days, "Not set" while none is; picked from 1 January 1990 to the
    /// day one day after the moment the form was opened. Once set they cannot be cleared.
    Q_PROPERTY(DayField *birthDateField READ birthDateField CONSTANT)
    Q_PROPERTY(DayField *acquisitionDateField READ acquisitionDateField CONSTANT)
    Q_PROPERTY(QString sourceText MEMBER _source NOTIFY sourceTextChanged)
    Q_PROPERTY(QString priceText MEMBER _price NOTIFY priceTextChanged)
    Q_PROPERTY(QString weightText MEMBER _weight NOTIFY weightTextChanged)
    /// Active, sold, processed, deceased.
    Q_PROPERTY(ChoiceField *statusField READ statusField CONSTANT)
    Q_PROPERTY(QString notesText MEMBER _notes NOTIFY notesTextChanged)
    /// The question asked before the animal is deleted.
    Q_PROPERTY(QString removalMessage READ removalMessage NOTIFY titleChanged)

public:
    /// The largest values the number fields take.
    static constexpr double maxGroupCount = 10'000'000;
    static constexpr double maxPrice = 1'000'000'000;
    static constexpr double maxWeightKg = 10'000;

    explicit AnimalsEditor(QObject *parent = nullptr);

    bool isNew() const { return !_editing.has_value(); }
    QString title() const;
    QString animalId() const { return _editing ? _editing->id : QString(); }
    QString farmId() const { return _farmId; }
    ChoiceField *speciesField() { return &_species; }
    QString species() const { return _species.code(); }
    QVariantList breedOptions() const;
    bool hasCatalogueBreeds() const { return !_breeds.isEmpty(); }
    int breedIndex() const;
    void setBreedIndex(int row);
    ChoiceField *sexField() { return &_sex; }
    DayField *birthDateField() { return &_birth; }
    DayField *acquisitionDateField() { return &_acquisition; }
    ChoiceField *statusField() { return &_status; }
    QString removalMessage() const;

    /// The chosen breed id; none for "Not specified".
    const std::optional<QString> &breedId() const { return _breedId; }
    /// The record `save` would store now; none when a field must be corrected first (the
    /// message is then in `errorText`).
    std::optional<Animal> edited();

    /// Prepares the form for a new animal of the current farm.
    Q_INVOKABLE void openNew();
    /// Prepares the form for a stored animal, given as its columns (`AnimalsListModel::recordAt`).
    Q_INVOKABLE void openAnimal(const QVariantMap &record);
    /// Stores the animal; false (with `errorText`) when the name is empty, a number is impossible
    /// or storing failed.
    Q_INVOKABLE bool save();
    /// Deletes the stored animal and its health records; false (with `errorText`) on failure.
    Q_INVOKABLE bool remove();

signals:
    void opened();
    void titleChanged();
    void nameChanged();
    void breedOptionsChanged();
    void breedChanged();
    void breedOverrideChanged();
    void isGroupChanged();
    void groupCountTextChanged();
    void sourceTextChanged();
    void priceTextChanged();
    void weightTextChanged();
    void notesTextChanged();

protected:
    void _retranslate() override;

private:
    struct BreedChoice
    {
        QString id;
        QString name;
    };

    void _open(std::optional<Animal> animal, QString farmId);
    void _loadBreeds();
    void _speciesChosen();
    // The animal being edited (none for a new one), its farm, and the id a new animal gets (kept
    // across failed saves, so a retry cannot store it twice).
    std::optional<Animal> _editing;
    QString _farmId;
    QString _newId;
    QList<BreedChoice> _breeds;
    bool _opening = false;
    QString _name;
    ChoiceField _species;
    std::optional<QString> _breedId;
    QString _breedOverride;
    bool _isGroup = false;
    QString _groupCountText;
    ChoiceField _sex;
    DayField _birth;
    DayField _acquisition;
    QString _source;
    QString _price;
    QString _weight;
    ChoiceField _status;
    QString _notes;
};
