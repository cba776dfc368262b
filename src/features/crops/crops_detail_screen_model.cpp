// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/crops/crops_detail_screen_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"

CropsDetailScreenModel::CropsDetailScreenModel(QObject *parent)
    : FarmScreenModel(parent)
{
}

void CropsDetailScreenModel::setCrop(const QVariantMap &record)
{
    // An empty map clears the screen; any other map is read as a crop.
    _showCrop(record.isEmpty() ? std::nullopt : std::optional<Crop>(Crop::fromMap(record)));
}

void CropsDetailScreenModel::_showCrop(std::optional<Crop> crop)
{
    // An equal crop emits nothing, so setting the same record again causes no redraw.
    if (crop == _crop)
        return;
    _crop = std::move(crop);
    emit cropChanged();
    // Both signals go out, because the title, lines and question all come from the crop.
    emit cropTextsChanged();
}

QStringList CropsDetailScreenModel::growingLines() const
{
    return _crop ? growingLines(*_crop) : QStringList();
}

QStringList CropsDetailScreenModel::growingLines(const Crop &crop)
{
    QStringList lines;
    // Absent and empty notes are skipped, so the card holds only lines with content: a crop with
    // just a harvest period gives the single line "Harvest: …".
    const auto add = [&lines](const char *line, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            lines << trf(QString::fromUtf8(line), *value);
    };
    add(QT_TR_NOOP("Plant: {0}"), crop.planting_period);
    add(QT_TR_NOOP("Harvest: {0}"), crop.harvest_period);
    add(QT_TR_NOOP("Soil: {0}"), crop.soil_preference);
    add(QT_TR_NOOP("Sun: {0}"), crop.sun_requirement);
    add(QT_TR_NOOP("Water: {0}"), crop.water_requirement);
    add(QT_TR_NOOP("Spacing: {0}"), crop.spacing);
    // The maturity is a number rather than text, so it gets its own check; 60 gives "Maturity: 60
    // days".
    if (crop.maturity_days)
        lines << trf("Maturity: {0} days", *crop.maturity_days);
    add(QT_TR_NOOP("Companions: {0}"), crop.companions);
    add(QT_TR_NOOP("Rotation: {0}"), crop.rotation_notes);
    add(QT_TR_NOOP("Common Problems: {0}"), crop.common_problems);
    add(QT_TR_NOOP("Storage: {0}"), crop.storage_info);
    add(QT_TR_NOOP("Notes: {0}"), crop.notes);
    return lines;
}

QString CropsDetailScreenModel::deletionMessage() const
{
    return trf("Delete \"{0}\" and its planting/harvest history?", title());
}

bool CropsDetailScreenModel::refreshCrop()
{
    if (!farmState() || !_crop)
        return false;
    std::optional<Crop> stored;
    // The id is copied before the read, so the lambda does not refer into _crop.
    const QString id = _crop->id;
    if (!_attempt(QT_TR_NOOP("Your farm records could not be read: {0}"),
                  [&] { stored = farmState()->repositories().crops.getById(id); }))
        return false;
    // A crop no longer stored returns false and leaves the shown crop as it is.
    if (!stored)
        return false;
    _showCrop(std::move(stored));
    return true;
}

bool CropsDetailScreenModel::deleteCrop()
{
    if (!farmState() || !_crop)
        return false;
    // The id is copied for the lambda and the name is read for the message before the deletion
    // runs. _crop stays shown afterwards.
    const QString id = _crop->id;
    return _attemptDeletion(QT_TR_NOOP("The crop could not be deleted: {0}"), trf("“{0}” deleted.", _crop->name),
                            [&] { return farmState()->repositories().crops.remove(id); });
}
