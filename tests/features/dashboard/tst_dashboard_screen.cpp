// SPDX-License-Identifier: GPL-3.0-or-later
// The dashboard screen in a real window over a real database file, with the weather from the
// cache or from a local HTTP server: what the demo farm shows, the weather card's three states,
// the statistic grid's columns, a failed read with its retry, and the refresh gestures.

#include "support/item_tree.h"
#include "support/local_http_server.h"
#include "support/screen_harness.h"

#include "data/seed/demo_farm_seed.h"
#include "features/dashboard/dashboard_screen_model.h"
#include "utils/id_gen.h"

#include <QPointer>
#include <QtTest>

namespace {

/// The two weather services on 127.0.0.1: the place search finds one place and the forecast
/// gives a rainy, windy day with a frosty night.
struct WeatherServer : LocalHttpServer
{
    WeatherServer()
    {
        route("/v1/search", {200, R"({"results":[{"name":"Millbrook","latitude":44.15,"longitude":-78.45}]})"});
        route("/v1/forecast", {200, R"({"latitude":44.15,"longitude":-78.45,
                "current":{"time":"2026-06-28T10:30","temperature_2m":18.4,"weather_code":61,
                           "wind_speed_10m":45.2,"relative_humidity_2m":70},
                "daily":{"time":["2026-06-28","2026-06-29"],"temperature_2m_max":[24.6,20.0],
                         "temperature_2m_min":[1.5,4.0],"precipitation_probability_max":[45,10]}})"});
    }
};

/// Endpoints on a local port where nothing listens: every weather query is refused at once.
WeatherEndpoints unreachableEndpoints()
{
    const QUrl url = LocalHttpServer::refusingUrl();
    return WeatherEndpoints{url, url, std::chrono::seconds(5)};
}

const QString frostAlert =
    QStringLiteral("Possible frost tonight — review sensitive crops and cold-sensitive animals.");
const QString windAlert = QStringLiteral("Strong wind expected — secure loose equipment and check fencing.");

/// The dashboard screen, built on demand so that its model's clock and weather endpoints are set
/// before its first load (which runs once the event loop turns).
struct Dashboard : ScreenHarness
{
    QPointer<DashboardScreenModel> model;

    /// Shows an empty window that will hold the screen, with F5 wired as the shell does.
    bool load(int width = 1000, int height = 900)
    {
        return env.load("import QtQuick\nimport Tillory\n"
                        "Loader { id: loader; objectName: \"dashboardLoader\"; active: false;\n"
                        "         sourceComponent: DashboardScreen {}\n"
                        "         RefreshShortcut { scope: loader } }\n",
                        width, height);
    }

    /// Builds the screen with the given weather endpoints and "now", and lets its first load run.
    bool open(const WeatherEndpoints &endpoints, const LocalDateTime &now, bool settle = true)
    {
        QQuickItem *loader = env.find(QStringLiteral("dashboardLoader"));
        if (!loader)
            return false;
        loader->setProperty("active", true);
        auto *screen = loader->property("item").value<QQuickItem *>();
        model = screen ? screen->findChild<DashboardScreenModel *>() : nullptr;
        if (!model)
            return false;
        watchModel(model->stats());
        watchModel(model->chores());
        watchModel(model->events());
        model->setWeatherEndpoints(endpoints);
        model->setClock([now] { return now; });
        if (settle)
            env.settle();
        return true;
    }

