// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/inventory_weather_models.h"
#include "ui/farm_list_model.h"

#include <QVariantMap>

/// The inventory screen's rows: the farm's supplies by category, then by name, limited to the
/// chosen category. Also the low-stock warning over all items whatever the filter, and the
/// categories that have items, for the filter chips. Items are added and edited through
/// `InventoryItemEditor`.
class InventoryListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The category shown (its stored English name); empty for all. It survives reloads, also
    /// when its last item goes away.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    /// The stored names of the categories that have items, in the order they first occur.
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoriesChanged)
    /// Their labels in the current language, in the same order.
    Q_PROPERTY(QStringList categoryLabels READ categoryLabels NOTIFY categoriesChanged)
    /// The names of all low items in list order, joined by ", "; empty when none is low.
    Q_PROPERTY(QString lowStockNames READ lowStockNames NOTIFY lowStockChanged)
    /// Whether the farm has any item at all (the empty state shows only without one).
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY categoriesChanged)

public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        NameRole,
        CategoryRole,
        SubtitleRole,
        QuantityTextRole,
        IsLowRole,
        IsSampleRole
    };

    explicit InventoryListModel(QObject *parent = nullptr);

    /// Every item of the farm, unfiltered, in list order.
    const QList<InventoryItem> &items() const { return _items; }
    QString filter() const { return _filter; }
    void setFilter(const QString &category);
    QStringList categories() const;
    QStringList categoryLabels() const;
    QString lowStockNames() const;
    bool hasItems() const { return !_items.isEmpty(); }

    /// The quantity and the unit: "12 kg", "2.5 bags"; one decimal unless the quantity is whole.
    static QString quantityText(double quantity, const QString &unit);
    /// "{0} · Updated {1}": the category's label and the numeric date of the last change.
    static QString subtitleFor(const InventoryItem &item);

    /// The item with that id as its stored columns, for the editor; empty when it is gone.
    Q_INVOKABLE QVariantMap recordOf(const QString &id) const;
    /// The confirmation question for deleting the item with that id.
    Q_INVOKABLE QString deletionMessage(const QString &id) const;
    /// Deletes the item with that id and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteItem(const QString &id);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void filterChanged();
    void categoriesChanged();
    void lowStockChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    const InventoryItem *_find(const QString &id) const;
    /// The rows of `_items` that the filter lets through.
    void _applyFilter();

    QList<InventoryItem> _items;
    QList<qsizetype> _shown;
    QString _filter;
};
