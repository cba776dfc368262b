// SPDX-License-Identifier: GPL-3.0-or-later
// The navigation shell in a real window: the layout each width calls for, the selected position
// across breakpoints, screens kept alive (or rebuilt) as the window changes, labels following the
// language, and the screens the More list opens on top.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "app/core/farm_state.h"
#include "app/shell/main_shell_model.h"
#include "app/shell/tillory_app.h"
#include "data/repositories/app_repositories.h"

#include <QPointer>
#include <QtTest>

namespace {

// The QML the harness loads for every test: one MainShell element from the Tillory module, so each
// test drives the whole shell in a real window.
const QByteArray shellScene = "import QtQuick\nimport Tillory\nMainShell {}\n";

// Expected navigation labels at widths of 600 and above, in position order. Position i in the
// navigation is label i here, so Calendar is 4, Finances is 5 and Settings is 8.
const QStringList wideLabels{"Dashboard", "My Farm", "Animals",   "Crops",   "Calendar",
                             "Finances",  "Inventory", "Learn", "Settings"};
// Expected bottom-bar labels below 600: four destinations plus More at position 4. The More list
// holds the rest, and the moreOpensAScreenOnTop rows check its order.
const QStringList narrowLabels{"Dashboard", "Animals", "Crops", "Finances", "More"};

// Test-side view of the loaded shell. It finds navigation buttons, screens and the shell's stack
// by object name and reads their properties, so tests can state checks as positions, labels and
// titles. load must succeed before any other helper is used, because they all look up items in the
// loaded window.
struct Shell : ScreenHarness
{
    using ScreenHarness::ScreenHarness;

    // Loads the shell at the given width with a fixed height of 720. It then finds the
    // MainShellModel under the root and passes its destinations, and the More list if one is
    // built, to watchModel. Returns false when loading fails or no model exists, so callers wrap
    // it in QVERIFY.
    bool load(int width)
    {
        if (!env.load(shellScene, width, 720))
            return false;
        auto *model = env.root->findChild<MainShellModel *>();
        if (!model)
            return false;
        watchModel(model->destinations());
        // At a wide width there is no more_0, so watchMoreList finds nothing and its false result
        // is ignored here.
        watchMoreList();
        return true;
    }
    /// Watches the More screen's list, which the narrow layout builds; false when there is none.
    bool watchMoreList() const
    {
        // The view around the first entry shows that list.
        for (QQuickItem *up = item(QStringLiteral("more_0")); up; up = up->parentItem()) {
            // Climbs from the entry through its parents until one has a model property holding a
            // DestinationListModel. Items with no such property, or with another model type, give
            // a null cast, and the climb continues up to the root.
            if (auto *list = qobject_cast<DestinationListModel *>(readProperty(up, "model").value<QObject *>())) {
                watchModel(list);
                return true;
            }
        }
        // Reached when more_0 does not exist (wide layout, or More not shown yet) or when no
        // ancestor carries such a model.
        return false;
    }

