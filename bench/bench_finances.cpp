// SPDX-License-Identifier: GPL-3.0-or-later

// Times the first load of every tab of the finance screen on the ten-year farm: the overview (the
// year's sums by category and its sales), each ledger's first page with its category names, the
// category manager's list, the egg log (its 30 days of records and figures), the feed tab (a dozen
// feeds with ten years of monthly purchases and their 30-day costs) and the price list (two
// hundred products stored as one setting). Beside each, in the same run and taking turns with it, the
// baseline: the same queries through the plain sqlite3 C API into plain structs, with the same
// sums and the same merge of category names. Only the ratio carries over between machines.
//
// Usage: bench_finances [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "data/db/sql.h"
#include "data/repositories/app_repositories.h"
#include "features/finances/finances_category_list_model.h"
#include "features/finances/finances_eggs_list_model.h"
#include "features/finances/finances_feed_list_model.h"
#include "features/finances/finances_ledger_list_model.h"
#include "features/finances/finances_overview_screen_model.h"
#include "features/finances/finances_pricing_list_model.h"
#include "utils/id_gen.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using namespace bench;

/// The overview's sums from plain rows: per category in the order first met, and the sales.
struct RawOverview
{
    // Each pair is a category and its summed amount, kept in the order the query first meets the
    // category, so with rows sorted newest first the most recently used category comes first.
    std::vector<std::pair<std::string, double>> expenses;
    std::vector<std::pair<std::string, double>> income;
    double sales = 0;
};

// Sums one table's rows since from by category with a linear search over the pairs met so far;
// rows (Feed 10, Vet 5, Feed 3) give [(Feed, 13), (Vet, 5)]. The table name is pasted into the
// SQL, so only the fixed names passed in below reach it.
std::vector<std::pair<std::string, double>> rawSums(sqlite3 *db, const char *table, const std::string &farmId,
                                                    const std::string &from)
{
    // Sorting by date and then rowid, both descending, fixes which category is met first, so equal
    // dates still give one order on every run.
    RawStmt stmt(db, std::string("SELECT date, category, amount FROM ") + table
                         + " WHERE farm_id = ? AND date >= ? ORDER BY date DESC, rowid DESC");
    stmt.bind(1, farmId);
    stmt.bind(2, from);
    std::vector<std::pair<std::string, double>> sums;
    while (stmt.step()) {
        const std::string category = text(stmt.get(), 1);
        const double amount = real(stmt.get(), 2);
        auto found = std::find_if(sums.begin(), sums.end(), [&](const auto &s) { return s.first == category; });
        if (found == sums.end())
            sums.emplace_back(category, amount);
        else
            found->second += amount;
    }
    return sums;
}

// The baseline for the overview: per-category sums of expenses and income since from, plus the
// total of every sale in the same range.
RawOverview rawOverview(sqlite3 *db, const std::string &farmId, const std::string &from)
{
    RawOverview o;
    o.expenses = rawSums(db, "expenses", farmId, from);
    o.income = rawSums(db, "income", farmId, from);
    for (const RawSale &s : rawQuery<RawSale>(
             db, "SELECT * FROM sales WHERE farm_id = ? AND date >= ? ORDER BY date DESC, rowid DESC", farmId, from))
        o.sales += s.total;
    return o;
}

/// A ledger's first page and its category names, merged as the ledger offers them.
struct RawLedger
{
    // Capped at one page below, though the query asks for one more row than a page holds.
    size_t rows = 0;
    std::vector<std::string> names;
};

