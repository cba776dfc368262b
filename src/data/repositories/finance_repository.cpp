// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/finance_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

#include <SQLiteCpp/Transaction.h>

#include <QtGlobal>

#include <algorithm>

namespace {

// Compared with exact letter case everywhere in this file: getCategories puts this name last, and
// deleteCustomCategory refiles a deleted category's records under it.
const QString kOther = QStringLiteral("Other");

// Only the exact lowercase text "income" counts, so any other kind, including "Income" or an empty
// string, is handled as expenses by every caller in this file.
bool isIncome(const QString &kind)
{
    return kind == QLatin1String("income");
}

/// The ledger table of a kind. Only these two constant names ever reach the SQL text.
std::string ledgerTable(const QString &kind)
{
    // Table names cannot be bound as SQL parameters, so the callers splice this name into the
    // statement text.
    return isIncome(kind) ? "income" : "expenses";
}

// Records of the same moment come latest stored first. That is the order in which SQLite walks the
// (farm_id, date) index backwards anyway; naming it makes the full lists and their pages agree.
const char kNewestFirst[] = " ORDER BY date DESC, rowid DESC";

// Reads a whole dated ledger of one farm. The farm id takes the plain first placeholder and the
// bounds use the numbered ?2 and ?3, so each bound keeps its index whichever bounds are present:
// with only `to`, the text ends in "AND date <= ?3" and parameter 2 goes unused. `table` is pasted
// into the SQL, so callers pass only constant names.
template<class R>
QList<R> dated(AppDatabase &db, const char *table, const QString &farmId, const std::optional<LocalDateTime> &from,
               const std::optional<LocalDateTime> &to)
{
    // A bound left out leaves its side of the range open.
    const std::string text = std::string("SELECT * FROM ") + table + " WHERE farm_id = ?"
        + (from ? " AND date >= ?2" : "") + (to ? " AND date <= ?3" : "") + kNewestFirst;
    SQLite::Statement stmt(db.database(), text);
    sql::bindAll(stmt, farmId);
    if (from)
        sql::detail::bindOne(stmt, 2, *from);
    if (to)
        sql::detail::bindOne(stmt, 3, *to);
    return sql::readRows<R>(stmt);
}

// Reads one stretch of a ledger for the scrolling lists. It asks for limit + 1 rows: the extra row
// is never read and only sets `more`. Every row stepped over counts in `covered`, even one that
// fails to read, so the caller's next offset stays right. With offset 40 and limit 20, a stretch
// holding one unreadable row gives 19 rows and covered 20, so the next offset is 60.
template<class R>
LedgerPage<R> page(AppDatabase &db, const QString &farmId, int offset, int limit)
{
    LedgerPage<R> out;
    // A zero or negative limit runs no query: the page is empty and `more` stays false.
    if (limit <= 0)
        return out;
    // One row more than asked for tells whether the ledger goes on.
    SQLite::Statement stmt(db.database(), std::string("SELECT * FROM ") + R::table + " WHERE farm_id = ?"
                                              + kNewestFirst + " LIMIT ? OFFSET ?");
    // A negative offset is read as the start of the ledger.
    sql::bindAll(stmt, farmId, limit + 1, std::max(offset, 0));
    // Unreadable rows are collected here and reported once after the loop, so a bad row does not
    // end the page.
    rec::LeftOutRows leftOut(R::table);
    std::vector<int> indexes;
    while (stmt.executeStep()) {
        if (out.covered == limit) {
            out.more = true;
            break;
        }
        ++out.covered;
        // The column indexes are looked up on the first row and reused for every later row of the
        // same statement.
        if (indexes.empty())
            indexes = sql::resultIndexes<R>(stmt);
        try {
            out.rows.push_back(rec::fromStatement<R>(stmt, indexes));
        } catch (const RecordFormatError &error) {
            leftOut.add(error);
        }
    }
    leftOut.report();
    return out;
}

} // namespace

