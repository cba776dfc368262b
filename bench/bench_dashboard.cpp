// SPDX-License-Identifier: GPL-3.0-or-later

// Times the dashboard's load on the ten-year farm: every read and figure the view-model makes,
// and its weather from a fresh cache entry (delivered on the event loop, which is waited for).
// Beside it, in the same run and taking turns with it, the baseline: the same queries through
// the plain sqlite3 C API, read into plain structs, with the same sums, filters and the cached
// forecast's JSON read. Only the ratio carries over between machines.
//
// Usage: bench_dashboard [--runs N]

#include "large_farm.h"

#include "app/core/farm_state.h"
#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "features/dashboard/dashboard_model.h"
#include "services/weather_service.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

// ---------------------------------------------------------------------------------------------
// The baseline: the sqlite3 C API with nothing in between.

class RawDb
{
public:
    explicit RawDb(const std::string &path)
    {
        if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
            sqlite3_close_v2(_db);
            fail("open " + path + ": " + message);
        }
    }
    ~RawDb() { sqlite3_close_v2(_db); }
    RawDb(const RawDb &) = delete;
    RawDb &operator=(const RawDb &) = delete;

    sqlite3 *get() const { return _db; }

private:
    sqlite3 *_db = nullptr;
};

class RawStmt
{
public:
    RawStmt(sqlite3 *db, const char *text)
    {
        if (sqlite3_prepare_v2(db, text, -1, &_s, nullptr) != SQLITE_OK)
            fail(std::string(sqlite3_errmsg(db)) + " in " + text);
    }
    ~RawStmt() { sqlite3_finalize(_s); }
    RawStmt(const RawStmt &) = delete;
    RawStmt &operator=(const RawStmt &) = delete;

    sqlite3_stmt *get() const { return _s; }
    // The bound texts outlive the statement's use, so SQLite need not copy them.
    void bind(int i, const std::string &v) { sqlite3_bind_text(_s, i, v.data(), int(v.size()), SQLITE_STATIC); }
    void bind(int i, std::int64_t v) { sqlite3_bind_int64(_s, i, v); }

