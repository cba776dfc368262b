// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/farm_list_model.h"

#include <QHash>
#include <QVariantMap>

/// The plantings of one crop on the crop detail screen, newest first, each with its own harvests
/// newest first. Plantings and harvests are added and corrected through `CropsPlantingEditor` and
/// `CropsHarvestEditor` and deleted here (a planting with its harvests; a planting that loses its
/// last harvest is growing again), with an undo offer. The crop itself is the screen's
/// (`CropsDetailScreenModel`).
class CropsPlantingListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The id of the crop whose plantings are listed; they are read on the next `load`.
    Q_PROPERTY(QString cropId READ cropId WRITE setCropId NOTIFY cropIdChanged)

public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        StatusRole,
        /// Whether the card offers "Record Harvest": every status but "harvested".
        CanRecordHarvestRole,
        /// One line per harvest of the planting, newest first.
        HarvestLinesRole,
        /// The planting's harvests, newest first: a list of maps with "harvestId", "text" (the
        /// harvest line), "isSample", and "editName" and "deleteName", the names of its buttons.
        HarvestsRole,
        IsSampleRole,
        /// The names of the planting's edit and delete buttons: "Edit Planted Mar 1, 2026".
        EditNameRole,
        DeleteNameRole
    };

    explicit CropsPlantingListModel(QObject *parent = nullptr);

    QString cropId() const { return _cropId; }
    void setCropId(const QString &id);
    const QList<Planting> &plantings() const { return _plantings; }
    /// The harvests of a planting, newest first.
    QList<Harvest> harvestsOf(const QString &plantingId) const { return _harvests.value(plantingId); }

    /// A planting card's title, subtitle and harvest lines.
    static QString plantingTitle(const Planting &planting);
    static QString plantingSubtitle(const Planting &planting);
    static QString harvestLine(const Harvest &harvest);

    /// The planting at `row` as its stored columns, for the harvest dialog; empty outside the list.
    Q_INVOKABLE QVariantMap plantingAt(int row) const;
    /// The harvest `harvestId` of the planting at `row` as its stored columns, for the harvest
    /// dialog; empty when there is none.
    Q_INVOKABLE QVariantMap harvestAt(int row, const QString &harvestId) const;
    /// The question asked before the planting at `row` is deleted.
    Q_INVOKABLE QString plantingDeletionMessage(int row) const;
    /// Deletes the planting at `row` with its harvests and reloads; false (with `errorText`) when
    /// that failed.
    Q_INVOKABLE bool deletePlanting(int row);
    /// Deletes the harvest `harvestId` of the planting at `row` and reloads; false (with
    /// `errorText`) when that failed.
    Q_INVOKABLE bool deleteHarvest(int row, const QString &harvestId);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void cropIdChanged();

protected:
    void _read(const Farm *farm) override;

private:
    QString _cropId;
    QList<Planting> _plantings;
    QHash<QString, QList<Harvest>> _harvests;
};
