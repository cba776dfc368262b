// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_support.h"

#include "data/db/app_database.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace bench {

void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

RawDb::RawDb(const std::string &path, int flags)
{
    if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
        const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close_v2(_db);
        fail("open " + path + ": " + message);
    }
}

void RawDb::exec(const char *text) const
{
    char *error = nullptr;
    if (sqlite3_exec(_db, text, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(_db);
        sqlite3_free(error);
        fail(message);
    }
}

QString databaseFile(const QString &documentsFolder)
{
    return QDir(QDir(documentsFolder).filePath(QString::fromLatin1(AppDatabase::folderName)))
        .filePath(QString::fromLatin1(AppDatabase::fileName));
}

double millis(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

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
    return baseline > 0 ? value / baseline : 0;
}

void printBenchLine(const std::string &name, double value, double baseline)
{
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

} // namespace bench
