// SPDX-License-Identifier: GPL-3.0-or-later
// What the program remembers of its window between two starts: where a stored size and position
// go on today's screens (a table), the placement stored as the window moves and given back before
// it shows, and the destination shown last, chosen again at the next start.

#include "support/test_support.h"

#include "app/shell/main_shell_model.h"
#include "app/shell/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>
#include <QtTest>

using Placement = WindowPlacement::Placement;

Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestRememberedWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initModelTests(); }
    void init() { QSettings().clear(); }
    void cleanupTestCase() { QSettings().clear(); }

    void placementOnTodaysScreens_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<std::optional<QPoint>>("position");

        const QList<QRect> one{QRect(0, 0, 1920, 1050)};
        const QList<QRect> two{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1000)};
        QTest::newRow("as it was") << QRect(100, 80, 1100, 760) << one << QSize(1100, 760)
                                   << std::optional<QPoint>(QPoint(100, 80));
        QTest::newRow("on the second screen") << QRect(2000, 50, 1100, 760) << two << QSize(1100, 760)
                                              << std::optional<QPoint>(QPoint(2000, 50));
        // The second screen has gone: the window system places it on the first, at its size.
        QTest::newRow("screen unplugged") << QRect(2000, 50, 1100, 760) << one << QSize(1100, 760)
                                          << std::optional<QPoint>();
        // Only a sliver of the top edge would be in sight: not enough to take hold of.
        QTest::newRow("title bar off the left") << QRect(-1050, 100, 1100, 760) << one << QSize(1100, 760)
                                                << std::optional<QPoint>();
        QTest::newRow("title bar above the top") << QRect(100, -200, 1100, 760) << one << QSize(1100, 760)
                                                 << std::optional<QPoint>();
        QTest::newRow("hanging over the right, still graspable") << QRect(1700, 100, 1100, 760) << one
                                                                 << QSize(1100, 760)
                                                                 << std::optional<QPoint>(QPoint(1700, 100));
        // Stored on a larger screen than any today: no larger than the screen it lands on.
        QTest::newRow("larger than the screen") << QRect(0, 0, 2560, 1400) << one << QSize(1920, 1050)
                                                << std::optional<QPoint>(QPoint(0, 0));
        QTest::newRow("smaller than allowed") << QRect(10, 10, 100, 50) << one << QSize(360, 480)
                                              << std::optional<QPoint>(QPoint(10, 10));
        QTest::newRow("no screen known") << QRect(10, 10, 800, 600) << QList<QRect>{} << QSize(800, 600)
                                         << std::optional<QPoint>();
    }
    void placementOnTodaysScreens()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QSize, size);
        QFETCH(std::optional<QPoint>, position);
        const Placement placement = WindowPlacement::placementFor(saved, screens, QSize(360, 480));
        QCOMPARE(placement.size, size);
        QCOMPARE(placement.position, position);
    }

    void placementIsStoredAndGivenBack()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect where(screen.x() + 40, screen.y() + 30, screen.width() / 2, screen.height() / 2);
        {
            QWindow window;
            window.setMinimumSize(QSize(200, 150));
            // Nothing stored: the window keeps its own size.
            window.resize(300, 200);
            WindowPlacement::restore(&window);
            QCOMPARE(window.size(), QSize(300, 200));

            WindowPlacement::remember(&window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.setGeometry(where);
            QTRY_COMPARE(QSettings().value(QLatin1String(WindowPlacement::geometryKey)).toRect(), where);
            QVERIFY(!QSettings().value(QLatin1String(WindowPlacement::maximizedKey)).toBool());

            window.showMaximized();
            QTRY_VERIFY(QSettings().value(QLatin1String(WindowPlacement::maximizedKey)).toBool());
            // The normal size stays what it was before.
            QCOMPARE(QSettings().value(QLatin1String(WindowPlacement::geometryKey)).toRect(), where);
        }
        QWindow next;
        next.setMinimumSize(QSize(200, 150));
        WindowPlacement::restore(&next);
        QCOMPARE(next.geometry(), where);
        QVERIFY(next.windowStates() & Qt::WindowMaximized);
    }

    void lastDestinationIsChosenAgain_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("on the rail") << QStringLiteral("inventory") << 1300.0 << QStringLiteral("inventory");
        QTest::newRow("in the bar") << QStringLiteral("finances") << 420.0 << QStringLiteral("finances");
        // The bar has no room for it: the More list that leads there.
        QTest::newRow("narrow, behind More") << QStringLiteral("inventory") << 420.0 << QStringLiteral("more");
        QTest::newRow("More on a wide window") << QStringLiteral("more") << 1300.0 << QStringLiteral("dashboard");
        QTest::newRow("unknown") << QStringLiteral("weather") << 1300.0 << QStringLiteral("dashboard");
        QTest::newRow("nothing stored") << QString() << 1300.0 << QStringLiteral("dashboard");
    }
    void lastDestinationIsChosenAgain()
    {
        QFETCH(QString, stored);
        QFETCH(qreal, width);
        QFETCH(QString, shown);
        if (!stored.isEmpty())
            QSettings().setValue(QLatin1String(MainShellModel::destinationKey), stored);
        MainShellModel shell;
        shell.setRemembersDestination(true);
        shell.setWidth(width);
        QCOMPARE(shell.destinations()->keyAt(shell.currentIndex()), shown);
        // Choosing it again stored nothing new.
        QCOMPARE(QSettings().value(QLatin1String(MainShellModel::destinationKey)).toString(), stored);
    }

    void choiceIsStoredOnlyWhenRemembering()
    {
        MainShellModel plain;
        plain.setWidth(1300);
        plain.select(plain.destinations()->rowOf(QStringLiteral("crops")));
        QVERIFY(!QSettings().contains(QLatin1String(MainShellModel::destinationKey)));

        MainShellModel shell;
        shell.setWidth(1300);
        shell.setRemembersDestination(true);
        shell.select(shell.destinations()->rowOf(QStringLiteral("crops")));
        QCOMPARE(QSettings().value(QLatin1String(MainShellModel::destinationKey)).toString(), QStringLiteral("crops"));
    }
};

TILLORY_TEST_MAIN(TestRememberedWindow)
#include "tst_remembered_window.moc"
