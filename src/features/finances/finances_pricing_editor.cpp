// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_pricing_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/typed_input.h"

namespace {

// These labels are marked for translation but kept untranslated, so `inputError` translates them
// when read and a refusal already shown is reworded after a change of language.
constexpr const char *costLabel = QT_TR_NOOP("Production Cost");
constexpr const char *markupLabel = QT_TR_NOOP("Markup %");
constexpr const char *overrideLabel = QT_TR_NOOP("Override Price (optional)");
// The placeholder takes the translated field label, e.g. "Markup %: that number is out of range."
constexpr const char *outOfRange = QT_TR_NOOP("{0}: that number is out of range.");

} // namespace

FinancesPricingEditor::FinancesPricingEditor(QObject *parent)
    : FarmEditor(parent)
{
}

QString FinancesPricingEditor::title() const
{
    return isNew() ? ::tr("Add Product") : ::tr("Edit Product");
}

QString FinancesPricingEditor::inputError() const
{
    if (!_inputError)
        return {};
    // With a field, the translated label fills the message's placeholder; without one, only the
    // message itself is translated.
    return _inputErrorField ? trf(QString::fromUtf8(_inputError), ::tr(QString::fromUtf8(_inputErrorField)))
                            : ::tr(QString::fromUtf8(_inputError));
}

void FinancesPricingEditor::_setInputError(const char *text, const char *field)
{
    // Compares the pointers, not the texts, so setting the same literal message and field again
    // emits nothing.
    if (_inputError == text && _inputErrorField == field)
        return;
    _inputError = text;
    _inputErrorField = field;
    emit inputErrorChanged();
}

void FinancesPricingEditor::_retranslate()
{
    // Both texts are worded only when read, so a change of language just tells the view to read
    // them again.
    emit titleChanged();
    emit inputErrorChanged();
}

void FinancesPricingEditor::openNew()
{
    // Row -1 makes `isNew` true and sends the next Save to the end of the list.
    _open(-1, PriceEntry{}, QStringLiteral("30"));
}

void FinancesPricingEditor::openEntry(int row, const QVariantMap &entry)
{
    // A negative row or an empty map, which is what `entryAt` gives outside the list, leaves the
    // dialog as it was.
    if (row < 0 || entry.isEmpty())
        return;
    // A missing "overridePrice" key gives an invalid QVariant, read as no override; `entryAt`
    // leaves the key out in exactly that case.
    const QVariant override = entry.value(QStringLiteral("overridePrice"));
    const PriceEntry opened{entry.value(QStringLiteral("product")).toString(),
                            entry.value(QStringLiteral("productionCost")).toDouble(),
                            entry.value(QStringLiteral("markupPercent")).toDouble(),
                            override.isValid() ? std::optional<double>(override.toDouble()) : std::nullopt};
    _open(row, opened, editableNumber(opened.markupPercent));
}

void FinancesPricingEditor::_open(int row, const PriceEntry &entry, const QString &markupText)
{
    const bool editing = row >= 0;
    _row = row;
    // Starting from the opened row means a new opening of a new product appends again, even after
    // an earlier opening stored one.
    _targetRow = row;
    _productText = entry.product;
    // A new product's cost stays empty rather than "0"; Save reads an empty cost as 0.
    _costText = editing ? editableNumber(entry.productionCost) : QString();
    _markupText = markupText;
    _overrideText = entry.overridePrice ? editableNumber(*entry.overridePrice) : QString();
    // Clears any refusal left over from the previous opening.
    _setInputError(nullptr);
    emit opened();
    emit titleChanged();
    emit productTextChanged();
    emit costTextChanged();
    emit markupTextChanged();
    emit overrideTextChanged();
}

bool FinancesPricingEditor::save()
{
    // Without a farm state there are no repositories to write to, so Save fails without a message.
    if (!farmState())
        return false;
    const QString product = _productText.trimmed();
    if (product.isEmpty()) {
        _setInputError(QT_TR_NOOP("Enter a product name."));
        return false;
    }
    // Each field is checked against its own limit: a cost of 2e9 is beyond maxAmount (1e9), and a
    // markup of 5e6 is beyond maxMarkup (1e6).
    const BoundedNumber cost = readBoundedNumber(_costText, -PriceEntry::maxAmount, PriceEntry::maxAmount);
    const BoundedNumber markup = readBoundedNumber(_markupText, -PriceEntry::maxMarkup, PriceEntry::maxMarkup);
    const BoundedNumber override = readBoundedNumber(_overrideText, -PriceEntry::maxAmount, PriceEntry::maxAmount);
    // The fields are checked in dialog order, and only the first refusal is reported.
    const std::pair<const BoundedNumber &, const char *> fields[] = {
        {cost, costLabel}, {markup, markupLabel}, {override, overrideLabel}};
    for (const auto &[number, label] : fields) {
        if (const char *refusal = numberRefusalText(number, outOfRange)) {
            _setInputError(refusal, label);
            return false;
        }
    }
    _setInputError(nullptr);
    // An empty field counts as 0, or as no own price.
    const PriceEntry entry{product, cost.value.value_or(0), markup.value.value_or(0), override.value};
    // The list is read again inside the store step, so the product goes into the list as it is
    // stored now, not as the list tab last showed it.
    return _store(QT_TR_NOOP("The price list could not be saved: {0}"), [&] {
        // The list as stored (or the first list, when nothing is yet), with the product in its
        // place or after the others.
        const SettingsRepository &settings = farmState()->repositories().settings;
        const QString &key = FinancesPricingListModel::settingsKey;
        QList<PriceEntry> entries = FinancesPricingListModel::entriesOf(settings.get(key));
        // A target row of -1, or one past the end because the list has shrunk, appends instead:
        // with 3 entries and a target of 5, the row is 3.
        const int row = _targetRow >= 0 && _targetRow < entries.size() ? _targetRow : int(entries.size());
        if (row < entries.size())
            entries[row] = entry;
        else
            entries.append(entry);
        settings.set(key, FinancesPricingListModel::encode(entries));
        // Remembering the row makes a second Save replace the product: a new product appended at
        // row 3 is written to row 3 again.
        _targetRow = row;
    });
}