    // Unlike the harness's texts, these name what is missing.
    QString text(const QString &name) const
    {
        QQuickItem *i = item(name);
        return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
    /// The text of the part `part` of the item `name` (a tile's value, a row's title...).
    QString text(const QString &name, const QString &part) const
    {
        QQuickItem *i = findItem(item(name), part);
        return i ? i->property("text").toString() : QStringLiteral("<no %1 in %2>").arg(part, name);
    }
    QString tileValue(const char *key) const
    {
        return text(QStringLiteral("statTile_") + QLatin1String(key), QStringLiteral("statTileValue"));
    }
    QColor tileIconColor(const char *key) const
    {
        QQuickItem *icon =
            findItem(item(QStringLiteral("statTile_") + QLatin1String(key)), QStringLiteral("statTileIcon"));
        return icon ? icon->property("color").value<QColor>() : QColor();
    }
    /// A colour of the theme the screen sees.
    QColor themeColor(const char *role) const { return ::themeColor(item(QStringLiteral("dashboardScreen")), role); }
    /// Titles (and subtitles) of the rows named prefix_0, prefix_1...
    QStringList rows(const QString &prefix, const QString &part = QStringLiteral("rowTitle")) const
    {
        QStringList texts;
        for (int i = 0; QQuickItem *row = item(prefix + QString::number(i)); ++i)
            if (row->isVisible()) {
                QQuickItem *text = findItem(row, part);
                texts << (text ? text->property("text").toString() : QStringLiteral("<no %1>").arg(part));
            }
        return texts;
    }
    /// How many statistic tiles sit in the first row of the grid.
    int tilesInFirstRow() const
    {
        const char *keys[] = {"eggsToday", "activeAnimals", "lowStockItems", "expensesThisMonth", "incomeThisMonth"};
        const qreal top = sceneRect(item(QStringLiteral("statTile_eggsToday"))).top();
        int n = 0;
        for (const char *key : keys) {
            const qreal y = sceneRect(item(QStringLiteral("statTile_") + QLatin1String(key))).top();
            n += qFuzzyCompare(y + 1, top + 1) ? 1 : 0;
        }
        return n;
    }
};

/// A farm of our own, current in the app's farm state.
Farm makeCurrentFarm(Dashboard &d, const std::optional<QString> &location = QStringLiteral("Millbrook"))
{
    Farm farm;
    farm.id = newId();
    farm.name = QStringLiteral("Hollow Oak Acres");
    farm.location_label = location;
    farm.created_at = at(2026, 1, 10);
    d.env.app->farmState()->completeOnboarding(farm);
    return farm;
}

void addEggs(Dashboard &d, const QString &farmId, const LocalDateTime &date, int collected)
{
    EggRecord r;
    r.id = newId();
    r.farm_id = farmId;
    r.date = date;
    r.collected = collected;
    d.env.database.repos.feedEgg.upsertEggRecord(r);
}

void addChore(Dashboard &d, const QString &farmId, const QString &title, const LocalDateTime &due)
{
    FarmTask task;
    task.id = newId();
    task.farm_id = farmId;
    task.title = title;
    task.due_date = due;
    d.env.database.repos.taskCalendar.upsertTask(task);
}

const LocalDateTime now = at(2026, 6, 28, 10, 30);

} // namespace

class TestDashboardScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void demoFarmShowsWhatItsDataImplies();
    void weatherFillsInAfterTheFigures();
    void unreachableWeatherLeavesTheRestShown();
    void statGridColumns_data();
    void statGridColumns();
    void failedReadOffersARetry();
    void refreshGestures_data();
    void refreshGestures();
    void textsFollowTheLanguage();
};

