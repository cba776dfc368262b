// SPDX-License-Identifier: GPL-3.0-or-later

// Times the data-safety actions on the ten-year farm: writing a backup beside the sqlite3 shell
// writing the same 20 tables as JSON, restoring it beside one raw transaction that empties the
// tables and inserts the same rows, checking a backup file beside parsing it alone, and deleting
// the sample data (which must stay under 0.3 s) beside the same statements through the C API.
//
// Usage: bench_settings [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "services/backup_service.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace bench;
using json = nlohmann::ordered_json;

using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Cell>;

struct TableRows
{
    std::string insertSql;
    std::vector<Row> rows;
};

/// Every row of every backed-up table as stored, with the INSERT that writes it back.
std::vector<TableRows> captureAll(sqlite3 *db)
{
    std::vector<TableRows> out;
    for (const char *table : BackupService::tables()) {
        RawStmt stmt(db, std::string("SELECT * FROM ") + table);
        std::string names, marks;
        const int columns = sqlite3_column_count(stmt.get());
        for (int c = 0; c < columns; ++c) {
            names += std::string(c ? ", " : "") + sqlite3_column_name(stmt.get(), c);
            marks += c ? ", ?" : "?";
        }
        TableRows t{std::string("INSERT INTO ") + table + " (" + names + ") VALUES (" + marks + ")", {}};
        while (stmt.step()) {
            Row row;
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt.get(), c)) {
                case SQLITE_INTEGER: row.emplace_back(sqlite3_column_int64(stmt.get(), c)); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(stmt.get(), c)); break;
                case SQLITE_NULL: row.emplace_back(std::monostate{}); break;
                default: row.emplace_back(text(stmt.get(), c)); break;
                }
            }
            t.rows.push_back(std::move(row));
        }
        out.push_back(std::move(t));
    }
    return out;
}

QString copyDatabase(const QString &from, const QString &documentsFolder)
{
    const QString to = databaseFile(documentsFolder);
    QDir().mkpath(QFileInfo(to).path());
    if (!QFile::copy(from, to))
        fail("could not copy " + from.toStdString());
    return to;
}

Figure ratioFigure(const std::string &name, Timings t, double most)
{
    Figure f{name, t.value, t.baseline, "-", std::nullopt};
    f.goal = "ratio <= " + std::to_string(most).substr(0, 3);
    f.met = f.ratio() <= most;
    std::fprintf(stderr, "  %-20s done\n", name.c_str());
    return f;
}

