// SPDX-License-Identifier: GPL-3.0-or-later
// The dashboard's view-model against a real database file: its figures and their date bounds,
// which chores and events it lists, the weather after the figures (from the cache, from a local
// server that fails or stalls), a failed read, the grid's columns and a change of language.

#include "features/dashboard/dashboard_screen_model.h"
#include "support/local_http_server.h"
#include "support/farm_fixture.h"

#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

/// One chore of a test table: its title, due moment (none: undated) and whether it is done.
struct ChoreRow
{
    // Shown as-is by the chores list's TitleRole, so each row's title is what the expected lists
    // compare against.
    QString title;
    // An undated open chore is still listed, after all dated ones, as the first row of chores_data
    // shows.
    std::optional<LocalDateTime> due;
    bool completed = false;
};

/// A farm with a dashboard over it, at a fixed moment: Monday 15 June 2026, 10:30.
struct Fixture : FarmFixture
{
    // The farm is onboarded before the model gets the state, so the model sees a farm from the
    // start. It still reports loading() until load() is called.
    explicit Fixture(std::optional<QString> locationLabel = QStringLiteral("Millbrook"))
        : FarmFixture(std::nullopt)
    {
        // Hands the stats, chores and events list models to the fixture's watchModel before any
        // rows exist.
        watchModel(model->stats());
        watchModel(model->chores());
        watchModel(model->events());
        Farm farm;
        farm.id = newId();
        farm.name = QStringLiteral("Maple Hollow");
        farm.location_label = std::move(locationLabel);
        farm.created_at = now;
        state.completeOnboarding(farm);
        model->setFarmState(&state);
        // The lambda reads the member on each call, so every bound in these tests is taken from 15
        // June 2026, 10:30.
        model->setClock([this] { return now; });
        // Points the weather queries at the fixture's own local server, whose default answer finds
        // no place.
        model->setWeatherEndpoints(server.weatherEndpoints());
    }

    // Dereferences the farm unchecked; valid here because the constructor has already completed
    // onboarding.
    const QString &farmId() const { return state.farm()->id; }

    // Each call takes a fresh id, so two records on one day are both stored and summed: 7 + 7
    // gives 14 eggs today.
    void addEggs(const LocalDateTime &date, int collected)
    {
        EggRecord r;
        r.id = newId();
        r.farm_id = farmId();
        r.date = date;
        r.collected = collected;
        t.repos.feedEgg.upsertEggRecord(r);
    }

    // A group counts as one active animal whatever its group_count: one active flock of 24 plus
    // one active single gives 2.
    void addAnimal(const QString &status, bool group = false)
    {
        FarmFixture::addAnimal({}, QStringLiteral("chicken"), [&](Animal &a) {
            a.name = QStringLiteral("Animal ") + a.id.left(4);
            a.is_group = group;
            if (group)
                a.group_count = 24;
            a.status = status;
            a.created_at = a.updated_at = now;
        });
    }

    // A missing threshold means the item is never low, even at quantity 0.
    void addItem(double quantity, std::optional<double> threshold)
    {
        FarmFixture::addItem(QStringLiteral("Feed"), {}, quantity, [&](InventoryItem &item) {
            item.name = QStringLiteral("Item ") + item.id.left(4);
            item.unit = QStringLiteral("bag");
            item.low_stock_threshold = threshold;
            item.updated_at = now;
        });
    }

    // Every expense goes under "Feed"; only its date and amount matter to the figures.
    void addExpense(const LocalDateTime &date, double amount)
    {
        t.addExpense(farmId(), QStringLiteral("Feed"), amount, date);
    }
    // Income records and egg sales both feed incomeThisMonth.
    void addIncome(const LocalDateTime &date, double amount) { t.addIncome(farmId(), QStringLiteral("Eggs"), amount, date); }
    // A sale needs no income record to count; saleRaisesIncomeWithoutIncomeRecords relies on this.
    void addSale(const LocalDateTime &date, double total) { t.addEggSale(farmId(), total, date); }

    // The default repeat "none" adds nothing to the subtitle, and a missing person leaves only the
    // repeat label (see choreSubtitle).
    void addChore(const ChoreRow &row, const std::optional<QString> &person = std::nullopt,
                  const QString &repeat = QStringLiteral("none"))
    {
        FarmFixture::addChore(row.title, [&](FarmTask &task) {
            task.due_date = row.due;
            task.completed = row.completed;
            task.person = person;
            task.repeat_interval = repeat;
        });
    }

