// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_eggs_chart_points.h"

#include "features/finances/finances_eggs_list_model.h"

// Only a reference to the egg list model is kept, so that model must outlive these points.
FinancesEggsChartPoints::FinancesEggsChartPoints(const FinancesEggsListModel &eggs)
    : _eggs(eggs)
{
}

int FinancesEggsChartPoints::rowCount(const QModelIndex &parent) const
{
    // There is one point per counted record, as the egg list model reports them.
    return parent.isValid() ? 0 : _eggs.countedRecords();
}

int FinancesEggsChartPoints::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FinancesEggsChartPoints::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The position, not the date, so that days without a record leave no gap.
    return index.column() == 0 ? double(index.row()) : double(_eggs.records()[index.row()].collected);
}

// The records are swapped between beginResetModel and endResetModel, so the chart reads the new
// records only after the reset ends.
void FinancesEggsChartPoints::reset(const std::function<void()> &replace)
{
    beginResetModel();
    replace();
    endResetModel();
}
