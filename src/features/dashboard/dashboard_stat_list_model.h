// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The dashboard's figures, as its last load computed them.
struct DashboardFigures
{
    int eggsToday = 0;
    int activeAnimals = 0;
    int lowStockItems = 0;
    double expensesThisMonth = 0;
    double incomeThisMonth = 0;

    friend bool operator==(const DashboardFigures &, const DashboardFigures &) = default;
};

/// The five statistic tiles in their fixed order: eggs today, active animals, low-stock items,
/// this month's expenses and income. Each row has a translated label, the value as finished
/// text, an icon (ligature name of the Material icon font) and whether it takes the warning
/// accent (low stock of one item or more).
class DashboardStatListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DashboardScreenModel")
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, ValueRole, IconNameRole, WarningRole };

    explicit DashboardStatListModel(QObject *parent = nullptr);

    int count() const;
    const DashboardFigures &figures() const { return _figures; }
    void setFigures(const DashboardFigures &figures);
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    DashboardFigures _figures;
};
