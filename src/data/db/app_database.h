// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <memory>
#include <stdexcept>

namespace SQLite {
class Database;
}

/// Opening the database failed before SQLite was involved (no Documents folder, folder not creatable).
class DatabaseOpenError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The one holder of the records database: finds or creates Documents/Tillory/tillory.db, opens it
/// on first use with foreign keys on, creates or upgrades the schema (a file of a newer version is
/// left as it is, version included), and hands the connection to every repository. A failed open
/// holds nothing, so the next call tries again.
class AppDatabase
{
public:
    static constexpr int schemaVersion = 2;
    static constexpr const char *folderName = "Tillory";
    static constexpr const char *fileName = "tillory.db";

    /// `documentsFolder` replaces the user's Documents folder (tests pass a temporary folder).
    explicit AppDatabase(QString documentsFolder = {});
    ~AppDatabase();
    AppDatabase(const AppDatabase &) = delete;
    AppDatabase &operator=(const AppDatabase &) = delete;

    /// The process-wide instance over the real Documents folder.
    static AppDatabase &instance();

    /// The open connection; opens the file on the first call. Throws on failure.
    SQLite::Database &database();
    /// The full path of the open database file; opens it first when needed.
    QString databasePath();
    bool isOpen() const { return _db != nullptr; }

    /// Every CREATE TABLE and CREATE INDEX of the current schema, in creation order.
    static const char *creationSql();
    /// The indexes added after this schema version was fixed (the remaining foreign-key columns,
    /// the ledgers' categories), created when missing on every open of a file of this version or older.
    static const char *addedIndexesSql();
    /// The statement that adds the custom finance categories to a version 1 file.
    static const char *financeCategoriesSql();

private:
    void _open();

    QString _documentsFolder;
    QString _path;
    std::unique_ptr<SQLite::Database> _db;
};
