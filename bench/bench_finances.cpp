// SPDX-License-Identifier: GPL-3.0-or-later

// Times the first load of the finance screen's own tabs on the ten-year farm: the overview (the
// year's sums by category and its sales), each ledger's first page with its category names, and
// the category manager's list. Beside each, in the same run and taking turns with it, the
// baseline: the same queries through the plain sqlite3 C API into plain structs, with the same
// sums and the same merge of category names. Only the ratio carries over between machines.
//
// Usage: bench_finances [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "features/finances/finances_category_list_model.h"
#include "features/finances/finances_ledger_list_model.h"
#include "features/finances/finances_overview_model.h"

#include <sqlite3.h>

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
    std::vector<std::pair<std::string, double>> expenses;
    std::vector<std::pair<std::string, double>> income;
    double sales = 0;
};

std::vector<std::pair<std::string, double>> rawSums(sqlite3 *db, const char *table, const std::string &farmId,
                                                    const std::string &from)
{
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
    size_t rows = 0;
    std::vector<std::string> names;
};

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

int run(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    LargeFarm large(now);
    std::vector<Figure> figures;
    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);

    // The overview.
    {
        std::unique_ptr<FinancesOverviewModel> model;
        Side app{[&] {
                     model = std::make_unique<FinancesOverviewModel>();
                     model->setClock([now] { return now; });
                     model->setFarmState(&large.state);
                 },
                 [&] { model->load(); },
                 {}};
        RawOverview base;
        const std::string from = FinancesOverviewModel::yearStart(now).toStdString();
        Side baseline{{}, [&] { base = rawOverview(large.raw.get(), large.farmId, from); }, {}};
        figures.push_back(judged("overview_load", measureInTurns(runs, app, baseline), readGoal));
        expect(model->errorText().isEmpty(), "the overview failed: " + model->errorText().toStdString());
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

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
