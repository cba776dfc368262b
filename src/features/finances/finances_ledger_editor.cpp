// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_ledger_editor.h"

#include "data/models/finance_models.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

namespace {

// The ledger entry dialog's state. `openNew` and `openEntry` both go through `_open`, which builds
// the category choices and fills the texts, the date and a fresh id. `save` checks the amount with
// `readAmount`, then inside `_store` resolves the category and upserts the entry. Resolving may
// first add a custom category. Income and expenses share the `Expense` row: `_income` decides
// whether it is stored as an expense or converted with `incomeOf`. `kOther` is the choice code
// whose selection shows the new-name field.
const QString kOther = QStringLiteral("Other");

QString kindOf(bool income)
{
    return income ? QStringLiteral("income") : QStringLiteral("expense");
}

} // namespace

FinancesLedgerEditor::FinancesLedgerEditor(QObject *parent)
    : FarmEditor(parent)
    , _category(QList<ChoiceListModel::Choice>{}, QString(), this)
    , _date(QDate(2000, 1, 1), QDate(2100, 1, 1), nullptr, this)
{
    // `otherChosen` notifies through `categoryChanged`, so each category pick makes a view reread
    // it.
    connect(&_category, &ChoiceField::changed, this, &FinancesLedgerEditor::categoryChanged);
}

FinancesLedgerEditor::~FinancesLedgerEditor() = default;

void FinancesLedgerEditor::_retranslate()
{
    // `title` and `newCategoryHint` both notify on `titleChanged`; `amountError` is reread for its
    // translated text.
    emit titleChanged();
    emit amountErrorChanged();
}

QString FinancesLedgerEditor::title() const
{
    if (isNew())
        return _income ? ::tr("Add Income") : ::tr("Add Expense");
    return _income ? ::tr("Edit Income") : ::tr("Edit Expense");
}

bool FinancesLedgerEditor::otherChosen() const
{
    return _category.code() == kOther;
}

QString FinancesLedgerEditor::newCategoryHint() const
{
    return _income ? ::tr("e.g. Workshops, Stud fees") : ::tr("e.g. Mortgage, Clothing");
}

QString FinancesLedgerEditor::amountError() const
{
    // The text stays empty until a save has been refused for the amount.
    return _amountRefused ? ::tr("Enter an amount greater than zero.") : QString();
}

std::optional<double> FinancesLedgerEditor::readAmount(const QString &text)
{
    QString typed = text.trimmed();
    // "12,50" becomes "12.50" and reads as 12.5.
    typed.replace(u',', u'.');
    const std::optional<double> amount = readTypedNumber(typed);
    // Writing `!(*amount > 0)` also rejects NaN, zero and negatives. "0" and "-5" are refused,
    // "1000000000" is taken and "1000000001" is refused.
    if (!amount || !(*amount > 0) || *amount > maxAmount)
        return std::nullopt;
    return amount;
}

void FinancesLedgerEditor::openNew(bool income, const QStringList &categories)
{
    _open(income, categories, std::nullopt);
}

void FinancesLedgerEditor::openEntry(bool income, const QStringList &categories, const QVariantMap &record)
{
    // If the record does not parse, `entry` stays empty and the dialog opens as a new entry.
    std::optional<Expense> entry;
    try {
        // An income record's columns read as an expense without links.
        entry = Expense::fromMap(record);
    } catch (const RecordFormatError &) {
        // Not a stored entry: the dialog opens for a new one rather than on made-up values.
    }
    _open(income, categories, std::move(entry));
}

void FinancesLedgerEditor::_open(bool income, const QStringList &categories, std::optional<Expense> record)
{
    _income = income;
    // Before the ledger's first load there is no list yet; its built-in names stand in.
    _names = categories.isEmpty() ? FinanceRepository::builtInCategories(kindOf(income)) : categories;
    QList<ChoiceListModel::Choice> choices;
    for (const QString &name : std::as_const(_names))
        choices.append({name, name});
    // Each choice uses the stored name as its code.
    _category.setChoices(std::move(choices));

    _existing = std::move(record);
    // A fresh id on every opening. Failed saves within the opening reuse it.
    _newId = newId();
    // A stored category missing from the list falls back to the first name. An empty list gives an
    // empty code.
    _category.setCode(_existing && _names.contains(_existing->category) ? _existing->category : _names.value(0));
    _newCategoryName.clear();
    _amountText = _existing ? editableNumber(_existing->amount) : QString();
    _descriptionText = _existing ? _existing->description.value_or(QString()) : QString();
    _date.set(_existing ? _existing->date : LocalDateTime::now());
    // A refusal from an earlier opening is not shown again.
    _amountRefused = false;

    // `opened` notifies both `isIncome` and `isNew`.
    emit opened();
    emit titleChanged();
    emit newCategoryNameChanged();
    emit amountTextChanged();
    emit descriptionTextChanged();
    emit amountErrorChanged();
}

QString FinancesLedgerEditor::_resolveCategory(const QString &farmId) const
{
    const QString name = _newCategoryName.trimmed();
    // Unless "Other" is chosen with a non-blank name, the chosen code is the category as it
    // stands.
    if (_category.code() != kOther || name.isEmpty())
        return _category.code();
    const QString lower = name.toLower();
    // The first stored name matching either itself or its translation, ignoring case, wins. Typing
    // "feed" finds "Feed" rather than adding a duplicate.
    for (const QString &existing : _names)
        if (existing.toLower() == lower || ::tr(existing).toLower() == lower)
            return existing;
    // Runs inside the `_store` call of `save`, so a failed insert counts as a failed save. The
    // category name it returns is what the entry stores.
    return farmState()->repositories().finance.addCustomCategory(newId(), farmId, kindOf(_income), name);
}

bool FinancesLedgerEditor::save()
{
    const std::optional<double> amount = readAmount(_amountText);
    // The signal fires only when the refusal state flips, so repeated refused saves emit once.
    if (_amountRefused != !amount) {
        _amountRefused = !amount;
        emit amountErrorChanged();
    }
    if (!amount)
        return false;
    // Without a current farm, Save fails and sets no error text.
    const Farm *farm = _farm();
    if (!farm)
        return false;

    return _store(_income ? QT_TR_NOOP("The income could not be saved: {0}")
                          : QT_TR_NOOP("The expense could not be saved: {0}"),
                  [&] {
                      // A new entry has no links and is not sample data; an edit keeps the
                      // record's own, which the dialog never changes.
                      Expense entry = _existing.value_or(Expense{});
                      // Only a new entry takes `_newId`; an edit keeps its stored id.
                      if (!_existing)
                          entry.id = _newId;
                      entry.farm_id = farm->id;
                      entry.category = _resolveCategory(farm->id);
                      entry.amount = *amount;
                      entry.description = trimmedOrNone(_descriptionText);
                      entry.date = _date.value();
                      const FinanceRepository &finance = farmState()->repositories().finance;
                      // Income goes through `incomeOf`, which drops nothing the dialog edits.
                      if (_income)
                          finance.upsertIncome(incomeOf(entry));
                      else
                          finance.upsertExpense(entry);
                  });
}
