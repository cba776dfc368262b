// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include "data/models/farm_models.h"
#include "data/repositories/repository_error.h"

#include <string>
#include <vector>

class AppDatabase;

/// What deleting the sample data did.
struct SampleDeletion
{
    /// The sample rows the statements deleted directly (rows their cascades took are not counted).
    int deleted = 0;
    /// The sample rows kept because a row of the user's hangs on them; they are the user's now.
    int kept = 0;

    bool operator==(const SampleDeletion &) const = default;
};

/// The farm profile, its land areas and family, and the two whole-farm operations.
class FarmRepository
{
public:
    explicit FarmRepository(AppDatabase &db) : _db(db) {}

    /// The first farm row, or none.
    std::optional<Farm> getFarm() const;
    /// Plain insert; fails when the id exists.
    void saveFarm(const Farm &farm) const;
    /// Overwrites the farm's row; throws RepositoryError when no row has its id any more (the farm
    /// was wiped meanwhile), so the caller never takes an edit as saved that went nowhere.
    void updateFarm(const Farm &farm) const;
    /// Deletes the farm row; the foreign keys take every row of the farm with it.
    void wipeFarm(const QString &farmId) const;
    /// Deletes the demo farm's rows (is_sample = 1) of every table that has that flag, in one
    /// transaction. A sample row that one of the user's rows points at, through any foreign key and
    /// at any depth (a harvest of the user's on a sample planting of a sample crop), is kept
    /// instead and becomes the user's (its flag cleared), so no cascade or cleared link ever
    /// reaches a record the user made.
    SampleDeletion deleteSampleData(const QString &farmId) const;

    /// The tables that hold sample rows (those with both a farm_id and an is_sample column), read
    /// from the schema, each after the tables it points at: the order in which they are cleaned.
    std::vector<std::string> sampleTables() const;

    QList<PropertyArea> getAreas(const QString &farmId) const;
    void upsertArea(const PropertyArea &area) const;
    DeletedRows deleteArea(const QString &id) const;

    QList<FamilyMember> getFamilyMembers(const QString &farmId) const;
    void upsertFamilyMember(const FamilyMember &member) const;
    DeletedRows deleteFamilyMember(const QString &id) const;

private:
    AppDatabase &_db;
};