    void addEvent(const QString &title, const LocalDateTime &date)
    {
        // The "market" category is shown with the label "Market" in the events list.
        FarmFixture::addEvent(title, date, QStringLiteral("market"));
    }

    // Spins the event loop until the weather stops loading; it returns false after ms milliseconds
    // so QVERIFY fails instead of hanging.
    bool waitForWeather(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return !model->weatherLoading(); }, ms);
    }

    // Passed to the model through setClock; every date bound in the tests below is measured from
    // this moment.
    LocalDateTime now = at(2026, 6, 15, 10, 30);
    // Unless a test says otherwise, every weather query fails at once: no place is found.
    LocalHttpServer server{{200, R"({"results": []})"}};
    // Declared after the server, so the model is destroyed first; a unique_ptr also lets a test
    // free it early while a query hangs.
    std::unique_ptr<DashboardScreenModel> model = std::make_unique<DashboardScreenModel>();
};

// Reads one role from each row as text, in row order; an empty list gives an empty QStringList,
// which "only later chores" expects.
template<class Model>
QStringList column(Model *model, int role)
{
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->data(model->index(row), role).toString();
    return values;
}

} // namespace

class TestDashboardModel : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts in English, because the expected texts are English and
    // textsFollowTheLanguage switches to German.
    void init() { L10n::setCurrentLanguage(QStringLiteral("en")); }
    // Leaves the process in English after the last test, whatever language a failing test left
    // behind.
    void cleanupTestCase() { L10n::setCurrentLanguage(QStringLiteral("en")); }

    void figuresCountFromTheirBounds();
    void figuresCountWhatHasHappened_data();
    void figuresCountWhatHasHappened();
    void lowStock_data();
    void lowStock();
    void saleRaisesIncomeWithoutIncomeRecords();
    void replacedFarmIsShownWithoutAPull();
    void chores_data();
    void chores();
    void choreSubtitle();
    void eventsFromNowToTwoWeeksAhead();
    void freshCacheNeedsNoRequest();
    void failedWeatherLeavesFiguresShown();
    void figuresDoNotWaitForAStalledWeather();
    void failedReadEndsLoadingWithAnError();
    void titleFollowsTheFarm();
    void statColumns_data();
    void statColumns();
    void statRowLength_data();
    void statRowLength();
    void textsFollowTheLanguage();
};

// Worked sums: eggs 7 + 7 = 14, with 100 one instant before midnight left out; expenses 1200.25 +
// 34.25 = 1234.5, without 31 May's 1000; income 80 + sale 19.5 = 99.5, without 31 May's 500 and
// 300.
void TestDashboardModel::figuresCountFromTheirBounds()
{
    Fixture f;
    // Eggs: from today's midnight on (up to now: see the table below).
    f.addEggs(at(2026, 6, 14, 23, 59, 59, 999999), 100);
    f.addEggs(at(2026, 6, 15), 7);
    f.addEggs(at(2026, 6, 15, 9, 15), 7);
    // Animals: a flock counts once; only "active" counts.
    f.addAnimal(QStringLiteral("active"), true);
    f.addAnimal(QStringLiteral("active"));
    f.addAnimal(QStringLiteral("sold"));
    f.addAnimal(QStringLiteral("deceased"));
    // Money: from the first of the month at midnight on.
    f.addExpense(at(2026, 5, 31, 23, 59, 59, 999999), 1000);
    f.addExpense(at(2026, 6, 1), 1200.25);
    f.addExpense(at(2026, 6, 15, 9), 34.25);
    f.addIncome(at(2026, 5, 31, 23, 59, 59), 500);
    f.addIncome(at(2026, 6, 1), 80);
    f.addSale(at(2026, 5, 31, 12), 300);
    f.addSale(at(2026, 6, 10), 19.5);

    // A model that has not loaded yet reports loading; load() fills every figure before it
    // returns.
    QVERIFY(f.model->loading());
    f.model->load();
    QVERIFY(!f.model->loading());
    QVERIFY(f.model->loadError().isEmpty());

    QCOMPARE(f.model->eggsToday(), 14);
    // The active flock and the active single animal; "sold" and "deceased" are not counted.
    QCOMPARE(f.model->activeAnimals(), 2);
    QCOMPARE(f.model->lowStockItems(), 0);
    QCOMPARE(f.model->expensesThisMonth(), 1234.5);
    QCOMPARE(f.model->incomeThisMonth(), 99.5);
    // The English money format uses a dollar sign, thousands separators and two decimals.
    QCOMPARE(f.model->expensesText(), QStringLiteral("$1,234.50"));
    QCOMPARE(f.model->incomeText(), QStringLiteral("$99.50"));

    // The tiles show the same figures, in their fixed order.
    DashboardStatListModel *stats = f.model->stats();
    QCOMPARE(column(stats, DashboardStatListModel::LabelRole),
             (QStringList{"Eggs Today", "Active Animals", "Low Stock Items", "Expenses This Month",
                          "Income This Month"}));
    // The money tiles show the same formatted strings as expensesText and incomeText.
    QCOMPARE(column(stats, DashboardStatListModel::ValueRole),
             (QStringList{"14", "2", "0", "$1,234.50", "$99.50"}));
}

