// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_support.h"

#include "large_farm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bench {

// The exception reaches runBenchmark, which prints it after the application name and returns 1.
void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

void expect(bool ok, const std::string &what)
{
    if (!ok)
        fail("the two sides differ: " + what);
}

RawDb::RawDb(const std::string &path, int flags)
{
    // The handle may be allocated even when opening fails, so it is closed before throwing. It
    // stays null only when SQLite could not allocate it.
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close_v2(_db);
        fail("open " + path + ": " + message);
    }
}

void RawDb::exec(const char *text) const
{
    char *error = nullptr;
    // sqlite3_exec runs every statement in the text. Its error message is allocated by SQLite and
    // freed with sqlite3_free.
    if (sqlite3_exec(_db, text, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        fail(message);
    }
}

// For example, ("t", {"id", "name"}) gives "INSERT INTO t (id, name) VALUES (?, ?)".
std::string insertSqlFor(const std::string &table, const std::vector<std::string> &columns)
{
    std::string names, marks;
    for (const std::string &c : columns) {
        names += (names.empty() ? "" : ", ") + c;
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
}

TableRows captureRows(sqlite3 *db, const std::string &table, const std::string &where, const std::string &arg)
{
    // Column names come from the SELECT * itself, so the INSERT lists them in the same order as
    // each row's values. A non-empty where clause carries one placeholder, bound to arg.
    RawStmt stmt(db, "SELECT * FROM " + table + (where.empty() ? "" : " WHERE " + where));
    if (!where.empty())
        stmt.bind(1, arg);
    std::vector<std::string> columns;
    for (int c = 0; c < sqlite3_column_count(stmt.get()); ++c)
        columns.emplace_back(sqlite3_column_name(stmt.get(), c));
    TableRows out{insertSqlFor(table, columns), {}};
    while (stmt.step()) {
        Row row;
        for (int c = 0; c < int(columns.size()); ++c) {
            // Integers and reals keep their storage type and NULL becomes monostate. Every other
            // cell is read through text().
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

QString databaseFile(const QString &documentsFolder)
{
    // The database file lives under the documents folder, in AppDatabase::folderName, named
    // AppDatabase::fileName.
    return QDir(QDir(documentsFolder).filePath(QString::fromLatin1(AppDatabase::folderName)))
        .filePath(QString::fromLatin1(AppDatabase::fileName));
}

QString copyDatabase(const QString &from, const QString &documentsFolder)
{
    const QString to = databaseFile(documentsFolder);
    QDir().mkpath(QFileInfo(to).path());
    // QFile::copy does not overwrite an existing file, so each copy needs a folder of its own.
    if (!QFile::copy(from, to))
        fail("could not copy " + from.toStdString() + " to " + to.toStdString());
    return to;
}

namespace {

/// The folder the large farm goes to, once it is known to exist.
QString largeFarmFolder(const QTemporaryDir &dir)
{
    // This runs in LargeFarm's initializer list, so the check and the message come before the
    // database opens in that folder.
    if (!dir.isValid())
        fail("no temporary folder");
    std::fprintf(stderr, "Generating the large farm...\n");
    return dir.path();
}

Farm generated(const AppRepositories &repos, const LocalDateTime &now, const LargeFarm::Extension &extend)
{
    const Farm farm = generateLargeFarm(repos, now);
    // The extension gets the generated farm and writes extra records before the farm state reads
    // anything.
    if (extend)
        extend(repos, farm);
    return farm;
}

} // namespace

// Members are built in order: the database, its repositories, the generated farm, the state, then
// a raw connection to the same file. bootstrap must then find that farm.
LargeFarm::LargeFarm(const LocalDateTime &now, const Extension &extend)
    : database(largeFarmFolder(_dir))
    , repos(database)
    , farm(generated(repos, now, extend))
    , farmId(farm.id.toStdString())
    , state(repos)
    , raw(databaseFile(_dir.path()).toStdString())
{
    state.bootstrap();
    if (!state.farm() || state.farm()->id != farm.id)
        fail("the farm state did not read the large farm");
}

Side FreshCopies::app(std::function<void()> work)
{
    // Each setup makes a new temporary folder and copy, so every timed run starts from the
    // unchanged farm. Calling db->database() here puts its cost in the untimed setup.
    return {[this] {
                _dir = std::make_unique<QTemporaryDir>();
                copyDatabase(_file, _dir->path());
                db = std::make_unique<AppDatabase>(_dir->path());
                repos = std::make_unique<AppRepositories>(*db);
                db->database();
            },
            std::move(work),
            [this] {
                // The repositories are released before the database they use, and the folder is
                // removed last.
                repos.reset();
                db.reset();
                _dir.reset();
            }};
}

Side FreshCopies::baseline(std::function<void()> work)
{
    return {[this] {
                _dir = std::make_unique<QTemporaryDir>();
                raw = std::make_unique<RawDb>(copyDatabase(_file, _dir->path()).toStdString());
                // SQLite leaves foreign keys off on each new connection, so the baseline turns
                // them on.
                raw->exec("PRAGMA foreign_keys = ON");
            },
            std::move(work),
            [this] {
                raw.reset();
                _dir.reset();
            }};
}

double millis(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The vector is taken by value and sorted. For example, [3, 1, 2] gives 2, [4, 1, 3, 2] gives (2 +
// 3) / 2 = 2.5, and an empty vector gives 0.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Only run() is timed; setup and teardown fall outside the clock.
double Side::once() const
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

Timings measureInTurns(int runs, const Side &app, const Side &base)
{
    // One untimed call of each side comes first. After that, odd rounds swap the order; with 3
    // runs the order is app-base, base-app, app-base.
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
    return {median(a), median(b)};
}

int runsFromArguments(const QStringList &args, int fallback)
{
    // For example, "--runs 5" gives 5. A missing flag or value, a non-number, or zero or less
    // gives the fallback.
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size()) {
        bool ok = false;
        const int n = args[at + 1].toInt(&ok);
        if (ok && n > 0)
            return n;
    }
    return fallback;
}

double ratio(double value, double baseline)
{
    // A zero or negative baseline gives a ratio of 0.
    return baseline > 0 ? value / baseline : 0;
}

Figure judged(const std::string &name, const Timings &t, const Goal &goal)
{
    Figure f;
    f.name = name;
    f.value = t.value;
    f.baseline = t.baseline;
    std::string text;
    bool met = true;
    char number[32];
    // Each set goal adds to the text, for example "ratio <= 2.0, < 50 ms", and met requires all of
    // them. With no goal the text stays empty and met stays unset, which prints as "n/a".
    if (goal.ratio) {
        std::snprintf(number, sizeof number, "%.1f", *goal.ratio);
        text = std::string("ratio <= ") + number;
        met = met && f.ratio() <= *goal.ratio;
    }
    if (goal.ms) {
        // %g prints 50 as "50" and 0.5 as "0.5".
        std::snprintf(number, sizeof number, "%g", *goal.ms);
        text += (text.empty() ? "< " : ", < ") + std::string(number) + " ms";
        met = met && f.value < *goal.ms;
    }
    if (!text.empty()) {
        f.goal = text;
        f.met = met;
    }
    return f;
}

Figure measureFigure(const std::string &name, int runs, const Side &app, const Side &base, const Goal &goal)
{
    const Timings t = measureInTurns(runs, app, base);
    std::fprintf(stderr, "  %-20s done\n", name.c_str());
    return judged(name, t, goal);
}

void printBenchLine(const std::string &name, double value, double baseline)
{
    // This comma-separated line reads name, value, baseline, ratio.
    std::printf("BENCH,%s,%.3f,%.3f,%.2f\n", name.c_str(), value, baseline, ratio(value, baseline));
}

void printFigures(const std::vector<Figure> &figures, int nameWidth)
{
    std::printf("\n%-*s %12s %12s %7s  %-22s %s\n", nameWidth, "figure", "value ms", "baseline ms", "ratio", "goal",
                "met");
    std::printf("%s\n", std::string(size_t(nameWidth) + 64, '-').c_str());
    for (const Figure &f : figures)
        std::printf("%-*s %12.3f %12.3f %7.2f  %-22s %s\n", nameWidth, f.name.c_str(), f.value, f.baseline, f.ratio(),
                    f.goal.c_str(), f.met ? (*f.met ? "yes" : "NO") : "n/a");
    std::printf("\n");
    for (const Figure &f : figures)
        printBenchLine(f.name, f.value, f.baseline);
    std::fflush(stdout);
}

RawSampleDeletion rawDeleteSampleData(sqlite3 *db, const std::string &farmId)
{
    // Parent, child and the child's column, deepest parents first.
    static const char *const keys[][3] = {
        {"plantings", "harvests", "planting_id"},    {"crops", "plantings", "crop_id"},
        {"crops", "expenses", "crop_id"},            {"feeds", "feed_purchases", "feed_id"},
        {"animals", "health_records", "animal_id"},  {"animals", "expenses", "animal_id"},
        {"property_areas", "plantings", "area_id"}, {"property_areas", "soil_tests", "area_id"},
    };
    static const char *const tables[] = {
        "property_areas", "family_members", "animals", "health_records", "feeds",      "feed_purchases",
        "egg_records",    "crops",          "plantings", "harvests",     "soil_tests", "tasks",
        "calendar_events", "expenses",      "income",   "sales",         "inventory_items",
    };
    RawSampleDeletion result;
    // All the updates and deletes happen in one transaction.
    RawStmt(db, "BEGIN").step();
    std::vector<std::unique_ptr<RawStmt>> keepers;
    for (const auto &key : keys)
        keepers.push_back(std::make_unique<RawStmt>(
            db, std::string("UPDATE ") + key[0] + " SET is_sample = 0 WHERE farm_id = ?1 AND is_sample = 1 AND EXISTS "
                    "(SELECT 1 FROM " + key[1] + " AS c WHERE c." + key[2] + " = " + key[0]
                    + ".id AND c.is_sample IS NOT 1)"));
    // Each update makes a sample parent non-sample when a row that is not a sample uses it, and
    // counts it as kept. Passes repeat until nothing changes, because a kept planting can in turn
    // make its crop kept on the next pass.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto &keep : keepers) {
            keep->bind(1, farmId);
            keep->step();
            keep->reset();
            // sqlite3_changes reports the rows changed by the update just stepped.
            const int rows = sqlite3_changes(db);
            result.kept += rows;
            changed = changed || rows > 0;
        }
    }
    for (const char *table : tables) {
        // Whatever remains marked as a sample is deleted from each table, and the changes are
        // summed.
        RawStmt remove(db, std::string("DELETE FROM ") + table + " WHERE farm_id = ? AND is_sample = 1");
        remove.bind(1, farmId);
        remove.step();
        result.deleted += sqlite3_changes(db);
    }
    RawStmt(db, "COMMIT").step();
    return result;
}

int runBenchmark(int argc, char *argv[], int defaultRuns, const std::function<int(int runs)> &run)
{
    // The QCoreApplication exists before run, so the Qt calls inside it have an application
    // object.
    QCoreApplication app(argc, argv);
    try {
        return run(runsFromArguments(QCoreApplication::arguments(), defaultRuns));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), e.what());
        return 1;
    }
}

} // namespace bench