void TestDashboardScreen::demoFarmShowsWhatItsDataImplies()
{
    Dashboard d;
    FarmState *state = d.env.app->farmState();
    state->bootstrap();
    const Farm demo = seedDemoFarm(d.env.database.repos, now);
    state->bootstrap();
    QCOMPARE(state->farm()->id, demo.id);

    // A forecast fetched an hour ago is fresh: no request may go out.
    const WeatherSnapshot cached = snowySnapshot(now.addSecs(-3600), QStringLiteral("Brackenmoor Region, ON"));
    QCOMPARE(cached.farmAlerts, QStringList{frostAlert});
    d.env.database.cacheWeather(demo.id, cached);
    WeatherServer server;

    QVERIFY(d.load(1000, 1200));
    QVERIFY(d.open(server.weatherEndpoints(), now.addSecs(300), /*settle=*/false));
    // Until the first load has run: the centred progress indicator only.
    QVERIFY(d.shown("dashboardLoading"));
    QVERIFY(!d.shown("dashboardList"));
    QTRY_VERIFY(d.shown("dashboardList"));
    QVERIFY(!d.shown("dashboardLoading"));
    QVERIFY(!d.shown("dashboardErrorView"));

    QCOMPARE(d.text("screenTitle"), QStringLiteral("Maple Lane Family Farm"));
    QCOMPARE(d.text("statusHeader", "sectionHeaderTitle"), QStringLiteral("Today's Farm Status"));
    QCOMPARE(d.text("choresHeader", "sectionHeaderTitle"), QStringLiteral("Today's Chores"));
    QCOMPARE(d.text("eventsHeader", "sectionHeaderTitle"), QStringLiteral("Upcoming Events"));

    // Today's collection, the flock and two pigs, no item at or below its threshold; June's
    // expenses 24.99 + 29.99 + 22; June's income 36 + 24 plus a sale of 36.
    QCOMPARE(d.tileValue("eggsToday"), QStringLiteral("8"));
    QCOMPARE(d.tileValue("activeAnimals"), QStringLiteral("3"));
    QCOMPARE(d.tileValue("lowStockItems"), QStringLiteral("0"));
    QCOMPARE(d.tileValue("expensesThisMonth"), QStringLiteral("$76.98"));
    QCOMPARE(d.tileValue("incomeThisMonth"), QStringLiteral("$96.00"));
    QCOMPARE(d.text("statTile_lowStockItems", "statTileLabel"), QStringLiteral("Low Stock Items"));
    QCOMPARE(d.tileIconColor("lowStockItems"), d.themeColor("primary"));

    // Four chores are due (two overdue, two today): the overdue ones first, then one of today's.
    const QStringList chores = d.rows(QStringLiteral("chore_"));
    QCOMPARE(chores.size(), 3);
    QCOMPARE(chores.mid(0, 2), (QStringList{"Clean coop bedding", "Inspect fencing"}));
    QVERIFY2(chores[2] == QLatin1String("Collect eggs") || chores[2] == QLatin1String("Check pig water"),
             qPrintable(chores[2]));
    QCOMPARE(d.rows(QStringLiteral("chore_"), QStringLiteral("rowSubtitle")).mid(0, 2),
             (QStringList{"Mom · Weekly", "Dad · Weekly"}));
    QVERIFY(!d.shown("choresEmpty"));

    // The demo's events lie 15 days ahead and later.
    QVERIFY(d.rows(QStringLiteral("event_")).isEmpty());
    QVERIFY(d.shown("eventsEmpty"));
    QCOMPARE(d.text("eventsEmpty"), QStringLiteral("No events in the next two weeks."));

    QTRY_VERIFY(d.shown("weatherSummary"));
    QCOMPARE(d.text("weatherSummary"), QStringLiteral("-4°C · Snow"));
    QCOMPARE(d.text("weatherDetails"), QStringLiteral("High 1° / Low -8° · Rain 10% · Wind 23 km/h"));
    QCOMPARE(d.text("weatherLocation"), QStringLiteral("Brackenmoor Region, ON"));
    QVERIFY(!d.shown("weatherUnavailable"));
    QVERIFY(!d.shown("weatherLoadingText"));
    QVERIFY(d.shown("alertsCard"));
    QCOMPARE(d.text("alertsTitle"), QStringLiteral("Farm Alerts"));
    QCOMPARE(d.rows(QStringLiteral("alert_"), QStringLiteral("alertText")), QStringList{frostAlert});
    QVERIFY(server.requests.isEmpty());
}