// A record counts from the start of its window up to the moment of the load: one dated ahead (a
// typing slip, a sale planned for next week) waits until its moment comes.
void TestDashboardModel::figuresCountWhatHasHappened_data()
{
    // The letter picks the add helper below; 'S' falls to the switch's default.
    QTest::addColumn<char>("kind"); // Eggs, Expense, Income, Sale
    QTest::addColumn<LocalDateTime>("date");
    QTest::addColumn<bool>("counts");

    // The fixture's moment: 15 June 2026, 10:30.
    const struct
    {
        const char *name;
        LocalDateTime date;
        bool today; // counts for today's eggs
        bool month; // counts for this month's money
    } moments[] = {
        {"yesterday", at(2026, 6, 14, 23, 59, 59, 999999), false, true},
        {"last month", at(2026, 5, 31, 23, 59, 59, 999999), false, false},
        {"today at midnight", at(2026, 6, 15), true, true},
        {"now", at(2026, 6, 15, 10, 30), true, true},
        {"later today", at(2026, 6, 15, 10, 30, 0, 1000), false, false},
        {"later this month", at(2026, 6, 28), false, false},
        {"next January", at(2027, 1, 10), false, false},
        {"in 2028", at(2028, 6, 15), false, false},
    };
    for (const auto &m : moments) {
        // Each moment gives four rows, one for each kind of record, so a bound shared by eggs and
        // money is tested for all four.
        QTest::addRow("eggs %s", m.name) << 'E' << m.date << m.today;
        QTest::addRow("expense %s", m.name) << 'X' << m.date << m.month;
        QTest::addRow("income %s", m.name) << 'I' << m.date << m.month;
        QTest::addRow("sale %s", m.name) << 'S' << m.date << m.month;
    }
}

// "yesterday" counts for the month but not for today; "later today", one step past now, counts for
// neither, so the upper bound is now itself.
void TestDashboardModel::figuresCountWhatHasHappened()
{
    QFETCH(char, kind);
    QFETCH(LocalDateTime, date);
    QFETCH(bool, counts);
    Fixture f;
    switch (kind) {
    case 'E':
        f.addEggs(date, 12);
        break;
    case 'X':
        f.addExpense(date, 12);
        break;
    case 'I':
        f.addIncome(date, 12);
        break;
    // Sales land here, as does any letter other than E, X or I.
    default:
        f.addSale(date, 12);
    }
    f.model->load();
    QVERIFY(f.model->loadError().isEmpty());
    // The two figures not under test must stay at zero, so a record can only reach its own figure.
    QCOMPARE(f.model->eggsToday(), kind == 'E' && counts ? 12 : 0);
    QCOMPARE(f.model->expensesThisMonth(), kind == 'X' && counts ? 12.0 : 0.0);
    // Sales and income share the income figure, so either kind is checked there.
    QCOMPARE(f.model->incomeThisMonth(), (kind == 'I' || kind == 'S') && counts ? 12.0 : 0.0);
}

void TestDashboardModel::lowStock_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<std::optional<double>>("threshold");
    QTest::addColumn<bool>("low");

    // Equal to the threshold counts as low, so the test is quantity at or below threshold: 5.0
    // against 5.0 is low, 5.5 is not.
    QTest::newRow("at the threshold") << 5.0 << std::optional<double>(5.0) << true;
    QTest::newRow("below") << 4.9 << std::optional<double>(5.0) << true;
    QTest::newRow("above") << 5.5 << std::optional<double>(5.0) << false;
    // A threshold of 0 still marks an empty item low; only a missing threshold never does.
    QTest::newRow("empty, threshold 0") << 0.0 << std::optional<double>(0.0) << true;
    QTest::newRow("no threshold, empty") << 0.0 << std::optional<double>() << false;
}

