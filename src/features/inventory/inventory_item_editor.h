// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/inventory_weather_models.h"
#include "ui/choice_field.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QVariantMap>

#include <functional>
#include <optional>

/// The add/edit inventory item dialog: category, name, quantity, unit, low-stock threshold and
/// notes. Opened with `openNew` or `openItem`, stored with `save`.
class InventoryItemEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// One of the thirteen categories (code: the stored English name); a stored category the dialog
    /// does not offer stays until the user picks another.
    Q_PROPERTY(ChoiceField *categoryField READ categoryField CONSTANT)
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    /// "Add Inventory Item" or "Edit Inventory Item".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    Q_PROPERTY(QString quantityText MEMBER _quantityText NOTIFY quantityTextChanged)
    Q_PROPERTY(QString unit MEMBER _unit NOTIFY unitChanged)
    Q_PROPERTY(QString thresholdText MEMBER _thresholdText NOTIFY thresholdTextChanged)
    Q_PROPERTY(QString notes MEMBER _notes NOTIFY notesChanged)

public:
    /// Gives the moment a save stamps as the item's last change.
    using Clock = std::function<LocalDateTime()>;

    /// The largest quantity or threshold, either way from zero, that a supply can sensibly have.
    static constexpr double maxAmount = 1e9;

    /// The stored names of the categories the dialog offers, in their order.
    static const QStringList &categoryNames();

    explicit InventoryItemEditor(QObject *parent = nullptr);

    ChoiceField *categoryField() { return &_category; }
    bool isNew() const { return !_editing.has_value(); }
    QString title() const;
    QString category() const { return _category.code(); }
    /// Replaces the clock (LocalDateTime::now by default).
    void setClock(Clock clock);

    /// Prepares the dialog for a new item of the current farm: category "Feed", all fields empty.
    Q_INVOKABLE void openNew();
    /// Prepares the dialog for a stored item, given as its columns (`InventoryListModel::recordOf`).
    Q_INVOKABLE void openItem(const QVariantMap &record);
    /// Stores the dialog's item, stamped with the current time. An empty name stores nothing and
    /// counts as done. False (with `errorText`) when a number is out of range or storing failed;
    /// the fields keep what was typed.
    Q_INVOKABLE bool save();

signals:
    void opened();
    void titleChanged();
    void nameChanged();
    void quantityTextChanged();
    void unitChanged();
    void thresholdTextChanged();
    void notesChanged();

protected:
    void _retranslate() override;

private:
    void _open(std::optional<InventoryItem> item, QString farmId);

    Clock _clock;
    // The item being edited (none for a new one), the farm it belongs to, and the id a new item
    // gets (kept across failed saves, so a retry cannot store it twice).
    std::optional<InventoryItem> _editing;
    QString _farmId;
    QString _newId;
    ChoiceField _category;
    QString _name;
    QString _quantityText;
    QString _unit;
    QString _thresholdText;
    QString _notes;
};
