// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_ledger_list_model.h"

#include "data/models/finance_models.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

/// The description as a card shows it: nothing when it holds only blanks.
QString shownDescription(const Expense &e)
{
    // The rows of one ledger tab. `_read` fetches the first rows through `_page`, plus the kind's
    // category names. For the same farm it replaces rows in place; for another farm it resets
    // them. `fetchMore` appends later pages, starting at `_covered`. Income pages are turned into
    // `Expense` rows by `_page` and back into income columns by `recordAt`, so one row list and
    // one role set serve both kinds. `_changing` blocks page reads while rows are being changed.
    return e.description ? e.description->trimmed() : QString();
}

} // namespace

FinancesLedgerListModel::FinancesLedgerListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void FinancesLedgerListModel::setKind(const QString &kind)
{
    // Setting the same kind emits nothing.
    if (kind == _kind)
        return;
    _kind = kind;
    emit kindChanged();
}

LedgerPage<Expense> FinancesLedgerListModel::_page(const QString &farmId, int offset, int count) const
{
    const FinanceRepository &finance = farmState()->repositories().finance;
    // Expense pages pass through. Income pages are converted row by row, keeping `covered` and
    // `more` unchanged.
    if (!isIncome())
        return finance.getExpensesPage(farmId, offset, count);
    LedgerPage<Income> income = finance.getIncomePage(farmId, offset, count);
    LedgerPage<Expense> page;
    page.covered = income.covered;
    page.more = income.more;
    page.rows.reserve(income.rows.size());
    for (Income &i : income.rows)
        page.rows.append(ledgerEntryOf(std::move(i)));
    return page;
}

void FinancesLedgerListModel::_read(const Farm *farm)
{
    // With no farm, the rows, the farm id and the paging state are cleared.
    if (!farm) {
        _resetRows([this] {
            _entries.clear();
            _farmId.clear();
            _covered = 0;
            _more = false;
        });
        if (!_categories.isEmpty()) {
            _categories.clear();
            emit categoriesChanged();
        }
        return;
    }

    // Everything is read before anything changes: a failed read leaves the list as it was.
    const bool sameFarm = farm->id == _farmId;
    // For the same farm, at least as many rows are read as are shown. With 250 shown that is one
    // read of 250; a new farm reads 100.
    const int wanted = std::max(pageSize, sameFarm ? int(_entries.size()) : 0);
    LedgerPage<Expense> page = _page(farm->id, 0, wanted);
    QStringList categories = farmState()->repositories().finance.getCategories(farm->id, _kind);

    // Where the next page starts is set before any view hears of the new rows, and a request for
    // the next page made while the rows change is left for later: a view asks again once it has
    // taken them in.
    _covered = page.covered;
    _more = page.more;
    // Held until `_read` returns, so `fetchMore` called from a view's reaction to these changes
    // returns early.
    const QScopedValueRollback<bool> changing(_changing, true);
    // Another farm replaces the whole list, which a view treats as a reset.
    if (!sameFarm) {
        _resetRows([&] {
            _entries = std::move(page.rows);
            _farmId = farm->id;
        });
    } else {
        // Rows replaced where they are: the view keeps its place, and only rows that differ are
        // redrawn.
        QList<Expense> &rows = page.rows;
        const int before = int(_entries.size());
        const int after = int(rows.size());
        // Extra rows are removed first, so the comparison loop below only covers rows both lists
        // share.
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            _entries.resize(after);
            endRemoveRows();
        }
        int firstChanged = -1, lastChanged = -1;
        // A single `dataChanged` covers the first through the last differing row. If rows 3 and 7
        // differ, rows 3 to 7 are reported.
        for (int i = 0; i < std::min(before, after); ++i) {
            if (_entries[i] == rows[i])
                continue;
            _entries[i] = rows[i];
            if (firstChanged < 0)
                firstChanged = i;
            lastChanged = i;
        }
        if (firstChanged >= 0)
            emit dataChanged(index(firstChanged), index(lastChanged));
        // New rows at the end are inserted after the shared rows have been updated.
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            _entries.append(rows.mid(before));
            endInsertRows();
        }
    }
    // The categories signal fires only when the list actually changed.
    if (categories != _categories) {
        _categories = std::move(categories);
        emit categoriesChanged();
    }
}