void TestDashboardModel::lowStock()
{
    QFETCH(double, quantity);
    QFETCH(std::optional<double>, threshold);
    QFETCH(bool, low);

    Fixture f;
    f.addItem(quantity, threshold);
    // 100 is far above 1, so an expected count of 1 can only come from the item under test.
    f.addItem(100, 1); // plenty: never counts
    f.model->load();

    QCOMPARE(f.model->lowStockItems(), low ? 1 : 0);
    // Row 2 is the low-stock tile in the fixed order checked by figuresCountFromTheirBounds.
    const QModelIndex tile = f.model->stats()->index(2);
    QCOMPARE(tile.data(DashboardStatListModel::ValueRole).toString(), low ? QStringLiteral("1") : QStringLiteral("0"));
    // The warning accent marks the low-stock tile only, and only when something is low.
    QCOMPARE(tile.data(DashboardStatListModel::WarningRole).toBool(), low);
    // The other four tiles never carry the warning, whatever the stock.
    for (int row : {0, 1, 3, 4})
        QVERIFY(!f.model->stats()->index(row).data(DashboardStatListModel::WarningRole).toBool());
}

void TestDashboardModel::saleRaisesIncomeWithoutIncomeRecords()
{
    Fixture f;
    f.model->load();
    QCOMPARE(f.model->incomeText(), QStringLiteral("$0.00"));

    // refresh() must emit figuresChanged exactly once when the figures change.
    QSignalSpy figures(f.model.get(), &DashboardScreenModel::figuresChanged);
    f.addSale(at(2026, 6, 15, 8), 42.75);
    f.model->refresh();
    QCOMPARE(figures.count(), 1);
    QCOMPARE(f.model->incomeThisMonth(), 42.75);
    QCOMPARE(f.model->incomeText(), QStringLiteral("$42.75"));
    // Row 4 is the income tile, which follows the same sum.
    QCOMPARE(f.model->stats()->index(4).data(DashboardStatListModel::ValueRole).toString(), QStringLiteral("$42.75"));
}

void TestDashboardModel::replacedFarmIsShownWithoutAPull()
{
    // Before the first load(), replacing the farm reads nothing, so the count stays at 0.
    Fixture f;
    // Not loaded yet: a change of farm reads nothing.
    f.state.loadDemoFarm();
    QCOMPARE(f.model->activeAnimals(), 0);

    // After load() the model follows the farm state on its own; the checks below call neither
    // refresh() nor load().
    f.model->load();
    const int demoAnimals = f.model->activeAnimals();
    QVERIFY(demoAnimals > 0);
    QCOMPARE(f.model->title(), QStringLiteral("Maple Lane Family Farm"));

    // Removing the sample rows and resetting the demo farm both show at once.
    f.state.deleteSampleData();
    QCOMPARE(f.model->activeAnimals(), 0);
    f.state.resetToDemoData();
    QCOMPARE(f.model->activeAnimals(), demoAnimals);
    // Waits out the weather query that load() started before the test ends.
    QVERIFY(f.waitForWeather());
}

