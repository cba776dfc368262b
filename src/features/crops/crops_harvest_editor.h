// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/farm_editor.h"

#include <QVariantMap>

#include <optional>

/// The record harvest dialog: a quantity and its unit for one planting. Storing the harvest marks
/// the planting "harvested"; its earlier harvests stay.
class CropHarvestEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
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
        /// Empty, not a number, zero or negative: nothing is stored and nothing is said.
        Ignore,
        /// A number no harvest can have (beyond `maxQuantity`, infinite): refused with a message.
        Refuse,
    };
    /// Reads a typed quantity: a decimal number with a point, blanks around it ignored; unreadable
    /// text counts as 0. `value` receives the number read.
    static Reading readQuantity(const QString &text, double &value);

    explicit CropHarvestEditor(QObject *parent = nullptr);

    /// Prepares the dialog for a harvest of `planting` (its stored columns): no quantity, "lb".
    Q_INVOKABLE void openFor(const QVariantMap &planting);
    /// Whether the dialog may close: true when the harvest was stored, and when the quantity is
    /// one that is ignored; false (with `errorText`) when the quantity is refused or storing failed,
    /// so that the dialog stays open with what was typed.
    Q_INVOKABLE bool save();

signals:
    void quantityChanged();
    void unitChanged();

private:
    std::optional<Planting> _planting;
    // Kept across failed saves, so a retry cannot store the harvest twice.
    QString _harvestId;
    QString _quantity;
    QString _unit;
};
