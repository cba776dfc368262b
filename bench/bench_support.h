// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: the baseline's access to SQLite through the plain sqlite3 C API and
// the plain rows it reads or writes, the databases both sides work on (the ten-year farm, fresh
// copies of a file), the timing of a figure's two sides, the goals, the printed results and the
// main. What the baselines run in their timed part is defined here in the header, so it is
// inlined as it would be in a hand-written program.

#include "app/core/farm_state.h"
#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"

#include <sqlite3.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string &what);
/// Fails unless both sides of a figure saw the same `what`: a benchmark of different work means
/// nothing.
void expect(bool ok, const std::string &what);

// ---------------------------------------------------------------------------------------------
// The baseline: the sqlite3 C API with nothing in between.

class RawDb
{
public:
    explicit RawDb(const std::string &path, int flags = SQLITE_OPEN_READWRITE);
    ~RawDb() { sqlite3_close_v2(_db); }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    sqlite3 *get() const { return _db; }
    /// Runs SQL text of one or more statements without results.
    void exec(const char *text) const;

private:
    sqlite3 *_db = nullptr;
};

class RawStmt
{
public:
    RawStmt(sqlite3 *db, const char *text) { _prepare(db, text, -1); }
    // Giving the length with the terminating zero spares SQLite a copy.
    RawStmt(sqlite3 *db, const std::string &text) { _prepare(db, text.c_str(), int(text.size()) + 1); }
    ~RawStmt() { sqlite3_finalize(_s); }
    RawStmt(const RawStmt &) = delete;
    RawStmt &operator=(const RawStmt &) = delete;

    sqlite3_stmt *get() const { return _s; }

    // The bound texts outlive the statement's use, so SQLite need not copy them.
    // SQLite keeps its own copy of the text: callers may pass a temporary.
    void bind(int i, const std::string &v) { _check(sqlite3_bind_text(_s, i, v.data(), int(v.size()), SQLITE_TRANSIENT)); }
    void bind(int i, std::int64_t v) { _check(sqlite3_bind_int64(_s, i, v)); }
    void bind(int i, double v) { _check(sqlite3_bind_double(_s, i, v)); }
    void bindNull(int i) { _check(sqlite3_bind_null(_s, i)); }

    /// True while there is a row to read.
    bool step()
    {
        const int rc = sqlite3_step(_s);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail(sqlite3_errmsg(sqlite3_db_handle(_s)));
        return false;
    }
    void reset() { sqlite3_reset(_s); }

private:
    void _prepare(sqlite3 *db, const char *text, int bytes)
    {
        if (sqlite3_prepare_v2(db, text, bytes, &_s, nullptr) != SQLITE_OK)
            fail(std::string(sqlite3_errmsg(db)) + " in " + text);
    }
    void _check(int rc)
    {
        if (rc != SQLITE_OK)
            fail(sqlite3_errmsg(sqlite3_db_handle(_s)));
    }

    sqlite3_stmt *_s = nullptr;
};

inline std::string text(sqlite3_stmt *s, int i)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
    return p ? std::string(p, size_t(sqlite3_column_bytes(s, i))) : std::string();
}

inline std::optional<std::string> optText(sqlite3_stmt *s, int i)
{
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return std::nullopt;
    return text(s, i);
}

inline double real(sqlite3_stmt *s, int i)
{
    return sqlite3_column_double(s, i);
}

inline std::optional<double> optReal(sqlite3_stmt *s, int i)
{
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(s, i);
}

inline std::int64_t integer(sqlite3_stmt *s, int i)
{
    return sqlite3_column_int64(s, i);
}

inline std::optional<std::int64_t> optInteger(sqlite3_stmt *s, int i)
{
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(s, i);
}

template<class... A>
void bindArgs(RawStmt &stmt, const A &...args)
{
    int i = 1;
    (stmt.bind(i++, args), ...);
}

/// Every row of a query with positional parameters, each read by T::read.
template<class T, class Sql, class... A>
std::vector<T> rawQuery(sqlite3 *db, const Sql &sqlText, const A &...args)
{
    RawStmt stmt(db, sqlText);
    bindArgs(stmt, args...);
    std::vector<T> out;
    while (stmt.step())
        out.push_back(T::read(stmt.get()));
    return out;
}

// Plain rows, read by position in table order (the queries select *). Dates stay texts.

struct RawExpense
{
    std::string id, farm_id, date, category;
    double amount;
    std::optional<std::string> description, animal_id, crop_id;
    std::int64_t is_sample;

    static RawExpense read(sqlite3_stmt *s)
    {
        return {text(s, 0),    text(s, 1),    text(s, 2),    text(s, 3),   real(s, 4),
                optText(s, 5), optText(s, 6), optText(s, 7), integer(s, 8)};
    }
};

struct RawIncome
{
    std::string id, farm_id, date, category;
    double amount;
    std::optional<std::string> description;
    std::int64_t is_sample;