void TestDashboardModel::chores_data()
{
    QTest::addColumn<QList<ChoreRow>>("chores");
    QTest::addColumn<QStringList>("shown");

    // Times on three days around the fixture's Monday, 10:30, reused by the rows below.
    const LocalDateTime yesterday = at(2026, 6, 14, 9);
    const LocalDateTime today = at(2026, 6, 15, 8);
    const LocalDateTime tomorrow = at(2026, 6, 16, 8);

    // Open chores due by the end of today are listed, oldest first, and undated ones come after
    // the dated ones; tomorrow's is left out.
    QTest::newRow("yesterday, today, tomorrow, undated")
        << QList<ChoreRow>{{"Tomorrow", tomorrow}, {"Undated", {}}, {"Today", today}, {"Yesterday", yesterday}}
        << QStringList{"Yesterday", "Today", "Undated"};
    // 23:59:00 is listed, but 23:59:01 and the next midnight are not.
    QTest::newRow("the end of today")
        << QList<ChoreRow>{{"At 23:59:00", at(2026, 6, 15, 23, 59)},
                           {"At 23:59:01", at(2026, 6, 15, 23, 59, 1)},
                           {"Tomorrow at midnight", at(2026, 6, 16)}}
        << QStringList{"At 23:59:00"};
    // Of five candidates only three are shown, taken by due date: the two overdue by weeks, then
    // yesterday; today's and the undated one are cut.
    QTest::newRow("the first three, overdue first")
        << QList<ChoreRow>{{"Undated", {}},
                           {"Today", today},
                           {"Last week", at(2026, 6, 8)},
                           {"Last month", at(2026, 5, 15)},
                           {"Yesterday", yesterday}}
        << QStringList{"Last month", "Last week", "Yesterday"};
    // A completed chore is left out whether or not it has a date.
    QTest::newRow("done chores are left out")
        << QList<ChoreRow>{{"Done yesterday", yesterday, true}, {"Done, undated", {}, true}, {"Open", today}}
        << QStringList{"Open"};
    // With nothing due by today the list is empty, not padded with later chores.
    QTest::newRow("only later chores") << QList<ChoreRow>{{"Tomorrow", tomorrow}} << QStringList{};
}

void TestDashboardModel::chores()
{
    QFETCH(QList<ChoreRow>, chores);
    QFETCH(QStringList, shown);

    Fixture f;
    for (const ChoreRow &row : chores)
        f.addChore(row);
    f.model->load();

    DashboardChoreListModel *list = f.model->chores();
    QCOMPARE(column(list, DashboardChoreListModel::TitleRole), shown);
    // count() must agree with the number of rows read through the role.
    QCOMPARE(list->count(), shown.size());
}

// The subtitle joins person and repeat label with " · "; the repeat is shown capitalized, as
// "Daily" or "Weekly".
void TestDashboardModel::choreSubtitle()
{
    Fixture f;
    f.addChore({"Collect eggs", at(2026, 6, 15, 7)}, QStringLiteral("Sarah"), QStringLiteral("daily"));
    f.addChore({"Fix the gate", at(2026, 6, 15, 8)}, QStringLiteral("John"));
    f.addChore({"Muck out", at(2026, 6, 15, 9)}, std::nullopt, QStringLiteral("weekly"));
    f.model->load();

    DashboardChoreListModel *list = f.model->chores();
    QCOMPARE(column(list, DashboardChoreListModel::SubtitleRole),
             (QStringList{QStringLiteral("Sarah · Daily"), QStringLiteral("John"), QStringLiteral("Weekly")}));
    // The due text shows the date only, in the English "Jun 15, 2026" form.
    QCOMPARE(list->index(0).data(DashboardChoreListModel::DueTextRole).toString(), QStringLiteral("Jun 15, 2026"));
    // addChore sets no priority, and the first row's label is "Normal".
    QCOMPARE(list->index(0).data(DashboardChoreListModel::PriorityLabelRole).toString(), QStringLiteral("Normal"));
}

// The window runs from now up to now plus 14 days, both ends included: earlier today is out even
// at midnight.
void TestDashboardModel::eventsFromNowToTwoWeeksAhead()
{
    Fixture f;
    f.addEvent(QStringLiteral("Midnight today"), at(2026, 6, 15));
    f.addEvent(QStringLiteral("Earlier this morning"), at(2026, 6, 15, 10, 29, 59));
    f.addEvent(QStringLiteral("Right now"), f.now);
    // 14 × 24 × 3600 = 1,209,600 seconds puts this event on 29 June at 10:30, the last moment
    // still listed.
    f.addEvent(QStringLiteral("Two weeks ahead"), f.now.addSecs(14 * 24 * 3600));
    f.addEvent(QStringLiteral("A second too late"), f.now.addSecs(14 * 24 * 3600 + 1));
    f.model->load();

    DashboardEventListModel *list = f.model->events();
    QCOMPARE(column(list, DashboardEventListModel::TitleRole), (QStringList{"Right now", "Two weeks ahead"}));
    QCOMPARE(column(list, DashboardEventListModel::DateTextRole), (QStringList{"Jun 15, 2026", "Jun 29, 2026"}));
    QCOMPARE(list->index(0).data(DashboardEventListModel::CategoryLabelRole).toString(), QStringLiteral("Market"));

    // Seven events ahead: the first five, earliest first.
    for (int day = 7; day >= 1; --day)
        f.addEvent(QStringLiteral("Day %1").arg(day), f.now.addDays(day));
    f.model->refresh();
    // Of nine events ahead, only the five earliest remain: "Two weeks ahead" and days 5 to 7 are
    // dropped.
    QCOMPARE(column(list, DashboardEventListModel::TitleRole),
             (QStringList{"Right now", "Day 1", "Day 2", "Day 3", "Day 4"}));
}

