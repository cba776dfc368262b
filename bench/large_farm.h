// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A deterministic large farm for the benchmarks: ten years of records of one busy farm, the same
// rows on every run (a fixed-seed generator, dates counted back from a given moment).

#include "data/models/farm_models.h"
#include "utils/local_date_time.h"

#include <cstdint>

struct AppRepositories;

namespace largefarm {

/// How many rows of each kind the generator writes.
inline constexpr int kYears = 10;
inline constexpr int kDays = 3650;
inline constexpr int kEggRecords = kDays; // one per day
inline constexpr int kExpenses = 20000;
inline constexpr int kIncome = 5000;
inline constexpr int kSales = 2000;
inline constexpr int kAnimals = 500;
inline constexpr int kHealthRecords = 10000;
inline constexpr int kCrops = 300;
inline constexpr int kPlantings = 3000;
inline constexpr int kHarvests = 6000;
inline constexpr int kInventoryItems = 1000;
inline constexpr int kTasks = 5000;
inline constexpr int kEvents = 5000;
/// Custom ledger categories per kind (income and expense).
inline constexpr int kCustomCategoriesPerKind = 100;
inline constexpr int kAreas = 8;
inline constexpr int kFamilyMembers = 4;

/// Roughly one row in ten is marked as sample data.
inline constexpr double kSampleShare = 0.1;

inline constexpr std::uint32_t kDefaultSeed = 20240611u;

} // namespace largefarm

/// Fills the breed catalogue when it is empty, then writes one large farm through the repositories'
/// own insert-or-update operations inside a single transaction. Every record date lies within the
/// ten years before `now` (events and open chores also reach a little into the future). The same
/// seed and moment give the same rows, apart from what the program makes up itself (the catalogue's
/// breed ids, the custom categories' creation time). Returns the farm.
Farm generateLargeFarm(const AppRepositories &repos, const LocalDateTime &now,
                       std::uint32_t seed = largefarm::kDefaultSeed);