// Reads pageSize + 1 rows from the start and keeps at most a page of them, then builds the
// category names in this order: built-ins except Other, the farm's custom names sorted
// case-insensitively, any other category the table's rows use, and Other last. With built-ins
// {Feed, Other}, custom {apple} and used {Feed, Misc, Other}, the result is Feed, apple, Misc,
// Other.
template<class Row>
RawLedger rawLedger(sqlite3 *db, const char *table, const char *kind, const std::string &farmId)
{
    RawLedger l;
    l.rows = rawQuery<Row>(db,
                           std::string("SELECT * FROM ") + table
                               + " WHERE farm_id = ? ORDER BY date DESC, rowid DESC LIMIT ? OFFSET ?",
                           farmId, std::int64_t(FinancesLedgerListModel::pageSize + 1), std::int64_t(0))
                 .size();
    if (l.rows > size_t(FinancesLedgerListModel::pageSize))
        l.rows = size_t(FinancesLedgerListModel::pageSize);

    // Holds every name already listed, so a category the rows use is added only if no earlier step
    // gave it.
    std::unordered_set<std::string> seen;
    for (const QString &name : FinanceRepository::builtInCategories(QString::fromLatin1(kind))) {
        if (name == QLatin1String("Other"))
            continue;
        l.names.push_back(name.toStdString());
        seen.insert(l.names.back());
    }
    for (const RawCategory &c : rawQuery<RawCategory>(
             db, "SELECT * FROM finance_categories WHERE farm_id = ? AND kind = ? ORDER BY name COLLATE NOCASE",
             farmId, std::string(kind))) {
        l.names.push_back(c.name);
        seen.insert(c.name);
    }
    // DISTINCT runs over every row of the farm in this table, not only the first page, so a
    // category used on later pages still gets a name.
    RawStmt used(db, std::string("SELECT DISTINCT category FROM ") + table + " WHERE farm_id = ?");
    used.bind(1, farmId);
    while (used.step()) {
        std::string name = text(used.get(), 0);
        if (name != "Other" && seen.insert(name).second)
            l.names.push_back(std::move(name));
    }
    l.names.emplace_back("Other");
    return l;
}

// Builds one large farm and times three finance tabs on it, each against its baseline. Each figure
// is pushed as soon as it is measured, and all of them are printed together at the end.
int runLedgers(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    LargeFarm large(now);
    std::vector<Figure> figures;
    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);

    // The overview.
    {
        // The first lambda makes a fresh model and gives it a fixed clock and the farm. The second
        // lambda only loads it, so every load starts with nothing cached.
        std::unique_ptr<FinancesOverviewScreenModel> model;
        Side app{[&] {
                     model = std::make_unique<FinancesOverviewScreenModel>();
                     model->setClock([now] { return now; });
                     model->setFarmState(&large.state);
                 },
                 [&] { model->load(); },
                 {}};
        RawOverview base;
        // Both sides start from the same year start, taken from the same fixed now that the
        // model's clock returns.
        const std::string from = FinancesOverviewScreenModel::yearStart(now).toStdString();
        Side baseline{{}, [&] { base = rawOverview(large.raw.get(), large.farmId, from); }, {}};
        figures.push_back(judged("overview_load", measureInTurns(runs, app, baseline), readGoal));
        expect(model->errorText().isEmpty(), "the overview failed: " + model->errorText().toStdString());
        // The expense total is rebuilt from the baseline's per-category sums. The 1e-6 tolerance
        // allows for the two sides adding the same amounts in a different order.
        double expenses = 0;
        for (const auto &s : base.expenses)
            expenses += s.second;
        expect(std::abs(model->expenseTotal() - expenses) < 1e-6, "expense total");
        expect(std::abs(model->salesTotal() - base.sales) < 1e-6, "sales total");
        expect(model->expenseBreakdown()->count() == int(base.expenses.size()), "expense categories");
    }

    // The two ledgers' first page.
    for (const char *kind : {"expense", "income"}) {
        std::unique_ptr<FinancesLedgerListModel> model;
        Side app{[&] {
                     model = std::make_unique<FinancesLedgerListModel>();
                     model->setKind(QString::fromLatin1(kind));
                     model->setFarmState(&large.state);
                 },
                 [&] { model->load(); },
                 {}};
        RawLedger base;
        // The kind chooses both the row type and the table: expense reads expenses, income reads
        // income.
        const bool income = std::string(kind) == "income";
        Side baseline{{},
                      [&] {
                          base = income ? rawLedger<RawIncome>(large.raw.get(), "income", kind, large.farmId)
                                        : rawLedger<RawExpense>(large.raw.get(), "expenses", kind, large.farmId);
                      },
                      {}};
        figures.push_back(
            judged(std::string("ledger_") + kind + "_load", measureInTurns(runs, app, baseline), readGoal));
        expect(model->errorText().isEmpty(), "the ledger failed: " + model->errorText().toStdString());
        expect(model->count() == int(base.rows), std::string(kind) + " rows");
        expect(model->categories().size() == qsizetype(base.names.size()), std::string(kind) + " category names");
        // The large farm is expected to hold more rows than one page, so each ledger must report
        // that another page can be fetched.
        expect(model->canFetchMore({}), std::string(kind) + " ledger has more pages");
    }

    // The category manager's list.
    {
        std::unique_ptr<FinancesCategoryListModel> model;
        Side app{[&] {
                     model = std::make_unique<FinancesCategoryListModel>();
                     model->setFarmState(&large.state);
                 },
                 [&] { model->load(); },
                 {}};
        size_t baseRows = 0;
        Side baseline{{},
                      [&] {
                          // Only the expense kind's custom categories are counted, and that count
                          // must equal the rows the freshly loaded model shows.
                          baseRows = rawQuery<RawCategory>(large.raw.get(),
                                                           "SELECT * FROM finance_categories WHERE farm_id = ? AND "
                                                           "kind = ? ORDER BY name COLLATE NOCASE",
                                                           large.farmId, std::string("expense"))
                                         .size();
                      },
                      {}};
        figures.push_back(judged("category_manager_load", measureInTurns(runs, app, baseline), readGoal));
        expect(model->count() == int(baseRows), "custom categories");
    }

    std::printf("Finances benchmark: %d runs per side (median), large farm of %d years (%d expenses, %d income, "
                "%d sales, %d custom categories per ledger)\n",
                runs, largefarm::kYears, largefarm::kExpenses, largefarm::kIncome, largefarm::kSales,
                largefarm::kCustomCategoriesPerKind);
    printFigures(figures, 24);
    return 0;
}