void TestDashboardScreen::weatherFillsInAfterTheFigures()
{
    Dashboard d;
    const Farm farm = makeCurrentFarm(d, QStringLiteral("Millbrook, ON"));
    addEggs(d, farm.id, now.addSecs(-3600), 11);
    WeatherServer server;
    server.hold();

    QVERIFY(d.load());
    QVERIFY(d.open(server.weatherEndpoints(), now));
    QTRY_COMPARE(server.requests.size(), 1);
    // The figures are in while the weather is still on its way; the card says it is coming.
    QVERIFY(d.shown("dashboardList"));
    QCOMPARE(d.tileValue("eggsToday"), QStringLiteral("11"));
    QVERIFY(d.shown("weatherLoadingText"));
    QCOMPARE(d.text("weatherLoadingText"), QStringLiteral("Loading weather…"));
    QVERIFY(!d.shown("weatherSummary"));
    QVERIFY(!d.shown("weatherUnavailable"));
    QVERIFY(!d.shown("alertsCard"));

    server.release();
    QTRY_VERIFY(d.shown("weatherSummary"));
    QCOMPARE(server.requests.first(), QByteArray("/v1/search?name=Millbrook%2C+ON&count=1"));
    QVERIFY(server.requests.value(1).startsWith("/v1/forecast?latitude=44.15&longitude=-78.45&"));
    QVERIFY(!d.shown("weatherLoadingText"));
    QCOMPARE(d.text("weatherSummary"), QStringLiteral("18°C · Rain"));
    QCOMPARE(d.text("weatherDetails"), QStringLiteral("High 25° / Low 2° · Rain 45% · Wind 45 km/h"));
    QCOMPARE(d.text("weatherLocation"), QStringLiteral("Millbrook, ON"));
    // One bulleted line per alert, frost before wind.
    QVERIFY(d.shown("alertsCard"));
    QCOMPARE(d.rows(QStringLiteral("alert_"), QStringLiteral("alertText")), (QStringList{frostAlert, windAlert}));

    // A refresh keeps the weather shown while the next answer is on its way (the cached one has
    // aged past three hours, so it goes to the server again).
    server.hold();
    d.model->setClock([] { return now.addSecs(4 * 3600); });
    d.env.window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(d.env.window));
    QTest::keyClick(d.env.window, Qt::Key_F5);
    QTRY_COMPARE(server.requests.size(), 3);
    QVERIFY(d.model->weatherLoading());
    QVERIFY(d.shown("weatherSummary"));
    QVERIFY(d.shown("alertsCard"));
    QVERIFY(!d.shown("weatherLoadingText"));
    server.release();
    QTRY_COMPARE(server.requests.size(), 4);
    QTRY_VERIFY(!d.model->weatherLoading());
    QVERIFY(d.shown("weatherSummary"));
}

void TestDashboardScreen::unreachableWeatherLeavesTheRestShown()
{
    Dashboard d;
    const Farm farm = makeCurrentFarm(d);
    addEggs(d, farm.id, now.addSecs(-60), 6);
    addChore(d, farm.id, QStringLiteral("Fix the gate"), now.addDays(-1));

    QVERIFY(d.load());
    QVERIFY(d.open(unreachableEndpoints(), now));
    QTRY_VERIFY(d.shown("weatherUnavailable"));
    QCOMPARE(d.text("weatherUnavailable"),
             QStringLiteral("Weather unavailable right now. The rest of your farm data still works offline."));
    QCOMPARE(findItem(d.item("weatherCard"), QStringLiteral("weatherIcon"))->property("name").toString(),
             QStringLiteral("cloud_off"));
    QVERIFY(!d.shown("weatherSummary"));
    QVERIFY(!d.shown("weatherLoadingText"));
    QVERIFY(!d.shown("alertsCard"));

    QVERIFY(!d.shown("dashboardErrorView"));
    QCOMPARE(d.tileValue("eggsToday"), QStringLiteral("6"));
    QCOMPARE(d.rows(QStringLiteral("chore_")), QStringList{"Fix the gate"});
    // Neither a person nor a repeat: no subtitle line.
    QVERIFY(!findItem(d.item("chore_0"), QStringLiteral("rowSubtitle"))->isVisible());
    QVERIFY(d.shown("eventsEmpty"));
}

void TestDashboardScreen::statGridColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");

    QTest::newRow("420") << 420 << 2;
    QTest::newRow("599") << 599 << 2;
    QTest::newRow("600") << 600 << 3;
    QTest::newRow("999") << 999 << 3;
    QTest::newRow("1000") << 1000 << 4;
}

