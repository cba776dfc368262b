// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers that every repository uses: statements generated from a record's column list
// (insert, update, insert-or-update in place) and typed list queries with bound parameters.

#include "data/models/record.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstring>
#include <string>

namespace sql {

namespace detail {

template<class R>
std::string columnList()
{
    std::string s;
    for (const auto &c : R::columns()) {
        if (!s.empty())
            s += ", ";
        s += c.name;
    }
    return s;
}

template<class R>
std::string placeholders()
{
    std::string s;
    for (size_t i = 0; i < R::columns().size(); ++i)
        s += i ? ", ?" : "?";
    return s;
}

/// The assignment of one column in an UPDATE or an upsert's DO UPDATE, from `source` ("?" or
/// "excluded.<column>"). A value kept when absent falls back to what the row already holds.
template<class R>
std::string assignment(const rec::Column<R> &c, const std::string &source)
{
    const std::string name = c.name;
    if (c.flag == rec::Flag::KeepStoredWhenAbsent)
        return name + " = COALESCE(" + source + ", " + name + ")";
    return name + " = " + source;
}

inline void bindOne(SQLite::Statement &stmt, int index, const QString &v) { rec::bindText(stmt, index, v); }
inline void bindOne(SQLite::Statement &stmt, int index, const char *v) { stmt.bind(index, v); }
inline void bindOne(SQLite::Statement &stmt, int index, const std::string &v) { stmt.bind(index, v); }
inline void bindOne(SQLite::Statement &stmt, int index, int v) { stmt.bind(index, v); }
inline void bindOne(SQLite::Statement &stmt, int index, qint64 v) { stmt.bind(index, static_cast<int64_t>(v)); }
inline void bindOne(SQLite::Statement &stmt, int index, double v) { stmt.bind(index, v); }
inline void bindOne(SQLite::Statement &stmt, int index, const LocalDateTime &v) { stmt.bind(index, v.toStdString()); }

} // namespace detail

/// Binds the arguments to parameters 1, 2, ... in order.
template<class... A>
void bindAll(SQLite::Statement &stmt, const A &...args)
{
    int i = 1;
    (detail::bindOne(stmt, i++, args), ...);
}

/// INSERT of every column, with no conflict clause.
template<class R>
const std::string &insertSql()
{
    static const std::string s = std::string("INSERT INTO ") + R::table + " (" + detail::columnList<R>() + ") VALUES ("
        + detail::placeholders<R>() + ")";
    return s;
}

/// Insert, or overwrite the columns of the row with the same id in place. The row is never deleted,
/// so no ON DELETE action fires and the rows that point at it stay.
template<class R>
const std::string &upsertSql()
{
    static const std::string s = [] {
        std::string set;
        for (const auto &c : R::columns()) {
            if (std::strcmp(c.name, "id") == 0)
                continue;
            if (!set.empty())
                set += ", ";
            set += detail::assignment(c, std::string("excluded.") + c.name);
        }
        return insertSql<R>() + " ON CONFLICT(id) DO UPDATE SET " + set;
    }();
    return s;
}

/// UPDATE of every column, keyed on id (the id is bound again as the last parameter).
template<class R>
const std::string &updateSql()
{
    static const std::string s = [] {
        std::string set;
        for (const auto &c : R::columns()) {
            if (!set.empty())
                set += ", ";
            set += detail::assignment(c, "?");
        }
        return std::string("UPDATE ") + R::table + " SET " + set + " WHERE id = ?";
    }();
    return s;
}

template<class R>
void insert(SQLite::Database &db, const R &r)
{
    SQLite::Statement stmt(db, insertSql<R>());
    rec::bind(stmt, r);
    stmt.exec();
}

template<class R>
void upsert(SQLite::Database &db, const R &r)
{
    SQLite::Statement stmt(db, upsertSql<R>());
    rec::bind(stmt, r);
    stmt.exec();
}

/// Overwrites the row with the record's id; gives the number of rows changed (0 when no row has it).
template<class R>
int update(SQLite::Database &db, const R &r)
{
    SQLite::Statement stmt(db, updateSql<R>());
    rec::bind(stmt, r);
    rec::bindText(stmt, int(R::columns().size()) + 1, r.id);
    return stmt.exec();
}

/// Where each of the record's columns sits in the statement's result (-1 when absent).
template<class R>
std::vector<int> resultIndexes(SQLite::Statement &stmt)
{
    const int count = stmt.getColumnCount();
    std::vector<int> out;
    out.reserve(R::columns().size());
    int guess = 0;
    for (const auto &c : R::columns()) {
        int found = -1;
        // SELECT * returns the table's order, so the next column is almost always the one.
        for (int k = 0; k < count && found < 0; ++k) {
            const int i = (guess + k) % count;
            if (std::strcmp(stmt.getColumnName(i), c.name) == 0)
                found = i;
        }
        out.push_back(found);
        if (found >= 0)
            guess = found + 1;
    }
    return out;
}

/// Steps through a query's rows and reads them as records, at most `most` of them (all when
/// negative). A row whose needed value cannot be read is left out and counted in the log, so one
/// damaged row never fails the whole list.
template<class R>
QList<R> readRows(SQLite::Statement &stmt, qsizetype most = -1)
{
    QList<R> out;
    rec::LeftOutRows leftOut(R::table);
    std::vector<int> indexes;
    while ((most < 0 || out.size() < most) && stmt.executeStep()) {
        if (indexes.empty())
            indexes = resultIndexes<R>(stmt);
        try {
            out.push_back(rec::fromStatement<R>(stmt, indexes));
        } catch (const RecordFormatError &error) {
            leftOut.add(error);
        }
    }
    leftOut.report();
    return out;
}

/// Runs a query and reads every readable row as a record.
template<class R, class... A>
QList<R> query(SQLite::Database &db, const std::string &text, const A &...args)
{
    SQLite::Statement stmt(db, text);
    bindAll(stmt, args...);
    return readRows<R>(stmt);
}

/// Runs a query and reads its first readable row, if any.
template<class R, class... A>
std::optional<R> queryOne(SQLite::Database &db, const std::string &text, const A &...args)
{
    SQLite::Statement stmt(db, text);
    bindAll(stmt, args...);
    const QList<R> rows = readRows<R>(stmt, 1);
    return rows.isEmpty() ? std::nullopt : std::optional<R>(rows.first());
}

/// Runs a statement that returns no rows; gives the number of rows it changed.
template<class... A>
int exec(SQLite::Database &db, const std::string &text, const A &...args)
{
    SQLite::Statement stmt(db, text);
    bindAll(stmt, args...);
    return stmt.exec();
}

} // namespace sql
