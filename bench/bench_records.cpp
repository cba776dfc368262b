// SPDX-License-Identifier: GPL-3.0-or-later

// Times the records store: the first start, the list reads the screens make on a ten-year farm,
// the two whole-farm deletions and the demo farm. Each figure is measured beside a baseline that
// runs the same SQL through the plain sqlite3 C API, reading into plain structs, in the same run
// and interleaved with it: only the ratio carries over between machines.
//
// Usage: bench_records [--runs N] [--only FIGURE[,FIGURE...]]

#include "large_farm.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"
#include "data/repositories/app_repositories.h"
#include "data/seed/breed_seed.h"
#include "data/seed/demo_farm_seed.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------------------------
// The baseline: the sqlite3 C API with nothing in between.

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

class RawDb
{
public:
    explicit RawDb(const std::string &path, int flags = SQLITE_OPEN_READWRITE)
    {
        if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
            const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
            sqlite3_close_v2(_db);
            fail("open " + path + ": " + message);
        }
    }
    ~RawDb() { sqlite3_close_v2(_db); }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    sqlite3 *get() const { return _db; }

    void exec(const char *text) const
    {
        char *error = nullptr;
        if (sqlite3_exec(_db, text, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : sqlite3_errmsg(_db);
            sqlite3_free(error);
            fail(message);
        }
    }

private:
    sqlite3 *_db = nullptr;
};

class RawStmt
{
public:
    RawStmt(sqlite3 *db, const std::string &text)
    {
        if (sqlite3_prepare_v2(db, text.c_str(), int(text.size()) + 1, &_s, nullptr) != SQLITE_OK)
            fail(std::string(sqlite3_errmsg(db)) + " in " + text);
    }
    ~RawStmt() { sqlite3_finalize(_s); }
    RawStmt(const RawStmt &) = delete;
    RawStmt &operator=(const RawStmt &) = delete;

    sqlite3_stmt *get() const { return _s; }

    // The bound texts outlive the statement's use, so SQLite need not copy them.
    void bind(int i, const std::string &v) { check(sqlite3_bind_text(_s, i, v.data(), int(v.size()), SQLITE_STATIC)); }
    void bind(int i, std::int64_t v) { check(sqlite3_bind_int64(_s, i, v)); }
    void bind(int i, double v) { check(sqlite3_bind_double(_s, i, v)); }
    void bindNull(int i) { check(sqlite3_bind_null(_s, i)); }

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
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            fail(sqlite3_errmsg(sqlite3_db_handle(_s)));
    }

    sqlite3_stmt *_s = nullptr;
};

std::string text(sqlite3_stmt *s, int i)
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
    return p ? std::string(p, size_t(sqlite3_column_bytes(s, i))) : std::string();
}

std::optional<std::string> optText(sqlite3_stmt *s, int i)
{
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return std::nullopt;
    return text(s, i);
}

double real(sqlite3_stmt *s, int i)
{
    return sqlite3_column_double(s, i);
}

std::optional<double> optReal(sqlite3_stmt *s, int i)
{
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_double(s, i);
}

std::int64_t integer(sqlite3_stmt *s, int i)
{
    return sqlite3_column_int64(s, i);
}