void TestDashboardScreen::statGridColumns()
{
    QFETCH(int, width);
    QFETCH(int, columns);

    Dashboard d;
    makeCurrentFarm(d);
    QVERIFY(d.load(width, 800));
    QVERIFY(d.open(unreachableEndpoints(), now));
    QTRY_VERIFY(d.shown("dashboardList"));

    // The page's column: 16 pixels in, at most 880 wide and centred.
    const int column = qMin(width - 32, 880);
    QTRY_COMPARE(d.tilesInFirstRow(), columns);
    // The grid may take a few frames to settle at the new width before the tiles fill it.
    QTRY_COMPARE(qRound(columns * sceneRect(d.item("statTile_eggsToday")).width() + (columns - 1) * 8), column);
    // Equal tiles, 134 tall, 8 apart, filling the width of the column.
    const QRectF first = sceneRect(d.item("statTile_eggsToday"));
    const QRectF second = sceneRect(d.item("statTile_activeAnimals"));
    QCOMPARE(first.height(), 134.0);
    QCOMPARE(second.width(), first.width());
    QCOMPARE(second.left() - first.right(), 8.0);
    QCOMPARE(first.left(), (width - column) / 2.0);
    QCOMPARE(qRound(columns * first.width() + (columns - 1) * 8), column);

    // The five tiles leave no hole: the last row's tiles share its whole width.
    const char *keys[] = {"eggsToday", "activeAnimals", "lowStockItems", "expensesThisMonth", "incomeThisMonth"};
    const QRectF lastRowStart = sceneRect(d.item(QStringLiteral("statTile_") + QLatin1String(keys[4 / columns * columns])));
    const QRectF last = sceneRect(d.item(QStringLiteral("statTile_incomeThisMonth")));
    QVERIFY(last.top() > first.top());
    QCOMPARE(last.top(), lastRowStart.top());
    QCOMPARE(lastRowStart.left(), first.left());
    QCOMPARE(qRound(last.right()), qRound(first.left() + column));
    QCOMPARE(last.height(), 134.0);

    // Narrowed from 1000 to 999 the grid gives up a column at once.
    if (width == 1000) {
        d.env.resize(999, 800);
        QTRY_COMPARE(d.tilesInFirstRow(), 3);
    }
}

void TestDashboardScreen::failedReadOffersARetry()
{
    Dashboard d;
    const Farm farm = makeCurrentFarm(d);
    addEggs(d, farm.id, now.addSecs(-60), 5);
    // The inventory read fails: its table has gone.
    d.env.database.sqlite().exec("ALTER TABLE inventory_items RENAME TO inventory_items_away");

    QVERIFY(d.load());
    QVERIFY(d.open(unreachableEndpoints(), now));
    QTRY_VERIFY(d.shown("dashboardErrorView"));
    QVERIFY(!d.shown("dashboardLoading"));
    QVERIFY(!d.shown("dashboardList"));
    QVERIFY2(d.text("dashboardError").startsWith(QStringLiteral("The dashboard could not be loaded: ")),
             qPrintable(d.text("dashboardError")));
    QVERIFY2(d.text("dashboardError").contains(QStringLiteral("does not have the form this version of Tillory expects")),
             qPrintable(d.text("dashboardError")));

    QQuickItem *retry = d.item("dashboardRetry");
    QVERIFY(retry && retry->isVisible());
    QCOMPARE(readProperty(retry, "Accessible.name").toString(), QStringLiteral("Try again"));

    // Still failing: the message stays, nothing spins.
    d.env.click(retry);
    QVERIFY(d.shown("dashboardErrorView"));
    QVERIFY(!d.shown("dashboardLoading"));

    d.env.database.sqlite().exec("ALTER TABLE inventory_items_away RENAME TO inventory_items");
    d.env.click(retry);
    QTRY_VERIFY(d.shown("dashboardList"));
    QVERIFY(!d.shown("dashboardErrorView"));
    QCOMPARE(d.tileValue("eggsToday"), QStringLiteral("5"));
}

void TestDashboardScreen::refreshGestures_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("F5") << "F5" << 900 << 700;
    QTest::newRow("pull on a page longer than the window") << "pull" << 420 << 700;
    QTest::newRow("pull on a page that fits the window") << "pull" << 1300 << 1400;
}