    // Navigation buttons are named nav_0, nav_1, … by position, and their parts
    // nav_<position>_<part>. For example, nav_5_label is the Finances label at a wide width.
    QQuickItem *nav(int position) const { return item(QStringLiteral("nav_%1").arg(position)); }
    QQuickItem *navPart(int position, const char *part) const
    {
        return item(QStringLiteral("nav_%1_%2").arg(position).arg(QLatin1String(part)));
    }
    // Counts buttons by probing nav_0, nav_1, … until one is missing, so positions must be
    // numbered without gaps. The result is 9 on the rail and 5 on the bottom bar.
    int navCount() const
    {
        int n = 0;
        while (nav(n))
            ++n;
        return n;
    }
    // The label texts in position order, compared whole against wideLabels or narrowLabels.
    QStringList navLabels() const
    {
        QStringList labels;
        for (int i = 0; i < navCount(); ++i)
            labels << textOf(navPart(i, "label"));
        return labels;
    }
    // Returns the single checked position, or -1 when none is checked. It returns -2 as soon as a
    // second checked button appears, so comparing against a real position also catches a double
    // highlight.
    int checkedPosition() const
    {
        int found = -1;
        for (int i = 0; i < navCount(); ++i) {
            if (readProperty(nav(i), "checked").toBool()) {
                if (found >= 0)
                    return -2; // two highlighted at once
                found = i;
            }
        }
        return found;
    }
    /// The screen object of a destination of the active list (null when that list lacks it).
    QQuickItem *screen(const QString &key) const
    {
        // Each screen lives in an item named screen_<key> whose item property holds the built
        // screen. That property stays null until the screen is first shown, which lets tests tell
        // whether a screen was built.
        return readProperty(item(QStringLiteral("screen_") + key), "item").value<QQuickItem *>();
    }
    QString screenTitle(QQuickItem *screen) const
    {
        // A null screen gives an empty title instead of a search that starts from null.
        return screen ? textOf(findItem(screen, QStringLiteral("screenTitle"))) : QString();
    }
    /// The title of the one screen of the content stack that is shown.
    QString shownTitle() const
    {
        // shellContent is assumed to exist; this helper is only called after a successful load.
        QQuickItem *content = item(QStringLiteral("shellContent"));
        QStringList shown;
        for (QQuickItem *child : content->childItems()) {
            if (child->isVisible() && child->objectName().startsWith(QLatin1String("screen_")))
                shown << screenTitle(readProperty(child, "item").value<QQuickItem *>());
        }
        // Anything other than exactly one visible screen yields a marker such as "<0 shown>" or
        // "<2 shown>". That makes a title comparison fail with a readable message.
        return shown.size() == 1 ? shown.first() : QStringLiteral("<%1 shown>").arg(shown.size());
    }
    /// The screen a user sees: the one opened on top, else the shown one of the content stack.
    QQuickItem *shownScreen() const
    {
        // A depth above 1 means a screen was pushed on top from the More list. It covers the
        // content stack, so it takes precedence over the visible content child.
        if (readProperty(stack(), "depth").toInt() > 1)
            return topScreen();
        for (QQuickItem *child : item(QStringLiteral("shellContent"))->childItems()) {
            if (child->isVisible() && child->objectName().startsWith(QLatin1String("screen_")))
                return readProperty(child, "item").value<QQuickItem *>();
        }
        // No visible screen child was found in the content stack.
        return nullptr;
    }
    /// Opens a destination as a user would: from the navigation, or at a narrow width from the
    /// More list when the bottom bar has no room for it. Returns the screen shown.
    QQuickItem *open(const QString &label)
    {
        // Labels present in the navigation are clicked directly. At a narrow width "Calendar" is
        // not in narrowLabels, so indexOf gives -1 and the More path runs instead.
        const int position = navLabels().indexOf(label);
        if (position >= 0) {
            env.click(nav(position));
        } else {
            // Position 4 is More in the bottom-bar layout. watchMoreList runs again because the
            // list exists only once More has been shown.
            env.click(nav(4));
            watchMoreList();
            // Scans more_0, more_1, … for an entry with the wanted label. Running past the last
            // entry returns null without clicking anything.
            for (int i = 0;; ++i) {
                QQuickItem *entry = item(QStringLiteral("more_%1").arg(i));
                if (!entry)
                    return nullptr;
                if (textOf(entry) == label) {
                    env.click(entry);
                    break;
                }
            }
            // Waits for the pushed screen: depth 2 with the push no longer busy. If that never
            // happens, it returns null so the caller's QVERIFY fails.
            if (!QTest::qWaitFor([&] { return readProperty(stack(), "depth").toInt() == 2
                                            && !readProperty(stack(), "busy").toBool(); }))
                return nullptr;
        }
        // Direct navigation clicks push nothing onto the stack, so settling is all that is needed
        // before reading the shown screen.
        env.settle();
        return shownScreen();
    }
    // The shell's stack, looked up by object name. Its depth, busy and currentItem properties tell
    // whether a More screen is on top.
    QObject *stack() const { return env.findObject(QStringLiteral("shellStack")); }
    QQuickItem *topScreen() const { return readProperty(stack(), "currentItem").value<QQuickItem *>(); }
};

} // namespace

