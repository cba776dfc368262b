// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include "l10n/l10n.h"
#include "utils/id_gen.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStandardPaths>

#include <SQLiteCpp/Statement.h>

// The members are built in declaration order, dir before db, so the temporary folder exists before
// the database opens its file in it.
TestDatabase::TestDatabase()
    : db(dir.path())
    , repos(db)
{
}

int TestDatabase::count(const char *table, const char *where)
{
    // The table name and the WHERE text are pasted into the SQL as they are; a null `where` counts
    // every row.
    std::string text = std::string("SELECT COUNT(*) FROM ") + table;
    if (where)
        text += std::string(" WHERE ") + where;
    // COUNT(*) yields exactly one row, whose single value execAndGet returns.
    return sqlite().execAndGet(text).getInt();
}

Farm TestDatabase::addFarm(const QString &name)
{
    Farm farm;
    farm.id = newId();
    farm.name = name;
    // Every farm made here has 10 acres, whatever its name.
    farm.total_acres = 10;
    farm.created_at = LocalDateTime::now();
    repos.farms.saveFarm(farm);
    return farm;
}

Expense TestDatabase::addExpense(const QString &farmId, const QString &category, double amount,
                                 const LocalDateTime &date, std::optional<QString> description)
{
    Expense e;
    e.id = newId();
    e.farm_id = farmId;
    e.category = category;
    e.amount = amount;
    e.date = date;
    e.description = std::move(description);
    repos.finance.upsertExpense(e);
    return e;
}

Income TestDatabase::addIncome(const QString &farmId, const QString &category, double amount, const LocalDateTime &date)
{
    Income i;
    i.id = newId();
    i.farm_id = farmId;
    i.category = category;
    i.amount = amount;
    i.date = date;
    repos.finance.upsertIncome(i);
    return i;
}

Sale TestDatabase::addEggSale(const QString &farmId, double total, const LocalDateTime &date)
{
    Sale s;
    s.id = newId();
    s.farm_id = farmId;
    s.date = date;
    s.product = QStringLiteral("Eggs");
    // With a quantity of one dozen, the price per unit equals the total.
    s.quantity = 1;
    s.unit = QStringLiteral("dozen");
    s.price_per_unit = total;
    s.total = total;
    repos.finance.upsertSale(s);
    return s;
}

void TestDatabase::cacheWeather(const QString &farmId, const WeatherSnapshot &snapshot)
{
    // The cache row's id is derived from the farm id, so a later call for the same farm keys the
    // same row.
    repos.settings.saveWeatherCache(WeatherService::cacheId(farmId), farmId, snapshot.fetchedAt,
                                    snapshot.locationLabel, snapshot.toJsonText());
}

void TestDatabase::refuseWrites(const WriteRefusal &refusal)
{
    // An empty statement means all three kinds, so one refusal can create three triggers.
    const QStringList statements = refusal.statement.isEmpty()
        ? QStringList{QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")}
        : QStringList{refusal.statement};
    // A non-empty condition becomes a trigger's WHEN clause, which limits the abort to the rows it
    // matches.
    const QString when = refusal.when.isEmpty() ? QString() : QStringLiteral(" WHEN ") + refusal.when;
    for (const QString &statement : statements) {
        // Names are numbered by how many triggers exist so far: WriteRefusal("farms") creates
        // refused_write_0, _1 and _2, and a second refusal continues at _3.
        const QString name = QStringLiteral("refused_write_%1").arg(_refusalTriggers.size());
        // RAISE(ABORT, ...) aborts the writing statement with refusedWriteError as its message;
        // TEMP triggers belong to this connection only and never reach the file.
        sqlite().exec(QStringLiteral("CREATE TEMP TRIGGER %1 BEFORE %2 ON %3%4 BEGIN SELECT RAISE(ABORT, '%5'); END")
                          .arg(name, statement, refusal.table, when, refusedWriteError)
                          .toStdString());
        _refusalTriggers << name;
    }
}

void TestDatabase::allowWrites()
{
    // std::exchange empties the list before the drops, so numbering starts again at
    // refused_write_0 with the next refusal.
    for (const QString &name : std::exchange(_refusalTriggers, {}))
        sqlite().exec(QStringLiteral("DROP TRIGGER %1").arg(name).toStdString());
}

void initModelTests()
{
    // Qt's test mode sends QStandardPaths to test locations instead of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryTests"));
}

void ModelTestCase::initTestCase()
{
    initModelTests();
}

void ModelTestCase::cleanup()
{
    // Runs after each test function, so the next one starts in English.
    L10n::setCurrentLanguage(QStringLiteral("en"));
}

void watchModel(QAbstractItemModel *model)
{
    // A null model, or one that already has a tester as a direct child, is left alone, so watching
    // twice adds no second tester.
    if (!model || model->findChild<QAbstractItemModelTester *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The tester is parented to the model, so it lives and checks exactly as long as the model
    // does.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
}

WeatherSnapshot snowySnapshot(const LocalDateTime &fetchedAt, const QString &locationLabel)
{
    WeatherSnapshot s;
    s.currentTempC = -3.5;
    s.condition = QStringLiteral("Snow");
    s.highC = 1.0;
    s.lowC = -8.25;
    s.rainProbability = 10;
    s.windKph = 22.5;
    s.humidity = 80;
    s.fetchedAt = fetchedAt;
    s.locationLabel = locationLabel;
    // The alerts come from the same low, high, rain and wind values set above, so they always
    // match the snapshot.
    s.farmAlerts = farmAlertsFor(s.lowC, s.highC, s.rainProbability, s.windKph);
    return s;
}

LocalDateTime at(int year, int month, int day, int hour, int minute, int second, int microsecond)
{
    return LocalDateTime{year, month, day, hour, minute, second, microsecond};
}

QString sourcePath(const QString &relative)
{
    // TILLORY_SOURCE_DIR is a string literal that is joined with "/" at compile time; `relative`
    // follows that slash.
    return QStringLiteral(TILLORY_SOURCE_DIR "/") + relative;
}
