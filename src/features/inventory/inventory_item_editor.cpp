// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/inventory/inventory_item_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

#include <cmath>

namespace {

// Each choice pairs a category name with itself, in the order `categoryNames` lists them.
QList<ChoiceListModel::Choice> categoryChoices()
{
    QList<ChoiceListModel::Choice> choices;
    for (const QString &name : InventoryItemEditor::categoryNames())
        choices.append({name, name});
    return choices;
}

} // namespace

// Built once, on the first call; its first name is the category of every new item.
const QStringList &InventoryItemEditor::categoryNames()
{
    // Stored in English; the labels are keys of the translation table.
    static const QStringList names{
        QStringLiteral(QT_TR_NOOP("Feed")),           QStringLiteral(QT_TR_NOOP("Seed")),
        QStringLiteral(QT_TR_NOOP("Fertilizer")),     QStringLiteral(QT_TR_NOOP("Soil Amendments")),
        QStringLiteral(QT_TR_NOOP("Medicine")),       QStringLiteral(QT_TR_NOOP("Bedding")),
        QStringLiteral(QT_TR_NOOP("Fencing")),        QStringLiteral(QT_TR_NOOP("Tools")),
        QStringLiteral(QT_TR_NOOP("Equipment")),      QStringLiteral(QT_TR_NOOP("Packaging")),
        QStringLiteral(QT_TR_NOOP("Preserved Food")), QStringLiteral(QT_TR_NOOP("Freezer Inventory")),
        QStringLiteral(QT_TR_NOOP("Other")),
    };
    return names;
}

InventoryItemEditor::InventoryItemEditor(QObject *parent)
    : FarmEditor(parent)
    , _clock(&LocalDateTime::now)
    , _category(categoryChoices(), QString(), this)
{
}

void InventoryItemEditor::_retranslate()
{
    emit titleChanged();
}

void InventoryItemEditor::setClock(Clock clock)
{
    // A null clock puts back LocalDateTime::now, so `_clock` can always be called.
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

QString InventoryItemEditor::title() const
{
    return isNew() ? ::tr("Add Inventory Item") : ::tr("Edit Inventory Item");
}

void InventoryItemEditor::openNew()
{
    // A new item belongs to the current farm; without one, the farm id is empty and Save then
    // refuses.
    const Farm *farm = _farm();
    _open(std::nullopt, farm ? farm->id : QString());
}

void InventoryItemEditor::openItem(const QVariantMap &record)
{
    // An empty record, as given when there is nothing to edit, leaves the dialog as it was.
    if (record.isEmpty())
        return;
    const InventoryItem item = InventoryItem::fromMap(record);
    // An edited item keeps its own farm id, even if another farm has been selected since.
    _open(item, item.farm_id);
}

void InventoryItemEditor::_open(std::optional<InventoryItem> item, QString farmId)
{
    _editing = std::move(item);
    _farmId = std::move(farmId);
    // A fresh id for each opening is used only by a new item; every Save of that opening upserts
    // the same id, so pressing Save twice stores one item.
    _newId = newId();
    _category.setCode(_editing ? _editing->category : categoryNames().first());
    _name = _editing ? _editing->name : QString();
    _quantityText = _editing ? editableNumber(_editing->quantity) : QString();
    _unit = _editing ? _editing->unit : QString();
    // An item without a threshold opens with an empty field, and Save reads that empty field back
    // as no threshold.
    _thresholdText = _editing && _editing->low_stock_threshold ? editableNumber(*_editing->low_stock_threshold)
                                                               : QString();
    _notes = _editing ? _editing->notes.value_or(QString()) : QString();
    emit opened();
    emit titleChanged();
    emit nameChanged();
    emit quantityTextChanged();
    emit unitChanged();
    emit thresholdTextChanged();
    emit notesChanged();
}

bool InventoryItemEditor::save()
{
    const QString name = _name.trimmed();
    // An empty name ends Save with true, having stored nothing.
    if (name.isEmpty())
        return true;
    if (!farmState() || _farmId.isEmpty())
        return false;
    // Quantity is checked first; Save stops at the first refused field and leaves the typed text
    // as it is.
    const BoundedNumber quantity = readBoundedNumber(_quantityText, -maxAmount, maxAmount);
    if (_refuseNumber(quantity, QT_TR_NOOP("Quantity"), QT_TR_NOOP("The quantity is too large.")))
        return false;
    const BoundedNumber threshold = readBoundedNumber(_thresholdText, -maxAmount, maxAmount);
    if (_refuseNumber(threshold, QT_TR_NOOP("Low Stock Threshold (optional)"),
                      QT_TR_NOOP("The low-stock threshold is too large.")))
        return false;

    InventoryItem item;
    item.id = _editing ? _editing->id : _newId;
    item.farm_id = _farmId;
    item.category = _category.code();
    item.name = name;
    // An empty quantity is stored as 0, and an empty threshold as none.
    item.quantity = quantity.value.value_or(0);
    // A blank unit is stored as "each".
    item.unit = trimmedOrNone(_unit).value_or(QStringLiteral("each"));
    item.low_stock_threshold = threshold.value;
    item.notes = trimmedOrNone(_notes);
    // An edited item keeps its sample flag; a new item is never a sample.
    item.is_sample = _editing && _editing->is_sample;
    // The clock is read at each Save, not at opening.
    item.updated_at = _clock();
    if (!_store(QT_TR_NOOP("The item could not be saved: {0}"),
                [&] { farmState()->repositories().inventory.upsert(item); }))
        return false;
    // Emitted only after the upsert has worked; a failed store returns false before this point.
    emit farmState()->recordsChanged();
    return true;
}
