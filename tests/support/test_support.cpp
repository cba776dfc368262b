// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include "utils/id_gen.h"

#include <SQLiteCpp/Statement.h>

TestDatabase::TestDatabase()
    : db(dir.path())
    , repos(db)
{
}

int TestDatabase::count(const char *table, const char *where)
{
    std::string text = std::string("SELECT COUNT(*) FROM ") + table;
    if (where)
        text += std::string(" WHERE ") + where;
    return sqlite().execAndGet(text).getInt();
}

Farm TestDatabase::addFarm(const QString &name)
{
    Farm farm;
    farm.id = newId();
    farm.name = name;
    farm.total_acres = 10;
    farm.created_at = LocalDateTime::now();
    repos.farms.saveFarm(farm);
    return farm;
}

LocalDateTime at(int year, int month, int day, int hour, int minute, int second, int microsecond)
{
    return LocalDateTime{year, month, day, hour, minute, second, microsecond};
}

QString sourcePath(const QString &relative)
{
    return QStringLiteral(TILLORY_SOURCE_DIR "/") + relative;
}
