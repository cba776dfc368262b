// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include "data/models/farm_models.h"
#include "data/repositories/repository_error.h"

class AppDatabase;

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
    /// Deletes the demo farm's rows (is_sample = 1) table by table; returns how many rows the
    /// statements deleted directly.
    int deleteSampleData(const QString &farmId) const;

    /// The tables that hold sample rows, in the order they are cleaned.
    static const std::vector<const char *> &sampleTables();

    QList<PropertyArea> getAreas(const QString &farmId) const;
    void upsertArea(const PropertyArea &area) const;
    DeletedRows deleteArea(const QString &id) const;

    QList<FamilyMember> getFamilyMembers(const QString &farmId) const;
    void upsertFamilyMember(const FamilyMember &member) const;
    DeletedRows deleteFamilyMember(const QString &id) const;

private:
    AppDatabase &_db;
};
