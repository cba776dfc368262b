// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that is really full: the data folder on a tiny file system of its own (a tmpfs mounted in
// a private mount namespace, so nothing outside this process sees it). Saving a file, making the
// safety copy and storing a record each say so in the user's language and leave nothing behind.
// Where the system allows no private mount, the tests are skipped.

#include "data/db/app_database.h"
#include "l10n/l10n.h"
#include "services/backup_service.h"
#include "services/error_text.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QtTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// The folder of the tiny file system, or empty when none could be made.
QString tinyDisk;

bool writeText(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

/// Mounts a 4 MiB tmpfs on a new folder in a mount namespace of this process alone. Must run
/// before any thread exists (a process with threads cannot enter a new user namespace).
std::string mountTinyDisk()
{
    char folder[] = "/tmp/tillory-full-disk-XXXXXX";
    if (!::mkdtemp(folder))
        return {};
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    bool inNamespace = ::unshare(CLONE_NEWNS) == 0;
    if (!inNamespace && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
        writeText("/proc/self/setgroups", "deny");
        inNamespace = writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            && writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
    }
    if (inNamespace && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("tillory-test", folder, "tmpfs", 0, "size=4m") == 0)
        return folder;
    ::rmdir(folder);
    return {};
}

/// Takes all but `keep` bytes of the tiny disk's free space.
void fillTheDiskBut(qint64 keep)
{
    QFile filler(QDir(tinyDisk).filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::Append));
    const QByteArray block(1024, 'f');
    while (QStorageInfo(tinyDisk).bytesAvailable() > keep && filler.write(block) == block.size() && filler.flush()) {
    }
}

} // namespace

class TestFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (tinyDisk.isEmpty())
            QSKIP("no private file system can be mounted here");
        L10n::setCurrentLanguage(QStringLiteral("en"));
        QDir(tinyDisk).removeRecursively();
        QDir().mkpath(tinyDisk);
    }
    void cleanup() { L10n::setCurrentLanguage(QStringLiteral("en")); }

    void savingAFile_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("English") << "en" << "There is not enough free space on the disk.";
        QTest::newRow("German") << "de" << "Auf dem Datenträger ist nicht genug freier Platz.";
    }
    void savingAFile()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        L10n::setCurrentLanguage(language);
        const QString path = QDir(tinyDisk).filePath(QStringLiteral("Tillory_Finances.csv"));
        fillTheDiskBut(8 * 1024);
        try {
            writeFileAtomically(path, QByteArray(64 * 1024, 'x'));
            QFAIL("the file cannot fit");
        } catch (const BackupError &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
        QCOMPARE(QDir(tinyDisk).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("filler")});
    }

    // The database on the full disk: the safety copy does not fit, and neither does a new record.
    void theFarmFileOnAFullDisk()
    {
        AppDatabase database(tinyDisk);
        SQLite::Database &db = database.database();
        db.exec("INSERT INTO farms (id, name, created_at) VALUES ('f1', 'Hill Farm', '2026-03-14T00:00:00.000')");
        SQLite::Statement note(db, "INSERT INTO expenses (id, farm_id, date, category, amount, description) "
                                   "VALUES (?, 'f1', '2026-03-14T00:00:00.000', 'Feed', 1.5, ?)");
        for (int i = 0; i < 20; ++i) {
            note.bind(1, "e" + std::to_string(i));
            note.bind(2, std::string(4000, 'n'));
            note.exec();
            note.reset();
        }
        const BackupService service(database, QStringLiteral("1.0.0"));
        const QDir safety(QDir(tinyDisk).filePath(QStringLiteral("Tillory/safety_backups")));
        fillTheDiskBut(16 * 1024);
        L10n::setCurrentLanguage(QStringLiteral("fr"));
        try {
            service.createSafetyBackup(LocalDateTime::now());
            QFAIL("the copy cannot fit");
        } catch (const std::exception &e) {
            QCOMPARE(errorSentence(e), QStringLiteral("Il n'y a pas assez d'espace libre sur le disque pour la copie de sécurité."));
        }
        QCOMPARE(safety.entryList(QDir::Files | QDir::Hidden), QStringList());

        L10n::setCurrentLanguage(QStringLiteral("en"));
        QString failure;
        try {
            for (int i = 20; i < 2000; ++i) {
                note.bind(1, "e" + std::to_string(i));
                note.bind(2, std::string(4000, 'n'));
                note.exec();
                note.reset();
            }
        } catch (const std::exception &e) {
            failure = errorSentence(e);
        }
        QCOMPARE(failure, QStringLiteral("There is not enough free space on the disk."));
    }
};

namespace {

/// The tiny disk is mounted before the test program starts any thread, and goes with it.
void mountTheTinyDisk()
{
    tinyDisk = QString::fromStdString(mountTinyDisk());
}

void unmountTheTinyDisk()
{
    if (tinyDisk.isEmpty())
        return;
    ::umount2(tinyDisk.toLocal8Bit().constData(), MNT_DETACH);
    ::rmdir(tinyDisk.toLocal8Bit().constData());
}

} // namespace

TILLORY_TEST_GUILESS_MAIN_AROUND(TestFullDisk, mountTheTinyDisk, unmountTheTinyDisk)

#include "tst_full_disk.moc"