    static RawIncome read(sqlite3_stmt *s)
    {
        return {text(s, 0), text(s, 1), text(s, 2), text(s, 3), real(s, 4), optText(s, 5), integer(s, 6)};
    }
};

struct RawSale
{
    std::string id, farm_id, date, product;
    double quantity;
    std::string unit;
    double price_per_unit, total;
    std::optional<std::string> buyer, notes;
    std::int64_t is_sample;

    static RawSale read(sqlite3_stmt *s)
    {
        return {text(s, 0), text(s, 1), text(s, 2),    text(s, 3),    real(s, 4),    text(s, 5),
                real(s, 6), real(s, 7), optText(s, 8), optText(s, 9), integer(s, 10)};
    }
};

struct RawEggRecord
{
    std::string id, farm_id, date;
    std::int64_t collected, broken, family_use;
    double sold_dozens;
    std::optional<double> price_per_dozen;
    std::optional<std::string> notes;
    std::int64_t is_sample;

    static RawEggRecord read(sqlite3_stmt *s)
    {
        return {text(s, 0),    text(s, 1), text(s, 2),    integer(s, 3), integer(s, 4),
                integer(s, 5), real(s, 6), optReal(s, 7), optText(s, 8), integer(s, 9)};
    }
};

struct RawTask
{
    std::string id, farm_id;
    std::optional<std::string> person, related_ref;
    std::string title, priority;
    std::optional<std::string> due_date;
    std::string repeat_interval;
    std::int64_t completed;
    std::optional<std::string> notes;
    std::int64_t is_sample;

    static RawTask read(sqlite3_stmt *s)
    {
        return {text(s, 0),    text(s, 1), optText(s, 2), optText(s, 3), text(s, 4),    text(s, 5),
                optText(s, 6), text(s, 7), integer(s, 8), optText(s, 9), integer(s, 10)};
    }
};

struct RawEvent
{
    std::string id, farm_id, title, category, event_date;
    std::optional<std::string> related_ref, notes;
    std::int64_t completed, is_sample;

    static RawEvent read(sqlite3_stmt *s)
    {
        return {text(s, 0),    text(s, 1),    text(s, 2),    text(s, 3),   text(s, 4),
                optText(s, 5), optText(s, 6), integer(s, 7), integer(s, 8)};
    }
};

struct RawInventoryItem
{
    std::string id, farm_id, category, name;
    double quantity;
    std::string unit;
    std::optional<double> low_stock_threshold;
    std::optional<std::string> notes;
    std::int64_t is_sample;
    std::string updated_at;

    static RawInventoryItem read(sqlite3_stmt *s)
    {
        return {text(s, 0), text(s, 1),    text(s, 2),    text(s, 3),    real(s, 4),
                text(s, 5), optReal(s, 6), optText(s, 7), integer(s, 8), text(s, 9)};
    }
};

struct RawAnimal
{
    std::string id, farm_id, name, species;
    std::optional<std::string> breed_id, breed_name_override;
    std::int64_t is_group;
    std::optional<std::int64_t> group_count;
    std::optional<std::string> sex, birth_date, acquisition_date, source;
    std::optional<double> purchase_price, weight;
    std::string status;
    std::optional<std::string> notes, photo_path;
    std::int64_t is_sample;
    std::string created_at, updated_at;

    static RawAnimal read(sqlite3_stmt *s)
    {
        return {text(s, 0),     text(s, 1),     text(s, 2),     text(s, 3),       optText(s, 4),
                optText(s, 5),  integer(s, 6),  optInteger(s, 7), optText(s, 8), optText(s, 9),
                optText(s, 10), optText(s, 11), optReal(s, 12), optReal(s, 13),   text(s, 14),
                optText(s, 15), optText(s, 16), integer(s, 17), text(s, 18),      text(s, 19)};
    }
};

struct RawCategory
{
    std::string id, farm_id, kind, name, created_at;

    static RawCategory read(sqlite3_stmt *s) { return {text(s, 0), text(s, 1), text(s, 2), text(s, 3), text(s, 4)}; }
};

// Whole rows of any table, for the baselines that write: what SQLite stores, cell by cell.

using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Cell>;

/// Rows of one table with the INSERT that writes them back.
struct TableRows
{
    std::string insertSql;
    std::vector<Row> rows;
};

inline void bindRow(RawStmt &stmt, const Row &row)
{
    for (size_t c = 0; c < row.size(); ++c) {
        const int i = int(c) + 1;
        std::visit(
            [&](const auto &v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    stmt.bindNull(i);
                else
                    stmt.bind(i, v);
            },
            row[c]);
    }
}

/// The INSERT of every column given, in their order.
std::string insertSqlFor(const std::string &table, const std::vector<std::string> &columns);
/// Every row of `table` as stored, or only those that match `where` with `arg` as its one text
/// parameter.
TableRows captureRows(sqlite3 *db, const std::string &table, const std::string &where = {},
                      const std::string &arg = {});

// ---------------------------------------------------------------------------------------------
// Timing.

