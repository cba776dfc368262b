// SPDX-License-Identifier: GPL-3.0-or-later
// The daily automatic backup over a real database: which backups the keeping rule lets go (a
// table of dates), the file names it owns, a backup written in the background that restores into
// another installation, a failure told once and tried again the next day, the switch, and no
// backup while no farm is stored.

#include "support/test_support.h"

#include "services/auto_backup.h"
#include "services/backup_service.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

namespace {

QList<QDate> days(std::initializer_list<const char *> texts)
{
    QList<QDate> out;
    for (const char *text : texts)
        out << QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
    return out;
}

/// Every day from `first` to `last`, both included.
QList<QDate> dayRange(QDate first, QDate last)
{
    QList<QDate> out;
    for (QDate day = first; day <= last; day = day.addDays(1))
        out << day;
    return out;
}

/// An automatic backup file of that day with some text in it.
void placeBackup(const QString &folder, QDate day)
{
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(AutoBackup::fileNameFor(day)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{}");
}

QDateTime noonOf(QDate day)
{
    return QDateTime(day, QTime(12, 0));
}

} // namespace

class TestAutoBackup : public ModelTestCase
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void keepsSevenDailyAndFourWeekly_data()
    {
        QTest::addColumn<QList<QDate>>("dates");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QList<QDate>>("removed");

        // 2026-12-15 is a Tuesday; weeks run Monday to Sunday.
        const QDate today(2026, 12, 15);
        QTest::newRow("none") << QList<QDate>{} << today << QList<QDate>{};
        QTest::newRow("fewer than seven") << days({"2026-12-13", "2026-12-14", "2026-12-15"}) << today
                                          << QList<QDate>{};
        // Forty days in a row: the last seven, and the Sundays of the two weeks before them (this
        // week and the last one already have theirs among the seven).
        QTest::newRow("forty days in a row")
            << dayRange(QDate(2026, 11, 6), today) << today
            << [] {
                   QList<QDate> gone = dayRange(QDate(2026, 11, 6), QDate(2026, 12, 8));
                   for (const char *kept : {"2026-12-06", "2026-11-29"})
                       gone.removeAll(QDate::fromString(QString::fromLatin1(kept), Qt::ISODate));
                   std::reverse(gone.begin(), gone.end());
                   return gone;
               }();
        // Used now and then: the seven latest days that have one, then the latest of each older
        // week up to four weeks in all.
        QTest::newRow("irregular use")
            << days({"2026-12-15", "2026-12-10", "2026-12-02", "2026-12-01", "2026-11-20", "2026-11-19", "2026-11-03",
                     "2026-10-30", "2026-10-28", "2026-10-01"})
            << today << days({"2026-10-30", "2026-10-28", "2026-10-01"});
        // A clock set back once left a backup in the future: never removed, and it takes no place.
        QTest::newRow("a day after today") << dayRange(QDate(2026, 12, 7), QDate(2026, 12, 15)) + days({"2027-06-01"})
                                           << today << days({"2026-12-08", "2026-12-07"});
    }
    void keepsSevenDailyAndFourWeekly()
    {
        QFETCH(QList<QDate>, dates);
        QFETCH(QDate, today);
        QFETCH(QList<QDate>, removed);
        QCOMPARE(AutoBackup::datesToRemove(dates, today), removed);
    }

    void ownsOnlyItsOwnNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("date");
        QTest::newRow("its own") << AutoBackup::fileNameFor(QDate(2026, 3, 4)) << QDate(2026, 3, 4);
        QTest::newRow("spelled") << QStringLiteral("Tillory_auto_2026-03-04.tillorybackup.json") << QDate(2026, 3, 4);
        QTest::newRow("a manual backup") << QStringLiteral("Tillory_Farm_2026-03-04T09-05-30.tillorybackup.json") << QDate();
        QTest::newRow("short date") << QStringLiteral("Tillory_auto_2026-3-4.tillorybackup.json") << QDate();
        QTest::newRow("no such day") << QStringLiteral("Tillory_auto_2026-02-30.tillorybackup.json") << QDate();
        QTest::newRow("other ending") << QStringLiteral("Tillory_auto_2026-03-04.tillorybackup.json.tmp") << QDate();
    }
    void ownsOnlyItsOwnNames()
    {
        QFETCH(QString, name);
        QFETCH(QDate, date);
        QCOMPARE(AutoBackup::dateOfFileName(name).value_or(QDate()), date);
    }

    // Written on a worker thread over its own connection, pruned, remembered, and restorable
    // into another installation.
    void writesARestorableBackupAndPrunesOldOnes()
    {
        TestDatabase source;
        const Farm farm = source.addFarm(QStringLiteral("Brook Farm"));
        source.addExpense(farm.id, QStringLiteral("Feed"), 42.5, at(2026, 12, 1));
        const QDate today(2026, 12, 15);
        AutoBackup backup(source.db, QStringLiteral("9.9.9"));
        backup.setClock([today] { return noonOf(today); });
        // Ten old backups and a file of the user's own beside them.
        for (const QDate &day : dayRange(QDate(2026, 12, 5), QDate(2026, 12, 14)))
            placeBackup(backup.folder(), day);
        QFile own(QDir(backup.folder()).filePath(QStringLiteral("my notes.txt")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.close();

        QVERIFY(backup.isDue(today));
        QSignalSpy succeeded(&backup, &AutoBackup::succeeded);
        QSignalSpy failed(&backup, &AutoBackup::failed);
        QVERIFY(backup.runIfDue());
        QVERIFY(backup.running());
        // One at a time.
        QVERIFY(!backup.runIfDue());
        QTRY_COMPARE(succeeded.size(), 1);
        QCOMPARE(failed.size(), 0);
        const QString path = succeeded.first().first().toString();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Tillory_auto_2026-12-15.tillorybackup.json"));
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QDir(source.documentsFolder()).filePath(QStringLiteral("Tillory/Backups")));
        QVERIFY(backup.lastBackup().isValid());
        QVERIFY(!backup.isDue(today));
        QVERIFY(!backup.runIfDue());

        QList<QDate> left;
        for (const AutoBackupFile &file : backup.backups())
            left << file.date;
        // The seven latest, and the Sunday of the week before them.
        QList<QDate> expected = dayRange(QDate(2026, 12, 9), today);
        std::reverse(expected.begin(), expected.end());
        expected << QDate(2026, 12, 6);
        QCOMPARE(left, expected);
        QVERIFY(own.exists());

        // The file is the program's own backup form and brings the farm back elsewhere.
        const auto parsed = BackupService::validateBackupFile(path);
        QVERIFY(parsed);
        QCOMPARE(QString::fromStdString((*parsed)["app_version"].get<std::string>()), QStringLiteral("9.9.9"));
        TestDatabase target;
        target.addFarm(QStringLiteral("Other Farm"));
        BackupService(target.db, QStringLiteral("9.9.9")).restoreFrom(*parsed);
        QCOMPARE(target.repos.farms.getFarm()->name, QStringLiteral("Brook Farm"));
        QCOMPARE(target.count("expenses", "amount = 42.5"), 1);

        // The time of the last backup outlives the program.
        AutoBackup later(source.db, QStringLiteral("9.9.9"));
        QCOMPARE(later.lastBackup(), backup.lastBackup());
    }

    // A failure is told once that day and tried again the next; a success follows once the cause
    // has gone.
    void failureIsToldOnceAndTriedTheNextDay()
    {
        TestDatabase db;
        db.addFarm();
        QDate today(2026, 12, 15);
        AutoBackup backup(db.db, QStringLiteral("1.0"));
        backup.setClock([&today] { return noonOf(today); });
        // A file where the backups folder belongs.
        {
            QFile blocker(backup.folder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QSignalSpy failed(&backup, &AutoBackup::failed);
        QSignalSpy succeeded(&backup, &AutoBackup::succeeded);
        QVERIFY(backup.runIfDue());
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY2(failed.first().first().toString().startsWith(QStringLiteral("Automatic backup failed: ")),
                 qPrintable(failed.first().first().toString()));
        QVERIFY(!backup.lastBackup().isValid());
        QVERIFY(!backup.runIfDue());
        // Not again today, even after a restart.
        QVERIFY(!AutoBackup(db.db, QStringLiteral("1.0")).isDue(today));

        QVERIFY(QFile::remove(backup.folder()));
        today = today.addDays(1);
        QVERIFY(backup.runIfDue());
        QTRY_COMPARE(succeeded.size(), 1);
        QCOMPARE(failed.size(), 1);
        QVERIFY(QFileInfo::exists(QDir(backup.folder()).filePath(AutoBackup::fileNameFor(today))));
    }

    void switchedOffOrWithoutAFarmNothingIsWritten()
    {
        TestDatabase db;
        const QDate today(2026, 12, 15);
        {
            AutoBackup backup(db.db, QStringLiteral("1.0"));
            backup.setClock([today] { return noonOf(today); });
            // No farm stored yet (the first start's wizard): nothing to keep, nothing said.
            QSignalSpy failed(&backup, &AutoBackup::failed);
            QSignalSpy running(&backup, &AutoBackup::runningChanged);
            QVERIFY(backup.runIfDue());
            QTRY_COMPARE(running.size(), 2);
            QCOMPARE(failed.size(), 0);
            QVERIFY(backup.backups().isEmpty());
            QVERIFY(backup.isDue(today));

            db.addFarm();
            backup.setEnabled(false);
            QVERIFY(!backup.isDue(today));
            QVERIFY(!backup.runIfDue());
        }
        // The choice is kept for the next start.
        AutoBackup next(db.db, QStringLiteral("1.0"));
        QVERIFY(!next.enabled());
        next.setEnabled(true);
        QVERIFY(next.isDue(today));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestAutoBackup)
#include "tst_auto_backup.moc"