    bool step()
    {
        const int rc = sqlite3_step(_s);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            fail(sqlite3_errmsg(sqlite3_db_handle(_s)));
        return false;
    }

private:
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

// Whole rows, read by position in table order (the queries select *). Dates stay texts.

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

template<class T, class... A>
std::vector<T> rawQuery(sqlite3 *db, const char *sqlText, const A &...args)
{
    RawStmt stmt(db, sqlText);
    int i = 1;
    (stmt.bind(i++, args), ...);
    std::vector<T> out;
    while (stmt.step())
        out.push_back(T::read(stmt.get()));
    return out;
}

/// What the baseline computes: the dashboard's figures, lists and weather, from plain rows.
struct RawDashboard
{
    DashboardFigures figures;
    std::vector<RawTask> chores;
    std::vector<RawEvent> events;
    bool weather = false;
};

RawDashboard rawDashboard(sqlite3 *db, const std::string &farmId, const LocalDateTime &now)
{
    const std::string today = LocalDateTime::startOfDay(now.date()).toStdString();
    const std::string monthStart = LocalDateTime::startOfDay(QDate(now.year, now.month, 1)).toStdString();
    const std::string dueBy = LocalDateTime{now.year, now.month, now.day, 23, 59, 0, 0}.toStdString();
    const std::string from = now.toStdString();
    const std::string to = now.addSecs(DashboardModel::eventWindowSeconds).toStdString();

    RawDashboard d;
    DashboardFigures &f = d.figures;
    for (const RawEggRecord &r : rawQuery<RawEggRecord>(
             db, "SELECT * FROM egg_records WHERE farm_id = ? AND date >= ? ORDER BY date DESC", farmId, today))
        f.eggsToday += int(r.collected);
    for (const RawAnimal &a : rawQuery<RawAnimal>(db, "SELECT * FROM animals WHERE farm_id = ? ORDER BY name", farmId))
        f.activeAnimals += a.status == "active" ? 1 : 0;
    for (const RawInventoryItem &i : rawQuery<RawInventoryItem>(
             db, "SELECT * FROM inventory_items WHERE farm_id = ? ORDER BY category, name", farmId))
        f.lowStockItems += i.low_stock_threshold && i.quantity <= *i.low_stock_threshold ? 1 : 0;
    for (const RawExpense &e : rawQuery<RawExpense>(
             db, "SELECT * FROM expenses WHERE farm_id = ? AND date >= ? ORDER BY date DESC", farmId, monthStart))
        f.expensesThisMonth += e.amount;
    for (const RawIncome &i : rawQuery<RawIncome>(
             db, "SELECT * FROM income WHERE farm_id = ? AND date >= ? ORDER BY date DESC", farmId, monthStart))
        f.incomeThisMonth += i.amount;
    for (const RawSale &s : rawQuery<RawSale>(
             db, "SELECT * FROM sales WHERE farm_id = ? AND date >= ? ORDER BY date DESC", farmId, monthStart))
        f.incomeThisMonth += s.total;

    for (RawTask &t : rawQuery<RawTask>(
             db, "SELECT * FROM tasks WHERE farm_id = ? AND completed = ? ORDER BY due_date IS NULL, due_date ASC",
             farmId, std::int64_t(0))) {
        if (d.chores.size() == size_t(DashboardModel::maxChores))
            break;
        if (!t.due_date || *t.due_date <= dueBy)
            d.chores.push_back(std::move(t));
    }
    d.events = rawQuery<RawEvent>(db,
                                  "SELECT * FROM calendar_events WHERE farm_id = ? AND event_date >= ? AND "
                                  "event_date <= ? ORDER BY event_date ASC",
                                  farmId, from, to);
    if (d.events.size() > size_t(DashboardModel::maxEvents))
        d.events.resize(size_t(DashboardModel::maxEvents));

    // The cached forecast: its age, then its stored JSON.
    RawStmt cache(db, "SELECT * FROM weather_cache WHERE farm_id = ? ORDER BY fetched_at DESC LIMIT 1");
    cache.bind(1, farmId);
    if (cache.step()) {
        const std::optional<LocalDateTime> fetchedAt = LocalDateTime::parse(text(cache.get(), 2));
        const std::string payload = text(cache.get(), 4);
        if (fetchedAt && fetchedAt->toQDateTime().secsTo(now.toQDateTime()) < 3 * 3600) {
            const auto json = nlohmann::ordered_json::parse(payload, nullptr, false);
            d.weather = json.is_object() && json.contains("condition");
        }
    }
    return d;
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

/// One side of the figure: untimed preparation, the timed work, untimed clean-up.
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

void expect(bool ok, const std::string &what)
{
    if (!ok)
        fail("the two sides differ: " + what);
}

int run(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    QTemporaryDir dir;
    if (!dir.isValid())
        fail("no temporary folder");

    std::fprintf(stderr, "Generating the large farm...\n");
    AppDatabase database(dir.path());
    const AppRepositories repos(database);
    const Farm farm = generateLargeFarm(repos, now);
    const std::string farmId = farm.id.toStdString();

    // A forecast fetched an hour ago: the load takes it from the cache, without a query.
    WeatherSnapshot snapshot;
    snapshot.currentTempC = 14.2;
    snapshot.condition = QStringLiteral("Partly cloudy");
    snapshot.highC = 19.0;
    snapshot.lowC = 1.5;
    snapshot.rainProbability = 30;
    snapshot.windKph = 12.0;
    snapshot.humidity = 64;
    snapshot.fetchedAt = now.addSecs(-3600);
    snapshot.locationLabel = QStringLiteral("Large Farm Road");
    snapshot.farmAlerts = farmAlertsFor(snapshot.lowC, snapshot.highC, snapshot.rainProbability, snapshot.windKph);
    repos.settings.saveWeatherCache(WeatherService::cacheId(farm.id), farm.id, snapshot.fetchedAt,
                                    snapshot.locationLabel, snapshot.toJsonText());

    FarmState state(repos);
    state.bootstrap();
    if (!state.farm() || state.farm()->id != farm.id)
        fail("the farm state did not read the large farm");

    // Nothing listens there: a query, which must not happen, would fail.
    const WeatherEndpoints nowhere{QUrl(QStringLiteral("http://127.0.0.1:9")),
                                   QUrl(QStringLiteral("http://127.0.0.1:9")), std::chrono::milliseconds(2000)};
    std::unique_ptr<DashboardModel> model;
    Side app{
        [&] {
            model = std::make_unique<DashboardModel>();
            model->setFarmState(&state);
            model->setWeatherEndpoints(nowhere);
            model->setClock([now] { return now; });
        },
        [&] {
            model->load();
            while (model->weatherLoading())
                QCoreApplication::processEvents();
        },
        {},
    };

    const QString file = QDir(QDir(dir.path()).filePath(QString::fromLatin1(AppDatabase::folderName)))
                             .filePath(QString::fromLatin1(AppDatabase::fileName));
    RawDb raw(file.toStdString());
    RawDashboard base;
    Side baseline{{}, [&] { base = rawDashboard(raw.get(), farmId, now); }, {}};

    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);
    app.once();
    baseline.once();
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        // Taking turns at going first, so drift on a noisy machine hits both alike.
        if (i % 2 == 0) {
            a.push_back(app.once());
            b.push_back(baseline.once());
        } else {
            b.push_back(baseline.once());
            a.push_back(app.once());
        }
    }

    // A benchmark of different work means nothing: both sides must have seen the same.
    expect(model->loadError().isEmpty(), "the dashboard failed: " + model->loadError().toStdString());
    expect(model->figures() == base.figures, "figures");
    expect(model->chores()->count() == int(base.chores.size()), "chores");
    expect(model->events()->count() == int(base.events.size()), "events");
    expect(model->weatherAvailable() && base.weather, "cached weather");

    const double value = median(a);
    const double baselineMs = median(b);
    const double ratio = baselineMs > 0 ? value / baselineMs : 0;
    const bool met = ratio <= 1.5 && value < 30;

    const DashboardFigures &f = model->figures();
    std::printf("Dashboard benchmark: %d runs per side (median), large farm of %d years\n", runs, largefarm::kYears);
    std::printf("Load read %d eggs today, %d active animals, %d low-stock items, %.2f expenses, %.2f income, "
                "%d chores, %d events, cached weather\n",
                f.eggsToday, f.activeAnimals, f.lowStockItems, f.expensesThisMonth, f.incomeThisMonth,
                model->chores()->count(), model->events()->count());
    std::printf("\n%-16s %12s %12s %7s  %-22s %s\n", "figure", "value ms", "baseline ms", "ratio", "goal", "met");
    std::printf("%s\n", std::string(80, '-').c_str());
    std::printf("%-16s %12.3f %12.3f %7.2f  %-22s %s\n", "dashboard_load", value, baselineMs, ratio,
                "ratio <= 1.5, < 30 ms", met ? "yes" : "NO");
    std::printf("\nBENCH,dashboard_load,%.3f,%.3f,%.2f\n", value, baselineMs, ratio);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        return run(runsFromArguments(QCoreApplication::arguments()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_dashboard: %s\n", e.what());
        return 1;
    }
}
