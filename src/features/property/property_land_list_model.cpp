// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_land_list_model.h"

#include "data/repositories/app_repositories.h"
#include "data/models/land_use_category.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <algorithm>
#include <cmath>

namespace {

// Limit for `availableAcres`, so a huge shortfall or surplus stays a six-digit figure.
constexpr double availableLimit = 999'999;

} // namespace

PropertyLandListModel::PropertyLandListModel(QObject *parent)
    : FarmListModel(parent)
{
}

// The total is set in the same reset as the areas, so rows and summary always describe the same
// farm. `summaryChanged` follows, since the summary properties are not row data.
void PropertyLandListModel::_read(const Farm *farm)
{
    QList<PropertyArea> areas;
    if (farm)
        areas = farmState()->repositories().farms.getAreas(farm->id);
    _resetRows([&] {
        _areas = std::move(areas);
        _total = farm ? farm->total_acres : 0;
    });
    emit summaryChanged();
}

void PropertyLandListModel::_retranslate()
{
    // The base class handles the rows' translated roles; the summary texts are re-read through
    // `summaryChanged`.
    FarmListModel::_retranslate();
    emit summaryChanged();
}

// Recomputed from `_areas` on every call, so every summary property reflects the current rows
// without caching.
double PropertyLandListModel::usedAcres() const
{
    double used = 0;
    for (const PropertyArea &area : _areas)
        used += area.acres;
    // Sums of typed decimals carry binary noise (0.1 + 0.2 > 0.3); nine decimals give back the
    // number a person would add up, so an exactly allocated farm is not reported as over.
    if (std::abs(used) < 1e6)
        used = std::round(used * 1e9) / 1e9;
    // Example: 0.1 + 0.2 sums to 0.30000000000000004. Rounding at nine decimals gives 0.3, so a
    // farm of 0.3 acres is not over-allocated. Above a million acres, `used * 1e9` passes the
    // range where doubles keep nine decimals, so no rounding is done.
    return used;
}

double PropertyLandListModel::availableAcres() const
{
    // Example: a total of 10 with 12 used gives −2; only beyond ±999 999 does the clamp change the
    // result.
    return std::clamp(_total - usedAcres(), -availableLimit, availableLimit);
}

double PropertyLandListModel::barFraction() const
{
    // A total of zero or below would divide by zero or flip the sign, so it gives 0. Example: 12
    // used of 10 gives 1.2, which is drawn as 1.
    return _total > 0 ? std::clamp(usedAcres() / _total, 0.0, 1.0) : 0.0;
}

QString PropertyLandListModel::totalText() const
{
    return trf("Total Property: {0}", FarmFormat::acres(_total));
}

QString PropertyLandListModel::usedText() const
{
    return trf("USED: {0}", FarmFormat::acres(usedAcres()));
}

QString PropertyLandListModel::availableText() const
{
    return trf("AVAILABLE: {0}", FarmFormat::acres(availableAcres()));
}

QString PropertyLandListModel::warningText() const
{
    // `overAllocated` compares strictly, so exactly allocated land (used equal to total) shows no
    // warning.
    return overAllocated() ? ::tr("You have allocated more land than your total acreage. Adjust an area below.")
                           : QString();
}

QVariantMap PropertyLandListModel::recordAt(int row) const
{
    // The empty map returned outside the list makes `PropertyLandEditor::openArea` do nothing.
    return row >= 0 && row < _areas.size() ? _areas[row].toMap() : QVariantMap();
}

QString PropertyLandListModel::removalMessage(int row) const
{
    if (row < 0 || row >= _areas.size())
        return {};
    // The question names the area by its category label, not by its notes.
    return trf("Remove \"{0}\" from your land plan?", LandUseCategory::label(_areas[row].category));
}

bool PropertyLandListModel::deleteArea(int row)
{
    if (!farmState() || row < 0 || row >= _areas.size())
        return false;
    // The id is copied because `load()` replaces `_areas` after a successful deletion.
    const QString id = _areas[row].id;
    const bool removed = _attemptDeletion(QT_TR_NOOP("The land area could not be removed: {0}"), ::tr("Land area deleted."),
                                          [&] { return farmState()->repositories().farms.deleteArea(id); });
    if (removed)
        load();
    return removed;
}

int PropertyLandListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_areas.size());
}

QVariant PropertyLandListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PropertyArea &area = _areas[index.row()];
    switch (role) {
    case RecordIdRole:
        return area.id;
    case CategoryRole:
        return area.category;
    case LabelRole:
    case Qt::DisplayRole:
        // The label is looked up at each read from the stored category code.
        return LandUseCategory::label(area.category);
    case NotesRole:
        return area.notes.value_or(QString());
    case AcresRole:
        return area.acres;
    case AcresTextRole:
        return FarmFormat::acres(area.acres);
    case IsSampleRole:
        return area.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> PropertyLandListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"}, {CategoryRole, "category"}, {LabelRole, "label"},
            {NotesRole, "notes"},       {AcresRole, "acres"},       {AcresTextRole, "acresText"},
            {IsSampleRole, "isSample"}};
}
