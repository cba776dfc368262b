// SPDX-License-Identifier: GPL-3.0-or-later
// One program per database: the first start takes the data folder, a later one asks it to come
// forward and gives way, a lock left by a program that has ended is taken over, and another data
// folder is another program's business.

#include "support/test_support.h"

#include "app/core/single_instance.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QtTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterStartAsksTheFirstToShow()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Tillory"));
        SingleInstance first(folder);
        QCOMPARE(first.claim(), SingleInstance::First);
        QVERIFY(QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(SingleInstance::lockFileName))));
        QSignalSpy asked(&first, &SingleInstance::activationRequested);

        // The same folder by another spelling is the same database.
        SingleInstance second(folder + QStringLiteral("/../Tillory"));
        QCOMPARE(second.claim(), SingleInstance::Other);
        QTRY_COMPARE(asked.size(), 1);

        QTemporaryDir elsewhere;
        SingleInstance other(QDir(elsewhere.path()).filePath(QStringLiteral("Tillory")));
        QCOMPARE(other.claim(), SingleInstance::First);
        QCOMPARE(asked.size(), 1);
    }

    void endedProgramsLockIsTakenOver()
    {
        QTemporaryDir dir;
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Tillory"));
        QVERIFY(QDir().mkpath(folder));
        // The lock of a program that has ended, in the lock file's own form.
        QProcess ended;
        ended.start(QStringLiteral("true"));
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        {
            QFile lock(QDir(folder).filePath(QString::fromLatin1(SingleInstance::lockFileName)));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(pid) + "\ntillory\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        SingleInstance next(folder);
        QCOMPARE(next.claim(), SingleInstance::First);

        // A later start reaches the new holder.
        QSignalSpy asked(&next, &SingleInstance::activationRequested);
        QCOMPARE(SingleInstance(folder).claim(), SingleInstance::Other);
        QTRY_COMPARE(asked.size(), 1);
    }

    void unwritableFolderStillStarts()
    {
        // Better two programs than none: a lock that cannot be made does not stop the start.
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("not-a-folder"));
        QFile blocker(file);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(SingleInstance(QDir(file).filePath(QStringLiteral("Tillory"))).claim(), SingleInstance::First);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
