// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/sql.h"

#include <cstdint>
#include <string>
#include <vector>

/// What one deletion takes away, read inside the deletion's transaction just before it runs, so
/// that it can be put back exactly: the rows it removes (the row itself and those its cascades
/// remove), every column with its storage type and bytes as stored, and the one column that a
/// SET NULL or a refiling changes on rows that stay.
class DeletedRows
{
public:
    /// One stored value: its SQLite storage class and its content.
    struct Value
    {
        int type = 5; // SQLITE_NULL
        int64_t integer = 0;
        double real = 0;
        std::string bytes; // text or blob

        static Value null() { return {}; }
        static Value text(const std::string &t);
    };

    /// Reads, as rows the deletion removes, the rows of `table` that `where` selects, its "?"
    /// bound to `args`. Capture parents before their children: they are put back in this order.
    template<class... A>
    void captureRemoved(SQLite::Database &db, const std::string &table, const std::string &where, const A &...args)
    {
        SQLite::Statement stmt(db, "SELECT * FROM " + table + " WHERE " + where);
        sql::bindAll(stmt, args...);
        _readRemoved(stmt, table);
    }

    /// Reads `column` of the rows of `table` that `where` selects, which the deletion sets to
    /// `after` while the rows stay. The table's key column is `id`.
    template<class... A>
    void captureChanged(SQLite::Database &db, const std::string &table, const std::string &column, const Value &after,
                        const std::string &where, const A &...args)
    {
        SQLite::Statement stmt(db, "SELECT id, " + column + " FROM " + table + " WHERE " + where);
        sql::bindAll(stmt, args...);
        _readChanged(stmt, table, column, after);
    }

    /// Puts everything back in one transaction: the removed rows with their ids and values, then
    /// the changed columns of the rows that still carry the value the deletion gave them (a row
    /// the user changed or deleted since keeps the user's change). Throws when a row cannot go
    /// back (its parent is gone, its id is taken); nothing is changed then.
    void restore(SQLite::Database &db) const;

    /// How many rows were removed, in all tables.
    int removedCount() const;
    bool isEmpty() const { return _removed.empty() && _changed.empty(); }

private:
    struct Removed
    {
        std::string table;
        std::vector<std::string> columns;
        std::vector<std::vector<Value>> rows;
    };
    struct Changed
    {
        std::string table;
        std::string column;
        Value after;
        std::vector<std::pair<std::string, Value>> rows; // id, value before
    };

    void _readRemoved(SQLite::Statement &stmt, const std::string &table);
    void _readChanged(SQLite::Statement &stmt, const std::string &table, const std::string &column,
                      const Value &after);

    std::vector<Removed> _removed;
    std::vector<Changed> _changed;
};

/// Deletes the row of `table` with `id` (a row no other row depends on) and gives what went.
DeletedRows deleteRow(SQLite::Database &db, const std::string &table, const QString &id);