// The snapshot was fetched at 8:45, 1 h 45 min before now, and is served from the cache without
// any server request.
void TestDashboardModel::freshCacheNeedsNoRequest()
{
    Fixture f;
    const LocalDateTime fetchedAt = at(2026, 6, 15, 8, 45);
    f.t.cacheWeather(f.farmId(), snowySnapshot(fetchedAt));

    f.model->load();
    // The cache answers on the event loop too: the card shows its loading state until then.
    QVERIFY(!f.model->loading());
    QVERIFY(f.model->weatherLoading());
    QVERIFY(f.waitForWeather());

    QVERIFY(f.model->weatherAvailable());
    QVERIFY(f.server.requests.isEmpty());
    // Halves round away from zero: -3.5 gives -4; 22.5 km/h gives 23.
    QCOMPARE(f.model->weatherSummary(), QStringLiteral("-4°C · Snow"));
    QCOMPARE(f.model->weatherCondition(), QStringLiteral("Snow"));
    // The same rounding gives the high, the low and the wind; the chance of rain is shown as a
    // whole percent.
    QCOMPARE(f.model->weatherDetails(), QStringLiteral("High 1° / Low -8° · Rain 10% · Wind 23 km/h"));
    QCOMPARE(f.model->weatherLocation(), QStringLiteral("Millbrook, Ontario"));
    QCOMPARE(f.model->weatherAlerts(),
             QStringList{"Possible frost tonight — review sensitive crops and cold-sensitive animals."});

    // A refresh keeps the screen: no loading state, and the last weather stays until the answer.
    QSignalSpy loading(f.model.get(), &DashboardScreenModel::loadingChanged);
    f.model->refresh();
    // Weather loading starts again, but the previous weather stays available while the new answer
    // is pending.
    QVERIFY(f.model->weatherLoading());
    QVERIFY(f.model->weatherAvailable());
    QVERIFY(f.waitForWeather());
    // refresh() never raises the screen's loading flag, so the tiles and lists are not replaced by
    // a loading view.
    QCOMPARE(loading.count(), 0);
    QCOMPARE(f.model->weatherSummary(), QStringLiteral("-4°C · Snow"));
    QVERIFY(f.server.requests.isEmpty());
}

void TestDashboardModel::failedWeatherLeavesFiguresShown()
{
    // The label is the place name sent to the search; the default server answer has no results for
    // it.
    Fixture f(QStringLiteral("Nowhere at all"));
    f.addEggs(at(2026, 6, 15, 7), 9);
    f.addChore({"Feed the pigs", {}});

    f.model->load();
    QVERIFY(!f.model->loading());
    QCOMPARE(f.model->eggsToday(), 9);
    QCOMPARE(f.model->chores()->count(), 1);
    // The figures and chores are in as load() returns, while the weather is still pending.
    QVERIFY(f.model->weatherLoading());

    QVERIFY(f.waitForWeather());
    QVERIFY(!f.model->weatherAvailable());
    QVERIFY(f.model->weatherSummary().isEmpty());
    QVERIFY(f.model->weatherAlerts().isEmpty());
    // The label goes into the query with spaces as '+', and count=1 asks for a single match;
    // nothing else is requested after the empty answer.
    QCOMPARE(f.server.requests, QList<QByteArray>{"/v1/search?name=Nowhere+at+all&count=1"});
    // The failure touches only the weather.
    QVERIFY(f.model->loadError().isEmpty());
    QCOMPARE(f.model->eggsToday(), 9);
}

