// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include "data/models/crop_models.h"

class AppDatabase;

/// Crops, their plantings and harvests, and the farm's soil tests.
class CropRepository
{
public:
    explicit CropRepository(AppDatabase &db) : _db(db) {}

    QList<Crop> getAll(const QString &farmId) const;
    std::optional<Crop> getById(const QString &id) const;
    void upsert(const Crop &crop) const;
    /// Takes the crop's plantings and their harvests with it; its expenses lose the link.
    DeletedRows remove(const QString &id) const;

    /// Newest first.
    QList<Planting> getPlantings(const QString &farmId, const QString &cropId) const;
    void upsertPlanting(const Planting &planting) const;
    /// Newest first.
    QList<Harvest> getHarvests(const QString &farmId, const QString &plantingId) const;
    void upsertHarvest(const Harvest &harvest) const;
    /// Stores a harvest together with its planting as it now stands (marked harvested), in one
    /// transaction: either both are written or neither.
    void recordHarvest(const Harvest &harvest, const Planting &planting) const;
    /// The harvests of every planting of a crop in one read, newest first: what a crop's page
    /// shows, without a query per planting.
    QList<Harvest> getCropHarvests(const QString &farmId, const QString &cropId) const;
    /// Newest first.
    QList<SoilTest> getSoilTests(const QString &farmId) const;
    void upsertSoilTest(const SoilTest &test) const;

private:
    AppDatabase &_db;
};
