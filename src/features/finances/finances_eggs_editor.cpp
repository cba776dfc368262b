// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_eggs_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

namespace {

// {0} takes the translated label of the field refused.
constexpr const char *outOfRange = QT_TR_NOOP("{0}: enter a number from 0 to 1,000,000.");

} // namespace

FinancesEggsEditor::FinancesEggsEditor(QObject *parent)
    : FarmEditor(parent)
    , _date(QDate(2000, 1, 1), QDate(2100, 1, 1), nullptr, this)
{
    // Opening as new at once gives every field its default before the dialog is first opened. With
    // no farm yet, the farm id stays empty and save takes the current farm.
    openNew();
}

QString FinancesEggsEditor::inputError() const
{
    // Both texts are stored untranslated and translated on each read. _retranslate only has to
    // send inputErrorChanged.
    return _inputError ? trf(QString::fromUtf8(_inputError), ::tr(QString::fromUtf8(_inputErrorField))) : QString();
}

void FinancesEggsEditor::_setInputError(const char *text, const char *field)
{
    // The pointers are compared, not the texts. Both always come from the literals passed in, so
    // the same refusal again sends no signal.
    if (_inputError == text && _inputErrorField == field)
        return;
    _inputError = text;
    _inputErrorField = field;
    emit inputErrorChanged();
}

QString FinancesEggsEditor::title() const
{
    return _editing ? ::tr("Edit Egg Record") : ::tr("Record Eggs");
}

void FinancesEggsEditor::_retranslate()
{
    emit openedChanged();
    emit inputErrorChanged();
}

void FinancesEggsEditor::openNew()
{
    const Farm *farm = _farm();
    _editing.reset();
    // The farm is fixed at opening; an empty id here makes save fall back to the farm current when
    // saving.
    _farmId = farm ? farm->id : QString();
    _recordId = newId();
    _date.set(LocalDateTime::now());
    _collectedText.clear();
    _brokenText = QStringLiteral("0");
    _familyUseText = QStringLiteral("0");
    _soldDozensText = QStringLiteral("0");
    _pricePerDozenText = QStringLiteral("6.00");
    _opened();
}

void FinancesEggsEditor::openRecord(const QVariantMap &record)
{
    std::optional<EggRecord> stored;
    // fromMap can throw RecordFormatError, and that is treated like an empty map: the dialog opens
    // as new.
    try {
        if (!record.isEmpty())
            stored = EggRecord::fromMap(record);
    } catch (const RecordFormatError &) {
    }
    if (!stored) {
        // Not a readable record: the dialog records a new one rather than show made-up values.
        openNew();
        return;
    }
    _editing = stored;
    _farmId = stored->farm_id;
    _recordId = stored->id;
    _date.set(stored->date);
    _collectedText = QString::number(stored->collected);
    _brokenText = QString::number(stored->broken);
    _familyUseText = QString::number(stored->family_use);
    _soldDozensText = editableNumber(stored->sold_dozens);
    // A record without a price shows an empty field, which save stores back as no price.
    _pricePerDozenText = stored->price_per_dozen ? editableNumber(*stored->price_per_dozen) : QString();
    _opened();
}

void FinancesEggsEditor::_opened()
{
    _setInputError(nullptr, nullptr);
    emit openedChanged();
    emit collectedTextChanged();
    emit brokenTextChanged();
    emit familyUseTextChanged();
    emit soldDozensTextChanged();
    emit pricePerDozenTextChanged();
}

bool FinancesEggsEditor::save()
{
    const Farm *current = _farm();
    // A record opened from one farm is saved to that farm even if the current farm changed
    // meanwhile.
    const QString farmId = !_farmId.isEmpty() ? _farmId : current ? current->id : QString();
    if (!farmState() || farmId.isEmpty())
        return false;
    // The counts accept whole numbers only, while dozens sold and the price may have fractions.
    const BoundedNumber collected = readBoundedWholeNumber(_collectedText, 0, maxCount);
    const BoundedNumber broken = readBoundedWholeNumber(_brokenText, 0, maxCount);
    const BoundedNumber familyUse = readBoundedWholeNumber(_familyUseText, 0, maxCount);
    const BoundedNumber sold = readBoundedNumber(_soldDozensText, 0, maxCount);
    const BoundedNumber price = readBoundedNumber(_pricePerDozenText, 0, maxPrice);
    const std::pair<const BoundedNumber &, const char *> fields[] = {
        {collected, QT_TR_NOOP("Eggs Collected")}, {broken, QT_TR_NOOP("Broken")},
        {familyUse, QT_TR_NOOP("Family Use")},     {sold, QT_TR_NOOP("Dozens Sold")},
        {price, QT_TR_NOOP("Price per Dozen")},
    };
    // Fields are checked in the listed order, and the first one refused is reported alone; the
    // fields after it are not checked.
    for (const auto &[number, label] : fields) {
        if (const char *refusal = numberRefusalText(number, outOfRange)) {
            _setInputError(refusal, label);
            return false;
        }
    }
    // The error is cleared before storing, so an earlier refusal disappears once every field
    // passes.
    _setInputError(nullptr, nullptr);
    EggRecord record;
    record.id = _recordId;
    record.farm_id = farmId;
    record.date = _date.value();
    // An empty field counts as nothing: 0 eggs, 0 dozens, no price.
    record.collected = int(collected.value.value_or(0));
    record.broken = int(broken.value.value_or(0));
    record.family_use = int(familyUse.value.value_or(0));
    record.sold_dozens = sold.value.value_or(0);
    // The price stays optional: an empty field stores no price rather than 0.
    record.price_per_dozen = price.value;
    // Notes and the sample flag have no fields in this dialog and are carried over from the edited
    // record. New records get no notes and false.
    record.notes = _editing ? _editing->notes : std::nullopt;
    record.is_sample = _editing && _editing->is_sample;
    return _store(QT_TR_NOOP("The egg record could not be saved: {0}"),
                  [&] { farmState()->repositories().feedEgg.upsertEggRecord(record); });
}
