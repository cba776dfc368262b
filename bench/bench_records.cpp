// SPDX-License-Identifier: GPL-3.0-or-later

// Times the records store: the first start, the list reads the screens make on a ten-year farm,
// the two whole-farm deletions and the demo farm. Each figure is measured beside a baseline that
// runs the same SQL through the plain sqlite3 C API, reading into plain structs, in the same run
// and interleaved with it: only the ratio carries over between machines.
//
// Usage: bench_records [--runs N] [--only FIGURE[,FIGURE...]]

#include "bench_support.h"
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
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using namespace bench;

/// The catalogue rows as the breed repository binds them.
std::vector<Row> breedRows(const QList<Breed> &breeds)
{
    // Builds one Row per breed, with one value for each entry of Breed::columns() and in that
    // order, so the baseline's prepared insert binds the same values the repository binds.
    std::vector<Row> rows;
    for (const Breed &b : breeds) {
        const QVariantMap map = b.toMap();
        Row row;
        for (const auto &c : Breed::columns()) {
            // A column missing from the map gives a null QVariant, so it binds as SQL NULL through
            // the monostate branch.
            const QVariant v = map.value(QLatin1String(c.name));
            // Null is checked first, then the type picks the variant: doubles stay real; ints,
            // long longs and bools become 64-bit integers (true becomes 1); every other type falls
            // through to its string form.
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
// Figures.

/// The figures to measure; empty means all of them.
QStringList gOnly;

// An empty filter means every figure runs; otherwise a name must match an entry exactly, case
// included, since contains() is case-sensitive by default.
bool wanted(const std::string &name)
{
    return gOnly.isEmpty() || gOnly.contains(QString::fromStdString(name));
}

/// Checks that the two sides saw the same thing; a benchmark of different work means nothing.
void expectSame(const std::string &figure, size_t app, size_t base)
{
    // Only counts are compared, not contents; a mismatch reports both numbers through fail().
    if (app != base)
        fail(figure + ": the program gave " + std::to_string(app) + " rows, the baseline " + std::to_string(base));
}

// ---------------------------------------------------------------------------------------------
// Files.

struct Fixture
{
    // The one moment used both to generate the large farm and to place the read windows, so both
    // sides query the same rows.
    LocalDateTime now;
    // Both folders belong to the fixture and are removed when it is destroyed at the end of run(),
    // together with the files inside them.
    QTemporaryDir largeDir;
    QTemporaryDir catalogueDir;
    // These two paths are set only after each database has been written and its connection closed;
    // later figures copy them rather than use them directly.
    QString largeFile;
    QString catalogueFile;
    // The same farm id twice: the std::string for the baseline's bindings and the QString for the
    // repositories.
    std::string farmId;
    QString qFarmId;
};

QStringList onlyFromArguments(const QStringList &args)
{
    // Only the first --only counts. A trailing --only with no value gives an empty list, which
    // means all figures. For example, "--only getTasks_open,,wipeFarm" yields two names, because
    // SkipEmptyParts drops the empty piece.
    const qsizetype at = args.indexOf(QStringLiteral("--only"));
    if (at >= 0 && at + 1 < args.size())
        return args[at + 1].split(QLatin1Char(','), Qt::SkipEmptyParts);
    return {};
}

// ---------------------------------------------------------------------------------------------
// The figures.

Figure firstStart(int runs)
{
    // The breed rows and the SQL texts are built before measuring, so the baseline's timed part
    // holds only creating the file and inserting.
    const std::vector<Row> rows = breedRows(buildSeedBreeds());
    // The program also indexes the foreign-key columns when it creates a file.
    const std::string creation = std::string(AppDatabase::creationSql()) + AppDatabase::addedIndexesSql();
    const std::string insertBreed = sql::insertSql<Breed>();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppDatabase> db;
    size_t appBreeds = 0;
    Side app{
        [&] { dir = std::make_unique<QTemporaryDir>(); },
        [&] {
            // A fresh temporary folder per run makes every start a first start with no existing
            // file.
            db = std::make_unique<AppDatabase>(dir->path());
            // Calling database() inside the timed lambda keeps whatever it does on first call
            // within the measured start.
            db->database();
            const BreedRepository breeds(*db);
            // Seeding happens only when the breed table is empty. If it were not, appBreeds would
            // stay 0 and expectSame would then fail against the baseline's count.
            if (breeds.isEmpty()) {
                const QList<Breed> seed = buildSeedBreeds();
                breeds.insertAll(seed);
                appBreeds = size_t(seed.size());
            }
        },
        [&] {
            // The database is released before its folder, so the connection is gone before
            // QTemporaryDir deletes the directory.
            db.reset();
            dir.reset();
        },
    };

    std::unique_ptr<RawDb> raw;
    size_t baseBreeds = 0;
    // The baseline reuses the same dir pointer. Each side's setup makes a new folder and its
    // clean-up drops it, so the two sides never share a file.
    Side base{
        [&] { dir = std::make_unique<QTemporaryDir>(); },
        [&] {
            const std::string file = databaseFile(dir->path()).toStdString();
            // SQLite does not create directories, so the file's parent folder is made first for
            // SQLITE_OPEN_CREATE to succeed.
            std::filesystem::create_directories(std::filesystem::path(file).parent_path());
            raw = std::make_unique<RawDb>(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            // The schema goes in one transaction and the breeds in a second. Every insert reuses
            // the single prepared statement.
            raw->exec("BEGIN");
            raw->exec(creation.c_str());
            raw->exec("COMMIT");
            raw->exec("BEGIN");
            RawStmt stmt(raw->get(), insertBreed);
            for (const Row &row : rows) {
                bindRow(stmt, row);
                stmt.step();
                // Resetting lets the same prepared statement run again with the next row's
                // bindings.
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
    // Unlike the reads, the first start is judged against its own goal of 50 ms.
    Figure f = measureFigure("first_start", runs, app, base, Goal{.ms = 50});
    expectSame(f.name, appBreeds, baseBreeds);
    return f;
}

/// A read of the large farm: the repository call beside the same query read into plain structs.
template<class AppCall, class BaseCall>
std::optional<Figure> readFigure(const std::string &name, int runs, AppCall appCall, BaseCall baseCall)
{
    // A figure left out by --only returns nullopt, and neither call is made.
    if (!wanted(name))
        return std::nullopt;
    size_t appRows = 0, baseRows = 0;
    // Results live until the untimed clean-up, so freeing them is not timed on either side.
    std::function<void()> appKeep, baseKeep;
    Side app{
        {},
        [&] {
            // The result goes into a shared pointer that appKeep captures. Its destructor
            // therefore runs only when the clean-up clears appKeep, outside the timing.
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
            // The baseline's count comes from the call object's rows(), so RawCategories can count
            // merged names where a RawList counts plain rows.
            baseRows = baseCall.rows(*result);
            baseKeep = [result] {};
        },
        [&] { baseKeep = {}; },
    };
    Figure f = measureFigure(name, runs, app, base, readGoal);
    expectSame(name, appRows, baseRows);
    return f;
}

/// A baseline query whose result is a vector of plain rows.
template<class T, class... A>
struct RawList
{
    // The connection, the SQL text and the bound values are held by value, so the same query can
    // run again on every turn.
    sqlite3 *db;
    std::string text;
    std::tuple<A...> args;

    std::vector<T> operator()() const
    {
        // std::apply unpacks the stored tuple into rawQuery's trailing arguments, in the order of
        // the ? placeholders.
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
        // The custom categories of the given kind, sorted without regard to case.
        r.custom = rawQuery<RawCategory>(
            db, "SELECT * FROM finance_categories WHERE farm_id = ? AND kind = ? ORDER BY name COLLATE NOCASE", farmId,
            kind);
        // The used names always come from the expenses table, whatever kind is set.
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
        // The merge takes the built-in names minus "Other", appends every custom name, then
        // appends used names not yet present; the +1 adds "Other" back once. For example,
        // built-ins {Feed, Other}, custom {Tools} and used {Feed, Vet, Other} give Feed, Tools,
        // Vet plus one, so 4.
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
    // Reads run on a copy, so the fixture's large file stays as generated for the figures after
    // this one.
    QTemporaryDir dir;
    copyDatabase(fx.largeFile, dir.path());
    AppDatabase db(dir.path());
    const AppRepositories repos(db);
    db.database();
    // The raw connection opens the same copied file, so both sides read identical data.
    RawDb raw(databaseFile(dir.path()).toStdString());
    sqlite3 *r = raw.get();

    const QString &farm = fx.qFarmId;
    const std::string &farmId = fx.farmId;
    // Midnight on the first day of the current month; the egg window reaches 30 days back and the
    // event window 14 days ahead of fx.now.
    const LocalDateTime monthStart = LocalDateTime::startOfDay(QDate(fx.now.year, fx.now.month, 1));
    const LocalDateTime eggsFrom = fx.now.addDays(-30);
    const LocalDateTime eventsTo = fx.now.addDays(14);

    std::vector<Figure> out;
    // Drops the nullopt that readFigure returns for figures outside the filter.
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
    // Open tasks are those with completed bound as integer 0. Sorting on "due_date IS NULL" first
    // puts dated tasks (0) before undated ones (1).
    add(readFigure(
        "getTasks_open", runs, [&] { return repos.taskCalendar.getTasks(farm, false); },
        rawList<RawTask>(
            r, "SELECT * FROM tasks WHERE farm_id = ? AND completed = ? ORDER BY due_date IS NULL, due_date ASC",
            farmId, std::int64_t(0))));
    // Both ends of the event window are inclusive.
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
    // The category list is compared through RawCategories, which counts merged names rather than
    // rows.
    add(readFigure(
        "getCategories", runs, [&] { return repos.finance.getCategories(farm, QStringLiteral("expense")); },
        RawCategories{r, farmId, "expense"}));
    return out;
}

/// A deletion on a fresh copy of the large farm per run; both sides open their copy untimed.
Figure deletion(const Fixture &fx, int runs, const std::string &name,
                const std::function<int(const FarmRepository &)> &appCall, const std::vector<std::string> &statements)
{
    FreshCopies copies(fx.largeFile);
    int appDeleted = 0;
    Side app = copies.app([&] { appDeleted = appCall(FarmRepository(*copies.db)); });
    int baseDeleted = 0;
    Side base = copies.baseline([&] {
        // The counter restarts every run, because the lambda sums across all its statements.
        baseDeleted = 0;
        for (const std::string &s : statements) {
            RawStmt stmt(copies.raw->get(), s);
            stmt.bind(1, fx.farmId);
            stmt.step();
            // sqlite3_changes counts only rows the statement deleted directly, not rows removed by
            // foreign-key actions or triggers.
            baseDeleted += sqlite3_changes(copies.raw->get());
        }
    });
    Figure f = measureFigure(name, runs, app, base);
    expectSame(name, size_t(appDeleted), size_t(baseDeleted));
    return f;
}

Figure deleteSampleData(const Fixture &fx, int runs)
{
    FreshCopies copies(fx.largeFile);
    SampleDeletion appDeletion;
    Side app = copies.app([&] { appDeletion = FarmRepository(*copies.db).deleteSampleData(fx.qFarmId); });
    RawSampleDeletion baseDeletion;
    Side base = copies.baseline([&] { baseDeletion = rawDeleteSampleData(copies.raw->get(), fx.farmId); });
    Figure f = measureFigure("deleteSampleData", runs, app, base);
    // Both the deleted and the kept counts must agree; either mismatch ends the benchmark.
    expectSame("deleteSampleData", size_t(appDeletion.deleted), size_t(baseDeletion.deleted));
    expectSame("deleteSampleData kept", size_t(appDeletion.kept), size_t(baseDeletion.kept));
    return f;
}

Figure wipeFarm(const Fixture &fx, int runs)
{
    return deletion(
        fx, runs, "wipeFarm",
        [&](const FarmRepository &farms) {
            farms.wipeFarm(fx.qFarmId);
            // The app side reports 1 to match the baseline, which counts only the single farms row
            // its DELETE removes directly.
            return 1;
        },
        {"DELETE FROM farms WHERE id = ?"});
}

/// Every row the demo farm wrote, in an order that satisfies the foreign keys.
std::vector<TableRows> demoRows(const Fixture &fx, size_t &count)
{
    // The demo rows are captured once, untimed, by seeding a copy of the catalogue file.
    QTemporaryDir dir;
    copyDatabase(fx.catalogueFile, dir.path());
    QString farmId;
    std::vector<std::string> sampleTables;
    {
        AppDatabase db(dir.path());
        const AppRepositories repos(db);
        farmId = seedDemoFarm(repos, fx.now).id;
        sampleTables = repos.farms.sampleTables();
    }
    RawDb raw(databaseFile(dir.path()).toStdString());
    const std::string id = farmId.toStdString();
    // The farms row comes first so that the sample tables' farm_id rows can reference it when
    // replayed.
    std::vector<TableRows> out{captureRows(raw.get(), "farms", "id = ?", id)};
    for (const std::string &table : sampleTables)
        out.push_back(captureRows(raw.get(), table, "farm_id = ?", id));
    // The row count is returned through the reference, so run() can print it.
    count = 0;
    for (const TableRows &t : out)
        count += t.rows.size();
    return out;
}

Figure demoFarm(const Fixture &fx, int runs, size_t &rowCount)
{
    const std::vector<TableRows> tables = demoRows(fx, rowCount);

    FreshCopies copies(fx.catalogueFile);
    Side app = copies.app([&] { seedDemoFarm(*copies.repos, fx.now); });
    Side base = copies.baseline([&] {
        // One statement per row and no transaction, as the demo farm is written.
        for (const TableRows &t : tables)
            for (const Row &row : t.rows) {
                // Each row prepares its own statement inside the timed part, which matches writing
                // one statement per row.
                RawStmt stmt(copies.raw->get(), t.insertSql);
                bindRow(stmt, row);
                stmt.step();
            }
    });
    // No row check follows here, unlike the other figures.
    return measureFigure("seedDemoFarm", runs, app, base);
}

int run(int runs)
{
    Fixture fx;
    fx.now = LocalDateTime::now();
    if (!fx.largeDir.isValid() || !fx.catalogueDir.isValid())
        fail("no temporary folder");

    std::fprintf(stderr, "Generating the large farm...\n");
    // The generation time is only printed as progress; it is not a figure.
    const auto start = Clock::now();
    {
        // The scope closes the database before its path is recorded and later copied.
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
        // The catalogue file holds only the breeds. The demo farm and its baseline start from
        // copies of it.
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
    // Printed only when seedDemoFarm ran, since the count stays 0 otherwise.
    if (demoRowCount)
        std::printf("Demo farm: %zu rows\n", demoRowCount);
    printFigures(figures, 20);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, [](int runs) {
        // The filter is set before run(), so every wanted() call sees it.
        gOnly = onlyFromArguments(QCoreApplication::arguments());
        return run(runs);
    });
}
