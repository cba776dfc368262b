// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// One row of a category breakdown: the label shown, its amount and its share of the total.
struct FinancesBreakdownRow
{
    QString label;
    double amount = 0;
    /// amount ÷ total within 0..1; 0 when the total is not positive.
    double share = 0;

    friend bool operator==(const FinancesBreakdownRow &, const FinancesBreakdownRow &) = default;
};

/// The rows of one category breakdown card, largest amount first.
class FinancesBreakdownListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A breakdown belongs to the finance overview.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { LabelRole = Qt::UserRole + 1, AmountRole, AmountTextRole, ShareRole };

    explicit FinancesBreakdownListModel(QObject *parent = nullptr);

    const QList<FinancesBreakdownRow> &rows() const { return _rows; }
    int count() const { return static_cast<int>(_rows.size()); }
    void setRows(QList<FinancesBreakdownRow> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<FinancesBreakdownRow> _rows;
};