// The tabs that track stock and prices.

constexpr int kFeeds = 12;
// One purchase a month for every year of the farm: ten years give 120 purchases per feed.
constexpr int kPurchasesPerFeed = largefarm::kYears * 12;
constexpr int kPriceEntries = 200;
// Seconds in a day, used to step purchase dates and the 31-day cut-off back from now.
constexpr qint64 kDay = 24 * 3600;

// A feeds row read by column position, which assumes SELECT * returns the columns in the order
// they are declared.
struct RawFeed
{
    std::string id, farm_id, name;
    std::optional<std::string> species_target, supplier;
    std::optional<double> bag_size;
    std::string bag_unit;
    double current_inventory;
    std::int64_t is_sample;

    static RawFeed read(sqlite3_stmt *s)
    {
        return {text(s, 0),    text(s, 1), text(s, 2), optText(s, 3), optText(s, 4),
                optReal(s, 5), text(s, 6), real(s, 7), integer(s, 8)};
    }
};

struct RawFeedPurchase
{
    std::string id, feed_id, farm_id, purchase_date;
    double quantity, price;
    std::optional<std::string> supplier;
    std::int64_t is_sample;

    static RawFeedPurchase read(sqlite3_stmt *s)
    {
        return {text(s, 0), text(s, 1), text(s, 2),    text(s, 3),
                real(s, 4), real(s, 5), optText(s, 6), integer(s, 7)};
    }
};

// One product of the price list, read from the stored JSON; overridePrice is set only when the
// JSON holds a number.
struct RawPriceEntry
{
    std::string product;
    double productionCost, markupPercent;
    std::optional<double> overridePrice;
};

/// A dozen feeds, each bought once a month for ten years, written in one transaction (rows as
/// logging the purchases one by one would leave them).
void addFeeds(const AppRepositories &repos, const Farm &farm, const LocalDateTime &now)
{
    // All inserts share one transaction. Names are zero-padded (Feed 00 to Feed 11) so that
    // sorting by name matches the feed number. A feed's stock is its purchase count times its bag
    // quantity, so feed 2 starts with 120 × 22 = 2640.
    SQLite::Database &db = repos.db.database();
    SQLite::Transaction tx(db);
    for (int f = 0; f < kFeeds; ++f) {
        Feed feed;
        feed.id = newId();
        feed.farm_id = farm.id;
        feed.name = QStringLiteral("Feed %1").arg(f, 2, 10, QLatin1Char('0'));
        feed.species_target = QStringLiteral("Chickens");
        feed.current_inventory = double(kPurchasesPerFeed) * (20 + f);
        sql::upsert(db, feed);
        for (int m = 0; m < kPurchasesPerFeed; ++m) {
            FeedPurchase p;
            p.id = newId();
            p.feed_id = feed.id;
            p.farm_id = farm.id;
            // Purchase m of feed f is (30m + f) days old. Within the 31-day window this leaves the
            // two purchases of feed 0 (0 and 30 days old, costing 18.5 and 19.5, 38 in all) and
            // one 18.5 purchase for each other feed. Feed 1's second purchase lands exactly on the
            // cut-off and falls outside, because the comparison is strict.
            p.purchase_date = now.addSecs(-(m * 30 + f) * kDay);
            p.quantity = 20 + f;
            p.price = 18.5 + m % 7;
            sql::upsert(db, p);
        }
    }
    tx.commit();
}