// QT_TR_NOOP only marks the names for translation extraction and leaves the strings unchanged, so
// both lists hold the untranslated names. The function-local statics are built once, on the first
// call, and both lists end with "Other".
const QStringList &FinanceRepository::builtInCategories(const QString &kind)
{
    static const QStringList income{
        QT_TR_NOOP("Eggs"),     QT_TR_NOOP("Meat"),       QT_TR_NOOP("Produce"),
        QT_TR_NOOP("Fruit"),    QT_TR_NOOP("Honey"),      QT_TR_NOOP("Dairy"),
        QT_TR_NOOP("Animals"),  QT_TR_NOOP("Plants/Seedlings"), QT_TR_NOOP("Firewood"),
        QT_TR_NOOP("Crafts/Value-Added"), QT_TR_NOOP("Services"), QT_TR_NOOP("Rent/Lease"),
        QT_TR_NOOP("Grants/Subsidies"), QT_TR_NOOP("Other"),
    };
    static const QStringList expense{
        QT_TR_NOOP("Feed"),          QT_TR_NOOP("Animals"),       QT_TR_NOOP("Seed"),
        QT_TR_NOOP("Fertilizer/Amendments"), QT_TR_NOOP("Veterinary"), QT_TR_NOOP("Fencing"),
        QT_TR_NOOP("Equipment"),     QT_TR_NOOP("Tools"),         QT_TR_NOOP("Fuel"),
        QT_TR_NOOP("Vehicle"),       QT_TR_NOOP("Utilities"),     QT_TR_NOOP("Water/Irrigation"),
        QT_TR_NOOP("Bedding"),       QT_TR_NOOP("Repairs"),       QT_TR_NOOP("Buildings/Construction"),
        QT_TR_NOOP("Supplies"),      QT_TR_NOOP("Pest Control"),  QT_TR_NOOP("Processing"),
        QT_TR_NOOP("Packaging"),     QT_TR_NOOP("Marketing"),     QT_TR_NOOP("Transport/Delivery"),
        QT_TR_NOOP("Labor/Wages"),   QT_TR_NOOP("Mortgage/Rent"), QT_TR_NOOP("Loan Payments"),
        QT_TR_NOOP("Property Tax"),  QT_TR_NOOP("Insurance"),     QT_TR_NOOP("Licenses/Permits"),
        QT_TR_NOOP("Professional Services"), QT_TR_NOOP("Training/Education"), QT_TR_NOOP("Household"),
        QT_TR_NOOP("Clothing/Workwear"), QT_TR_NOOP("Other"),
    };
    return isIncome(kind) ? income : expense;
}

QList<Expense> FinanceRepository::getExpenses(const QString &farmId, const std::optional<LocalDateTime> &from,
                                              const std::optional<LocalDateTime> &to) const
{
    return dated<Expense>(_db, "expenses", farmId, from, to);
}

QList<Income> FinanceRepository::getIncome(const QString &farmId, const std::optional<LocalDateTime> &from,
                                           const std::optional<LocalDateTime> &to) const
{
    return dated<Income>(_db, "income", farmId, from, to);
}

// Unlike expenses and income, sales are always read with a lower bound.
QList<Sale> FinanceRepository::getSales(const QString &farmId, const LocalDateTime &from,
                                        const std::optional<LocalDateTime> &to) const
{
    return dated<Sale>(_db, "sales", farmId, from, to);
}

LedgerPage<Expense> FinanceRepository::getExpensesPage(const QString &farmId, int offset, int limit) const
{
    return page<Expense>(_db, farmId, offset, limit);
}

LedgerPage<Income> FinanceRepository::getIncomePage(const QString &farmId, int offset, int limit) const
{
    return page<Income>(_db, farmId, offset, limit);
}

// Reads only three columns rather than whole records, with the same farm filter, date range and
// order as dated. Each row is checked date first, then category, then amount. The first value that
// cannot be read files one error under its column name and skips the row, so a row never yields a
// partial entry.
QList<LedgerAmount> FinanceRepository::getLedgerAmounts(const QString &farmId, const QString &kind,
                                                        const LocalDateTime &from, const LocalDateTime &to) const
{
    const char *table = isIncome(kind) ? Income::table : Expense::table;
    SQLite::Statement stmt(_db.database(), std::string("SELECT date, category, amount FROM ") + table
                                               + " WHERE farm_id = ? AND date >= ? AND date <= ?" + kNewestFirst);
    sql::bindAll(stmt, farmId, from, to);
    QList<LedgerAmount> out;
    rec::LeftOutRows leftOut(table);
    while (stmt.executeStep()) {
        // The same reading rules as the full records: a row is left out for a value it needs.
        if (!rec::toDate(rec::Value::fromStatement(stmt, 0))) {
            leftOut.add(RecordFormatError(table, "date"));
            continue;
        }
        std::optional<QString> category = rec::toText(rec::Value::fromStatement(stmt, 1), rec::Flag::None);
        if (!category) {
            leftOut.add(RecordFormatError(table, "category"));
            continue;
        }
        const std::optional<double> amount = rec::toReal(rec::Value::fromStatement(stmt, 2));
        if (!amount) {
            leftOut.add(RecordFormatError(table, "amount"));
            continue;
        }
        out.push_back({std::move(*category), *amount});
    }
    leftOut.report();
    return out;
}

void FinanceRepository::upsertExpense(const Expense &expense) const
{
    sql::upsert(_db.database(), expense);
}

void FinanceRepository::upsertIncome(const Income &income) const
{
    sql::upsert(_db.database(), income);
}

void FinanceRepository::upsertSale(const Sale &sale) const
{
    sql::upsert(_db.database(), sale);
}

DeletedRows FinanceRepository::deleteExpense(const QString &id) const
{
    return deleteRow(_db.database(), "expenses", id);
}

