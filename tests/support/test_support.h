// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A real database file in a temporary folder, with the repositories over it.

#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"

#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

struct TestDatabase
{
    TestDatabase();

    /// The folder that stands in for the user's Documents folder.
    QString documentsFolder() const { return dir.path(); }
    SQLite::Database &sqlite() { return db.database(); }
    /// Rows of `table` (optionally restricted by a WHERE clause written by the test).
    int count(const char *table, const char *where = nullptr);
    /// Stores a minimal farm and returns it.
    Farm addFarm(const QString &name = QStringLiteral("Test Farm"));

    QTemporaryDir dir;
    AppDatabase db;
    AppRepositories repos;
};

/// A local moment built from its parts, for readable test data.
LocalDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int microsecond = 0);

/// A path inside the source checkout, for tests that read the program's own files.
QString sourcePath(const QString &relative);