double millis(Clock::duration d);
/// The middle value (the mean of the two middle ones for an even count); 0 for none.
double median(std::vector<double> v);

/// One side of a figure: untimed preparation, the timed work, untimed clean-up.
struct Side
{
    std::function<void()> setup;
    std::function<void()> run;
    std::function<void()> teardown;

    /// Milliseconds the work took once.
    double once() const;
};

/// The medians of both sides, in milliseconds.
struct Timings
{
    double value = 0;
    double baseline = 0;
};

/// The median of `runs` timings of each side after one warm-up of each. The two sides take turns
/// going first, so drift on a noisy machine hits both alike.
Timings measureInTurns(int runs, const Side &app, const Side &base);

/// The number after "--runs" when it is a positive whole number, else `fallback`.
int runsFromArguments(const QStringList &args, int fallback);

// ---------------------------------------------------------------------------------------------
// The databases both sides work on.

/// Where the program keeps its database file under a documents folder.
QString databaseFile(const QString &documentsFolder);
/// Copies a closed database file to where AppDatabase looks for it under `documentsFolder`.
QString copyDatabase(const QString &from, const QString &documentsFolder);

/// The ten-year farm in a temporary folder, as both sides of a figure read it: the program
/// through its repositories and the farm state made current on it, the baseline through its own
/// plain connection.
class LargeFarm
{
public:
    /// Adds what a benchmark measures beyond the large farm, before the farm state reads it.
    using Extension = std::function<void(const AppRepositories &, const Farm &)>;

    explicit LargeFarm(const LocalDateTime &now, const Extension &extend = {});
    LargeFarm(const LargeFarm &) = delete;
    LargeFarm &operator=(const LargeFarm &) = delete;

private:
    QTemporaryDir _dir;

public:
    AppDatabase database;
    const AppRepositories repos;
    const Farm farm;
    const std::string farmId;
    FarmState state;
    RawDb raw;
};

/// A fresh copy of one database file for every run of a figure, opened untimed: by the program on
/// one side, and on the other by a plain connection that enforces foreign keys as the program's
/// does. Both sides' work comes after their copy is open and is timed alone.
class FreshCopies
{
public:
    explicit FreshCopies(QString file) : _file(std::move(file)) {}
    FreshCopies(const FreshCopies &) = delete;
    FreshCopies &operator=(const FreshCopies &) = delete;

    /// The program's side: `work` runs on `db`, or on `repos` over it.
    Side app(std::function<void()> work);
    /// The baseline's side: `work` runs on `raw`.
    Side baseline(std::function<void()> work);

    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<AppRepositories> repos;
    std::unique_ptr<RawDb> raw;

private:
    QString _file;
    std::unique_ptr<QTemporaryDir> _dir;
};

// ---------------------------------------------------------------------------------------------
// Results.

/// value / baseline; 0 without a baseline.
double ratio(double value, double baseline);

/// A measured figure with the goal it is held to.
struct Figure
{
    std::string name;
    double value = 0;
    double baseline = 0;
    std::string goal = "-";
    /// Whether the goal is met; none for a figure without one.
    std::optional<bool> met;

    double ratio() const { return bench::ratio(value, baseline); }
};

/// What a figure is held to: at most `ratio` times its baseline, under `ms` milliseconds, both or
/// neither.
struct Goal
{
    std::optional<double> ratio = std::nullopt;
    std::optional<double> ms = std::nullopt;
};

/// What a read a user waits for on a screen is held to.
inline const Goal readGoal{1.5, 20.0};

/// The figure of these timings, with the goal's text ("ratio <= 1.5, < 20 ms") and whether it is met.
Figure judged(const std::string &name, const Timings &t, const Goal &goal = {});
/// Measures both sides in turns, says on stderr that the figure is done, and judges it.
Figure measureFigure(const std::string &name, int runs, const Side &app, const Side &base, const Goal &goal = {});

/// The line other tools read: "BENCH,<name>,<value_ms>,<baseline_ms>,<ratio>".
void printBenchLine(const std::string &name, double value, double baseline);
/// The readable table of the figures (names in a column `nameWidth` wide), then their BENCH lines.
void printFigures(const std::vector<Figure> &figures, int nameWidth);

/// What deleting the sample data did on the baseline's side.
struct RawSampleDeletion
{
    int deleted = 0;
    int kept = 0;
};

/// Deletes the sample data through the C API with the statements written out by hand for today's
/// schema, in one transaction: the sample rows a user's row points at are kept (the statements
/// repeat until none keeps another row), then each sample table is cleaned, parents first.
RawSampleDeletion rawDeleteSampleData(sqlite3 *db, const std::string &farmId);

/// A benchmark's main: runs `run` with the number of runs "--runs" asks for (else `defaultRuns`)
/// and tells why it failed, if it did, under the program's name.
int runBenchmark(int argc, char *argv[], int defaultRuns, const std::function<int(int runs)> &run);

} // namespace bench
