// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include <functional>

class FinancesEggsListModel;

/// The egg chart's points as a two-column table for the chart's model mapper: the position of
/// each record in time order (0, 1, 2, …) and its eggs collected.
class FinancesEggsChartPoints : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FinancesEggsChartPoints(const FinancesEggsListModel &eggs);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// Brackets a replacement of the records.
    void reset(const std::function<void()> &replace);

private:
    const FinancesEggsListModel &_eggs;
};
