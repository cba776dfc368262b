// SPDX-License-Identifier: GPL-3.0-or-later

// Times the dashboard's load on the ten-year farm: every read and figure the view-model makes,
// and its weather from a fresh cache entry (delivered on the event loop, which is waited for).
// Beside it, in the same run and taking turns with it, the baseline: the same queries through
// the plain sqlite3 C API, read into plain structs, with the same sums, filters and the cached
// forecast's JSON read. Only the ratio carries over between machines.
//
// Usage: bench_dashboard [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "data/repositories/app_repositories.h"
#include "features/dashboard/dashboard_screen_model.h"
#include "services/weather_service.h"

#include <sqlite3.h>

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace bench;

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
    const std::string to = now.addSecs(DashboardScreenModel::eventWindowSeconds).toStdString();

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
        if (d.chores.size() == size_t(DashboardScreenModel::maxChores))
            break;
        if (!t.due_date || *t.due_date <= dueBy)
            d.chores.push_back(std::move(t));
    }
    d.events = rawQuery<RawEvent>(db,
                                  "SELECT * FROM calendar_events WHERE farm_id = ? AND event_date >= ? AND "
                                  "event_date <= ? ORDER BY event_date ASC",
                                  farmId, from, to);
    if (d.events.size() > size_t(DashboardScreenModel::maxEvents))
        d.events.resize(size_t(DashboardScreenModel::maxEvents));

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

int run(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    // A forecast fetched an hour ago: the load takes it from the cache, without a query.
    LargeFarm large(now, [&](const AppRepositories &repos, const Farm &farm) {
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
    });

    // Nothing listens there: a query, which must not happen, would fail.
    const WeatherEndpoints nowhere{QUrl(QStringLiteral("http://127.0.0.1:9")),
                                   QUrl(QStringLiteral("http://127.0.0.1:9")), std::chrono::milliseconds(2000)};
    std::unique_ptr<DashboardScreenModel> model;
    Side app{
        [&] {
            model = std::make_unique<DashboardScreenModel>();
            model->setFarmState(&large.state);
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

    RawDashboard base;
    Side baseline{{}, [&] { base = rawDashboard(large.raw.get(), large.farmId, now); }, {}};

    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);
    const Timings t = measureInTurns(runs, app, baseline);

    // A benchmark of different work means nothing: both sides must have seen the same.
    expect(model->loadError().isEmpty(), "the dashboard failed: " + model->loadError().toStdString());
    expect(model->figures() == base.figures, "figures");
    expect(model->chores()->count() == int(base.chores.size()), "chores");
    expect(model->events()->count() == int(base.events.size()), "events");
    expect(model->weatherAvailable() && base.weather, "cached weather");

    const DashboardFigures &f = model->figures();
    std::printf("Dashboard benchmark: %d runs per side (median), large farm of %d years\n", runs, largefarm::kYears);
    std::printf("Load read %d eggs today, %d active animals, %d low-stock items, %.2f expenses, %.2f income, "
                "%d chores, %d events, cached weather\n",
                f.eggsToday, f.activeAnimals, f.lowStockItems, f.expensesThisMonth, f.incomeThisMonth,
                model->chores()->count(), model->events()->count());
    printFigures({judged("dashboard_load", t, Goal{.ratio = 1.5, .ms = 30})}, 16);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
