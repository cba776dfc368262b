// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window over the real root objects: the start-up gate, its failure and retry, and
// the stored choices applied from the first frame.

#include "support/item_tree.h"
#include "support/qml_test_support.h"

#include "l10n/l10n.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFile>
#include <QQmlProperty>
#include <QSettings>
#include <QtTest>

class TestAppStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initQmlTests(); }
    // The pattern matches every message, so any warning printed during a test fails it; init runs
    // before each test function, so every test is held to this.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }
    // Stored choices such as the language live in QSettings; clearing them after each test keeps
    // one test's choice from deciding how the next test starts.
    void cleanup() { QSettings().clear(); }

    void firstStartShowsTheWelcomeThenTheShell()
    {
        QmlTestEnvironment env;
        QQuickWindow *window = env.load("qrc:/Tillory/Main.qml");
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Tillory"));
        // The welcome's button appearing means the gate found no stored farm; by then the splash
        // must be hidden and the breeds table already filled with 30 rows, before the user has
        // chosen anything.
        QTRY_VERIFY(env.find(QStringLiteral("exploreSampleFarmButton")));
        QVERIFY(!env.find(QStringLiteral("splash"))->isVisible());
        QCOMPARE(env.database.count("breeds"), 30);

        // Choosing the sample farm must replace the welcome by the shell, make that farm current
        // and create exactly one farm row.
        env.click(env.find(QStringLiteral("exploreSampleFarmButton")));
        QTRY_VERIFY(env.find(QStringLiteral("mainShell")));
        QCOMPARE(env.app->farmState()->farmName(), QStringLiteral("Maple Lane Family Farm"));
        QCOMPARE(env.database.count("farms"), 1);
    }

    void storedFarmLeadsStraightToTheShell()
    {
        QmlTestEnvironment env;
        // A farm stored before the window loads is what must send the gate straight to the shell.
        env.database.addFarm(QStringLiteral("Hillside"));
        // Every screen the gate builds, in order: the shell only, never the welcome on the way.
        QStringList built;
        // Installed through the environment's created hook rather than after load returns, so the
        // recording starts from the root object instead of after a first screen may already have
        // been built and replaced.
        env.created = [&built](QObject *root) {
            auto *gate = root->findChild<QQuickItem *>(QStringLiteral("gateContent"));
            QVERIFY(gate);
            // The gate is the connection's context object, so the lambda stops running once the
            // gate is destroyed.
            connect(gate, &QQuickItem::childrenChanged, gate, [gate, &built] {
                // Each change re-reads all current children and appends only names not yet seen,
                // so the list keeps the order of first appearance with no repeats; a welcome built
                // and then replaced would leave two names.
                for (QQuickItem *child : gate->childItems())
                    if (!built.contains(child->objectName()))
                        built.append(child->objectName());
            });
        };
        QVERIFY(env.load("qrc:/Tillory/Main.qml"));
        QTRY_VERIFY(env.find(QStringLiteral("mainShell")));
        // Exactly one entry proves no other screen was built on the way to the shell.
        QCOMPARE(built, QStringList{QStringLiteral("mainShell")});
        QVERIFY(!env.find(QStringLiteral("exploreSampleFarmButton")));
    }

    void failedStartShowsWhyAndRecoversOnRetry()
    {
        QmlTestEnvironment env;
        // Something that is not a database where the records file belongs.
        const QString path = env.database.documentsFolder() + QStringLiteral("/Tillory/tillory.db");
        // mkpath creates the missing folders so the file can be written where the program looks
        // for its records.
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            // Bytes of one repeated letter lack SQLite's file header, so opening fails; the inner
            // scope closes the file before the window loads.
            QFile junk(path);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, 'j'));
        }
        QVERIFY(env.load("qrc:/Tillory/Main.qml"));
        // find may return null until the failure screen exists, so the && guards the dereference
        // while QTRY_VERIFY polls.
        QTRY_VERIFY(env.find(QStringLiteral("tryAgainButton")) && env.find(QStringLiteral("tryAgainButton"))->isVisible());
        QVERIFY(env.find(QStringLiteral("startFailedMessage"))->isVisible());
        QVERIFY(textOf(env.find(QStringLiteral("startFailedMessage"))).contains(QStringLiteral("could not open")));
        QVERIFY(QQmlProperty::read(env.find(QStringLiteral("startFailedDetail")), QStringLiteral("text"))
                    .toString()
                    .contains(QStringLiteral("The farm file is damaged or is not a Tillory file.")));

        // Pressing again while the cause remains keeps the message.
        env.click(env.find(QStringLiteral("tryAgainButton")));
        // Checked at once after the click, with no polling: a retry that fails again must leave
        // the failure screen showing.
        QVERIFY(env.find(QStringLiteral("tryAgainButton"))->isVisible());

        // With the file gone the retry must start as on a first start, showing the welcome.
        QVERIFY(QFile::remove(path));
        env.click(env.find(QStringLiteral("tryAgainButton")));
        QTRY_VERIFY(env.find(QStringLiteral("exploreSampleFarmButton")));
        QVERIFY(!env.find(QStringLiteral("splash"))->isVisible());
    }

    void failedReadIsToldApartFromAFailedOpen()
    {
        QmlTestEnvironment env;
        // A records file that opens but lacks the tables this program reads.
        const QString path = env.database.documentsFolder() + QStringLiteral("/Tillory/tillory.db");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            // SQLiteCpp writes a real database holding only a bare farms table, so opening
            // succeeds and the failure comes when the program reads; the scope closes the
            // connection before the window loads.
            SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("CREATE TABLE farms (id TEXT PRIMARY KEY); PRAGMA user_version = 2;");
        }
        QVERIFY(env.load("qrc:/Tillory/Main.qml"));
        QTRY_VERIFY(env.find(QStringLiteral("tryAgainButton")) && env.find(QStringLiteral("tryAgainButton"))->isVisible());
        // QVERIFY2 prints the actual message when it lacks the expected words.
        QVERIFY2(textOf(env.find(QStringLiteral("startFailedMessage"))).contains(QStringLiteral("could not read")),
                 qPrintable(textOf(env.find(QStringLiteral("startFailedMessage")))));
        const QString detail = textOf(env.find(QStringLiteral("startFailedDetail")));
        QCOMPARE(detail, QStringLiteral("The farm file does not have the form this version of Tillory expects."));
    }

    void storedLanguageAppliesFromTheFirstFrame()
    {
        // The environment starts with "de" as the stored language choice.
        QmlTestEnvironment env(QStringLiteral("de"));
        QVERIFY(env.load("qrc:/Tillory/Main.qml"));
        QTRY_VERIFY(env.find(QStringLiteral("exploreSampleFarmButton")));
        QCOMPARE(QQmlProperty::read(env.find(QStringLiteral("exploreSampleFarmButton")), QStringLiteral("text")).toString(),
                 L10n::translate(QStringLiteral("Explore with a sample farm first")));
        // Guards the comparison above: if the German text equalled the English source, that
        // compare would pass with no language applied.
        QVERIFY(L10n::translate(QStringLiteral("Explore with a sample farm first"))
                != QLatin1String("Explore with a sample farm first"));
    }
};

TILLORY_TEST_MAIN(TestAppStart)
#include "tst_app_start.moc"