std::optional<std::int64_t> optInteger(sqlite3_stmt *s, int i)
{
    if (sqlite3_column_type(s, i) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_column_int64(s, i);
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
        return {text(s, 0), text(s, 1),    text(s, 2),    integer(s, 3), integer(s, 4),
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
        return {text(s, 0),    text(s, 1), optText(s, 2), optText(s, 3),  text(s, 4),    text(s, 5),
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
        return {text(s, 0),    text(s, 1),    text(s, 2),    text(s, 3),   real(s, 4),
                text(s, 5),    optReal(s, 6), optText(s, 7), integer(s, 8), text(s, 9)};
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
        return {text(s, 0),     text(s, 1),     text(s, 2),     text(s, 3),      optText(s, 4),
                optText(s, 5),  integer(s, 6),  optInteger(s, 7), optText(s, 8), optText(s, 9),
                optText(s, 10), optText(s, 11), optReal(s, 12), optReal(s, 13),  text(s, 14),
                optText(s, 15), optText(s, 16), integer(s, 17), text(s, 18),     text(s, 19)};
    }
};

struct RawCategory
{
    std::string id, farm_id, kind, name, created_at;

    static RawCategory read(sqlite3_stmt *s) { return {text(s, 0), text(s, 1), text(s, 2), text(s, 3), text(s, 4)}; }
};

template<class... A>
void bindArgs(RawStmt &stmt, const A &...args)
{
    int i = 1;
    (stmt.bind(i++, args), ...);
}

template<class T, class... A>
std::vector<T> rawQuery(sqlite3 *db, const std::string &sqlText, const A &...args)
{
    RawStmt stmt(db, sqlText);
    bindArgs(stmt, args...);
    std::vector<T> out;
    while (stmt.step())
        out.push_back(T::read(stmt.get()));
    return out;
}

// Whole rows of any table, for the baselines that write: what SQLite stores, cell by cell.

using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Cell>;

struct TableRows
{
    std::string insertSql;
    std::vector<Row> rows;
};

void bindRow(RawStmt &stmt, const Row &row)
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

std::string insertSqlFor(const std::string &table, const std::vector<std::string> &columns)
{
    std::string names, marks;
    for (const std::string &c : columns) {
        names += (names.empty() ? "" : ", ") + c;
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
}

/// Every row of `table` that matches `where` (one text parameter), as stored.
TableRows captureRows(sqlite3 *db, const std::string &table, const std::string &where, const std::string &arg)
{
    RawStmt stmt(db, "SELECT * FROM " + table + " WHERE " + where);
    stmt.bind(1, arg);
    std::vector<std::string> columns;
    for (int c = 0; c < sqlite3_column_count(stmt.get()); ++c)
        columns.emplace_back(sqlite3_column_name(stmt.get(), c));
    TableRows out{insertSqlFor(table, columns), {}};
    while (stmt.step()) {
        Row row;
        for (int c = 0; c < int(columns.size()); ++c) {
            switch (sqlite3_column_type(stmt.get(), c)) {
            case SQLITE_INTEGER:
                row.emplace_back(sqlite3_column_int64(stmt.get(), c));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(stmt.get(), c));
                break;
            case SQLITE_NULL:
                row.emplace_back(std::monostate{});
                break;
            default:
                row.emplace_back(text(stmt.get(), c));
                break;
            }
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

/// The catalogue rows as the breed repository binds them.
std::vector<Row> breedRows(const QList<Breed> &breeds)
{
    std::vector<Row> rows;
    for (const Breed &b : breeds) {
        const QVariantMap map = b.toMap();
        Row row;
        for (const auto &c : Breed::columns()) {
            const QVariant v = map.value(QLatin1String(c.name));
            if (v.isNull())
                row.emplace_back(std::monostate{});
            else if (v.typeId() == QMetaType::Double)
                row.emplace_back(v.toDouble());
            else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
                row.emplace_back(std::int64_t(v.toLongLong()));
            else
                row.emplace_back(v.toString().toStdString());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Timing.

double millis(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

/// One side of a figure: untimed preparation, the timed work, untimed clean-up.
struct Side
{
    std::function<void()> setup;
    std::function<void()> run;
    std::function<void()> teardown;

    double once() const
    {
        if (setup)
            setup();
        const auto start = Clock::now();
        run();
        const auto elapsed = Clock::now() - start;
        if (teardown)
            teardown();
        return millis(elapsed);
    }
};

enum class Goal {
    None,
    /// Under 50 ms, whatever the baseline.
    Under50,
    /// At most 1.5 times the baseline and under 20 ms.
    Read,
};

struct Figure
{
    std::string name;
    double value;
    double baseline;
    Goal goal;

    double ratio() const { return baseline > 0 ? value / baseline : 0; }
    std::optional<bool> met() const
    {
        switch (goal) {
        case Goal::Under50:
            return value < 50;
        case Goal::Read:
            return ratio() <= 1.5 && value < 20;
        case Goal::None:
            break;
        }
        return std::nullopt;
    }
    const char *goalText() const
    {
        switch (goal) {
        case Goal::Under50:
            return "< 50 ms";
        case Goal::Read:
            return "ratio <= 1.5, < 20 ms";
        case Goal::None:
            break;
        }
        return "-";
    }
};

/// The figures to measure; empty means all of them.
QStringList gOnly;

bool wanted(const std::string &name)
{
    return gOnly.isEmpty() || gOnly.contains(QString::fromStdString(name));
}

/// The median of `runs` timings of each side after one warm-up of each; the two sides take turns
/// going first, so drift on a noisy machine hits both alike.
Figure measure(const std::string &name, Goal goal, int runs, const Side &app, const Side &base)
{
    app.once();
    base.once();
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) {
            a.push_back(app.once());
            b.push_back(base.once());
        } else {
            b.push_back(base.once());
            a.push_back(app.once());
        }
    }
    std::fprintf(stderr, "  %-20s done\n", name.c_str());
    return {name, median(a), median(b), goal};
}

// ---------------------------------------------------------------------------------------------
// Files.

QString databaseFile(const QString &documentsFolder)
{
    return QDir(QDir(documentsFolder).filePath(QString::fromLatin1(AppDatabase::folderName)))
        .filePath(QString::fromLatin1(AppDatabase::fileName));
}

/// Copies a closed database file to where AppDatabase looks for it under `documentsFolder`.
QString copyDatabase(const QString &from, const QString &documentsFolder)
{
    const QString to = databaseFile(documentsFolder);
    QDir().mkpath(QFileInfo(to).path());
    if (!QFile::copy(from, to))
        fail("could not copy " + from.toStdString() + " to " + to.toStdString());
    return to;
}

/// Checks that the two sides saw the same thing; a benchmark of different work means nothing.
void expectSame(const std::string &figure, size_t app, size_t base)
{
    if (app != base)
        fail(figure + ": the program gave " + std::to_string(app) + " rows, the baseline " + std::to_string(base));
}

struct Fixture
{
    LocalDateTime now;
    QTemporaryDir largeDir;
    QTemporaryDir catalogueDir;
    QString largeFile;
    QString catalogueFile;
    std::string farmId;
    QString qFarmId;
};

QStringList onlyFromArguments(const QStringList &args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--only"));
    if (at >= 0 && at + 1 < args.size())
        return args[at + 1].split(QLatin1Char(','), Qt::SkipEmptyParts);
    return {};
}

int runsFromArguments(const QStringList &args)
{
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size()) {
        bool ok = false;
        const int n = args[at + 1].toInt(&ok);
        if (ok && n > 0)
            return n;
    }
    return 21;
}

// ---------------------------------------------------------------------------------------------
// The figures.

Figure firstStart(int runs)
{
    const std::vector<Row> rows = breedRows(buildSeedBreeds());
    const std::string creation = AppDatabase::creationSql();
    const std::string insertBreed = sql::insertSql<Breed>();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppDatabase> db;
    size_t appBreeds = 0;
    Side app{
        [&] { dir = std::make_unique<QTemporaryDir>(); },
        [&] {
            db = std::make_unique<AppDatabase>(dir->path());
            db->database();
            const BreedRepository breeds(*db);
            if (breeds.isEmpty()) {
                const QList<Breed> seed = buildSeedBreeds();
                breeds.insertAll(seed);
                appBreeds = size_t(seed.size());
            }
        },
        [&] {
            db.reset();
            dir.reset();
        },
    };

    std::unique_ptr<RawDb> raw;
    size_t baseBreeds = 0;
    Side base{
        [&] { dir = std::make_unique<QTemporaryDir>(); },
        [&] {
            const std::string file = databaseFile(dir->path()).toStdString();
            std::filesystem::create_directories(std::filesystem::path(file).parent_path());
            raw = std::make_unique<RawDb>(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            raw->exec("BEGIN");
            raw->exec(creation.c_str());
            raw->exec("COMMIT");
            raw->exec("BEGIN");
            RawStmt stmt(raw->get(), insertBreed);
            for (const Row &row : rows) {
                bindRow(stmt, row);
                stmt.step();
                stmt.reset();
            }
            raw->exec("COMMIT");
            baseBreeds = rows.size();
        },
        [&] {
            raw.reset();
            dir.reset();
        },
    };
    Figure f = measure("first_start", Goal::Under50, runs, app, base);
    expectSame(f.name, appBreeds, baseBreeds);
    return f;
}

/// A read of the large farm: the repository call beside the same query read into plain structs.
template<class AppCall, class BaseCall>
std::optional<Figure> readFigure(const std::string &name, int runs, AppCall appCall, BaseCall baseCall)
{
    if (!wanted(name))
        return std::nullopt;
    size_t appRows = 0, baseRows = 0;
    // Results live until the untimed clean-up, so freeing them is not timed on either side.
    std::function<void()> appKeep, baseKeep;
    Side app{
        {},
        [&] {
            auto result = std::make_shared<decltype(appCall())>(appCall());
            appRows = size_t(result->size());
            appKeep = [result] {};
        },
        [&] { appKeep = {}; },
    };
    Side base{
        {},
        [&] {
            auto result = std::make_shared<decltype(baseCall())>(baseCall());
            baseRows = baseCall.rows(*result);
            baseKeep = [result] {};
        },
        [&] { baseKeep = {}; },
    };
    Figure f = measure(name, Goal::Read, runs, app, base);
    expectSame(name, appRows, baseRows);
    return f;
}

/// A baseline query whose result is a vector of plain rows.
template<class T, class... A>
struct RawList
{
    sqlite3 *db;
    std::string text;
    std::tuple<A...> args;

    std::vector<T> operator()() const
    {
        return std::apply([&](const A &...a) { return rawQuery<T>(db, text, a...); }, args);
    }
    size_t rows(const std::vector<T> &r) const { return r.size(); }
};

template<class T, class... A>
RawList<T, A...> rawList(sqlite3 *db, std::string text, A... args)
{
    return {db, std::move(text), std::tuple<A...>(std::move(args)...)};
}

/// The custom categories and the names the ledger uses, as the repository reads them. Counted as
/// the names they give after merging, so the row check compares like with like.
struct RawCategories
{
    sqlite3 *db;
    std::string farmId;
    std::string kind;

    struct Result
    {
        std::vector<RawCategory> custom;
        std::vector<std::string> used;
    };

    Result operator()() const
    {
        Result r;
        r.custom = rawQuery<RawCategory>(
            db, "SELECT * FROM finance_categories WHERE farm_id = ? AND kind = ? ORDER BY name COLLATE NOCASE", farmId,
            kind);
        RawStmt stmt(db, "SELECT DISTINCT category FROM expenses WHERE farm_id = ?");
        stmt.bind(1, farmId);
        while (stmt.step())
            r.used.push_back(text(stmt.get(), 0));
        return r;
    }
    size_t rows(const Result &r) const
    {
        // Not timed: only here to check that both sides read the same data.
        QStringList names = FinanceRepository::builtInCategories(QString::fromStdString(kind));
        names.removeAll(QStringLiteral("Other"));
        for (const RawCategory &c : r.custom)
            names << QString::fromStdString(c.name);
        for (const std::string &u : r.used) {
            const QString name = QString::fromStdString(u);
            if (name != QLatin1String("Other") && !names.contains(name))
                names << name;
        }
        return size_t(names.size()) + 1;
    }
};

std::vector<Figure> reads(const Fixture &fx, int runs)
{
    QTemporaryDir dir;
    copyDatabase(fx.largeFile, dir.path());
    AppDatabase db(dir.path());
    const AppRepositories repos(db);
    db.database();
    RawDb raw(databaseFile(dir.path()).toStdString());
    sqlite3 *r = raw.get();

    const QString &farm = fx.qFarmId;
    const std::string &farmId = fx.farmId;
    const LocalDateTime monthStart = LocalDateTime::startOfDay(QDate(fx.now.year, fx.now.month, 1));
    const LocalDateTime eggsFrom = fx.now.addDays(-30);
    const LocalDateTime eventsTo = fx.now.addDays(14);

    std::vector<Figure> out;
    const auto add = [&](std::optional<Figure> f) {
        if (f)
            out.push_back(*f);
    };
    add(readFigure(
        "getExpenses_all", runs, [&] { return repos.finance.getExpenses(farm); },
        rawList<RawExpense>(r, "SELECT * FROM expenses WHERE farm_id = ? ORDER BY date DESC", farmId)));
    add(readFigure(
        "getExpenses_month", runs, [&] { return repos.finance.getExpenses(farm, monthStart); },
        rawList<RawExpense>(r, "SELECT * FROM expenses WHERE farm_id = ? AND date >= ? ORDER BY date DESC", farmId,
                            monthStart.toStdString())));
    add(readFigure(
        "getIncome_all", runs, [&] { return repos.finance.getIncome(farm); },
        rawList<RawIncome>(r, "SELECT * FROM income WHERE farm_id = ? ORDER BY date DESC", farmId)));
    add(readFigure(
        "getEggRecords_30d", runs, [&] { return repos.feedEgg.getEggRecords(farm, eggsFrom); },
        rawList<RawEggRecord>(r, "SELECT * FROM egg_records WHERE farm_id = ? AND date >= ? ORDER BY date DESC",
                              farmId, eggsFrom.toStdString())));
    add(readFigure(
        "getTasks_open", runs, [&] { return repos.taskCalendar.getTasks(farm, false); },
        rawList<RawTask>(
            r, "SELECT * FROM tasks WHERE farm_id = ? AND completed = ? ORDER BY due_date IS NULL, due_date ASC",
            farmId, std::int64_t(0))));
    add(readFigure(
        "getEvents_14d", runs, [&] { return repos.taskCalendar.getEvents(farm, fx.now, eventsTo); },
        rawList<RawEvent>(r,
                          "SELECT * FROM calendar_events WHERE farm_id = ? AND event_date >= ? AND event_date <= ? "
                          "ORDER BY event_date ASC",
                          farmId, fx.now.toStdString(), eventsTo.toStdString())));
    add(readFigure(
        "inventory_getAll", runs, [&] { return repos.inventory.getAll(farm); },
        rawList<RawInventoryItem>(r, "SELECT * FROM inventory_items WHERE farm_id = ? ORDER BY category, name",
                                  farmId)));
    add(readFigure(
        "animals_getAll", runs, [&] { return repos.animals.getAll(farm); },
        rawList<RawAnimal>(r, "SELECT * FROM animals WHERE farm_id = ? ORDER BY name", farmId)));
    add(readFigure(
        "getCategories", runs, [&] { return repos.finance.getCategories(farm, QStringLiteral("expense")); },
        RawCategories{r, farmId, "expense"}));
    return out;
}

/// A deletion on a fresh copy of the large farm per run; both sides open their copy untimed.
Figure deletion(const Fixture &fx, int runs, const std::string &name,
                const std::function<int(const FarmRepository &)> &appCall, const std::vector<std::string> &statements)
{
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppDatabase> db;
    int appDeleted = 0;
    Side app{
        [&] {
            dir = std::make_unique<QTemporaryDir>();
            copyDatabase(fx.largeFile, dir->path());
            db = std::make_unique<AppDatabase>(dir->path());
            db->database();
        },
        [&] { appDeleted = appCall(FarmRepository(*db)); },
        [&] {
            db.reset();
            dir.reset();
        },
    };

    std::unique_ptr<RawDb> raw;
    int baseDeleted = 0;
    Side base{
        [&] {
            dir = std::make_unique<QTemporaryDir>();
            raw = std::make_unique<RawDb>(copyDatabase(fx.largeFile, dir->path()).toStdString());
            raw->exec("PRAGMA foreign_keys = ON");
        },
        [&] {
            baseDeleted = 0;
            for (const std::string &s : statements) {
                RawStmt stmt(raw->get(), s);
                stmt.bind(1, fx.farmId);
                stmt.step();
                baseDeleted += sqlite3_changes(raw->get());
            }
        },
        [&] {
            raw.reset();
            dir.reset();
        },
    };
    Figure f = measure(name, Goal::None, runs, app, base);
    expectSame(name, size_t(appDeleted), size_t(baseDeleted));
    return f;
}

Figure deleteSampleData(const Fixture &fx, int runs)
{
    std::vector<std::string> statements;
    for (const char *table : FarmRepository::sampleTables())
        statements.push_back(std::string("DELETE FROM ") + table + " WHERE farm_id = ? AND is_sample = 1");
    return deletion(
        fx, runs, "deleteSampleData", [&](const FarmRepository &farms) { return farms.deleteSampleData(fx.qFarmId); },
        statements);
}

Figure wipeFarm(const Fixture &fx, int runs)
{
    return deletion(
        fx, runs, "wipeFarm",
        [&](const FarmRepository &farms) {
            farms.wipeFarm(fx.qFarmId);
            return 1;
        },
        {"DELETE FROM farms WHERE id = ?"});
}

/// Every row the demo farm wrote, in an order that satisfies the foreign keys.
std::vector<TableRows> demoRows(const Fixture &fx, size_t &count)
{
    QTemporaryDir dir;
    copyDatabase(fx.catalogueFile, dir.path());
    QString farmId;
    {
        AppDatabase db(dir.path());
        const AppRepositories repos(db);
        farmId = seedDemoFarm(repos, fx.now).id;
    }
    RawDb raw(databaseFile(dir.path()).toStdString());
    const std::string id = farmId.toStdString();
    std::vector<TableRows> out{captureRows(raw.get(), "farms", "id = ?", id)};
    for (const char *table : FarmRepository::sampleTables())
        out.push_back(captureRows(raw.get(), table, "farm_id = ?", id));
    count = 0;
    for (const TableRows &t : out)
        count += t.rows.size();
    return out;
}

Figure demoFarm(const Fixture &fx, int runs, size_t &rowCount)
{
    const std::vector<TableRows> tables = demoRows(fx, rowCount);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<AppRepositories> repos;
    Side app{
        [&] {
            dir = std::make_unique<QTemporaryDir>();
            copyDatabase(fx.catalogueFile, dir->path());
            db = std::make_unique<AppDatabase>(dir->path());
            repos = std::make_unique<AppRepositories>(*db);
            db->database();
        },
        [&] { seedDemoFarm(*repos, fx.now); },
        [&] {
            repos.reset();
            db.reset();
            dir.reset();
        },
    };

    std::unique_ptr<RawDb> raw;
    Side base{
        [&] {
            dir = std::make_unique<QTemporaryDir>();
            raw = std::make_unique<RawDb>(copyDatabase(fx.catalogueFile, dir->path()).toStdString());
            raw->exec("PRAGMA foreign_keys = ON");
        },
        [&] {
            // One statement per row and no transaction, as the demo farm is written.
            for (const TableRows &t : tables)
                for (const Row &row : t.rows) {
                    RawStmt stmt(raw->get(), t.insertSql);
                    bindRow(stmt, row);
                    stmt.step();
                }
        },
        [&] {
            raw.reset();
            dir.reset();
        },
    };
    return measure("seedDemoFarm", Goal::None, runs, app, base);
}

void printTable(const std::vector<Figure> &figures)
{
    std::printf("\n%-20s %12s %12s %7s  %-22s %s\n", "figure", "value ms", "baseline ms", "ratio", "goal", "met");
    std::printf("%s\n", std::string(84, '-').c_str());
    for (const Figure &f : figures) {
        const auto met = f.met();
        std::printf("%-20s %12.3f %12.3f %7.2f  %-22s %s\n", f.name.c_str(), f.value, f.baseline, f.ratio(),
                    f.goalText(), met ? (*met ? "yes" : "NO") : "n/a");
    }
    std::printf("\n");
    for (const Figure &f : figures)
        std::printf("BENCH,%s,%.3f,%.3f,%.2f\n", f.name.c_str(), f.value, f.baseline, f.ratio());
    std::fflush(stdout);
}

int run(int runs)
{
    Fixture fx;
    fx.now = LocalDateTime::now();
    if (!fx.largeDir.isValid() || !fx.catalogueDir.isValid())
        fail("no temporary folder");

    std::fprintf(stderr, "Generating the large farm...\n");
    const auto start = Clock::now();
    {
        AppDatabase db(fx.largeDir.path());
        const AppRepositories repos(db);
        const Farm farm = generateLargeFarm(repos, fx.now);
        fx.qFarmId = farm.id;
        fx.farmId = farm.id.toStdString();
    }
    fx.largeFile = databaseFile(fx.largeDir.path());
    std::fprintf(stderr, "  written in %.0f ms, %lld KiB\n", millis(Clock::now() - start),
                 static_cast<long long>(QFileInfo(fx.largeFile).size() / 1024));
    {
        AppDatabase db(fx.catalogueDir.path());
        BreedRepository(db).insertAll(buildSeedBreeds());
    }
    fx.catalogueFile = databaseFile(fx.catalogueDir.path());

    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up:\n", runs);
    std::vector<Figure> figures;
    if (wanted("first_start"))
        figures.push_back(firstStart(runs));
    for (Figure &f : reads(fx, runs))
        figures.push_back(f);
    if (wanted("deleteSampleData"))
        figures.push_back(deleteSampleData(fx, runs));
    if (wanted("wipeFarm"))
        figures.push_back(wipeFarm(fx, runs));
    size_t demoRowCount = 0;
    if (wanted("seedDemoFarm"))
        figures.push_back(demoFarm(fx, runs, demoRowCount));

    std::printf("Records benchmark: %d runs per figure (median), temporary files under %s\n", runs,
                qPrintable(QDir::tempPath()));
    std::printf("Large farm: %d days of eggs, %d expenses, %d income, %d sales, %d animals, %d health records, "
                "%d crops, %d plantings, %d harvests, %d supplies, %d chores, %d events, %d custom categories\n",
                largefarm::kEggRecords, largefarm::kExpenses, largefarm::kIncome, largefarm::kSales,
                largefarm::kAnimals, largefarm::kHealthRecords, largefarm::kCrops, largefarm::kPlantings,
                largefarm::kHarvests, largefarm::kInventoryItems, largefarm::kTasks, largefarm::kEvents,
                2 * largefarm::kCustomCategoriesPerKind);
    if (demoRowCount)
        std::printf("Demo farm: %zu rows\n", demoRowCount);
    printTable(figures);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        gOnly = onlyFromArguments(QCoreApplication::arguments());
        return run(runsFromArguments(QCoreApplication::arguments()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_records: %s\n", e.what());
        return 1;
    }
}
