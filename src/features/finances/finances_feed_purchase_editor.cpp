// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_feed_purchase_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

FinancesFeedPurchaseEditor::FinancesFeedPurchaseEditor(QObject *parent)
    : FarmEditor(parent)
    , _date(LocalDateTime::now())
{
}

QString FinancesFeedPurchaseEditor::title() const
{
    return trf("Purchase: {0}", _feedName);
}

QString FinancesFeedPurchaseEditor::quantityLabel() const
{
    return trf("Quantity ({0})", _bagUnit);
}

void FinancesFeedPurchaseEditor::setDate(const QDateTime &moment)
{
    const QDate day = moment.date();
    if (!day.isValid())
        return;
    const LocalDateTime midnight = LocalDateTime::startOfDay(day);
    if (midnight == _date)
        return;
    _date = midnight;
    emit dateChanged();
}

QString FinancesFeedPurchaseEditor::dateText() const
{
    return FarmFormat::date(_date);
}

QString FinancesFeedPurchaseEditor::inputError() const
{
    return _inputError ? ::tr(QString::fromUtf8(_inputError)) : QString();
}

void FinancesFeedPurchaseEditor::_setInputError(const char *text)
{
    if (_inputError == text)
        return;
    _inputError = text;
    emit inputErrorChanged();
}

void FinancesFeedPurchaseEditor::_retranslate()
{
    emit openedChanged();
    emit dateChanged();
    emit inputErrorChanged();
}

void FinancesFeedPurchaseEditor::openFeed(const QVariantMap &record)
{
    if (record.isEmpty())
        return;
    const Feed feed = Feed::fromMap(record);
    _feedId = feed.id;
    _farmId = feed.farm_id;
    _feedName = feed.name;
    _bagUnit = feed.bag_unit;
    _purchaseId = newId();
    _date = LocalDateTime::now();
    _quantityText.clear();
    _priceText.clear();
    _supplierText.clear();
    _setInputError(nullptr);
    emit openedChanged();
    emit dateChanged();
    emit quantityTextChanged();
    emit priceTextChanged();
    emit supplierTextChanged();
}

bool FinancesFeedPurchaseEditor::save()
{
    if (!farmState() || _feedId.isEmpty())
        return false;
    const BoundedNumber quantity = readBoundedNumber(_quantityText, -maxAmount, maxAmount);
    const BoundedNumber price = readBoundedNumber(_priceText, -maxAmount, maxAmount);
    if (quantity.outOfRange || price.outOfRange) {
        _setInputError(QT_TR_NOOP("The quantity or the price is out of range."));
        return false;
    }
    if (!quantity.value || !price.value) {
        _setInputError(QT_TR_NOOP("Enter the quantity and the price as numbers, with a point for decimals."));
        return false;
    }
    _setInputError(nullptr);
    FeedPurchase purchase;
    purchase.id = _purchaseId;
    purchase.feed_id = _feedId;
    purchase.farm_id = _farmId;
    purchase.purchase_date = _date;
    purchase.quantity = *quantity.value;
    purchase.price = *price.value;
    purchase.supplier = trimmedOrNone(_supplierText);
    purchase.is_sample = false;
    return _store(QT_TR_NOOP("The purchase could not be saved: {0}"),
                  [&] { farmState()->repositories().feedEgg.addPurchase(purchase); });
}
