// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/animal_models.h"
#include "ui/choice_list_model.h"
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
    /// The eleven species (roles code, label).
    Q_PROPERTY(ChoiceListModel *speciesOptions READ speciesOptions CONSTANT)
    /// Choosing another species clears the breed and reads that species' catalogue breeds.
    Q_PROPERTY(QString species READ species WRITE setSpecies NOTIFY speciesChanged)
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
    Q_PROPERTY(ChoiceListModel *sexOptions READ sexOptions CONSTANT)
    /// The chosen sex code; empty for none.
    Q_PROPERTY(QString sex MEMBER _sex NOTIFY sexChanged)
    /// The first and last days the date pickers offer: 1 January 1990, and the day one day
    /// after the moment the form was opened.
    Q_PROPERTY(QDateTime earliestDate READ earliestDate CONSTANT)
    Q_PROPERTY(QDateTime latestDate READ latestDate NOTIFY opened)
    /// The chosen days (invalid while not set); picking a day sets its midnight.
    Q_PROPERTY(QDateTime birthDate READ birthDate WRITE setBirthDate NOTIFY datesChanged)
    Q_PROPERTY(QDateTime acquisitionDate READ acquisitionDate WRITE setAcquisitionDate NOTIFY datesChanged)
    /// The dates as shown, or "Not set".
    Q_PROPERTY(QString birthDateText READ birthDateText NOTIFY datesChanged)
    Q_PROPERTY(QString acquisitionDateText READ acquisitionDateText NOTIFY datesChanged)
    Q_PROPERTY(QString sourceText MEMBER _source NOTIFY sourceTextChanged)
    Q_PROPERTY(QString priceText MEMBER _price NOTIFY priceTextChanged)
    Q_PROPERTY(QString weightText MEMBER _weight NOTIFY weightTextChanged)
    /// Active, sold, processed, deceased.
    Q_PROPERTY(ChoiceListModel *statusOptions READ statusOptions CONSTANT)
    Q_PROPERTY(QString status MEMBER _status NOTIFY statusChanged)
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
    ChoiceListModel *speciesOptions() { return &_speciesChoices; }
    QString species() const { return _species; }
    void setSpecies(const QString &code);
    QVariantList breedOptions() const;
    bool hasCatalogueBreeds() const { return !_breeds.isEmpty(); }
    int breedIndex() const;
    void setBreedIndex(int row);
    ChoiceListModel *sexOptions() { return &_sexChoices; }
    static QDateTime earliestDate() { return QDate(1990, 1, 1).startOfDay(); }
    QDateTime latestDate() const { return _latest; }
    QDateTime birthDate() const;
    void setBirthDate(const QDateTime &day);
    QDateTime acquisitionDate() const;
    void setAcquisitionDate(const QDateTime &day);
    /// The day a date picker starts on: `date`, or today when it is not set.
    Q_INVOKABLE QDateTime pickerStart(const QDateTime &date) const;
    QString birthDateText() const;
    QString acquisitionDateText() const;
    ChoiceListModel *statusOptions() { return &_statusChoices; }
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
    void speciesChanged();
    void breedOptionsChanged();
    void breedChanged();
    void breedOverrideChanged();
    void isGroupChanged();
    void groupCountTextChanged();
    void sexChanged();
    void datesChanged();
    void sourceTextChanged();
    void priceTextChanged();
    void weightTextChanged();
    void statusChanged();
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

    ChoiceListModel _speciesChoices;
    ChoiceListModel _sexChoices;
    ChoiceListModel _statusChoices;
    // The animal being edited (none for a new one), its farm, and the id a new animal gets (kept
    // across failed saves, so a retry cannot store it twice).
    std::optional<Animal> _editing;
    QString _farmId;
    QString _newId;
    QDateTime _latest;
    QList<BreedChoice> _breeds;
    QString _name;
    QString _species = QStringLiteral("chicken");
    std::optional<QString> _breedId;
    QString _breedOverride;
    bool _isGroup = false;
    QString _groupCountText;
    QString _sex;
    std::optional<LocalDateTime> _birth;
    std::optional<LocalDateTime> _acquisition;
    QString _source;
    QString _price;
    QString _weight;
    QString _status = QStringLiteral("active");
    QString _notes;
};
