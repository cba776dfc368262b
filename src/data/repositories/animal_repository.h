// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include "data/models/animal_models.h"

class AppDatabase;

/// The breed catalogue; shared by every farm and written only when it is first filled.
class BreedRepository
{
public:
    explicit BreedRepository(AppDatabase &db) : _db(db) {}

    bool isEmpty() const;
    /// Inserts every breed in one transaction: all of them are stored, or none.
    void insertAll(const QList<Breed> &breeds) const;
    /// Ordered by species code, then name.
    QList<Breed> getAll() const;
    QList<Breed> getBySpecies(const QString &species) const;

private:
    AppDatabase &_db;
};

/// The farm's animals and their health log.
class AnimalRepository
{
public:
    explicit AnimalRepository(AppDatabase &db) : _db(db) {}

    QList<Animal> getAll(const QString &farmId) const;
    void upsert(const Animal &animal) const;
    /// Deletes the animal with its health records; its expenses lose their link. Gives what went.
    DeletedRows remove(const QString &id) const;
    /// Deletes one health record. Gives what went.
    DeletedRows deleteHealthRecord(const QString &id) const;
    /// Newest first.
    QList<HealthRecord> getHealthRecords(const QString &animalId) const;
    void upsertHealthRecord(const HealthRecord &record) const;

private:
    AppDatabase &_db;
};