int run(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    QTemporaryDir largeDir, work;
    if (!largeDir.isValid() || !work.isValid())
        fail("no temporary folder");
    std::fprintf(stderr, "Generating the large farm...\n");
    QString farmId;
    {
        AppDatabase db(largeDir.path());
        farmId = generateLargeFarm(AppRepositories(db), now).id;
    }
    const QString largeFile = databaseFile(largeDir.path());
    std::vector<Figure> figures;

    // Writing a backup, file included.
    AppDatabase reading(largeDir.path());
    const BackupService readingService(reading, QStringLiteral("bench"));
    const QString backupFile = work.filePath(QStringLiteral("farm.tillorybackup.json"));
    const QString shellFile = work.filePath(QStringLiteral("shell.json"));
    std::string selects;
    for (const char *table : BackupService::tables())
        selects += std::string("SELECT * FROM ") + table + ";";
    qint64 backupBytes = 0;
    Side exportApp{{}, [&] {
                       const BackupFile file = readingService.buildBackup(now);
                       writeFileAtomically(backupFile, file.bytes);
                       backupBytes = file.bytes.size();
                   }, {}};
    Side exportBase{{}, [&] {
                        QProcess shell;
                        shell.setStandardOutputFile(shellFile);
                        shell.start(QStringLiteral("sqlite3"),
                                    {QStringLiteral("-readonly"), QStringLiteral("-json"), largeFile,
                                     QString::fromStdString(selects)});
                        if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
                            fail("the sqlite3 shell did not run (is the sqlite3 package installed?)");
                    }, {}};
    figures.push_back(ratioFigure("exportBackup", measureInTurns(runs, exportApp, exportBase), 2.0));
    std::fprintf(stderr, "  backup %lld KiB, sqlite3 -json %lld KiB\n", static_cast<long long>(backupBytes / 1024),
                 static_cast<long long>(QFileInfo(shellFile).size() / 1024));

    // Checking a backup file: reading, parsing and the checksum, beside parsing alone.
    QFile written(backupFile);
    if (!written.open(QIODevice::ReadOnly))
        fail("no backup written");
    const QByteArray bytes = written.readAll();
    std::optional<json> backup;
    Side validateApp{{}, [&] { backup = BackupService::validateBackupFile(backupFile); }, {}};
    Side validateBase{{}, [&] {
                          QFile f(backupFile);
                          if (!f.open(QIODevice::ReadOnly))
                              fail("no backup written");
                          const QByteArray b = f.readAll();
                          json parsed = json::parse(b.begin(), b.end());
                      }, {}};
    Timings checked = measureInTurns(runs, validateApp, validateBase);
    figures.push_back({"validateBackupFile", checked.value, checked.baseline, "-", std::nullopt});
    if (!backup)
        fail("the backup does not validate");

    // Restoring it over a copy of the farm, beside one raw transaction doing the same writes.
    const std::vector<TableRows> rows = [&] {
        RawDb raw(largeFile.toStdString(), SQLITE_OPEN_READONLY);
        return captureAll(raw.get());
    }();
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<RawDb> raw;
    Side restoreApp{[&] {
                        dir = std::make_unique<QTemporaryDir>();
                        copyDatabase(largeFile, dir->path());
                        db = std::make_unique<AppDatabase>(dir->path());
                        db->database();
                    },
                    [&] { BackupService(*db, QStringLiteral("bench")).restoreFrom(*backup); },
                    [&] {
                        db.reset();
                        dir.reset();
                    }};
    Side restoreBase{[&] {
                         dir = std::make_unique<QTemporaryDir>();
                         raw = std::make_unique<RawDb>(copyDatabase(largeFile, dir->path()).toStdString());
                         raw->exec("PRAGMA foreign_keys = ON");
                     },
                     [&] {
                         raw->exec("BEGIN");
                         const auto &tables = BackupService::tables();
                         for (auto t = tables.rbegin(); t != tables.rend(); ++t)
                             raw->exec((std::string("DELETE FROM ") + *t).c_str());
                         for (const TableRows &t : rows) {
                             RawStmt stmt(raw->get(), t.insertSql);
                             for (const Row &row : t.rows) {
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
                                 stmt.step();
                                 stmt.reset();
                             }
                         }
                         raw->exec("COMMIT");
                     },
                     [&] {
                         raw.reset();
                         dir.reset();
                     }};
    figures.push_back(ratioFigure("restoreFrom", measureInTurns(runs, restoreApp, restoreBase), 2.0));

    // Deleting the sample data: under 0.3 s.
    std::vector<std::string> statements;
    for (const char *table : FarmRepository::sampleTables())
        statements.push_back(std::string("DELETE FROM ") + table + " WHERE farm_id = ? AND is_sample = 1");
    Side deleteApp{restoreApp.setup, [&] { FarmRepository(*db).deleteSampleData(farmId); }, restoreApp.teardown};
    Side deleteBase{restoreBase.setup, [&] {
                        for (const std::string &s : statements) {
                            RawStmt stmt(raw->get(), s);
                            stmt.bind(1, farmId.toStdString());
                            stmt.step();
                        }
                    }, restoreBase.teardown};
    Timings deleted = measureInTurns(runs, deleteApp, deleteBase);
    Figure f{"deleteSampleData", deleted.value, deleted.baseline, "-", std::nullopt};
    f.goal = "< 300 ms";
    f.met = f.value < 300;
    figures.push_back(f);

    std::printf("Settings benchmark: %d runs per figure (median) on the ten-year farm\n", runs);
    printFigures(figures, 20);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    try {
        return run(runsFromArguments(QCoreApplication::arguments(), 7));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_settings: %s\n", e.what());
        return 1;
    }
}
