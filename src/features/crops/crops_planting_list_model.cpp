// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/crops/crops_planting_list_model.h"

#include "data/repositories/app_repositories.h"
#include "data/repositories/record_corrections.h"
#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <cmath>

CropsPlantingListModel::CropsPlantingListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void CropsPlantingListModel::setCropId(const QString &id)
{
    // Setting the id does not reload; the rows change only at the next _read.
    if (id == _cropId)
        return;
    _cropId = id;
    emit cropIdChanged();
}

void CropsPlantingListModel::_read(const Farm *farm)
{
    QList<Planting> plantings;
    QHash<QString, QList<Harvest>> harvests;
    // With no farm or no crop id, both the plantings and the harvests end up empty.
    if (farm && !_cropId.isEmpty()) {
        const CropRepository &crops = farmState()->repositories().crops;
        plantings = crops.getPlantings(farm->id, _cropId);
        // One read for the harvests of every planting; each keeps the newest-first order.
        for (Harvest &harvest : crops.getCropHarvests(farm->id, _cropId))
            harvests[harvest.planting_id].append(std::move(harvest));
    }
    // Both containers are replaced inside one reset, so views never pair new plantings with
    // harvests from an earlier read.
    _resetRows([&] {
        _plantings = std::move(plantings);
        _harvests = std::move(harvests);
    });
}

QString CropsPlantingListModel::plantingTitle(const Planting &planting)
{
    // The title holds only the planted date, so two plantings on the same day get the same title.
    return trf("Planted {0}", FarmFormat::date(planting.planted_date));
}

QString CropsPlantingListModel::plantingSubtitle(const Planting &planting)
{
    QStringList parts;
    // Quantity and expected harvest appear only when stored; the status label always closes the
    // line. A planting with neither shows just its status label.
    if (planting.quantity && !planting.quantity->isEmpty())
        parts << *planting.quantity;
    if (planting.expected_harvest_date)
        parts << trf("Expected harvest {0}", FarmFormat::date(*planting.expected_harvest_date));
    parts << codeLabel(planting.status);
    return parts.join(QStringLiteral(" · "));
}

QString CropsPlantingListModel::harvestLine(const Harvest &harvest)
{
    // The quantity is shown in its shortest decimal form, followed by the stored unit as written.
    return trf("Harvested {0} {1} on {2}", FarmFormat::shortestDecimal(harvest.quantity), harvest.unit,
               FarmFormat::date(harvest.harvest_date));
}

QVariantMap CropsPlantingListModel::plantingAt(int row) const
{
    // Rows follow the order getPlantings returned.
    return row >= 0 && row < _plantings.size() ? _plantings[row].toMap() : QVariantMap();
}

QVariantMap CropsPlantingListModel::harvestAt(int row, const QString &harvestId) const
{
    if (row < 0 || row >= _plantings.size())
        return {};
    // Only that row's planting's harvests are searched, so a harvest id from another planting
    // gives an empty map.
    for (const Harvest &harvest : _harvests.value(_plantings[row].id))
        if (harvest.id == harvestId)
            return harvest.toMap();
    return {};
}

QString CropsPlantingListModel::plantingDeletionMessage(int row) const
{
    if (row < 0 || row >= _plantings.size())
        return {};
    // The message names the day planted and says the harvests are deleted with it.
    return trf("Delete the planting of {0} and its harvests?", FarmFormat::date(_plantings[row].planted_date));
}

bool CropsPlantingListModel::deletePlanting(int row)
{
    if (!farmState() || row < 0 || row >= _plantings.size())
        return false;
    const QString id = _plantings[row].id;
    // RecordCorrections does the deletion. On failure _attemptDeletion reports the error and
    // nothing reloads.
    if (!_attemptDeletion(QT_TR_NOOP("The planting could not be deleted: {0}"), ::tr("Planting deleted."),
                          [&] { return RecordCorrections(farmState()->repositories().db).deletePlanting(id); }))
        return false;
    // Reloads from the database, so both plantings and harvests reflect what remains.
    load();
    return true;
}

bool CropsPlantingListModel::deleteHarvest(int row, const QString &harvestId)
{
    // harvestAt also confirms the harvest belongs to that row's planting before anything is
    // deleted.
    if (!farmState() || harvestAt(row, harvestId).isEmpty())
        return false;
    if (!_attemptDeletion(QT_TR_NOOP("The harvest could not be deleted: {0}"), ::tr("Harvest deleted."),
                          [&] { return RecordCorrections(farmState()->repositories().db).deleteHarvest(harvestId); }))
        return false;
    load();
    return true;
}

int CropsPlantingListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_plantings.size());
}

QVariant CropsPlantingListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Planting &planting = _plantings[index.row()];
    switch (role) {
    case RecordIdRole:
        return planting.id;
    case TitleRole:
    case Qt::DisplayRole:
        return plantingTitle(planting);
    case SubtitleRole:
        return plantingSubtitle(planting);
    case StatusRole:
        return planting.status;
    case CanRecordHarvestRole:
        // Any status other than "harvested", including an empty one, lets a harvest be recorded.
        return planting.status != u"harvested";
    case HarvestLinesRole: {
        QStringList lines;
        // One line per harvest, newest first, as grouped in _read.
        for (const Harvest &harvest : _harvests.value(planting.id))
            lines << harvestLine(harvest);
        return lines;
    }
    case HarvestsRole: {
        QVariantList rows;
        // Each entry gives QML the harvest id for harvestAt and deleteHarvest, plus its line for
        // the edit and delete buttons.
        for (const Harvest &harvest : _harvests.value(planting.id)) {
            const QString line = harvestLine(harvest);
            rows.append(QVariantMap{{QStringLiteral("harvestId"), harvest.id},
                                    {QStringLiteral("text"), line},
                                    {QStringLiteral("isSample"), harvest.is_sample},
                                    {QStringLiteral("editName"), trf("Edit {0}", line)},
                                    {QStringLiteral("deleteName"), trf("Delete {0}", line)}});
        }
        return rows;
    }
    case IsSampleRole:
        return planting.is_sample;
    case EditNameRole:
        // The plantingTitle with "Edit"; DeleteNameRole builds the same with "Delete".
        return trf("Edit {0}", plantingTitle(planting));
    case DeleteNameRole:
        return trf("Delete {0}", plantingTitle(planting));
    default:
        return {};
    }
}

QHash<int, QByteArray> CropsPlantingListModel::roleNames() const
{
    // QML sees these names; Qt::DisplayRole keeps Qt's default name alongside them.
    return {{RecordIdRole, "recordId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {StatusRole, "status"},
            {CanRecordHarvestRole, "canRecordHarvest"},
            {HarvestLinesRole, "harvestLines"},
            {HarvestsRole, "harvests"},
            {EditNameRole, "editName"},
            {DeleteNameRole, "deleteName"},
            {IsSampleRole, "isSample"}};
}
