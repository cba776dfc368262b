// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_feed_purchase_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

// The purchase dialog's state for one feed. `openFeed` or `openPurchase` fills the feed's id,
// farm, name and unit, a purchase id, the sample flag, the date and the typed texts. `save` then
// reads quantity and price, each bounded to ±`maxAmount`. The first field that is not a usable
// number is recorded through `_setInputError` and stops the save. Otherwise the purchase is built
// from the held state and handed to `_store`. The date field is limited to 2000–2100 and starts at
// now.
FinancesFeedPurchaseEditor::FinancesFeedPurchaseEditor(QObject *parent)
    : FarmEditor(parent)
    , _date(QDate(2000, 1, 1), QDate(2100, 1, 1), nullptr, this)
{
    _date.set(LocalDateTime::now());
}

QString FinancesFeedPurchaseEditor::title() const
{
    return trf("Purchase: {0}", _feedName);
}

QString FinancesFeedPurchaseEditor::quantityLabel() const
{
    return trf("Quantity ({0})", _bagUnit);
}

QString FinancesFeedPurchaseEditor::inputError() const
{
    if (!_inputError)
        return {};
    // The message and field name are kept untranslated and put together on each read. For example,
    // "{0}: enter a number." with "Quantity" reads "Quantity: enter a number." in English. A null
    // field fills {0} with an empty string.
    return trf(QString::fromUtf8(_inputError), ::tr(QString::fromUtf8(_inputErrorField ? _inputErrorField : "")));
}

void FinancesFeedPurchaseEditor::_setInputError(const char *text, const char *field)
{
    // The texts are compared by pointer, not by content, so setting the same message for the same
    // field again emits nothing.
    if (_inputError == text && _inputErrorField == field)
        return;
    _inputError = text;
    _inputErrorField = field;
    emit inputErrorChanged();
}

void FinancesFeedPurchaseEditor::_retranslate()
{
    // Title and quantity label notify through `openedChanged`, so emitting it makes a view reread
    // them in the new language. The same holds for the stored error.
    emit openedChanged();
    emit inputErrorChanged();
}

void FinancesFeedPurchaseEditor::openFeed(const QVariantMap &record)
{
    // An empty purchase map means a new purchase.
    openPurchase(record, {});
}

void FinancesFeedPurchaseEditor::openPurchase(const QVariantMap &record, const QVariantMap &purchaseRecord)
{
    // An empty feed map leaves the dialog exactly as it was, with no signals.
    if (record.isEmpty())
        return;
    const Feed feed = Feed::fromMap(record);
    std::optional<FeedPurchase> stored;
    try {
        if (!purchaseRecord.isEmpty())
            stored = FeedPurchase::fromMap(purchaseRecord);
    } catch (const RecordFormatError &) {
        // Not a readable purchase: the dialog logs a new one rather than show made-up values.
    }
    _feedId = feed.id;
    _farmId = feed.farm_id;
    _feedName = feed.name;
    _bagUnit = feed.bag_unit;
    // A new purchase gets a fresh id here, and every later Save of this opening reuses it.
    _purchaseId = stored ? stored->id : newId();
    // Only a stored purchase can carry the sample flag; a new one is never sample data.
    _sample = stored && stored->is_sample;
    _date.set(stored ? stored->purchase_date : LocalDateTime::now());
    _quantityText = stored ? editableNumber(stored->quantity) : QString();
    _priceText = stored ? editableNumber(stored->price) : QString();
    _supplierText = stored ? stored->supplier.value_or(QString()) : QString();
    // A refusal left over from an earlier opening is cleared.
    _setInputError(nullptr);
    emit openedChanged();
    emit quantityTextChanged();
    emit priceTextChanged();
    emit supplierTextChanged();
}

bool FinancesFeedPurchaseEditor::save()
{
    // Without a farm state or an opened feed, Save fails and sets no error text.
    if (!farmState() || _feedId.isEmpty())
        return false;
    const BoundedNumber quantity = readBoundedNumber(_quantityText, -maxAmount, maxAmount);
    const BoundedNumber price = readBoundedNumber(_priceText, -maxAmount, maxAmount);
    const std::pair<const BoundedNumber &, const char *> fields[] = {
        {quantity, QT_TR_NOOP("Quantity")},
        {price, QT_TR_NOOP("Price")},
    };
    // The fields are checked in order and the first refusal ends the save. With both fields empty,
    // only Quantity is named.
    for (const auto &[number, label] : fields) {
        // Both are required: an empty field is refused as text that is no number is.
        const char *refusal = number.value ? nullptr
                              : number.refused()
                                  ? numberRefusalText(number, QT_TR_NOOP("{0}: that number is out of range."))
                                  : QT_TR_NOOP("{0}: enter a number.");
        // `refusal` is null only when the field holds a value.
        if (refusal) {
            _setInputError(refusal, label);
            return false;
        }
    }
    // Both fields read, so any earlier refusal is cleared before storing.
    _setInputError(nullptr);
    FeedPurchase purchase;
    purchase.id = _purchaseId;
    purchase.feed_id = _feedId;
    purchase.farm_id = _farmId;
    purchase.purchase_date = _date.value();
    purchase.quantity = *quantity.value;
    purchase.price = *price.value;
    purchase.supplier = trimmedOrNone(_supplierText);
    purchase.is_sample = _sample;
    // The repository call runs inside `_store`, so a failure there makes Save return false with
    // this message instead of raising.
    return _store(QT_TR_NOOP("The purchase could not be saved: {0}"),
                  [&] { farmState()->repositories().feedEgg.addPurchase(purchase); });
}
