// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/db/deleted_rows.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

namespace {

// Reads the cell's storage class first and fills only the matching field, so a NULL cell keeps the
// defaults: type NULL, zero numbers and no bytes.
DeletedRows::Value readValue(SQLite::Statement &stmt, int index)
{
    const SQLite::Column column = stmt.getColumn(index);
    DeletedRows::Value v;
    v.type = column.getType();
    switch (v.type) {
    case SQLITE_INTEGER:
        v.integer = column.getInt64();
        break;
    case SQLITE_FLOAT:
        v.real = column.getDouble();
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // The bytes as stored: text is not passed through any conversion.
        const void *data = column.getBlob();
        // The length comes from getBytes, not from a terminating zero, so text or blobs with
        // embedded zero bytes are copied in full.
        const int size = column.getBytes();
        // An empty text or blob leaves bytes empty, but the stored type still tells it apart from
        // NULL.
        if (data && size > 0)
            v.bytes.assign(static_cast<const char *>(data), size_t(size));
        break;
    }
    default:
        break;
    }
    return v;
}

// Binds by the stored class, so a restored cell keeps the class it had: an integer goes back as an
// integer, not as text, and any class outside the four binds NULL.
void bindValue(SQLite::Statement &stmt, int index, const DeletedRows::Value &v)
{
    // SQLiteCpp copies bound text and blobs (SQLITE_TRANSIENT).
    switch (v.type) {
    case SQLITE_INTEGER:
        stmt.bind(index, v.integer);
        break;
    case SQLITE_FLOAT:
        stmt.bind(index, v.real);
        break;
    case SQLITE_TEXT:
        stmt.bind(index, v.bytes);
        break;
    case SQLITE_BLOB:
        // A blob is bound as a blob, not as text, so its column keeps the blob class on the way
        // back.
        stmt.bind(index, static_cast<const void *>(v.bytes.data()), int(v.bytes.size()));
        break;
    default:
        stmt.bind(index);
        break;
    }
}

} // namespace

DeletedRows::Value DeletedRows::Value::text(const std::string &t)
{
    Value v;
    v.type = SQLITE_TEXT;
    v.bytes = t;
    return v;
}

// The column names are taken before stepping, so each row's values line up by position with them;
// a query that finds no rows adds nothing, which keeps isEmpty() true.
void DeletedRows::_readRemoved(SQLite::Statement &stmt, const std::string &table)
{
    Removed removed{table, {}, {}};
    const int columns = stmt.getColumnCount();
    for (int i = 0; i < columns; ++i)
        removed.columns.emplace_back(stmt.getColumnName(i));
    while (stmt.executeStep()) {
        std::vector<Value> row;
        row.reserve(size_t(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(readValue(stmt, i));
        removed.rows.push_back(std::move(row));
    }
    if (!removed.rows.empty())
        _removed.push_back(std::move(removed));
}

void DeletedRows::_readChanged(SQLite::Statement &stmt, const std::string &table, const std::string &column,
                               const Value &after)
{
    Changed changed{table, column, after, {}};
    while (stmt.executeStep())
        changed.rows.emplace_back(stmt.getColumn(0).getString(), readValue(stmt, 1));
    if (!changed.rows.empty())
        _changed.push_back(std::move(changed));
}

void DeletedRows::restore(SQLite::Database &db) const
{
    SQLite::Transaction tx(db);
    for (const Removed &removed : _removed) {
        std::string names;
        std::string marks;
        for (const std::string &column : removed.columns) {
            names += (names.empty() ? "" : ", ") + column;
            marks += marks.empty() ? "?" : ", ?";
        }
        // One INSERT per captured table, built from the names read at capture time and prepared
        // once for all its rows; tables go back in capture order, so parents return before their
        // children.
        SQLite::Statement insert(db, "INSERT INTO " + removed.table + " (" + names + ") VALUES (" + marks + ")");
        for (const std::vector<Value> &row : removed.rows) {
            for (size_t i = 0; i < row.size(); ++i)
                bindValue(insert, int(i) + 1, row[i]);
            insert.exec();
            // The reset lets the same prepared statement run again; the next row's values
            // overwrite every binding.
            insert.reset();
        }
    }
    for (const Changed &changed : _changed) {
        // IS instead of = also matches NULL, which a SET NULL gives as `after`; a row whose column
        // holds anything else now is skipped and keeps the user's value.
        SQLite::Statement update(db, "UPDATE " + changed.table + " SET " + changed.column + " = ? WHERE id = ? AND "
                                         + changed.column + " IS ?");
        for (const auto &[id, before] : changed.rows) {
            bindValue(update, 1, before);
            update.bind(2, id);
            bindValue(update, 3, changed.after);
            update.exec();
            update.reset();
        }
    }
    // If any statement above throws, the transaction is destroyed without this commit and rolls
    // back, so nothing is put back at all.
    tx.commit();
}

// Counts only removed rows: with two tables of 3 and 2 rows it gives 5, and changed rows are never
// counted.
int DeletedRows::removedCount() const
{
    int n = 0;
    for (const Removed &removed : _removed)
        n += int(removed.rows.size());
    return n;
}

DeletedRows deleteRow(SQLite::Database &db, const std::string &table, const QString &id)
{
    // The capture and the delete share one transaction, so the captured rows are exactly the ones
    // the DELETE removes; only this table is read, so a dependent row removed by a cascade would
    // not be captured.
    SQLite::Transaction tx(db);
    DeletedRows rows;
    rows.captureRemoved(db, table, "id = ?", id);
    sql::exec(db, "DELETE FROM " + table + " WHERE id = ?", id);
    tx.commit();
    return rows;
}
