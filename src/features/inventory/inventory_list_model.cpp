// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/inventory/inventory_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <cmath>

// Reads the current farm's inventory items from the repository and keeps them all in `_items`; the
// view sees only the positions that `_shown` lists after the category filter. `_read` swaps in the
// new items and reapplies the filter inside one model reset. It then announces that the chips,
// `hasItems` and the low-stock text may have changed. `setFilter` recomputes only `_shown`. `data`
// maps each view row through `_shown` into `_items`, while `categories`, `lowStockNames` and
// `_find` walk the full unfiltered list. Deleting goes through `_attemptDeletion` and reloads on
// success.
InventoryListModel::InventoryListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void InventoryListModel::_read(const Farm *farm)
{
    // With no farm the list stays empty; the fetch happens before the reset, so a throwing
    // repository leaves the old rows untouched.
    QList<InventoryItem> items;
    if (farm)
        items = farmState()->repositories().inventory.getAll(farm->id);
    _resetRows([&] {
        _items = std::move(items);
        // The kept filter is applied to the new items even when its category no longer occurs, so
        // the view can show zero rows while the chip stays chosen.
        _applyFilter();
    });
    // Emitted on every read, since `hasItems` and both chip lists hang on this signal and any
    // reload can change them.
    emit categoriesChanged();
    emit lowStockChanged();
}

void InventoryListModel::_retranslate()
{
    FarmListModel::_retranslate();
    emit categoriesChanged();
}

void InventoryListModel::_applyFilter()
{
    // `_shown` holds indexes into `_items` in list order; for items Feed, Seed, Feed and filter
    // "Feed" it becomes [0, 2], and an empty filter gives [0, 1, 2].
    _shown.clear();
    for (qsizetype i = 0; i < _items.size(); ++i)
        if (_filter.isEmpty() || _items[i].category == _filter)
            _shown.append(i);
}

void InventoryListModel::setFilter(const QString &category)
{
    if (category == _filter)
        return;
    // The count is taken before the reset so that `countChanged` fires only when the number of
    // rows really differs.
    const int before = count();
    _resetRows([&] {
        _filter = category;
        _applyFilter();
    });
    emit filterChanged();
    if (count() != before)
        emit countChanged();
}

QStringList InventoryListModel::categories() const
{
    QStringList names;
    // Categories come in order of first occurrence in the unfiltered list, so a filter never hides
    // a chip.
    for (const InventoryItem &item : _items)
        if (!names.contains(item.category))
            names.append(item.category);
    return names;
}

QStringList InventoryListModel::categoryLabels() const
{
    QStringList labels;
    for (const QString &name : categories())
        labels.append(L10n::translate(name));
    return labels;
}

QString InventoryListModel::lowStockNames() const
{
    QStringList names;
    for (const InventoryItem &item : _items)
        if (item.isLowStock())
            names.append(item.name);
    return names.join(QStringLiteral(", "));
}

QString InventoryListModel::quantityText(double quantity, const QString &unit)
{
    // NaN or infinity fails `isfinite` and gets one decimal; 12.0 gives "12 kg" and 2.5 gives "2.5
    // kg".
    const bool whole = std::isfinite(quantity) && quantity == std::trunc(quantity);
    const QString number = FarmFormat::decimal(quantity, whole ? 0 : 1);
    return number + QLatin1Char(' ') + unit;
}

QString InventoryListModel::subtitleFor(const InventoryItem &item)
{
    return trf("{0} · Updated {1}", L10n::translate(item.category), FarmFormat::numericDate(item.updated_at.date()));
}

const InventoryItem *InventoryListModel::_find(const QString &id) const
{
    // The returned pointer points into `_items` and is only good until the next `_read` replaces
    // the list.
    for (const InventoryItem &item : _items)
        if (item.id == id)
            return &item;
    return nullptr;
}

QVariantMap InventoryListModel::recordOf(const QString &id) const
{
    const InventoryItem *item = _find(id);
    return item ? item->toMap() : QVariantMap();
}

QString InventoryListModel::deletionMessage(const QString &id) const
{
    const InventoryItem *item = _find(id);
    return item ? trf("Delete \"{0}\" from inventory?", item->name) : QString();
}

bool InventoryListModel::deleteItem(const QString &id)
{
    const InventoryItem *item = _find(id);
    // Fails when there is no farm state or the id is not among the loaded items.
    if (!farmState() || !item)
        return false;
    // The success text takes the name now, while `item` still points at live data, before the
    // reload drops it.
    const bool deleted = _attemptDeletion(QT_TR_NOOP("The item could not be deleted: {0}"), trf("“{0}” deleted.", item->name),
                                          [&] { return farmState()->repositories().inventory.remove(id); });
    if (deleted) {
        // Reloading refreshes rows, chips and low-stock text; `recordsChanged` is emitted on the
        // farm state so other listeners of it can refresh too.
        load();
        emit farmState()->recordsChanged();
    }
    return deleted;
}

int InventoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_shown.size());
}

QVariant InventoryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The view row is first mapped through `_shown` to the item's place in the unfiltered list.
    const InventoryItem &item = _items[_shown[index.row()]];
    switch (role) {
    case RecordIdRole:
        return item.id;
    case NameRole:
    case Qt::DisplayRole:
        return item.name;
    case CategoryRole:
        return item.category;
    case SubtitleRole:
        return subtitleFor(item);
    case QuantityTextRole:
        return quantityText(item.quantity, item.unit);
    case IsLowRole:
        return item.isLowStock();
    case IsSampleRole:
        return item.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> InventoryListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"},         {NameRole, "name"},   {CategoryRole, "category"},
            {SubtitleRole, "subtitle"},         {IsLowRole, "isLow"}, {IsSampleRole, "isSample"},
            {QuantityTextRole, "quantityText"}};
}
