// SPDX-License-Identifier: GPL-3.0-or-later

// Times the inventory screen's first load on the ten-year farm: the list model reading every
// item, and the low-stock warning and category chips the screen shows above the cards. Beside it,
// in the same run and taking turns with it, the baseline: the same query through the plain
// sqlite3 C API, read into plain structs, with the same warning and chips. Only the ratio carries
// over between machines.
//
// Usage: bench_inventory [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "features/inventory/inventory_list_model.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

/// What the baseline computes: the rows, the low items' names and the categories in order.
struct RawInventory
{
    std::vector<RawInventoryItem> items;
    std::string lowNames;
    std::vector<std::string> categories;
};

RawInventory rawInventory(sqlite3 *db, const std::string &farmId)
{
    RawInventory r;
    r.items = rawQuery<RawInventoryItem>(db, "SELECT * FROM inventory_items WHERE farm_id = ? ORDER BY category, name",
                                         farmId);
    for (const RawInventoryItem &item : r.items) {
        if (item.low_stock_threshold && item.quantity <= *item.low_stock_threshold)
            r.lowNames += (r.lowNames.empty() ? "" : ", ") + item.name;
        if (std::find(r.categories.begin(), r.categories.end(), item.category) == r.categories.end())
            r.categories.push_back(item.category);
    }
    return r;
}

int run(int runs)
{
    LargeFarm large(LocalDateTime::now());

    std::unique_ptr<InventoryListModel> model;
    QString lowNames;
    QStringList categories;
    Side app{
        [&] {
            model = std::make_unique<InventoryListModel>();
            model->setFarmState(&large.state);
        },
        [&] {
            model->load();
            lowNames = model->lowStockNames();
            categories = model->categories();
        },
        {},
    };
    RawInventory base;
    Side baseline{{}, [&] { base = rawInventory(large.raw.get(), large.farmId); }, {}};

    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);
    const Timings t = measureInTurns(runs, app, baseline);

    // A benchmark of different work means nothing: both sides must have seen the same.
    if (model->count() != int(base.items.size()) || lowNames.toStdString() != base.lowNames
        || categories.size() != qsizetype(base.categories.size()))
        fail("the two sides differ");

    std::printf("Inventory benchmark: %d runs per side (median), large farm of %d years\n", runs, largefarm::kYears);
    std::printf("First load read %d items in %d categories, %d of them low\n", model->count(), int(categories.size()),
                lowNames.isEmpty() ? 0 : int(lowNames.count(QStringLiteral(", "))) + 1);
    printFigures({judged("inventory_first_load", t, readGoal)}, 22);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
