// SPDX-License-Identifier: GPL-3.0-or-later

// Times taking back the largest deletion a user can make at once on the ten-year farm: an animal
// with 200 health records and 20 expenses that point to it. The program's side puts back what
// the repository's deletion handed over, in one transaction; the baseline does the same writes
// (the rows inserted with every column, the expense links set again) through the plain sqlite3 C
// API. Each run deletes the animal again first, untimed. Only the ratios carry over between
// machines.
//
// Usage: bench_undo [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace bench;

constexpr int kHealthRecords = 200;
constexpr int kExpenses = 20;
const std::string kAnimal = "bench-undo-animal";

void addMeasuredAnimal(const AppRepositories &repos, const Farm &farm)
{
    SQLite::Database &db = repos.db.database();
    SQLite::Transaction tx(db);
    const std::string farmId = farm.id.toStdString();
    SQLite::Statement animal(db, "INSERT INTO animals (id, farm_id, name, species, weight, notes, created_at, "
                                 "updated_at) VALUES (?, ?, 'Clover', 'cattle', 412.5, 'Calm', "
                                 "'2020-01-01T08:00:00.000', '2020-01-01T08:00:00.000')");
    animal.bind(1, kAnimal);
    animal.bind(2, farmId);
    animal.exec();
    SQLite::Statement health(db, "INSERT INTO health_records VALUES (?, ?, ?, ?, 'vet', ?, ?, NULL, 0)");
    for (int i = 0; i < kHealthRecords; ++i) {
        health.bind(1, "bench-undo-health-" + std::to_string(i));
        health.bind(2, kAnimal);
        health.bind(3, farmId);
        health.bind(4, "2021-01-01T08:00:00.000");
        health.bind(5, "Check number " + std::to_string(i));
        health.bind(6, 10.25 + i);
        health.exec();
        health.reset();
    }
    SQLite::Statement expense(db, "INSERT INTO expenses VALUES (?, ?, '2021-02-01T08:00:00.000', 'Veterinary', ?, "
                                  "'Vet', ?, NULL, 0)");
    for (int i = 0; i < kExpenses; ++i) {
        expense.bind(1, "bench-undo-expense-" + std::to_string(i));
        expense.bind(2, farmId);
        expense.bind(3, 45.5 + i);
        expense.bind(4, kAnimal);
        expense.exec();
        expense.reset();
    }
    tx.commit();
}

int count(sqlite3 *db, const std::string &sql)
{
    RawStmt stmt(db, sql);
    return stmt.step() ? int(integer(stmt.get(), 0)) : -1;
}

int run(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    LargeFarm large(now, addMeasuredAnimal);
    const QString animalId = QString::fromStdString(kAnimal);

    // The program: the repository's deletion hands over the rows; the undo writes them back.
    DeletedRows gone;
    Side app{[&] { gone = large.repos.animals.remove(animalId); }, [&] { gone.restore(large.database.database()); },
             {}};

    // The baseline: the same rows read before a plain delete, and written back in one transaction.
    // Its connection enforces foreign keys as the program's does, so the delete cascades alike.
    large.raw.exec("PRAGMA foreign_keys = ON");
    TableRows animals, health;
    std::vector<std::string> linked;
    Side base{[&] {
                  sqlite3 *db = large.raw.get();
                  animals = captureRows(db, "animals", "id = ?", kAnimal);
                  health = captureRows(db, "health_records", "animal_id = ?", kAnimal);
                  linked.clear();
                  RawStmt links(db, "SELECT id FROM expenses WHERE animal_id = ?");
                  links.bind(1, kAnimal);
                  while (links.step())
                      linked.push_back(text(links.get(), 0));
                  RawStmt remove(db, "DELETE FROM animals WHERE id = ?");
                  remove.bind(1, kAnimal);
                  remove.step();
              },
              [&] {
                  sqlite3 *db = large.raw.get();
                  large.raw.exec("BEGIN");
                  for (const TableRows *t : {&animals, &health}) {
                      RawStmt insert(db, t->insertSql);
                      for (const Row &row : t->rows) {
                          bindRow(insert, row);
                          insert.step();
                          insert.reset();
                      }
                  }
                  RawStmt relink(db, "UPDATE expenses SET animal_id = ? WHERE id = ? AND animal_id IS NULL");
                  for (const std::string &id : linked) {
                      relink.bind(1, kAnimal);
                      relink.bind(2, id);
                      relink.step();
                      relink.reset();
                  }
                  large.raw.exec("COMMIT");
              },
              {}};

    const Figure figure = measureFigure("undo_animal_200_health_records", runs, app, base, Goal{.ms = 50});

    // Both sides must have put back the whole cascade.
    sqlite3 *db = large.raw.get();
    expect(count(db, "SELECT COUNT(*) FROM health_records WHERE animal_id = '" + kAnimal + "'") == kHealthRecords,
           "health records back");
    expect(count(db, "SELECT COUNT(*) FROM expenses WHERE animal_id = '" + kAnimal + "'") == kExpenses,
           "expense links back");
    expect(gone.removedCount() == 1 + kHealthRecords && health.rows.size() == size_t(kHealthRecords),
           "rows captured");

    std::printf("Undo benchmark: %d runs per side (median), large farm of %d years, one animal with %d health "
                "records and %d linked expenses\n",
                runs, largefarm::kYears, kHealthRecords, kExpenses);
    printFigures({figure}, 34);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