// Builds 200 entries, and every fourth one carries an override: entry 4 costs 2.5, has a 14%
// markup and an override of 9.
QList<PriceEntry> priceList()
{
    QList<PriceEntry> entries;
    for (int i = 0; i < kPriceEntries; ++i) {
        PriceEntry e{QStringLiteral("Product %1/lb").arg(i), 1.5 + i * 0.25, double(10 + i % 60), std::nullopt};
        if (i % 4 == 0)
            e.overridePrice = 5.0 + i;
        entries.append(e);
    }
    return entries;
}

// The baselines: the same reads and sums, from plain rows.

struct RawEggFigures
{
    std::int64_t total = 0;
    double revenue = 0;
    size_t rows = 0;
    /// The tab's three figures as text, as the screen shows them.
    std::string texts;
};

// The egg log's baseline covers records dated on or after since. They are reversed so the oldest
// comes first, which changes neither sum. Revenue is dozens sold times the price per dozen, and a
// missing price counts as 0.
RawEggFigures rawEggs(sqlite3 *db, const std::string &farmId, const std::string &since)
{
    RawEggFigures f;
    std::vector<RawEggRecord> records = rawQuery<RawEggRecord>(
        db, "SELECT * FROM egg_records WHERE farm_id = ? AND date >= ? ORDER BY date DESC", farmId, since);
    std::reverse(records.begin(), records.end());
    for (const RawEggRecord &r : records) {
        f.total += r.collected;
        f.revenue += r.sold_dozens * r.price_per_dozen.value_or(0);
    }
    f.rows = records.size();
    // The same three texts the tab shows: total, 30-day average and revenue.
    char buffer[96];
    // The average always divides by 30, the window's days, not by the number of records: 450 eggs
    // give "450 eggs15.0$" followed by the revenue. The three texts are joined with no separator,
    // as the app side joins them.
    std::snprintf(buffer, sizeof buffer, "%lld eggs%.1f$%.2f", static_cast<long long>(f.total), double(f.total) / 30,
                  f.revenue);
    f.texts = buffer;
    return f;
}

// One prepared statement serves every feed: it is reset and rebound for each feed. Each feed's
// purchases are all read, then only those dated strictly after tooOld are added, comparing the
// dates as text.
std::vector<double> rawFeedCosts(sqlite3 *db, const std::string &farmId, const std::string &tooOld)
{
    std::vector<double> costs;
    RawStmt purchases(db, "SELECT * FROM feed_purchases WHERE farm_id = ? AND feed_id = ? ORDER BY purchase_date DESC");
    for (const RawFeed &feed : rawQuery<RawFeed>(db, "SELECT * FROM feeds WHERE farm_id = ? ORDER BY name", farmId)) {
        purchases.reset();
        purchases.bind(1, farmId);
        purchases.bind(2, feed.id);
        std::vector<RawFeedPurchase> bought;
        while (purchases.step())
            bought.push_back(RawFeedPurchase::read(purchases.get()));
        double sum = 0;
        for (const RawFeedPurchase &p : bought)
            sum += p.purchase_date > tooOld ? p.price : 0;
        costs.push_back(sum);
    }
    return costs;
}

// Reads the price list from the single pricing_presets setting, whose value is in column 1. If
// that row is missing, the list comes back empty. The JSON is parsed with exceptions turned off.
std::vector<RawPriceEntry> rawPrices(sqlite3 *db)
{
    RawStmt stmt(db, "SELECT * FROM app_settings WHERE key = ?");
    const std::string key = "pricing_presets";
    stmt.bind(1, key);
    std::vector<RawPriceEntry> entries;
    if (!stmt.step())
        return entries;
    const auto json = nlohmann::ordered_json::parse(text(stmt.get(), 1), nullptr, false);
    for (const auto &o : json) {
        RawPriceEntry e{o.at("product").get<std::string>(), o.at("productionCost").get<double>(),
                        o.at("markupPercent").get<double>(), std::nullopt};
        if (o.at("overridePrice").is_number())
            e.overridePrice = o.at("overridePrice").get<double>();
        entries.push_back(std::move(e));
    }
    return entries;
}