void TestDashboardScreen::refreshGestures()
{
    QFETCH(QString, gesture);
    QFETCH(int, width);
    QFETCH(int, height);

    Dashboard d;
    const Farm farm = makeCurrentFarm(d);
    addEggs(d, farm.id, now.addSecs(-7200), 4);
    QVERIFY(d.load(width, height));
    QVERIFY(d.open(unreachableEndpoints(), now));
    QTRY_VERIFY(d.shown("dashboardList"));
    QTRY_VERIFY(d.shown("weatherUnavailable"));
    QCOMPARE(d.tileValue("eggsToday"), QStringLiteral("4"));
    QCOMPARE(d.tileValue("lowStockItems"), QStringLiteral("0"));
    QVERIFY(d.shown("choresEmpty"));
    QQuickItem *list = d.item("dashboardList");
    if (gesture == "pull" && height > 1000)
        QVERIFY2(list->property("contentHeight").toReal() < list->height(), "the page should fit the window");

    // Changes made elsewhere: two more eggs, a supply at its threshold, a chore due today.
    addEggs(d, farm.id, now.addSecs(-60), 2);
    InventoryItem item;
    item.id = newId();
    item.farm_id = farm.id;
    item.category = QStringLiteral("Feed");
    item.name = QStringLiteral("Layer pellets");
    item.quantity = 2;
    item.unit = QStringLiteral("bag");
    item.low_stock_threshold = 2;
    item.updated_at = now;
    d.env.database.repos.inventory.upsert(item);
    addChore(d, farm.id, QStringLiteral("Move the hens"), now.addSecs(3600));

    d.env.window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(d.env.window));
    if (gesture == "F5")
        QTest::keyClick(d.env.window, Qt::Key_F5);
    else
        dragDown(d.env.window, list, 220);
    d.env.settle(300);

    QCOMPARE(d.tileValue("eggsToday"), QStringLiteral("6"));
    QCOMPARE(d.tileValue("lowStockItems"), QStringLiteral("1"));
    QCOMPARE(d.tileIconColor("lowStockItems"), d.themeColor("warning"));
    QVERIFY(d.themeColor("warning") != d.themeColor("primary"));
    QCOMPARE(d.tileIconColor("eggsToday"), d.themeColor("primary"));
    QCOMPARE(d.rows(QStringLiteral("chore_")), QStringList{"Move the hens"});
    QVERIFY(!d.shown("choresEmpty"));
    // The page stays in place: no loading state on a refresh.
    QVERIFY(d.shown("dashboardList"));
    QVERIFY(!d.shown("dashboardLoading"));
}

void TestDashboardScreen::textsFollowTheLanguage()
{
    Dashboard d;
    const Farm farm = makeCurrentFarm(d);
    FarmTask task;
    task.id = newId();
    task.farm_id = farm.id;
    task.title = QStringLiteral("Collect eggs");
    task.person = QStringLiteral("Sarah");
    task.repeat_interval = QStringLiteral("daily");
    task.due_date = now;
    d.env.database.repos.taskCalendar.upsertTask(task);
    QVERIFY(d.load());
    QVERIFY(d.open(unreachableEndpoints(), now));
    QTRY_VERIFY(d.shown("weatherUnavailable"));
    QCOMPARE(d.rows(QStringLiteral("chore_"), QStringLiteral("rowSubtitle")), QStringList{"Sarah · Daily"});

    // Without a reload: the screen's own texts and those the view-model builds.
    d.env.app->localeController()->setLanguage(QStringLiteral("de"));
    d.env.settle();
    QCOMPARE(d.text("statusHeader", "sectionHeaderTitle"), QStringLiteral("Hofstatus heute"));
    QCOMPARE(d.text("statTile_eggsToday", "statTileLabel"), QStringLiteral("Eier heute"));
    QCOMPARE(d.text("weatherUnavailable"),
             QStringLiteral("Wetter gerade nicht verfügbar. Deine übrigen Hofdaten funktionieren auch offline."));
    QCOMPARE(d.text("eventsEmpty"), QStringLiteral("Keine Termine in den nächsten zwei Wochen."));
    // Names typed by the user stay as stored.
    QCOMPARE(d.rows(QStringLiteral("chore_")), QStringList{"Collect eggs"});
    QCOMPARE(d.rows(QStringLiteral("chore_"), QStringLiteral("rowSubtitle")), QStringList{"Sarah · Täglich"});
    QCOMPARE(d.text("screenTitle"), QStringLiteral("Hollow Oak Acres"));
}

TILLORY_TEST_MAIN(TestDashboardScreen)
#include "tst_dashboard_screen.moc"