void TestDashboardModel::figuresDoNotWaitForAStalledWeather()
{
    Fixture f;
    // A second server that accepts the query and never answers.
    LocalHttpServer stalled({200, "{}", LocalHttpServer::Mode::Stall});
    // The duration given is far longer than any wait below, so the query stays pending for the
    // whole test.
    f.model->setWeatherEndpoints(stalled.weatherEndpoints(30s));
    f.addEggs(at(2026, 6, 15, 7), 3);
    f.addEvent(QStringLiteral("Farmers market"), at(2026, 6, 20, 8));

    QSignalSpy loading(f.model.get(), &DashboardScreenModel::loadingChanged);
    f.model->load();
    // Everything but the weather is in as load() returns.
    QVERIFY(!f.model->loading());
    // loading() changes once, from true to false, inside load() itself.
    QCOMPARE(loading.count(), 1);
    QCOMPARE(f.model->eggsToday(), 3);
    QCOMPARE(f.model->events()->count(), 1);
    QVERIFY(f.model->weatherLoading());

    // Waits up to 5 s for the query to reach the server, then 200 ms more to show it is still
    // hanging.
    QTRY_COMPARE_WITH_TIMEOUT(stalled.requests.size(), 1, 5000);
    QTest::qWait(200);
    QVERIFY(f.model->weatherLoading());
    QVERIFY(!f.model->weatherAvailable());

    // Closing the screen while the query hangs drops it; nothing calls back into the freed model.
    f.model.reset();
    QTest::qWait(100);
    // Still one request: the model's destruction starts no retry.
    QCOMPARE(stalled.requests.size(), 1);
}

void TestDashboardModel::failedReadEndsLoadingWithAnError()
{
    Fixture f;
    f.addEggs(at(2026, 6, 15, 7), 4);
    f.addItem(1, 2);
    // A good first load and one weather query, against which the failed refresh is compared.
    f.model->load();
    QVERIFY(f.waitForWeather());
    QCOMPARE(f.server.requests.size(), 1);

    // A table gone missing makes the inventory read fail.
    f.t.sqlite().exec("ALTER TABLE inventory_items RENAME TO inventory_items_away");
    // Exactly one loadErrorChanged is expected for the failed refresh.
    QSignalSpy errors(f.model.get(), &DashboardScreenModel::loadErrorChanged);
    f.model->refresh();
    QVERIFY(!f.model->loading());
    QCOMPARE(errors.count(), 1);
    // The message names the unexpected database layout and is prefixed with the dashboard's own
    // sentence.
    QVERIFY2(f.model->loadError().contains(QStringLiteral("does not have the form this version of Tillory expects")), qPrintable(f.model->loadError()));
    QVERIFY(f.model->loadError().startsWith(QStringLiteral("The dashboard could not be loaded: ")));
    // No weather query after a failed read; the figures of the last good load stay.
    QVERIFY(!f.model->weatherLoading());
    QCOMPARE(f.server.requests.size(), 1);
    // The figures from the last good load stay on screen.
    QCOMPARE(f.model->eggsToday(), 4);

    // The table is back: a retry clears the message.
    f.t.sqlite().exec("ALTER TABLE inventory_items_away RENAME TO inventory_items");
    f.model->refresh();
    QVERIFY(f.model->loadError().isEmpty());
    // The item holds 1 against a threshold of 2, so it counts as low once the table is readable
    // again.
    QCOMPARE(f.model->lowStockItems(), 1);
}

void TestDashboardModel::titleFollowsTheFarm()
{
    // No Fixture here: the model starts without a farm, so the title falls back to "Dashboard".
    FarmFixture f(std::nullopt);
    DashboardScreenModel model;
    model.setFarmState(&f.state);
    QCOMPARE(model.title(), QStringLiteral("Dashboard"));

    QSignalSpy title(&model, &DashboardScreenModel::titleChanged);
    Farm farm;
    farm.id = newId();
    farm.name = QStringLiteral("Willow Creek");
    farm.created_at = at(2026, 1, 1);
    f.state.completeOnboarding(farm);
    // At least one titleChanged is expected; the exact count is not pinned down.
    QVERIFY(title.count() >= 1);
    // The title follows onboarding with no load() call.
    QCOMPARE(model.title(), QStringLiteral("Willow Creek"));
}

void TestDashboardModel::statColumns_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("columns");

    // Below 600 two columns (599.5 included), from 600 to 999 three, from 1000 on four.
    QTest::newRow("narrow") << qreal(360) << 2;
    QTest::newRow("599") << qreal(599) << 2;
    QTest::newRow("599.5") << qreal(599.5) << 2;
    QTest::newRow("600") << qreal(600) << 3;
    QTest::newRow("999") << qreal(999) << 3;
    QTest::newRow("1000") << qreal(1000) << 4;
    QTest::newRow("wide") << qreal(1600) << 4;
}

