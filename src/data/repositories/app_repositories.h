// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/repositories/animal_repository.h"
#include "data/repositories/crop_repository.h"
#include "data/repositories/farm_repository.h"
#include "data/repositories/feed_egg_repository.h"
#include "data/repositories/finance_repository.h"
#include "data/repositories/search_repository.h"
#include "data/repositories/inventory_repository.h"
#include "data/repositories/settings_repository.h"
#include "data/repositories/task_calendar_repository.h"

class AppDatabase;

/// The data access every screen receives: one repository of each kind over one database.
struct AppRepositories
{
    explicit AppRepositories(AppDatabase &database);

    /// The bundle over the process-wide database in the user's Documents folder.
    static AppRepositories build();

    AppDatabase &db;
    const FarmRepository farms;
    const BreedRepository breeds;
    const AnimalRepository animals;
    const CropRepository crops;
    const FeedEggRepository feedEgg;
    const FinanceRepository finance;
    const TaskCalendarRepository taskCalendar;
    const InventoryRepository inventory;
    const SettingsRepository settings;
    const SearchRepository search;
};
