// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program run as a user or a scheduled job runs it, with its own home folder:
// --help, --version, --backup FILE (also while the program is open), its refusals, and a second
// start that hands over to the program already open on the same database.

#include "support/test_support.h"

#include "app/core/single_instance.h"
#include "services/backup_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

/// The program beside the tests in the build folder.
QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/tillory"));
}

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

/// A home folder of its own, as a new user of the machine has: Documents/Tillory in it.
struct Home
{
    QTemporaryDir dir;

    QString documents() const { return QDir(dir.path()).filePath(QStringLiteral("Documents")); }
    QString dataFolder() const { return QDir(documents()).filePath(QStringLiteral("Tillory")); }
    QString databasePath() const { return QDir(dataFolder()).filePath(QStringLiteral("tillory.db")); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.insert(QString::fromLatin1(name), QDir(dir.path()).filePath(QString::fromLatin1(name).toLower()));
        env.remove(QStringLiteral("XDG_DOCUMENTS_DIR"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return env;
    }

    Run run(const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.setWorkingDirectory(dir.path());
        process.start(programPath(), arguments);
        Run result;
        if (!process.waitForStarted(10000)) {
            result.err = process.errorString();
            return result;
        }
        // The events go on meanwhile, so a program of this process can answer it.
        if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000)) {
            process.kill();
            process.waitForFinished();
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    /// A farm stored in the home's database, as the program would leave it.
    void storeFarm(const QString &name)
    {
        AppDatabase db(documents());
        AppRepositories repos(db);
        Farm farm;
        farm.id = QStringLiteral("11111111-2222-4333-8444-555555555555");
        farm.name = name;
        farm.created_at = at(2026, 1, 2);
        repos.farms.saveFarm(farm);
    }
};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initModelTests();
        QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));
    }

    void helpAndVersion()
    {
        Home home;
        const Run version = home.run({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^Tillory \d+\.\d+\.\d+\n$)")).match(version.out).hasMatch(),
                 qPrintable(version.out));

        const Run help = home.run({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        for (const char *option : {"--backup <FILE>", "--version", "--help"})
            QVERIFY2(help.out.contains(QLatin1String(option)), qPrintable(help.out));
        // Neither made a database.
        QVERIFY(!QFileInfo::exists(home.databasePath()));

        const Run wrong = home.run({QStringLiteral("--frobnicate")});
        QCOMPARE(wrong.exitCode, 1);
        QVERIFY2(wrong.err.contains(QLatin1String("frobnicate")), qPrintable(wrong.err));
    }

    // A backup without a window, also while the program holds the database open and the lock of
    // the one program per database.
    void backupWritesARestorableFile()
    {
        Home home;
        home.storeFarm(QStringLiteral("Hillcrest"));
        AppDatabase open(home.documents());
        open.database();
        SingleInstance running(home.dataFolder());
        QCOMPARE(running.claim(), SingleInstance::First);

        const QString target = QDir(home.dir.path()).filePath(QStringLiteral("nightly.json"));
        const Run run = home.run({QStringLiteral("--backup"), QStringLiteral("nightly.json")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY2(run.out.contains(QDir::toNativeSeparators(target)), qPrintable(run.out));
        const auto backup = BackupService::validateBackupFile(target);
        QVERIFY(backup);
        QCOMPARE(QString::fromStdString((*backup)["farm_name"].get<std::string>()), QStringLiteral("Hillcrest"));
        TestDatabase other;
        BackupService(other.db, QStringLiteral("1")).restoreFrom(*backup);
        QCOMPARE(other.repos.farms.getFarm()->name, QStringLiteral("Hillcrest"));
    }

    void backupRefusals_data()
    {
        QTest::addColumn<bool>("farmStored");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("said");
        QTest::newRow("no farm stored yet") << false << QStringLiteral("out.json") << QStringLiteral("No farm is stored");
        QTest::newRow("folder missing") << true << QStringLiteral("missing/out.json") << QStringLiteral("Backup failed: ");
        QTest::newRow("over the database") << true << QStringLiteral("Documents/Tillory/tillory.db")
                                           << QStringLiteral("Backup failed: ");
        QTest::newRow("beside the database") << true << QStringLiteral("Documents/Tillory/tillory.db-journal")
                                             << QStringLiteral("Backup failed: ");
        QTest::newRow("no file named") << true << QString() << QStringLiteral("--backup");
    }
    void backupRefusals()
    {
        QFETCH(bool, farmStored);
        QFETCH(QString, target);
        QFETCH(QString, said);
        Home home;
        if (farmStored)
            home.storeFarm(QStringLiteral("Hillcrest"));
        QByteArray before;
        if (farmStored) {
            QFile db(home.databasePath());
            QVERIFY(db.open(QIODevice::ReadOnly));
            before = db.readAll();
        }
        QStringList arguments{QStringLiteral("--backup")};
        if (!target.isEmpty())
            arguments << target;
        const Run run = home.run(arguments);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(said), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        if (farmStored) {
            QFile db(home.databasePath());
            QVERIFY(db.open(QIODevice::ReadOnly));
            QCOMPARE(db.readAll(), before);
            QVERIFY(!QFileInfo::exists(home.databasePath() + QStringLiteral("-journal")));
        } else {
            // Nothing made on the way.
            QVERIFY(!QFileInfo::exists(home.databasePath()));
        }
        if (!target.isEmpty() && !target.startsWith(QLatin1String("Documents")))
            QVERIFY(!QFileInfo::exists(QDir(home.dir.path()).filePath(target)));
    }

    // A second start on the same database asks the open program to show itself and ends.
    void secondStartHandsOverToTheFirst()
    {
        Home home;
        SingleInstance first(home.dataFolder());
        QCOMPARE(first.claim(), SingleInstance::First);
        QSignalSpy asked(&first, &SingleInstance::activationRequested);
        const Run second = home.run({});
        QVERIFY2(second.exitCode == 0, qPrintable(second.err));
        QTRY_COMPARE(asked.size(), 1);
        // It opened nothing of its own.
        QVERIFY(!QFileInfo::exists(home.databasePath()));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
