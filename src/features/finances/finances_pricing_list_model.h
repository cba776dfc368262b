// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_list_model.h"

#include <QVariantMap>

#include <nlohmann/json.hpp>

#include <optional>

/// One product of the price list: what a unit costs to produce, the markup chosen for it, and the
/// user's own selling price when they set one.
struct PriceEntry
{
    QString product;
    double productionCost = 0;
    double markupPercent = 0;
    std::optional<double> overridePrice;

    /// The largest production cost or price a typed or stored entry may hold, either way of zero.
    static constexpr double maxAmount = 1e9;
    /// The largest markup, in percent, either way of zero.
    static constexpr double maxMarkup = 1e6;

    /// Production cost plus the markup.
    double suggestedPrice() const { return productionCost * (1 + markupPercent / 100); }

    /// The entry stored as one object of the list: none when the object lacks a product name, a
    /// cost or a markup that can be used. An override that cannot be used reads as none and
    /// sets `overrideUnreadable`.
    static std::optional<PriceEntry> fromJson(const nlohmann::ordered_json &object, bool *overrideUnreadable = nullptr);
    /// The stored object: "product", "productionCost", "markupPercent" and "overridePrice" (null
    /// when there is none), in that order.
    nlohmann::ordered_json toJson() const;

    friend bool operator==(const PriceEntry &, const PriceEntry &) = default;
};

/// The price list tab's rows: the products in the user's order, each with its cost, markup,
/// suggested price and the price in use. The list belongs to the installation, not to a farm,
/// and is stored whole, as one JSON text, after every change (products are added and corrected
/// through `FinancesPricingEditor`). The first visit creates and stores
/// one default product; a stored list that cannot be read (in full) is shown as far as it can be,
/// with a message, and left as stored until the user changes the list.
class FinancesPricingListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// Why the list shown may not be the whole stored list; empty when it is.
    Q_PROPERTY(QString readProblem READ readProblem NOTIFY readProblemChanged)

public:
    enum Role {
        ProductRole = Qt::UserRole + 1,
        CostTextRole,
        MarkupTextRole,
        SuggestedTextRole,
        /// "Using suggested price" or "Your price: …".
        PriceTextRole,
        HasOverrideRole,
    };

    /// The setting the list is stored under.
    static inline const QString settingsKey = QStringLiteral("pricing_presets");

    /// What a stored text holds: the entries that could be read, and whether that was all of it.
    struct Decoded
    {
        QList<PriceEntry> entries;
        bool complete = true;
    };
    static Decoded decode(const QString &stored);
    static QString encode(const QList<PriceEntry> &entries);
    /// The list before anything is stored: one product to start from, named in the language of
    /// the moment.
    static QList<PriceEntry> firstList();
    /// The entries the list holds as stored: what `stored` holds as far as it can be read, or the
    /// first list when nothing is stored.
    static QList<PriceEntry> entriesOf(const std::optional<QString> &stored);

    explicit FinancesPricingListModel(QObject *parent = nullptr);

    const QList<PriceEntry> &entries() const { return _entries; }
    QString readProblem() const;

    /// The entry at `row` for the product dialog: "product", "productionCost", "markupPercent"
    /// and "overridePrice" (absent when there is none); empty outside the list.
    Q_INVOKABLE QVariantMap entryAt(int row) const;
    /// Removes the entry at `row` at once and stores the list; false (with `errorText`, and the
    /// entry still listed) when storing failed.
    Q_INVOKABLE bool deleteEntry(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void readProblemChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    void _store(const QList<PriceEntry> &entries) const;
    void _setUnreadable(bool unreadable);

    QList<PriceEntry> _entries;
    bool _unreadable = false;
};
