// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_category_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"

FinancesCategoryListModel::FinancesCategoryListModel(QObject *parent)
    : FarmListModel(parent)
{
}

// The title depends on the kind, so both signals are sent. The list is not read again here.
void FinancesCategoryListModel::setKind(const QString &kind)
{
    if (kind == _kind)
        return;
    _kind = kind;
    emit kindChanged();
    emit titleChanged();
}

void FinancesCategoryListModel::_retranslate()
{
    // The base retranslation runs first; titleChanged follows because title() translates on each
    // call.
    FarmListModel::_retranslate();
    emit titleChanged();
}

QString FinancesCategoryListModel::title() const
{
    return _kind == QLatin1String("income") ? ::tr("My Income Categories") : ::tr("My Expense Categories");
}

void FinancesCategoryListModel::_read(const Farm *farm)
{
    QList<FinanceCategory> categories;
    // Without a farm the categories stay empty, so the list clears.
    if (farm)
        categories = farmState()->repositories().finance.getCustomCategories(farm->id, _kind);
    // The new list is moved in inside _resetRows's callback, so views only see the swap as a
    // whole.
    _resetRows([&] { _categories = std::move(categories); });
}

QString FinancesCategoryListModel::nameAt(int row) const
{
    // Rows outside 0..size-1 give an empty name rather than indexing out of range.
    return row >= 0 && row < _categories.size() ? _categories[row].name : QString();
}

QVariantMap FinancesCategoryListModel::categoryAt(int row) const
{
    return row >= 0 && row < _categories.size() ? _categories[row].toMap() : QVariantMap();
}

QString FinancesCategoryListModel::deletionQuestion(int row)
{
    if (!farmState() || row < 0 || row >= _categories.size())
        return {};
    const FinanceCategory &category = _categories[row];
    int records = 0;
    // If counting fails, _attempt receives the message and the question comes back empty, so
    // nothing is asked.
    if (!_attempt(QT_TR_NOOP("Your farm records could not be read: {0}"), [&] {
            records = farmState()->repositories().finance.countRecordsInCategory(category.farm_id, _kind, category.name);
        }))
        return {};
    // For example, 4 records in the category give the longer question naming 4 entries, while 0
    // give the short one.
    if (records > 0)
        return trf("Delete the category \"{0}\"? Its {1} entries are kept and moved to \"Other\", so your totals do "
                   "not change.",
                   category.name, records);
    return trf("Delete the category \"{0}\"?", category.name);
}

bool FinancesCategoryListModel::deleteCategory(int row)
{
    if (!farmState() || row < 0 || row >= _categories.size())
        return false;
    // This is a copy, because the load() after a successful deletion refills _categories.
    const FinanceCategory category = _categories[row];
    const bool deleted = _attemptDeletion(
        QT_TR_NOOP("The category could not be deleted: {0}"), trf("Category “{0}” deleted.", category.name),
        [&] { return farmState()->repositories().finance.deleteCustomCategory(category); });
    // The list is read again only when the deletion worked, so the deleted row disappears.
    if (deleted)
        load();
    return deleted;
}

int FinancesCategoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_categories.size());
}

QVariant FinancesCategoryListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FinanceCategory &category = _categories[index.row()];
    switch (role) {
    case RecordIdRole:
        return category.id;
    // Names the user typed are shown as stored, never translated.
    case NameRole:
    case Qt::DisplayRole:
        return category.name;
    default:
        return {};
    }
}

QHash<int, QByteArray> FinancesCategoryListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"}, {NameRole, "name"}};
}