DeletedRows FinanceRepository::deleteIncome(const QString &id) const
{
    return deleteRow(_db.database(), "income", id);
}

QList<FinanceCategory> FinanceRepository::getCustomCategories(const QString &farmId, const QString &kind) const
{
    return sql::query<FinanceCategory>(
        _db.database(), "SELECT * FROM finance_categories WHERE farm_id = ? AND kind = ? ORDER BY name COLLATE NOCASE",
        farmId, kind);
}

// Builds the picker list in four steps. Custom names are appended as stored. A record's category
// is added only when it is not already listed by an exact-case match, and "Other" is held back
// until it is put last. For example, a record filed under "Hay" with no custom category of that
// name shows up after the custom names and before "Other".
QStringList FinanceRepository::getCategories(const QString &farmId, const QString &kind) const
{
    QStringList names = builtInCategories(kind);
    names.removeAll(kOther);
    for (const FinanceCategory &c : getCustomCategories(farmId, kind))
        names << c.name;

    SQLite::Statement stmt(_db.database(), "SELECT DISTINCT category FROM " + ledgerTable(kind) + " WHERE farm_id = ?");
    sql::bindAll(stmt, farmId);
    while (stmt.executeStep()) {
        const QString name = QString::fromUtf8(stmt.getColumn(0).getText());
        if (name != kOther && !names.contains(name))
            names << name;
    }
    names << kOther;
    return names;
}

// The match runs against the full list from getCategories, built-in and record-only names
// included. Typing " eggs " returns "Eggs" and stores nothing, and "other" returns "Other". INSERT
// OR IGNORE skips an insert that conflicts with a constraint without raising an error, and the
// trimmed name is still returned.
QString FinanceRepository::addCustomCategory(const QString &id, const QString &farmId, const QString &kind,
                                             const QString &name) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        throw RepositoryError(QT_TR_NOOP("A category name cannot be blank."));
    for (const QString &existing : getCategories(farmId, kind))
        if (existing.compare(trimmed, Qt::CaseInsensitive) == 0)
            return existing;

    sql::exec(_db.database(),
              "INSERT OR IGNORE INTO finance_categories (id, farm_id, kind, name, created_at) VALUES (?, ?, ?, ?, ?)", id,
              farmId, kind, trimmed, LocalDateTime::now());
    return trimmed;
}

// All checks run before any write. A name equal to the old one returns true with nothing stored,
// and a name that matches another listed category without regard to case returns false. A match
// with the category's own old name is not a clash, so "hay" to "Hay" goes through. The category
// row and every record of the farm filed under the exact old name change in one transaction.
bool FinanceRepository::renameCustomCategory(const FinanceCategory &category, const QString &newName) const
{
    const QString name = newName.trimmed();
    if (name.isEmpty())
        return false;
    if (name == category.name)
        return true;
    for (const QString &existing : getCategories(category.farm_id, category.kind))
        if (existing.compare(name, Qt::CaseInsensitive) == 0
            && existing.compare(category.name, Qt::CaseInsensitive) != 0)
            return false;

    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    sql::exec(db, "UPDATE finance_categories SET name = ? WHERE id = ?", name, category.id);
    sql::exec(db, "UPDATE " + ledgerTable(category.kind) + " SET category = ? WHERE farm_id = ? AND category = ?", name,
              category.farm_id, category.name);
    tx.commit();
    return true;
}

// The captures run before the UPDATE and the DELETE, while the category row and its records still
// read as they were. Records move under "Other" before the category row goes, all in one
// transaction.
DeletedRows FinanceRepository::deleteCustomCategory(const FinanceCategory &category) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    DeletedRows rows;
    rows.captureRemoved(db, "finance_categories", "id = ?", category.id);
    rows.captureChanged(db, ledgerTable(category.kind), "category", DeletedRows::Value::text(kOther.toStdString()),
                        "farm_id = ? AND category = ?", category.farm_id, category.name);
    sql::exec(db, "UPDATE " + ledgerTable(category.kind) + " SET category = ? WHERE farm_id = ? AND category = ?",
              kOther, category.farm_id, category.name);
    sql::exec(db, "DELETE FROM finance_categories WHERE id = ?", category.id);
    tx.commit();
    return rows;
}

// Counts the records filed under exactly `name`, letter case included; it returns 0 when the query
// gives no count.
int FinanceRepository::countRecordsInCategory(const QString &farmId, const QString &kind, const QString &name) const
{
    SQLite::Statement stmt(_db.database(),
                           "SELECT COUNT(*) AS n FROM " + ledgerTable(kind) + " WHERE farm_id = ? AND category = ?");
    sql::bindAll(stmt, farmId, name);
    if (!stmt.executeStep() || stmt.getColumn(0).isNull())
        return 0;
    return stmt.getColumn(0).getInt();
}
