// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/app_repositories.h"

#include "data/db/app_database.h"

// Every repository holds the same AppDatabase, which must outlive the bundle. Members are built in
// declaration order.
AppRepositories::AppRepositories(AppDatabase &database)
    : db(database)
    , farms(database)
    , breeds(database)
    , animals(database)
    , crops(database)
    , feedEgg(database)
    , finance(database)
    , taskCalendar(database)
    , inventory(database)
    , settings(database)
    , search(database)
{
}

AppRepositories AppRepositories::build()
{
    return AppRepositories(AppDatabase::instance());
}
