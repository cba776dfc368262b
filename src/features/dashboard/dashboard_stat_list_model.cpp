// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/dashboard/dashboard_stat_list_model.h"

#include "l10n/l10n.h"
#include "utils/formatters.h"

namespace {

// Labels are only marked with QT_TR_NOOP here and are translated each time data() is asked, so a
// language change needs nothing more than a dataChanged signal.
struct StatTile
{
    const char *key;
    const char *label;
    const char *iconName;
};

// The order of this array is the row order, and data() picks each ValueRole figure by row number
// (0 to 4), so moving a tile means changing that switch as well.
constexpr StatTile statTiles[] = {
    {"eggsToday", QT_TR_NOOP("Eggs Today"), "egg"},
    {"activeAnimals", QT_TR_NOOP("Active Animals"), "pets"},
    {"lowStockItems", QT_TR_NOOP("Low Stock Items"), "inventory_2"},
    {"expensesThisMonth", QT_TR_NOOP("Expenses This Month"), "trending_down"},
    {"incomeThisMonth", QT_TR_NOOP("Income This Month"), "trending_up"},
};
constexpr int statTileCount = int(std::size(statTiles));

} // namespace

DashboardStatListModel::DashboardStatListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DashboardStatListModel::count() const
{
    return statTileCount;
}

void DashboardStatListModel::setFigures(const DashboardFigures &figures)
{
    // Equal figures return early, so views are not asked to fetch the same texts again.
    if (_figures == figures)
        return;
    _figures = figures;
    // The texts are built on request: views ask again.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {ValueRole, WarningRole});
}

// Both roles are signalled because the label and the value are turned into text only when a view
// asks for them.
void DashboardStatListModel::retranslate()
{
    // The texts are built on request: views ask again.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {LabelRole, ValueRole});
}

int DashboardStatListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : statTileCount;
}

QVariant DashboardStatListModel::data(const QModelIndex &index, int role) const
{
    // checkIndex keeps the row within 0..4 before statTiles is indexed with it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const StatTile &tile = statTiles[row];
    switch (role) {
    case KeyRole:
        return QString::fromLatin1(tile.key);
    case Qt::DisplayRole:
    case LabelRole:
        return ::tr(QString::fromUtf8(tile.label));
    case ValueRole:
        switch (row) {
        case 0:
            return QString::number(_figures.eggsToday);
        case 1:
            return QString::number(_figures.activeAnimals);
        case 2:
            return QString::number(_figures.lowStockItems);
        case 3:
            return FarmFormat::currency(_figures.expensesThisMonth);
        // Only row 4, the income tile, reaches the default branch, because checkIndex has already
        // limited rows to 0..4.
        default:
            return FarmFormat::currency(_figures.incomeThisMonth);
        }
    case IconNameRole:
        return QString::fromLatin1(tile.iconName);
    case WarningRole:
        // Only the low-stock tile can warn. For example, lowStockItems 2 on row 2 gives true, 0
        // gives false, and every other row always gives false.
        return row == 2 && _figures.lowStockItems >= 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardStatListModel::roleNames() const
{
    return {{KeyRole, "key"}, {LabelRole, "label"}, {ValueRole, "value"}, {IconNameRole, "iconName"},
            {WarningRole, "warning"}};
}