bool FinancesLedgerListModel::canFetchMore(const QModelIndex &parent) const
{
    // Only the top level has more rows, and only while a page is left and a farm state is bound.
    return !parent.isValid() && _more && farmState();
}

void FinancesLedgerListModel::fetchMore(const QModelIndex &parent)
{
    // A view that asks again while it takes in the rows of this page gets them with the next call.
    if (!canFetchMore(parent) || _changing)
        return;
    const QScopedValueRollback<bool> changing(_changing, true);
    LedgerPage<Expense> page;
    const bool read = _attempt(QT_TR_NOOP("Your farm records could not be read: {0}"),
                               [&] { page = _page(_farmId, _covered, pageSize); });
    if (!read) {
        // No retry on every scroll step; pulling the list down reads it again.
        _more = false;
        return;
    }
    // The offset advances by what the page covered, not by rows kept. A page covering 100 with 98
    // readable rows moves the start from 100 to 200.
    _covered += page.covered;
    _more = page.more;
    // An empty page inserts nothing, which also avoids an insert range whose last row is before
    // its first.
    if (page.rows.isEmpty())
        return;
    const int before = int(_entries.size());
    beginInsertRows({}, before, before + int(page.rows.size()) - 1);
    _entries.append(std::move(page.rows));
    endInsertRows();
    emit countChanged();
}

QVariantMap FinancesLedgerListModel::recordAt(int row) const
{
    // An out-of-range row gives an empty map.
    if (row < 0 || row >= _entries.size())
        return {};
    // Income rows are converted back, so the dialog gets an income record's columns.
    return isIncome() ? incomeOf(_entries[row]).toMap() : _entries[row].toMap();
}

bool FinancesLedgerListModel::deleteEntry(int row)
{
    if (!farmState() || row < 0 || row >= _entries.size())
        return false;
    // The id is copied because the deletion runs inside the lambda while `_entries` might change.
    const QString id = _entries[row].id;
    const FinanceRepository &finance = farmState()->repositories().finance;
    const bool deleted = _attemptDeletion(
        QT_TR_NOOP("The entry could not be deleted: {0}"),
        isIncome() ? ::tr("Income entry deleted.") : ::tr("Expense deleted."),
        [&] { return isIncome() ? finance.deleteIncome(id) : finance.deleteExpense(id); });
    // A successful delete reloads the same farm, so rows are replaced in place and the scroll
    // position holds.
    if (deleted)
        load();
    return deleted;
}

int FinancesLedgerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_entries.size());
}

QVariant FinancesLedgerListModel::data(const QModelIndex &index, int role) const
{
    // Indexes that are invalid, belong to another model, or have a parent are rejected.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Expense &e = _entries[index.row()];
    switch (role) {
    case RecordIdRole:
        return e.id;
    case CategoryRole:
        return e.category;
    case CategoryLabelRole:
    case Qt::DisplayRole:
        // The category is stored untranslated and shown translated.
        return ::tr(e.category);
    case DateTextRole:
        return FarmFormat::date(e.date);
    case DescriptionRole:
        return shownDescription(e);
    case SubtitleRole: {
        const QString description = shownDescription(e);
        const QString date = FarmFormat::date(e.date);
        // The date alone, or "date · description" when a non-blank description exists.
        return description.isEmpty() ? date : date + QStringLiteral(" · ") + description;
    }
    case AmountRole:
        return e.amount;
    case AmountTextRole:
        return FarmFormat::currency(e.amount);
    case IsSampleRole:
        return e.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> FinancesLedgerListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"},       {CategoryRole, "category"},   {CategoryLabelRole, "categoryLabel"},
            {DateTextRole, "dateText"},       {DescriptionRole, "description"}, {SubtitleRole, "subtitle"},
            {AmountRole, "amount"},           {AmountTextRole, "amountText"}, {IsSampleRole, "isSample"}};
}
