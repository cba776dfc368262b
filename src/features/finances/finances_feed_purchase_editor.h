// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/day_field.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>
#include <QVariantMap>

/// The purchase dialog of one feed: quantity (in the feed's unit), price, supplier and date.
/// Storing a new purchase raises the feed's stock by the quantity in the same transaction; an
/// edited one moves it by the difference. Quantity and price must both read as numbers (a point
/// or the language's decimal separator; zero and negative amounts are allowed and count as
/// typed), within a billion either way; otherwise Save is refused with `inputError`, naming the
/// field, and nothing is stored.
class FinancesFeedPurchaseEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// "Purchase: Layer Feed".
    Q_PROPERTY(QString title READ title NOTIFY openedChanged)
    /// "Quantity (kg)".
    Q_PROPERTY(QString quantityLabel READ quantityLabel NOTIFY openedChanged)
    /// The moment: the stored one, or now for a new record, until another day is picked (that
    /// day's midnight); picked from 1 January 2000 to 1 January 2100.
    Q_PROPERTY(DayField *dateField READ dateField CONSTANT)
    Q_PROPERTY(QString quantityText MEMBER _quantityText NOTIFY quantityTextChanged)
    Q_PROPERTY(QString priceText MEMBER _priceText NOTIFY priceTextChanged)
    Q_PROPERTY(QString supplierText MEMBER _supplierText NOTIFY supplierTextChanged)
    /// Why the last Save was refused (shown in the dialog); empty otherwise.
    Q_PROPERTY(QString inputError READ inputError NOTIFY inputErrorChanged)

public:
    /// The largest quantity or price, either way of zero.
    static constexpr double maxAmount = 1e9;

    explicit FinancesFeedPurchaseEditor(QObject *parent = nullptr);

    QString title() const;
    QString quantityLabel() const;
    DayField *dateField() { return &_date; }
    QString inputError() const;

    /// Prepares the dialog for a purchase of the feed given as its stored columns
    /// (`FinancesFeedListModel::feedAt`): empty fields, dated now.
    Q_INVOKABLE void openFeed(const QVariantMap &feed);
    /// Prepares the dialog for the stored `purchase` of `feed` (both their stored columns): its
    /// quantity, price, supplier and date.
    Q_INVOKABLE void openPurchase(const QVariantMap &feed, const QVariantMap &purchase);
    /// Stores the purchase; false when it was refused (`inputError`) or could not be stored
    /// (`errorText`).
    Q_INVOKABLE bool save();

signals:
    void openedChanged();
    void quantityTextChanged();
    void priceTextChanged();
    void supplierTextChanged();
    void inputErrorChanged();

protected:
    void _retranslate() override;

private:
    void _setInputError(const char *text, const char *field = nullptr);

    QString _feedId;
    QString _farmId;
    QString _feedName;
    QString _bagUnit;
    // Kept for the whole opening, so a second Save stores the same purchase again, which moves
    // the stock only by what changed.
    QString _purchaseId;
    bool _sample = false;
    DayField _date;
    QString _quantityText;
    QString _priceText;
    QString _supplierText;
    // The untranslated message and field name, so that a change of language rewords them.
    const char *_inputError = nullptr;
    const char *_inputErrorField = nullptr;
};
