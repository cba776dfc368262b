// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/animal_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

#include <SQLiteCpp/Transaction.h>

bool BreedRepository::isEmpty() const
{
    SQLite::Statement stmt(_db.database(), "SELECT * FROM breeds LIMIT 1");
    // One row is enough to decide; executeStep returns false when there is none.
    return !stmt.executeStep();
}

void BreedRepository::insertAll(const QList<Breed> &breeds) const
{
    SQLite::Database &db = _db.database();
    // Until commit, an exception from any insert unwinds the transaction, which rolls back every
    // breed stored so far.
    SQLite::Transaction tx(db);
    // Prepared once and reused: reset after each exec readies it for the next run, and bind
    // overwrites every parameter each time.
    SQLite::Statement stmt(db, sql::insertSql<Breed>());
    for (const Breed &b : breeds) {
        rec::bind(stmt, b);
        stmt.exec();
        stmt.reset();
    }
    tx.commit();
}

QList<Breed> BreedRepository::getAll() const
{
    return sql::query<Breed>(_db.database(), "SELECT * FROM breeds ORDER BY species, name");
}

QList<Breed> BreedRepository::getBySpecies(const QString &species) const
{
    return sql::query<Breed>(_db.database(), "SELECT * FROM breeds WHERE species = ? ORDER BY name", species);
}

QList<Animal> AnimalRepository::getAll(const QString &farmId) const
{
    return sql::query<Animal>(_db.database(), "SELECT * FROM animals WHERE farm_id = ? ORDER BY name", farmId);
}

void AnimalRepository::upsert(const Animal &animal) const
{
    sql::upsert(_db.database(), animal);
}

DeletedRows AnimalRepository::remove(const QString &id) const
{
    SQLite::Database &db = _db.database();
    SQLite::Transaction tx(db);
    DeletedRows rows;
    // The captures run inside the transaction and before the DELETE, so they record the rows as
    // they stood. Only the animals row is deleted by this code.
    rows.captureRemoved(db, "animals", "id = ?", id);
    rows.captureRemoved(db, "health_records", "animal_id = ?", id);
    rows.captureChanged(db, "expenses", "animal_id", DeletedRows::Value::null(), "animal_id = ?", id);
    sql::exec(db, "DELETE FROM animals WHERE id = ?", id);
    tx.commit();
    return rows;
}

DeletedRows AnimalRepository::deleteHealthRecord(const QString &id) const
{
    return deleteRow(_db.database(), "health_records", id);
}

QList<HealthRecord> AnimalRepository::getHealthRecords(const QString &animalId) const
{
    // Sorted by date descending, so the newest record comes first.
    return sql::query<HealthRecord>(_db.database(),
                                    "SELECT * FROM health_records WHERE animal_id = ? ORDER BY date DESC", animalId);
}

void AnimalRepository::upsertHealthRecord(const HealthRecord &record) const
{
    sql::upsert(_db.database(), record);
}
