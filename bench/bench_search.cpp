// SPDX-License-Identifier: GPL-3.0-or-later

// Times the search on the ten-year farm: the search screen's list of results for a typed query,
// from the text to the rows it shows (every kind of record through the full-text index, the names
// of codes in the current language, the library's articles, the highlighted texts). Four typical
// queries: a word in tens of thousands of records, a rare word, an accented word typed without
// its accent, and two words. Beside each, in the same run and taking turns with it, the baseline:
// the index queries of every kind through the plain sqlite3 C API, read into plain strings. The
// figure a user feels is the first results showing: under 50 ms.
//
// Usage: bench_search [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "features/search/search_list_model.h"
#include "utils/id_gen.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

/// The accented records the generator does not write: a few market expenses a year.
constexpr int kAccented = 40;

void addAccented(const AppRepositories &repos, const Farm &farm)
{
    for (int i = 0; i < kAccented; ++i) {
        Expense e;
        e.id = newId();
        e.farm_id = farm.id;
        e.date = LocalDateTime::startOfDay(QDate(2020, 1, 1).addDays(i * 45));
        e.category = QStringLiteral("Packaging");
        e.amount = 4.5;
        e.description = QStringLiteral("Crème fraîche jars for the market");
        repos.finance.upsertExpense(e);
    }
}

/// One kind's index query as the repository runs it for words that name no code.
struct KindSql
{
    const char *table;
    const char *columns;
    const char *joins;
    const char *order;
};

const std::vector<KindSql> kKinds{
    {"animals", "t.id, t.name, t.species, t.notes", "LEFT JOIN breeds b ON b.id = t.breed_id", "t.updated_at DESC"},
    {"health_records", "t.id, t.description, t.date, a.name, t.notes", "JOIN animals a ON a.id = t.animal_id",
     "t.date DESC"},
    {"crops", "t.id, t.name, t.category, t.notes", "", "t.name COLLATE NOCASE"},
    {"plantings", "t.id, c.name, t.planted_date, t.notes", "JOIN crops c ON c.id = t.crop_id", "t.planted_date DESC"},
    {"harvests", "t.id, c.name, t.harvest_date, t.notes",
     "JOIN plantings p ON p.id = t.planting_id JOIN crops c ON c.id = p.crop_id", "t.harvest_date DESC"},
    {"property_areas", "t.id, t.category, t.notes", "", "t.rowid"},
    {"soil_tests", "t.id, t.test_date, t.notes", "", "t.test_date DESC"},
    {"family_members", "t.id, t.name", "", "t.name COLLATE NOCASE"},
    {"expenses", "t.id, t.description, t.category, t.date", "", "t.date DESC, t.rowid DESC"},
    {"income", "t.id, t.description, t.category, t.date", "", "t.date DESC, t.rowid DESC"},
    {"feeds", "t.id, t.name, t.supplier", "", "t.name COLLATE NOCASE"},
    {"inventory_items", "t.id, t.name, t.category, t.notes", "", "t.updated_at DESC"},
    {"tasks", "t.id, t.title, t.due_date, t.notes", "", "t.completed, t.due_date DESC"},
    {"calendar_events", "t.id, t.title, t.event_date, t.notes", "", "t.event_date DESC"},
};

std::string kindSql(const KindSql &kind)
{
    const std::string index = std::string("search_") + kind.table;
    return std::string("SELECT ") + kind.columns + " FROM " + index + " s CROSS JOIN " + kind.table + " t "
        + kind.joins + " WHERE t.farm_id = ? AND t.rowid = s.rowid AND s." + index + " MATCH ? ORDER BY "
        + kind.order + " LIMIT 20";
}

/// The baseline's search: each kind's statement, prepared once as a hand-written program would,
/// run with the query's match text; every cell read as text. Gives the number of rows.
int rawSearch(std::vector<std::unique_ptr<RawStmt>> &statements, const std::string &farmId, const std::string &match)
{
    int rows = 0;
    std::vector<std::string> cells;
    for (auto &stmt : statements) {
        stmt->reset();
        stmt->bind(1, farmId);
        stmt->bind(2, match);
        while (stmt->step()) {
            ++rows;
            const int columns = sqlite3_column_count(stmt->get());
            for (int c = 0; c < columns; ++c)
                cells.push_back(text(stmt->get(), c));
        }
    }
    return rows;
}

struct Query
{
    const char *name;
    QString typed;
    std::string match;
};

int run(int runs)
{
    LargeFarm large(LocalDateTime::now(), &addAccented);

    std::vector<std::unique_ptr<RawStmt>> statements;
    for (const KindSql &kind : kKinds)
        statements.push_back(std::make_unique<RawStmt>(large.raw.get(), kindSql(kind)));

    const std::vector<Query> queries{
        {"search_common_word", QStringLiteral("Receipt"), "\"receipt\"*"},
        {"search_rare_word", QStringLiteral("paddock"), "\"paddock\"*"},
        {"search_accent_left_out", QStringLiteral("creme"), "\"creme\"*"},
        {"search_two_words", QStringLiteral("trim hoov"), "\"trim\"* \"hoov\"*"},
    };

    std::vector<Figure> figures;
    std::vector<int> shown;
    std::vector<int> found;
    for (const Query &query : queries) {
        std::unique_ptr<SearchListModel> model;
        Side app{[&] {
                     model = std::make_unique<SearchListModel>();
                     model->setFarmState(&large.state);
                 },
                 [&] { model->setQuery(query.typed); },
                 {}};
        int rows = 0;
        Side base{{}, [&] { rows = rawSearch(statements, large.farmId, query.match); }, {}};
        figures.push_back(measureFigure(query.name, runs, app, base, Goal{.ms = 50}));
        // No name of a code holds these words: both sides see the same records (the app side
        // shows the library's articles besides).
        int records = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            records += model->data(model->index(row), SearchListModel::KindRole).toString() != QLatin1String("article");
        expect(records == rows, std::string(query.name) + ": the two sides found different records");
        expect(rows > 0, std::string(query.name) + ": nothing found");
        shown.push_back(model->count());
    }

    std::printf("Search benchmark: %d runs per side (median), large farm of %d years\n", runs, largefarm::kYears);
    for (size_t i = 0; i < queries.size(); ++i)
        std::printf("  %-24s \"%s\": %d results shown\n", queries[i].name, qPrintable(queries[i].typed), shown[i]);
    printFigures(figures, 24);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