// Each test builds its own Shell at the width it needs, with data rows supplying widths, positions
// and expected titles.
class TestMainShell : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // Rows sit on both sides of each breakpoint: 599/600 switches from bottom bar to rail, and
    // 1199/1200 from collapsed to extended rail.
    void layoutFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("navigation");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("599: bottom bar") << 599 << "bottomBar" << narrowLabels;
        QTest::newRow("600: collapsed rail") << 600 << "rail" << wideLabels;
        QTest::newRow("1199: collapsed rail") << 1199 << "rail" << wideLabels;
        QTest::newRow("1200: extended rail") << 1200 << "extendedRail" << wideLabels;
    }

    void layoutFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, navigation);
        QFETCH(QStringList, labels);

        Shell shell;
        QVERIFY(shell.load(width));
        QCOMPARE(shell.navLabels(), labels);
        // The last button's accessible name must equal its label, e.g. "More" below 600 and
        // "Settings" from 600 up.
        QCOMPARE(readProperty(shell.nav(labels.size() - 1), "Accessible.name").toString(), labels.last());
        // A freshly loaded shell starts on position 0, the dashboard.
        QCOMPARE(shell.checkedPosition(), 0);
        QCOMPARE(shell.shownTitle(), QStringLiteral("Dashboard"));

        // Only one of bar and rail exists for a given width. The divider exists in both layouts
        // and is hidden alongside the bar.
        QQuickItem *bar = shell.item(QStringLiteral("bottomBar"));
        QQuickItem *rail = shell.item(QStringLiteral("navRail"));
        QQuickItem *divider = shell.item(QStringLiteral("navDivider"));
        QQuickItem *content = shell.item(QStringLiteral("shellContent"));
        // Rectangles are taken in scene coordinates, so items under different parents can be
        // compared directly.
        const QRectF contentRect = sceneRect(content);
        const QRectF icon = sceneRect(shell.navPart(0, "icon"));
        const QRectF label = sceneRect(shell.navPart(0, "label"));

        if (navigation == QLatin1String("bottomBar")) {
            QVERIFY(bar && bar->isVisible());
            QVERIFY(!rail);
            QVERIFY(!divider->isVisible());
            QCOMPARE(readProperty(bar, "color").value<QColor>(), themeColor(bar, "card"));
            // The bar runs along the bottom, under the full-width content.
            QCOMPARE(sceneRect(bar).bottom(), 720.0);
            // The content ends exactly where the bar begins, leaving neither overlap nor gap.
            QCOMPARE(contentRect.bottom(), sceneRect(bar).top());
            QCOMPARE(contentRect.width(), qreal(width));
            // In the bar each label sits below its icon.
            QVERIFY(label.top() >= icon.bottom());
            return;
        }

        QVERIFY(!bar);
        QVERIFY(rail && rail->isVisible());
        QCOMPARE(readProperty(rail, "color").value<QColor>(), themeColor(rail, "card"));
        // Rail, a one-pixel divider, then the content filling the rest of the row.
        QVERIFY(divider->isVisible());
        QCOMPARE(divider->width(), 1.0);
        // For a rail of width w, the divider spans w to w + 1 and the content starts at w + 1.
        QCOMPARE(sceneRect(divider).left(), rail->width());
        QCOMPARE(contentRect.left(), rail->width() + 1);
        QCOMPARE(contentRect.right(), qreal(width));
        QCOMPARE(contentRect.height(), 720.0);

        // The emblem: a 32-pixel tractor with 16 pixels above and below, above the destinations.
        QQuickItem *emblem = shell.item(QStringLiteral("navEmblem"));
        // The emblem's text is checked as an icon name, and its size property as 32.
        QCOMPARE(textOf(emblem), QStringLiteral("agriculture"));
        QCOMPARE(readProperty(emblem, "size").toReal(), 32.0);
        const QRectF emblemRect = sceneRect(emblem);
        // A 16-pixel margin plus half of 32 puts the emblem's centre at y 32. Its lower margin
        // ends at 64, where the first destination may begin at the earliest.
        QCOMPARE(emblemRect.center().y(), 32.0);
        QVERIFY(sceneRect(shell.nav(0)).top() >= 64);

        if (navigation == QLatin1String("extendedRail")) {
            // In these checks 200 pixels separates the two rail forms: the extended rail is at
            // least that wide, the collapsed one narrower.
            QVERIFY(rail->width() >= 200);
            // The label sits beside its icon, on the same line.
            QVERIFY(label.left() >= icon.right());
            // Centres within 2 pixels of each other vertically count as one line, which allows for
            // rounding between icon and text heights.
            QVERIFY(qAbs(label.center().y() - icon.center().y()) < 2);
        } else {
            QVERIFY(rail->width() < 200);
            QVERIFY(label.top() >= icon.bottom());
            // In the collapsed rail the label is stacked under its icon and centred on it
            // horizontally.
            QVERIFY(qAbs(label.center().x() - icon.center().x()) < 2);
        }
    }

    void selectedDestinationIsHighlighted()
    {
        Shell shell;
        // At 900 the collapsed rail shows all nine destinations, so position 5 is Finances.
        QVERIFY(shell.load(900));
        shell.env.click(shell.nav(5));
        QCOMPARE(shell.checkedPosition(), 5);
        QCOMPARE(shell.shownTitle(), QStringLiteral("Finances"));

        QQuickItem *selected = shell.navPart(5, "label");
        QQuickItem *other = shell.navPart(0, "label");
        // The selected label takes the theme's primary colour and DemiBold weight; unselected
        // labels take mutedText and Normal weight.
        QCOMPARE(readProperty(selected, "color").value<QColor>(), themeColor(selected, "primary"));
        QCOMPARE(readProperty(selected, "font").value<QFont>().weight(), QFont::DemiBold);
        QCOMPARE(readProperty(other, "color").value<QColor>(), themeColor(other, "mutedText"));
        QCOMPARE(readProperty(other, "font").value<QFont>().weight(), QFont::Normal);
    }

    // A position is kept as a plain number across a layout switch, so it means whatever
    // destination sits at that number in the new list. Each row gives: width, position clicked,
    // title then, width after resizing, and the checked position and title there.
    void positionIsAPlainNumberAcrossTheBreakpoint_data()
    {
        QTest::addColumn<int>("fromWidth");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("chosenTitle");
        QTest::addColumn<int>("toWidth");
        QTest::addColumn<int>("shownPosition");
        QTest::addColumn<QString>("shownTitle");

        // Position 8 does not exist among the bar's five entries, so the shell falls back to
        // position 0.
        QTest::newRow("Settings falls back to the dashboard")
            << 1300 << 8 << "Settings" << 500 << 0 << "Dashboard";
        // Position 5 is also past the bar's last index, 4, so it falls back to 0 as well.
        QTest::newRow("Finances (5) falls back to the dashboard") << 900 << 5 << "Finances" << 599 << 0 << "Dashboard";
        // Position 1 is My Farm on the rail but Animals in the bar.
        QTest::newRow("My Farm (1) becomes Animals") << 900 << 1 << "My Farm" << 500 << 1 << "Animals";
        // Position 3 is Finances in the bar and Crops on the rail, whose screen is titled "Crops &
        // Garden".
        QTest::newRow("Finances (3) becomes Crops") << 500 << 3 << "Finances" << 600 << 3 << "Crops & Garden";
        // More at position 4 in the bar becomes Calendar at position 4 on the rail.
        QTest::newRow("More (4) becomes Calendar") << 500 << 4 << "More" << 1300 << 4 << "Calendar";
    }

    void positionIsAPlainNumberAcrossTheBreakpoint()
    {
        QFETCH(int, fromWidth);
        QFETCH(int, position);
        QFETCH(QString, chosenTitle);
        QFETCH(int, toWidth);
        QFETCH(int, shownPosition);
        QFETCH(QString, shownTitle);

        Shell shell;
        QVERIFY(shell.load(fromWidth));
        shell.env.click(shell.nav(position));
        QCOMPARE(shell.checkedPosition(), position);
        QCOMPARE(shell.shownTitle(), chosenTitle);

        shell.env.resize(toWidth, 720);
        QCOMPARE(shell.checkedPosition(), shownPosition);
        QCOMPARE(shell.shownTitle(), shownTitle);

        // The stored number was kept: going back shows the first choice again.
        shell.env.resize(fromWidth, 720);
        // This holds in the fallback rows too: 8 shows Dashboard at 500 but Settings again at
        // 1300. So the fallback shows position 0 without overwriting the stored number.
        QCOMPARE(shell.checkedPosition(), position);
        QCOMPARE(shell.shownTitle(), chosenTitle);
    }

    void screensStayAliveUntilTheListChanges()
    {
        Shell shell;
        QVERIFY(shell.load(900));
        // QPointer lets the test see a screen destroyed, since it turns null once the object is
        // deleted.
        QPointer<QQuickItem> dashboard = shell.screen(QStringLiteral("dashboard"));
        QVERIFY(dashboard && dashboard->isVisible());
        // A screen is built the first time it is shown.
        QVERIFY(!shell.screen(QStringLiteral("animals")));
        QVERIFY(!shell.screen(QStringLiteral("settings")));

        shell.env.click(shell.nav(2));
        QPointer<QQuickItem> animals = shell.screen(QStringLiteral("animals"));
        QVERIFY(animals && animals->isVisible());
        QVERIFY(!dashboard->isVisible());
        shell.env.click(shell.nav(0));
        shell.env.click(shell.nav(2));
        // Coming back to a destination finds the very same screen objects, not rebuilt ones.
        QCOMPARE(shell.screen(QStringLiteral("animals")), animals.data());
        QCOMPARE(shell.screen(QStringLiteral("dashboard")), dashboard.data());

        // Extending the rail keeps every screen.
        shell.env.resize(1300, 720);
        // Going from 900 to 1300 keeps the same nine-entry list and only changes the rail's form,
        // so the screens survive.
        QCOMPARE(shell.screen(QStringLiteral("animals")), animals.data());
        QCOMPARE(shell.screen(QStringLiteral("dashboard")), dashboard.data());
        QVERIFY(animals->isVisible());

        // Crossing 600 sets up the narrow list's own screens and discards the wide ones.
        shell.env.resize(500, 720);
        // QTRY allows the wide screens' deletion to finish after the resize call returns.
        QTRY_VERIFY(!animals && !dashboard);
        // The narrow list has its own More slot, which exists as a holder with no screen built
        // until More is shown.
        QVERIFY(shell.item(QStringLiteral("screen_more")));
        QVERIFY(!shell.screen(QStringLiteral("more")));
        // Clicking position 0 yields a dashboard screen that belongs to the narrow list.
        shell.env.click(shell.nav(0));
        QPointer<QQuickItem> narrowDashboard = shell.screen(QStringLiteral("dashboard"));
        QVERIFY(narrowDashboard && narrowDashboard->isVisible());
        // Settings has no slot in the narrow list, so screen finds none.
        QVERIFY(!shell.screen(QStringLiteral("settings")));

        // Crossing back rebuilds the wide list. Only the shown dashboard is built again, Animals
        // waits until it is shown, and the More slot is gone.
        shell.env.resize(900, 720);
        QTRY_VERIFY(!narrowDashboard);
        QVERIFY(shell.screen(QStringLiteral("dashboard")));
        QVERIFY(!shell.screen(QStringLiteral("animals")));
        QVERIFY(!shell.item(QStringLiteral("screen_more")));
    }

    void f5RefreshesTheShownScreenWhereverTheFocusIs()
    {
        Shell shell;
        // A farm for the dashboard to show (without a place, so no weather is asked for).
        shell.env.database.addFarm(QStringLiteral("Hillside"));
        shell.env.app->farmState()->bootstrap();
        QVERIFY(shell.load(900));
        QQuickItem *list = shell.item(QStringLiteral("dashboardList"));
        QVERIFY(list);
        // QTRY allows the list's visibility to arrive after load has returned.
        QTRY_VERIFY(list->isVisible());
        // Counts each refresh signal of the dashboard's list, i.e. each F5 that reaches the
        // dashboard.
        QSignalSpy refreshes(list, SIGNAL(refresh()));

        // A mouse user's focus sits on the navigation rail, not in the list.
        shell.nav(1)->forceActiveFocus();
        // With focus on a navigation button, a refresh shows the key is handled for the shown
        // screen and not only while the list has focus.
        QTest::keyClick(shell.env.window, Qt::Key_F5);
        QCOMPARE(refreshes.size(), 1);

        // The hidden dashboard no longer takes the key once another screen shows.
        shell.env.click(shell.nav(2));
        QTest::keyClick(shell.env.window, Qt::Key_F5);
        // The count stays at 1: the dashboard is still alive but hidden, and it ignores F5.
        QCOMPARE(refreshes.size(), 1);
    }

    void labelsFollowALanguageChange()
    {
        Shell shell;
        QVERIFY(shell.load(900));
        // Visited screens stay alive, hidden, when another one is chosen.
        shell.env.click(shell.nav(4));
        // Visiting Calendar (4) and Animals (2) before returning to the dashboard leaves both
        // built and hidden. The language change must then reach live screens that are not shown.
        shell.env.click(shell.nav(2));
        shell.env.click(shell.nav(0));
        QPointer<QQuickItem> calendar = shell.screen(QStringLiteral("calendar"));
        QPointer<QQuickItem> animals = shell.screen(QStringLiteral("animals"));
        QCOMPARE(shell.screenTitle(calendar), QStringLiteral("Calendar"));

        // The language is switched through the app's locale controller. settle lets the window
        // catch up before any text is read.
        shell.env.app->localeController()->setLanguage(QStringLiteral("de"));
        shell.env.settle();
        QCOMPARE(textOf(shell.navPart(0, "label")), QStringLiteral("Übersicht"));
        QCOMPARE(textOf(shell.navPart(2, "label")), QStringLiteral("Tiere"));
        QCOMPARE(readProperty(shell.nav(4), "Accessible.name").toString(), QStringLiteral("Kalender"));
        QCOMPARE(shell.shownTitle(), QStringLiteral("Übersicht"));
        // Hidden screens are relabelled too, without being rebuilt.
        QCOMPARE(calendar.data(), shell.screen(QStringLiteral("calendar")));
        QVERIFY(!calendar->isVisible());
        QCOMPARE(shell.screenTitle(calendar), QStringLiteral("Kalender"));
        QCOMPARE(shell.screenTitle(animals), QStringLiteral("Tiere"));

        shell.env.resize(500, 720);
        // At 500, position 4 becomes More, shown in German.
        QCOMPARE(textOf(shell.navPart(4, "label")), QStringLiteral("Mehr"));
        shell.env.click(shell.nav(4));
        QVERIFY(shell.watchMoreList());
        QCOMPARE(shell.screenTitle(shell.screen(QStringLiteral("more"))), QStringLiteral("Mehr"));
        // more_1 is Calendar, the second entry of the More list.
        QCOMPARE(shell.text(QStringLiteral("more_1")), QStringLiteral("Kalender"));

        shell.env.app->localeController()->setLanguage(QStringLiteral("en"));
        shell.env.settle();
        // Switching back to English restores exactly the narrow labels, so no German text lingers
        // in the bar.
        QCOMPARE(shell.navLabels(), narrowLabels);
    }

    // Each More entry with its title, description, the way back and the title of the screen it
    // opens. Learn opens a screen titled differently from its entry. Escape is used on entries 0,
    // 2 and 4, the back button on 1 and 3.
    void moreOpensAScreenOnTop_data()
    {
        QTest::addColumn<int>("entryIndex");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("backByEscape");
        QTest::addColumn<QString>("screenTitle");

        QTest::newRow("My Farm") << 0 << "My Farm" << "Property, soil, family & profile" << true << "My Farm";
        QTest::newRow("Calendar") << 1 << "Calendar" << "Chores and farm events" << false << "Calendar";
        QTest::newRow("Inventory") << 2 << "Inventory" << "Supplies and low-stock warnings" << true << "Inventory";
        QTest::newRow("Learn") << 3 << "Learn" << "Farm knowledge library" << false << "Farm Knowledge Library";
        QTest::newRow("Settings") << 4 << "Settings" << "Preferences, language and backup" << true << "Settings";
    }

    void moreOpensAScreenOnTop()
    {
        QFETCH(int, entryIndex);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(bool, backByEscape);
        QFETCH(QString, screenTitle);

        Shell shell;
        // 420 is a narrow width, so the bottom bar is used with More at position 4.
        QVERIFY(shell.load(420));
        shell.env.click(shell.nav(4));
        QVERIFY(shell.watchMoreList());
        QCOMPARE(shell.shownTitle(), QStringLiteral("More"));
        QQuickItem *entry = shell.item(QStringLiteral("more_%1").arg(entryIndex));
        QVERIFY(entry && entry->isVisible());
        QCOMPARE(textOf(entry), title);
        QCOMPARE(readProperty(entry, "Accessible.description").toString(), subtitle);

        QPointer<QQuickItem> first;
        // Two rounds show that opening the same entry again builds a new screen and that closing
        // destroys the previous one.
        for (int round = 0; round < 2; ++round) {
            shell.env.click(entry);
            QTRY_COMPARE(readProperty(shell.stack(), "depth").toInt(), 2);
            QTRY_VERIFY(!readProperty(shell.stack(), "busy").toBool());
            QQuickItem *opened = shell.topScreen();
            QCOMPARE(shell.screenTitle(opened), screenTitle);
            // It covers the whole shell, bottom bar included.
            QCOMPARE(sceneRect(opened), QRectF(0, 0, 420, 720));
            // A new instance each time.
            QVERIFY(opened != first.data());
            // first must already be null here. In round 0 it was never set, and in round 1 the
            // screen closed in round 0 has been deleted.
            QVERIFY(!first);
            first = opened;

            if (backByEscape) {
                QTest::keyClick(shell.env.window.data(), Qt::Key_Escape);
            } else {
                QQuickItem *back = findItem(opened, QStringLiteral("backButton"));
                QVERIFY(back && back->isVisible());
                QCOMPARE(readProperty(back, "Accessible.name").toString(), QStringLiteral("Back"));
                shell.env.click(back);
            }
            QTRY_COMPARE(readProperty(shell.stack(), "depth").toInt(), 1);
            QTRY_VERIFY(!readProperty(shell.stack(), "busy").toBool());
            QCOMPARE(shell.shownTitle(), QStringLiteral("More"));
            // Closing returns to the More screen with More still checked.
            QCOMPARE(shell.checkedPosition(), 4);
            QTRY_VERIFY(!first); // the closed screen is gone
        }
    }

    void aDeletionIsOfferedForUndoWhereverItWasMade()
    {
        Shell shell;
        // A farm and one chore are stored and the state is bootstrapped before loading, so the
        // Calendar screen shows a delete button for that chore.
        const Farm farm = shell.env.database.addFarm(QStringLiteral("Hillside"));
        FarmTask chore;
        chore.id = QStringLiteral("chore-1");
        chore.farm_id = farm.id;
        chore.title = QStringLiteral("Clean the coop");
        shell.env.app->farmState()->repositories().taskCalendar.upsertTask(chore);
        shell.env.app->farmState()->bootstrap();
        QVERIFY(shell.load(900));
        // Calendar's position is looked up in the wide list (4) rather than written as a number.
        shell.env.click(shell.nav(wideLabels.indexOf(QStringLiteral("Calendar"))));
        QVERIFY(shell.waitShown(QStringLiteral("deleteChoreButton")));
        const QString bar = QStringLiteral("undoSnackBar");

        // The button deletes at once; the shell names what went and offers it back.
        shell.click(QStringLiteral("deleteChoreButton"));
        QTRY_COMPARE(shell.snackBarText(bar), QStringLiteral("Chore deleted."));
        // The row leaves the database at once rather than being held back until the offer expires.
        QCOMPARE(shell.env.database.count("tasks"), 0);
        // The action is looked up inside the snack bar named by bar.
        QQuickItem *undo = shell.item(QStringLiteral("farmSnackBarAction"), bar);
        QVERIFY(undo && undo->isVisible());
        QCOMPARE(textOf(undo), QStringLiteral("Undo"));
        QCOMPARE(readProperty(undo, "Accessible.name").toString(), QStringLiteral("Undo"));

        shell.click(undo);
        QTRY_COMPARE(shell.snackBarText(bar), QStringLiteral("Deletion undone."));
        // The restored row keeps its id and title, so undo brings back the same chore rather than
        // creating a new one.
        QCOMPARE(shell.env.database.count("tasks", "id = 'chore-1' AND title = 'Clean the coop'"), 1);
        // The list that showed it reads it again at once.
        QVERIFY(shell.waitShown(QStringLiteral("deleteChoreButton")));
        // After undoing, the action is hidden, so the same deletion cannot be undone twice.
        QVERIFY(!shell.item(QStringLiteral("farmSnackBarAction"), bar)->isVisible());

        // From the keyboard: Ctrl+Z while the offer stands.
        shell.click(QStringLiteral("deleteChoreButton"));
        QTRY_COMPARE(shell.snackBarText(bar), QStringLiteral("Chore deleted."));
        // Ctrl+Z is sent to the window as a whole, not to any particular control.
        QTest::keyClick(shell.env.window.data(), Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(shell.env.database.count("tasks"), 1);

        // Replacing the farm's data (here: deleting the sample data) takes the offer down.
        QVERIFY(shell.waitShown(QStringLiteral("deleteChoreButton")));
        shell.click(QStringLiteral("deleteChoreButton"));
        QTRY_COMPARE(shell.snackBarText(bar), QStringLiteral("Chore deleted."));
        // deleteSampleData replaces the farm's data. The undo offer is withdrawn, and a later
        // Ctrl+Z restores nothing, leaving zero tasks.
        shell.env.app->farmState()->deleteSampleData();
        QTRY_VERIFY(!shell.item(QStringLiteral("farmSnackBarAction"), bar)->isVisible());
        QTest::keyClick(shell.env.window.data(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shell.env.database.count("tasks"), 0);
    }

    // Per destination: the object name of its first tab button and of its add button, empty when
    // it has none. Rows are made at 420 (bottom bar, with the rest opened on top from More) and at
    // 1300 (extended rail).
    void everyScreenSharesTheTitleEdgeAndTheAddButton_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("firstTab");
        QTest::addColumn<QString>("addButton");

        struct Destination
        {
            const char *label, *firstTab, *addButton;
        };
        const Destination destinations[] = {
            {"Dashboard", "", ""},
            {"My Farm", "landTabButton", ""},
            {"Animals", "herdTabButton", "addAnimalButton"},
            {"Crops", "", "addCropButton"},
            {"Calendar", "choresTabButton", "addChoreButton"},
            {"Finances", "financesOverviewTabButton", ""},
            {"Inventory", "", "addItemButton"},
            {"Learn", "", ""},
            {"Settings", "", ""},
        };
        // The bottom bar's layout, with screens opened on top from More, and the extended rail's.
        for (int width : {420, 1300}) {
            for (const Destination &d : destinations)
                QTest::addRow("%d %s", width, d.label) << width << d.label << d.firstTab << d.addButton;
        }
    }

    void everyScreenSharesTheTitleEdgeAndTheAddButton()
    {
        QFETCH(int, width);
        QFETCH(QString, destination);
        QFETCH(QString, firstTab);
        QFETCH(QString, addButton);

        Shell shell;
        const Farm farm = shell.env.database.addFarm(QStringLiteral("Hillside"));
        shell.env.app->farmState()->bootstrap();
        QVERIFY(shell.load(width));
        QVERIFY(!farm.id.isEmpty());

        // Where the dashboard, the first screen, puts its title.
        QQuickItem *dashboardTitle = findVisibleItem(shell.shownScreen(), QStringLiteral("screenTitle"));
        QVERIFY(dashboardTitle);
        // The dashboard title's left edge is the reference every other screen must match.
        const qreal edge = sceneRect(dashboardTitle).left();
        // The column of cards: 16 pixels in, or 880 wide and centred in a wider screen.
        const QRectF dashboardRect = sceneRect(shell.shownScreen());
        // For a 420-wide screen, min(388, 880) is 388, giving an edge (420 − 388) / 2 = 16 in. For
        // a 1000-wide screen, min(968, 880) is 880, giving (1000 − 880) / 2 = 60 in.
        QCOMPARE(edge - dashboardRect.left(), (dashboardRect.width() - qMin(dashboardRect.width() - 32, 880.0)) / 2);

        // open takes either path: a direct bar or rail click, or More followed by the entry.
        QQuickItem *screen = shell.open(destination);
        QVERIFY(screen);
        // QTRY allows the title to become visible after the screen has finished appearing.
        QTRY_VERIFY(findVisibleItem(screen, QStringLiteral("screenTitle")));
        QQuickItem *title = findVisibleItem(screen, QStringLiteral("screenTitle"));
        // A screen opened on top puts its back button first: the title keeps 8 pixels after it
        // where the edge lies closer in.
        QQuickItem *back = findVisibleItem(screen, QStringLiteral("backButton"));
        // If the back button ends at x 56 and the edge is 16, the title starts at max(16, 64) =
        // 64. Without a back button it starts on the edge.
        QCOMPARE(sceneRect(title).left(), back ? qMax(edge, sceneRect(back).right() + 8) : edge);

        // A tabbed screen's first tab label starts on the same edge.
        if (!firstTab.isEmpty()) {
            // The tab label is searched for inside the visible tab button named in the row.
            QQuickItem *label = findItem(findVisibleItem(screen, firstTab), QStringLiteral("tabLabel"));
            QVERIFY(label);
            QCOMPARE(sceneRect(label).left(), edge);
        }

        // The add button has the theme's size and sits its margin inside the screen's corner.
        if (!addButton.isEmpty()) {
            QTRY_VERIFY(findVisibleItem(screen, addButton));
            QQuickItem *button = findVisibleItem(screen, addButton);
            QCOMPARE(button->height(), themeValue(button, "addButtonHeight").toReal());
            // The margin must be positive, otherwise a button flush against the corner would pass
            // the corner checks trivially.
            const qreal margin = themeValue(button, "addButtonMargin").toReal();
            QVERIFY(margin > 0);
            // The button's right and bottom sides both sit exactly margin inside the screen's.
            QCOMPARE(sceneRect(screen).right() - sceneRect(button).right(), margin);
            QCOMPARE(sceneRect(screen).bottom() - sceneRect(button).bottom(), margin);
        }
    }

    void tabsAreReadableOnANarrowWindowInGerman_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("tabBar");

        // The German destination labels to open, each with the object name of that screen's tab
        // bar.
        QTest::newRow("Animals") << "Tiere" << "animalsTabs";
        QTest::newRow("Finances") << "Finanzen" << "financesTabs";
        QTest::newRow("My Farm") << "Mein Hof" << "propertyTabs";
        QTest::newRow("Calendar") << "Kalender" << "calendarTabs";
    }

    void tabsAreReadableOnANarrowWindowInGerman()
    {
        QFETCH(QString, destination);
        QFETCH(QString, tabBar);

        // The Shell is built with German as its language, and its first argument is left at the
        // default.
        Shell shell({}, QStringLiteral("de"));
        shell.env.database.addFarm(QStringLiteral("Hillside"));
        shell.env.app->farmState()->bootstrap();
        QVERIFY(shell.load(420));
        QQuickItem *screen = shell.open(destination);
        QVERIFY(screen);
        QQuickItem *bar = findVisibleItem(screen, tabBar);
        QVERIFY(bar);
        // The bar's contentItem is the view holding the tabs; its contentWidth and interactive
        // properties are checked at the end.
        auto *tabs = qobject_cast<QQuickItem *>(readProperty(bar, "contentItem").value<QObject *>());
        QVERIFY(tabs);
        const int count = readProperty(bar, "count").toInt();
        // At least two tabs are required, so the scrolling check covers more than one.
        QVERIFY(count >= 2);

        // The bar's rectangle is taken once, before any tab is chosen. Each chosen tab must end up
        // within it, allowing half a pixel for rounding.
        QRectF shown = sceneRect(bar);
        for (int i = 0; i < count; ++i) {
            QQuickItem *tab = nullptr;
            // itemAt is called through the meta-object to fetch tab i.
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, tab), Q_ARG(int, i));
            QVERIFY(tab);
            QQuickItem *label = findItem(tab, QStringLiteral("tabLabel"));
            // The whole label fits its tab: nothing is cut off or elided.
            QVERIFY2(label->implicitWidth() <= label->width(), qPrintable(textOf(label)));
            QVERIFY(!readProperty(label, "truncated").toBool());
            QVERIFY(sceneRect(label).left() >= sceneRect(tab).left());
            QVERIFY(sceneRect(label).right() <= sceneRect(tab).right());

            // Choosing the tab scrolls the bar until the whole tab is in sight.
            QMetaObject::invokeMethod(bar, "setCurrentIndex", Q_ARG(int, i));
            // QTRY waits for the bar to finish scrolling after setCurrentIndex.
            QTRY_VERIFY2(sceneRect(tab).left() >= shown.left() - 0.5 && sceneRect(tab).right() <= shown.right() + 0.5,
                         qPrintable(textOf(label)));
        }
        // Tabs that need more than the width can be scrolled to by hand as well.
        const bool fits = readProperty(tabs, "contentWidth").toReal() <= tabs->width();
        // When the tabs' total width exceeds the view, the view must be interactive so a user can
        // drag it.
        QVERIFY(fits || readProperty(tabs, "interactive").toBool());
    }

    void screensInTheBarHaveNoBackButton()
    {
        Shell shell;
        QVERIFY(shell.load(420));
        // At 420 the dashboard is a bar screen. It has a back button item, but that item must be
        // hidden.
        QQuickItem *back = findItem(shell.screen(QStringLiteral("dashboard")), QStringLiteral("backButton"));
        QVERIFY(back);
        QVERIFY(!back->isVisible());
        // Escape with nothing opened leaves the shell as it is.
        QTest::keyClick(shell.env.window.data(), Qt::Key_Escape);
        // Depth stays at 1 after Escape: there was nothing to pop.
        QCOMPARE(readProperty(shell.stack(), "depth").toInt(), 1);
        QCOMPARE(shell.shownTitle(), QStringLiteral("Dashboard"));
    }
};

TILLORY_TEST_MAIN(TestMainShell)
#include "tst_main_shell.moc"
