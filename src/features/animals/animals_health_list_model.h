// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/animal_models.h"
#include "ui/farm_list_model.h"

/// The health log of one stored animal, newest first. Records are added through
/// `AnimalsHealthEditor`; with no animal the log is empty.
class AnimalsHealthListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The animal whose log is shown; empty for none (a new animal).
    Q_PROPERTY(QString animalId READ animalId WRITE setAnimalId NOTIFY animalIdChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, TitleRole, SubtitleRole, IsSampleRole };

    explicit AnimalsHealthListModel(QObject *parent = nullptr);

    QString animalId() const { return _animalId; }
    void setAnimalId(const QString &id);
    const QList<HealthRecord> &records() const { return _records; }

    /// A card's subtitle: the day, the type's label and, when a cost is stored, the cost, joined
    /// by " · ".
    static QString subtitle(const HealthRecord &record);

    /// Deletes the record at `row` at once (the deletion can be taken back); false, with
    /// `errorText`, when that failed.
    Q_INVOKABLE bool deleteRecord(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void animalIdChanged();

protected:
    void _read(const Farm *farm) override;

private:
    QString _animalId;
    QList<HealthRecord> _records;
};