// Builds its own large farm, seeding it with the feeds and the encoded price list through the
// farm's setup callback, then times the egg, feed and price tabs against their baselines.
int runStock(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    const QList<PriceEntry> prices = priceList();
    LargeFarm large(now, [&](const AppRepositories &repos, const Farm &farm) {
        addFeeds(repos, farm, now);
        repos.settings.set(FinancesPricingListModel::settingsKey, FinancesPricingListModel::encode(prices));
    });
    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);
    std::vector<Figure> figures;

    // The egg log: its records, figures and chart range.
    std::unique_ptr<FinancesEggsListModel> eggs;
    QString eggTexts;
    Side eggApp{[&] {
                    eggs = std::make_unique<FinancesEggsListModel>();
                    eggs->setClock([now] { return now; });
                    eggs->setFarmState(&large.state);
                },
                [&] {
                    eggs->load();
                    // The three texts and the chart maximum are read inside the timed work, so
                    // building them counts as part of the tab's load.
                    eggTexts = eggs->totalText() + eggs->averageText() + eggs->revenueText();
                    (void)eggs->chartMaximum();
                },
                {}};
    RawEggFigures rawEggFigures;
    // The window starts windowSeconds before the fixed now, the same moment the model's clock
    // reports.
    const std::string eggSince = now.addSecs(-FinancesEggsListModel::windowSeconds).toStdString();
    Side eggBase{{}, [&] { rawEggFigures = rawEggs(large.raw.get(), large.farmId, eggSince); }, {}};
    figures.push_back(judged("eggs_tab_load", measureInTurns(runs, eggApp, eggBase), readGoal));
    expect(size_t(eggs->count()) == rawEggFigures.rows && eggs->totalCollected() == rawEggFigures.total &&
               std::abs(eggs->revenue() - rawEggFigures.revenue) < 1e-6,
           "egg figures");

    // The feed tab: every feed with every purchase, and the 30-day costs.
    std::unique_ptr<FinancesFeedListModel> feeds;
    Side feedApp{[&] {
                     feeds = std::make_unique<FinancesFeedListModel>();
                     feeds->setClock([now] { return now; });
                     feeds->setFarmState(&large.state);
                 },
                 [&] { feeds->load(); },
                 {}};
    std::vector<double> rawCosts;
    const std::string tooOld = now.addSecs(-31 * kDay).toStdString();
    Side feedBase{{}, [&] { rawCosts = rawFeedCosts(large.raw.get(), large.farmId, tooOld); }, {}};
    figures.push_back(judged("feed_tab_load", measureInTurns(runs, feedApp, feedBase), readGoal));
    expect(feeds->count() == kFeeds && rawCosts.size() == size_t(kFeeds), "feed count");
    for (int row = 0; row < kFeeds; ++row) {
        // Each feed's 30-day cost is worked out again from the purchases the model read, using the
        // same now, and must match the baseline's strict-window sum for the same row.
        const FeedCostSummary summary = FeedCostSummary::of(feeds->purchasesOf(feeds->feeds()[row].id), now);
        expect(feeds->purchasesOf(feeds->feeds()[row].id).size() == kPurchasesPerFeed, "purchases read");
        expect(std::abs(summary.windowTotal - rawCosts[size_t(row)]) < 1e-6, "30-day cost");
    }

    // The price list: the stored JSON decoded into products.
    std::unique_ptr<FinancesPricingListModel> pricing;
    Side priceApp{[&] {
                      pricing = std::make_unique<FinancesPricingListModel>();
                      pricing->setFarmState(&large.state);
                  },
                  [&] { pricing->load(); },
                  {}};
    std::vector<RawPriceEntry> rawList;
    Side priceBase{{}, [&] { rawList = rawPrices(large.raw.get()); }, {}};
    figures.push_back(judged("pricing_tab_load", measureInTurns(runs, priceApp, priceBase), readGoal));
    // The decoded entries must equal the list that was encoded into the setting, a full round
    // trip, and the model must report no read problem.
    expect(pricing->entries() == prices && rawList.size() == size_t(kPriceEntries) && pricing->readProblem().isEmpty(),
           "price list");

    std::printf("Finances stock tabs: %d runs per side (median), large farm of %d years\n", runs,
                largefarm::kYears);
    std::printf("Egg log: %d records, %s; feed tab: %d feeds with %d purchases each; price list: %d products\n",
                eggs->count(), qPrintable(eggTexts), kFeeds, kPurchasesPerFeed, kPriceEntries);
    printFigures(figures, 18);
    return 0;
}

// Runs both halves in turn and returns the first non-zero result; when both return 0, the result
// is 0.
int run(int runs)
{
    const int ledgers = runLedgers(runs);
    const int stock = runStock(runs);
    return ledgers != 0 ? ledgers : stock;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
