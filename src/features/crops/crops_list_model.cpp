// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/crops/crops_list_model.h"

#include "data/models/crop_category.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"

namespace {

// Gives the same options, in the same order, as the crop editor's category chooser.
QList<ChoiceListModel::Choice> categoryChoices()
{
    QList<ChoiceListModel::Choice> choices;
    for (const QString &code : CropCategory::codes())
        choices.append({code, QString::fromLatin1(CropCategory::sourceLabel(code))});
    return choices;
}

} // namespace

CropsListModel::CropsListModel(QObject *parent)
    : FarmListModel(parent)
    , _categories(categoryChoices())
{
}

void CropsListModel::_read(const Farm *farm)
{
    QList<Crop> crops;
    // With no farm, every row and the total go to none.
    if (farm)
        crops = farmState()->repositories().crops.getAll(farm->id);
    // Taken before `_all` is replaced, so totalCountChanged fires only when the number of crops
    // differs. For example, 5 crops before and 5 after emits nothing.
    const int before = totalCount();
    _all = std::move(crops);
    // Reapplies the current filter to the fresh crops, so a chosen category survives reloads.
    _resetRows([this] { _shown = _filtered(); });
    if (totalCount() != before)
        emit totalCountChanged();
}

void CropsListModel::_retranslate()
{
    FarmListModel::_retranslate();
    // The chip labels are retranslated too.
    _categories.retranslate();
}

QList<Crop> CropsListModel::_filtered() const
{
    // An empty filter shows every crop in the order the repository returned them.
    if (_filter.isEmpty())
        return _all;
    QList<Crop> out;
    for (const Crop &crop : _all)
        if (crop.category == _filter)
            out.append(crop);
    return out;
}

void CropsListModel::setFilter(const QString &category)
{
    // Choosing the same category again resets nothing and emits nothing.
    if (category == _filter)
        return;
    const int before = count();
    _filter = category;
    _resetRows([this] { _shown = _filtered(); });
    emit filterChanged();
    // Switching between two categories of 3 crops each emits only filterChanged.
    if (count() != before)
        emit countChanged();
}

QString CropsListModel::subtitle(const Crop &crop)
{
    QString text = CropCategory::label(crop.category);
    // An empty stored period is treated like an absent one.
    if (crop.planting_period && !crop.planting_period->isEmpty())
        text += QStringLiteral(" · ") + trf("Plant: {0}", L10n::translate(*crop.planting_period));
    return text;
}

QVariantMap CropsListModel::recordAt(int row) const
{
    // A row outside the list gives an empty map, which CropsEditor::openCrop ignores.
    return row >= 0 && row < _shown.size() ? _shown[row].toMap() : QVariantMap();
}

int CropsListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(_shown.size());
}

QVariant CropsListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Crop &crop = _shown[index.row()];
    switch (role) {
    case RecordIdRole:
        return crop.id;
    case NameRole:
    case Qt::DisplayRole:
        return crop.name;
    case CategoryRole:
        return crop.category;
    case SubtitleRole:
        return subtitle(crop);
    case IsSampleRole:
        return crop.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> CropsListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"},
            {NameRole, "name"},
            {CategoryRole, "category"},
            {SubtitleRole, "subtitle"},
            {IsSampleRole, "isSample"}};
}