void TestDashboardModel::statColumns()
{
    QFETCH(qreal, width);
    QFETCH(int, columns);
    QCOMPARE(DashboardScreenModel::statColumns(width), columns);
}

void TestDashboardModel::statRowLength_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("lengths");

    // Full rows keep their columns; the last row's tiles are as many as are left.
    QTest::newRow("4 + 1") << 5 << 4 << QList<int>{4, 4, 4, 4, 1};
    QTest::newRow("3 + 2") << 5 << 3 << QList<int>{3, 3, 3, 2, 2};
    QTest::newRow("2 + 2 + 1") << 5 << 2 << QList<int>{2, 2, 2, 2, 1};
    QTest::newRow("rows all full") << 4 << 2 << QList<int>{2, 2, 2, 2};
    // With fewer tiles than columns, the one row holds all of them: 3, not 4.
    QTest::newRow("fewer tiles than columns") << 3 << 4 << QList<int>{3, 3, 3};
}

void TestDashboardModel::statRowLength()
{
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(QList<int>, lengths);
    QList<int> got;
    for (int i = 0; i < count; ++i)
        got << DashboardScreenModel::statRowLength(i, count, columns);
    QCOMPARE(got, lengths);
}

void TestDashboardModel::textsFollowTheLanguage()
{
    Fixture f;
    QStringList systemLanguages{QStringLiteral("en-US")};
    // The lambda captures systemLanguages by reference, so the assignment further down changes
    // what the controller reads.
    LocaleController locale(std::nullopt, [&] { return systemLanguages; });
    f.model->setLocaleController(&locale);
    const LocalDateTime fetchedAt = at(2026, 6, 15, 9);
    f.t.cacheWeather(f.farmId(), snowySnapshot(fetchedAt));
    f.addEvent(QStringLiteral("Hoof trimming"), at(2026, 6, 18, 9));
    f.addChore({"Check water", at(2026, 6, 15, 9)}, std::nullopt, QStringLiteral("daily"));
    f.model->load();
    QVERIFY(f.waitForWeather());

    QSignalSpy weather(f.model.get(), &DashboardScreenModel::weatherChanged);
    QSignalSpy stats(f.model->stats(), &QAbstractItemModel::dataChanged);
    QSignalSpy chores(f.model->chores(), &QAbstractItemModel::dataChanged);
    QSignalSpy events(f.model->events(), &QAbstractItemModel::dataChanged);
    // The new system language is seen only after the controller is notified on the next line.
    systemLanguages = {QStringLiteral("de-DE")};
    locale.systemLocaleChanged();
    QCOMPARE(locale.language(), QStringLiteral("de"));

    // Each of the four views gets exactly one change notice for the switch, without any reload.
    QCOMPARE(weather.count(), 1);
    QCOMPARE(stats.count(), 1);
    QCOMPARE(chores.count(), 1);
    QCOMPARE(events.count(), 1);
    QCOMPARE(f.model->weatherSummary(), QStringLiteral("-4°C · ") + L10n::translate(QStringLiteral("Snow")));
    // Makes sure the German text really differs, so the check above cannot pass with an
    // untranslated string.
    QVERIFY(f.model->weatherSummary() != QStringLiteral("-4°C · Snow"));
    QCOMPARE(f.model->weatherAlerts().value(0),
             L10n::translate(
                 QStringLiteral("Possible frost tonight — review sensitive crops and cold-sensitive animals.")));
    QCOMPARE(f.model->events()->index(0).data(DashboardEventListModel::DateTextRole).toString(),
             FarmFormat::date(QDate(2026, 6, 18)));
    // The date format also changes with the language; the English form must no longer appear.
    QVERIFY(FarmFormat::date(QDate(2026, 6, 18)) != QStringLiteral("Jun 18, 2026"));
    QCOMPARE(f.model->chores()->index(0).data(DashboardChoreListModel::SubtitleRole).toString(),
             L10n::translate(QStringLiteral("Daily")));
    // The farm's name is not translated.
    QCOMPARE(f.model->title(), QStringLiteral("Maple Hollow"));
}

TILLORY_TEST_GUILESS_MAIN(TestDashboardModel)
#include "tst_dashboard_model.moc"
