// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_field.h"
#include "ui/farm_editor.h"

/// The "Add Health Record" dialog: the type, a description and an optional cost of a new record
/// in a stored animal's health log, dated at the moment it is saved.
class AnimalsHealthEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// Note, vet visit, vaccination, treatment.
    Q_PROPERTY(ChoiceField *typeField READ typeField CONSTANT)
    Q_PROPERTY(QString descriptionText MEMBER _description NOTIFY descriptionTextChanged)
    Q_PROPERTY(QString costText MEMBER _cost NOTIFY costTextChanged)

public:
    static constexpr double maxCost = 1'000'000'000;

    explicit AnimalsHealthEditor(QObject *parent = nullptr);

    ChoiceField *typeField() { return &_type; }

    /// Prepares a new record of a stored animal ("note", nothing typed). For an animal not yet
    /// stored (empty id) it reports that the animal must be saved first and gives false.
    Q_INVOKABLE bool openFor(const QString &animalId, const QString &farmId);
    /// Stores the record unless its description is empty (then nothing is stored, and the dialog
    /// still closes). False (with `errorText`) for an impossible cost or a failed save.
    Q_INVOKABLE bool save();

signals:
    void descriptionTextChanged();
    void costTextChanged();

private:
    QString _animalId;
    QString _farmId;
    // Kept across failed saves, so a retry cannot store the record twice.
    QString _recordId;
    ChoiceField _type;
    QString _description;
    QString _cost;
};
