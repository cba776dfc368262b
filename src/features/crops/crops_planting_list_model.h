// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/farm_list_model.h"

#include <QHash>
#include <QVariantMap>

#include <optional>

/// The crop detail screen: the crop shown with its growing notes, and its plantings newest first,
/// each with its own harvests newest first. Plantings and harvests are added and corrected through
/// `CropsPlantingEditor` and `CropsHarvestEditor` and deleted here (a planting with its harvests; a
/// planting that loses its last harvest is growing again), with an undo offer; the crop is edited
/// through `CropsEditor`, after which `refreshCrop` shows the stored version.
class CropsPlantingListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The crop shown, as its stored columns. Setting it shows that crop; its plantings are read
    /// on the next `load`.
    Q_PROPERTY(QVariantMap crop READ crop WRITE setCrop NOTIFY cropChanged)
    /// The crop's name, the screen's title.
    Q_PROPERTY(QString title READ title NOTIFY cropChanged)
    /// The growing card: one line per stored growing note, values as stored.
    Q_PROPERTY(QStringList growingLines READ growingLines NOTIFY cropTextsChanged)
    /// The question asked before the crop is deleted.
    Q_PROPERTY(QString deletionMessage READ deletionMessage NOTIFY cropTextsChanged)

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

    QVariantMap crop() const { return _crop ? _crop->toMap() : QVariantMap(); }
    void setCrop(const QVariantMap &record);
    const std::optional<Crop> &shownCrop() const { return _crop; }
    QString title() const { return _crop ? _crop->name : QString(); }
    QStringList growingLines() const;
    QString deletionMessage() const;
    const QList<Planting> &plantings() const { return _plantings; }
    /// The harvests of a planting, newest first.
    QList<Harvest> harvestsOf(const QString &plantingId) const { return _harvests.value(plantingId); }

    /// The growing card's lines of a crop, in their fixed order.
    static QStringList growingLines(const Crop &crop);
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
    /// Reads the crop again after it was edited and shows it; a crop that is gone, or a failed
    /// read, leaves the shown one as it is. Plantings are not read again. Gives whether it was
    /// replaced.
    Q_INVOKABLE bool refreshCrop();
    /// Deletes the crop with its plantings and harvests; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteCrop();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void cropChanged();
    void cropTextsChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    void _showCrop(std::optional<Crop> crop);

    std::optional<Crop> _crop;
    QList<Planting> _plantings;
    QHash<QString, QList<Harvest>> _harvests;
};
