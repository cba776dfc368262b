// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A real database file in a temporary folder, with the repositories over it, and what tests of
// failure paths need: writes that SQLite refuses, and the error a call raised.

#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "services/weather_service.h"
#include "support/test_main.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

class QAbstractItemModel;

/// Which writes TestDatabase::refuseWrites() makes fail.
struct WriteRefusal
{
    WriteRefusal() = default;
    WriteRefusal(QString table, QString statement = {}, QString when = {})
        : table(std::move(table))
        , statement(std::move(statement))
        , when(std::move(when))
    {
    }

    QString table;
    /// "INSERT", "UPDATE" or "DELETE"; empty for all three.
    QString statement;
    /// An SQL condition on NEW or OLD that limits the refusal to some rows; empty for every row.
    QString when;
};
Q_DECLARE_METATYPE(WriteRefusal)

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
    /// Stores an expense of the farm and returns it.
    Expense addExpense(const QString &farmId, const QString &category, double amount, const LocalDateTime &date,
                       std::optional<QString> description = std::nullopt);
    /// Stores an income entry of the farm and returns it.
    Income addIncome(const QString &farmId, const QString &category, double amount, const LocalDateTime &date);
    /// Stores a sale of one dozen eggs for `total` and returns it.
    Sale addEggSale(const QString &farmId, double total, const LocalDateTime &date);

    /// Stores a forecast in the farm's weather cache, as if fetched at its fetchedAt.
    void cacheWeather(const QString &farmId, const WeatherSnapshot &snapshot);

    /// The message SQLite gives for every refused write.
    static inline const QString refusedWriteError = QStringLiteral("disk is full");
    /// What the user reads for such a refused write: the program's sentence for a refused change
    /// (in English), never SQLite's message.
    static inline const QString refusedWriteText = QStringLiteral("The change does not fit the records already stored.");
    /// Makes the writes `refusal` names fail with refusedWriteError until allowWrites(), through
    /// temporary triggers on this connection: the way to reach the failure paths of code that writes.
    void refuseWrites(const WriteRefusal &refusal);
    /// Takes back every refusal made so far.
    void allowWrites();

    QTemporaryDir dir;
    AppDatabase db;
    AppRepositories repos;

private:
    QStringList _refusalTriggers;
};

/// The message of the SQLite error `f` raises, or an empty text when it raises none.
template<class F>
QString sqliteErrorOf(F f)
{
    try {
        f();
    } catch (const SQLite::Exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

/// Sets up what every view-model test needs once per process: settings and standard paths in a
/// test location.
void initModelTests();

/// The test class of a view-model test: the set-up above once per process, and English again
/// after every test function, whatever language it switched to.
class ModelTestCase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
};

/// Checks `model` against the rules of item models now and after every change it announces, for
/// as long as it lives; a broken rule fails the running test. A model already watched stays as it is.
void watchModel(QAbstractItemModel *model);

/// A snowy day with a frosty night (-3.5 °C now, 1 to -8.25 °C, wind 22.5 km/h) and its frost
/// alert, as the weather cache would hold it.
WeatherSnapshot snowySnapshot(const LocalDateTime &fetchedAt,
                              const QString &locationLabel = QStringLiteral("Millbrook, Ontario"));

/// A local moment built from its parts, for readable test data.
LocalDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int microsecond = 0);

/// A path inside the source checkout, for tests that read the program's own files.
QString sourcePath(const QString &relative);
