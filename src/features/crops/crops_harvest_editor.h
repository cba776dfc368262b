// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/farm_editor.h"

#include <QVariantMap>

#include <optional>

/// The harvest dialog: a quantity and its unit for one planting. Storing a new harvest marks the
/// planting "harvested"; its earlier harvests stay. A stored harvest opens with its own values
/// and keeps its date, notes and sample mark when saved again.
class CropsHarvestEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// "Record Harvest" or "Edit Harvest".
    Q_PROPERTY(QString title READ title NOTIFY openedChanged)
    /// The quantity as typed.
    Q_PROPERTY(QString quantity MEMBER _quantity NOTIFY quantityChanged)
    Q_PROPERTY(QString unit MEMBER _unit NOTIFY unitChanged)

public:
    /// The largest quantity a harvest may have: more than any small farm brings in at once, in
    /// any unit, and small enough to be shown in full.
    static constexpr double maxQuantity = 1e6;

    /// What the typed quantity comes to.
    enum class Reading {
        /// A quantity to store.
        Store,
        /// Empty, zero or negative: nothing is stored and nothing is said.
        Ignore,
        /// Text that is no number, or a number no harvest can have (beyond `maxQuantity`,
        /// infinite): refused with a message.
        Refuse,
    };
    /// Reads a typed quantity: a decimal number with a point or the language's decimal separator,
    /// blanks around it ignored. `value` receives the number read (0 when there is none).
    static Reading readQuantity(const QString &text, double &value);

    explicit CropsHarvestEditor(QObject *parent = nullptr);

    QString title() const;

    /// Prepares the dialog for a harvest of `planting` (its stored columns): no quantity, "lb".
    Q_INVOKABLE void openFor(const QVariantMap &planting);
    /// Prepares the dialog for the stored `harvest` of `planting` (both their stored columns):
    /// its quantity and unit.
    Q_INVOKABLE void openHarvest(const QVariantMap &planting, const QVariantMap &harvest);
    /// Whether the dialog may close: true when the harvest was stored, and when the quantity is
    /// one that is ignored; false (with `errorText`) when the quantity is refused or storing failed,
    /// so that the dialog stays open with what was typed.
    Q_INVOKABLE bool save();

signals:
    void openedChanged();
    void quantityChanged();
    void unitChanged();

protected:
    void _retranslate() override { emit openedChanged(); }

private:
    void _open(const QVariantMap &planting, std::optional<Harvest> harvest);

    std::optional<Planting> _planting;
    // The stored harvest being edited; none for a new one.
    std::optional<Harvest> _editing;
    // Kept for the whole opening, so a second Save writes the same harvest again.
    QString _harvestId;
    QString _quantity;
    QString _unit;
};
