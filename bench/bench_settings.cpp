// SPDX-License-Identifier: GPL-3.0-or-later

// Times the data-safety actions on the ten-year farm: writing a backup beside the sqlite3 shell
// writing the same 20 tables as JSON, restoring it beside one raw transaction that empties the
// tables and inserts the same rows, checking a backup file beside parsing it alone, and deleting
// the sample data (which must stay under 0.1 s) beside the same statements through the C API.
//
// Usage: bench_settings [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "services/backup_service.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace bench;
using json = nlohmann::ordered_json;

/// Every row of every backed-up table as stored, with the INSERT that writes it back.
std::vector<TableRows> captureAll(sqlite3 *db)
{
    std::vector<TableRows> out;
    for (const char *table : BackupService::tables())
        out.push_back(captureRows(db, table));
    return out;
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
    figures.push_back(measureFigure("exportBackup", runs, exportApp, exportBase, Goal{.ratio = 2.0}));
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
    figures.push_back(judged("validateBackupFile", measureInTurns(runs, validateApp, validateBase)));
    if (!backup)
        fail("the backup does not validate");

    // Restoring it over a copy of the farm, beside one raw transaction doing the same writes.
    const std::vector<TableRows> rows = [&] {
        RawDb raw(largeFile.toStdString(), SQLITE_OPEN_READONLY);
        return captureAll(raw.get());
    }();
    // The search index: the restore writes its rows with the index's triggers dropped and makes
    // the index anew once, so the baseline does the same with the file's own triggers and tables.
    std::vector<std::string> triggerNames, triggerSql, indexTables;
    {
        RawDb raw(largeFile.toStdString(), SQLITE_OPEN_READONLY);
        RawStmt triggers(raw.get(), "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'search%'");
        while (triggers.step()) {
            triggerNames.push_back(text(triggers.get(), 0));
            triggerSql.push_back(text(triggers.get(), 1));
        }
        RawStmt indexes(raw.get(), "SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%'");
        while (indexes.step())
            indexTables.push_back(text(indexes.get(), 0));
    }
    FreshCopies copies(largeFile);
    Side restoreApp = copies.app([&] { BackupService(*copies.db, QStringLiteral("bench")).restoreFrom(*backup); });
    Side restoreBase = copies.baseline([&] {
        RawDb &raw = *copies.raw;
        raw.exec("BEGIN");
        for (const std::string &name : triggerNames)
            raw.exec(("DROP TRIGGER " + name).c_str());
        const auto &tables = BackupService::tables();
        for (auto t = tables.rbegin(); t != tables.rend(); ++t)
            raw.exec((std::string("DELETE FROM ") + *t).c_str());
        for (const TableRows &t : rows) {
            RawStmt stmt(raw.get(), t.insertSql);
            for (const Row &row : t.rows) {
                bindRow(stmt, row);
                stmt.step();
                stmt.reset();
            }
        }
        for (const std::string &sql : triggerSql)
            raw.exec(sql.c_str());
        for (const std::string &index : indexTables)
            raw.exec(("INSERT INTO " + index + " (" + index + ") VALUES ('rebuild')").c_str());
        raw.exec("COMMIT");
    });
    figures.push_back(measureFigure("restoreFrom", runs, restoreApp, restoreBase, Goal{.ratio = 2.0}));

    // Deleting the sample data, keeping the sample rows the user's rows use: under 0.1 s.
    SampleDeletion appDeletion;
    RawSampleDeletion baseDeletion;
    Side deleteApp = copies.app([&] { appDeletion = FarmRepository(*copies.db).deleteSampleData(farmId); });
    Side deleteBase = copies.baseline([&] { baseDeletion = rawDeleteSampleData(copies.raw->get(), farmId.toStdString()); });
    figures.push_back(judged("deleteSampleData", measureInTurns(runs, deleteApp, deleteBase), Goal{.ms = 100}));
    expect(appDeletion.deleted == baseDeletion.deleted && appDeletion.kept == baseDeletion.kept,
           "rows deleted and kept by deleteSampleData");
    std::fprintf(stderr, "deleteSampleData: %d rows deleted, %d kept\n", appDeletion.deleted, appDeletion.kept);

    std::printf("Settings benchmark: %d runs per figure (median) on the ten-year farm\n", runs);
    printFigures(figures, 20);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 7, run);
}
