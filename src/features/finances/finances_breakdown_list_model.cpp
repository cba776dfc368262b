// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_breakdown_list_model.h"

#include "utils/formatters.h"

FinancesBreakdownListModel::FinancesBreakdownListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void FinancesBreakdownListModel::setRows(QList<FinancesBreakdownRow> rows)
{
    // The count is taken before the reset, so countChanged fires only when the size differs.
    // Replacing 3 rows with 3 others sends the model reset alone.
    const int before = count();
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int FinancesBreakdownListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant FinancesBreakdownListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FinancesBreakdownRow &row = _rows[index.row()];
    switch (role) {
    case LabelRole:
    case Qt::DisplayRole:
        return row.label;
    case AmountRole:
        // AmountRole gives the raw number for bars or sums. AmountTextRole gives the same amount
        // formatted as currency.
        return row.amount;
    case AmountTextRole:
        return FarmFormat::currency(row.amount);
    case ShareRole:
        // The share is passed on as the row holds it, within 0..1 as the row's own comment states.
        return row.share;
    default:
        return {};
    }
}

QHash<int, QByteArray> FinancesBreakdownListModel::roleNames() const
{
    return {{LabelRole, "label"}, {AmountRole, "amount"}, {AmountTextRole, "amountText"}, {ShareRole, "share"}};
}
