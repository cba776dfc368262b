// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/db/app_database.h"

#include "l10n/l10n.h"

#include "data/db/search_index.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// How long a statement waits for another connection to let go of the file before it fails as busy.
constexpr int busyTimeoutMs = 5000;

// IF NOT EXISTS lets the same statement serve two cases: it is part of the creation script for new
// files and runs alone when a version 1 file is upgraded. The UNIQUE constraint allows the same
// name under a different kind within one farm.
const char kFinanceCategories[] = R"sql(
CREATE TABLE IF NOT EXISTS finance_categories (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  kind TEXT NOT NULL,
  name TEXT NOT NULL,
  created_at TEXT NOT NULL,
  UNIQUE (farm_id, kind, name)
);
)sql";

// These CREATE TABLE statements have no IF NOT EXISTS and run only on a file at version 0. Inside
// the opening transaction, a table that already exists makes exec throw and the whole creation
// rolls back. Deleting a farm cascades to its rows. Optional links (breed, area, the expense's
// animal and crop) are set to NULL instead. breeds has no farm column, so every farm shares its
// rows.
const char kCreation[] = R"sql(
CREATE TABLE farms (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  country TEXT,
  region TEXT,
  location_label TEXT,
  total_acres REAL NOT NULL DEFAULT 0,
  soil_type TEXT,
  has_creek INTEGER NOT NULL DEFAULT 0,
  has_pond INTEGER NOT NULL DEFAULT 0,
  has_well INTEGER NOT NULL DEFAULT 0,
  has_municipal_water INTEGER NOT NULL DEFAULT 0,
  has_irrigation INTEGER NOT NULL DEFAULT 0,
  units TEXT NOT NULL DEFAULT 'imperial',
  currency TEXT NOT NULL DEFAULT 'USD',
  goals_json TEXT,
  onboarding_complete INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL
);
CREATE TABLE property_areas (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  category TEXT NOT NULL,
  acres REAL NOT NULL DEFAULT 0,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE family_members (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  color INTEGER,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE breeds (
  id TEXT PRIMARY KEY,
  species TEXT NOT NULL,
  name TEXT NOT NULL,
  summary TEXT,
  egg_production_min INTEGER,
  egg_production_max INTEGER,
  egg_color TEXT,
  egg_size TEXT,
  temperament TEXT,
  cold_tolerance INTEGER,
  heat_tolerance INTEGER,
  foraging_ability INTEGER,
  confinement_tolerance INTEGER,
  broodiness TEXT,
  mature_size TEXT,
  dual_purpose INTEGER NOT NULL DEFAULT 0,
  beginner_suitability INTEGER,
  space_notes TEXT,
  fencing_notes TEXT,
  feed_notes TEXT,
  notes TEXT
);
CREATE TABLE animals (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  species TEXT NOT NULL,
  breed_id TEXT REFERENCES breeds(id) ON DELETE SET NULL,
  breed_name_override TEXT,
  is_group INTEGER NOT NULL DEFAULT 0,
  group_count INTEGER,
  sex TEXT,
  birth_date TEXT,
  acquisition_date TEXT,
  source TEXT,
  purchase_price REAL,
  weight REAL,
  status TEXT NOT NULL DEFAULT 'active',
  notes TEXT,
  photo_path TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE health_records (
  id TEXT PRIMARY KEY,
  animal_id TEXT NOT NULL REFERENCES animals(id) ON DELETE CASCADE,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  date TEXT NOT NULL,
  type TEXT NOT NULL,
  description TEXT NOT NULL,
  cost REAL,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE feeds (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  species_target TEXT,
  supplier TEXT,
  bag_size REAL,
  bag_unit TEXT NOT NULL DEFAULT 'kg',
  current_inventory REAL NOT NULL DEFAULT 0,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE feed_purchases (
  id TEXT PRIMARY KEY,
  feed_id TEXT NOT NULL REFERENCES feeds(id) ON DELETE CASCADE,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  purchase_date TEXT NOT NULL,
  quantity REAL NOT NULL,
  price REAL NOT NULL,
  supplier TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE egg_records (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  date TEXT NOT NULL,
  collected INTEGER NOT NULL DEFAULT 0,
  broken INTEGER NOT NULL DEFAULT 0,
  family_use INTEGER NOT NULL DEFAULT 0,
  sold_dozens REAL NOT NULL DEFAULT 0,
  price_per_dozen REAL,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE crops (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  category TEXT NOT NULL,
  planting_period TEXT,
  harvest_period TEXT,
  soil_preference TEXT,
  sun_requirement TEXT,
  water_requirement TEXT,
  spacing TEXT,
  maturity_days INTEGER,
  companions TEXT,
  rotation_notes TEXT,
  common_problems TEXT,
  storage_info TEXT,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE plantings (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  crop_id TEXT NOT NULL REFERENCES crops(id) ON DELETE CASCADE,
  area_id TEXT REFERENCES property_areas(id) ON DELETE SET NULL,
  planted_date TEXT NOT NULL,
  expected_harvest_date TEXT,
  quantity TEXT,
  status TEXT NOT NULL DEFAULT 'growing',
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE harvests (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  planting_id TEXT NOT NULL REFERENCES plantings(id) ON DELETE CASCADE,
  harvest_date TEXT NOT NULL,
  quantity REAL NOT NULL,
  unit TEXT NOT NULL,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE soil_tests (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  area_id TEXT REFERENCES property_areas(id) ON DELETE SET NULL,
  test_date TEXT NOT NULL,
  soil_type TEXT,
  ph REAL,
  organic_matter REAL,
  nitrogen TEXT,
  phosphorus TEXT,
  potassium TEXT,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE tasks (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  person TEXT,
  related_ref TEXT,
  title TEXT NOT NULL,
  priority TEXT NOT NULL DEFAULT 'normal',
  due_date TEXT,
  repeat_interval TEXT NOT NULL DEFAULT 'none',
  completed INTEGER NOT NULL DEFAULT 0,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE calendar_events (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  title TEXT NOT NULL,
  category TEXT NOT NULL,
  event_date TEXT NOT NULL,
  related_ref TEXT,
  notes TEXT,
  completed INTEGER NOT NULL DEFAULT 0,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE expenses (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  date TEXT NOT NULL,
  category TEXT NOT NULL,
  amount REAL NOT NULL,
  description TEXT,
  animal_id TEXT REFERENCES animals(id) ON DELETE SET NULL,
  crop_id TEXT REFERENCES crops(id) ON DELETE SET NULL,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE income (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  date TEXT NOT NULL,
  category TEXT NOT NULL,
  amount REAL NOT NULL,
  description TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE sales (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  date TEXT NOT NULL,
  product TEXT NOT NULL,
  quantity REAL NOT NULL,
  unit TEXT NOT NULL,
  price_per_unit REAL NOT NULL,
  total REAL NOT NULL,
  buyer TEXT,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE inventory_items (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  category TEXT NOT NULL,
  name TEXT NOT NULL,
  quantity REAL NOT NULL DEFAULT 0,
  unit TEXT NOT NULL,
  low_stock_threshold REAL,
  notes TEXT,
  is_sample INTEGER NOT NULL DEFAULT 0,
  updated_at TEXT NOT NULL
);
CREATE TABLE weather_cache (
  id TEXT PRIMARY KEY,
  farm_id TEXT NOT NULL REFERENCES farms(id) ON DELETE CASCADE,
  fetched_at TEXT NOT NULL,
  location_label TEXT,
  payload_json TEXT NOT NULL
);
CREATE TABLE app_settings (
  key TEXT PRIMARY KEY,
  value TEXT
);
)sql";

// These statements have no IF NOT EXISTS either, so they run only as part of the creation script,
// after the tables they index.
const char kIndexes[] = R"sql(
CREATE INDEX idx_animals_farm ON animals(farm_id);
CREATE INDEX idx_crops_farm ON crops(farm_id);
CREATE INDEX idx_expenses_farm_date ON expenses(farm_id, date);
CREATE INDEX idx_income_farm_date ON income(farm_id, date);
CREATE INDEX idx_egg_farm_date ON egg_records(farm_id, date);
CREATE INDEX idx_tasks_farm ON tasks(farm_id, completed);
CREATE INDEX idx_calendar_farm_date ON calendar_events(farm_id, event_date);
)sql";

// Indexes added after version 2 was fixed, made on every open of a file of this version (or one
// just upgraded to it), whether it was created before them or after; the version does not change.
//
// The columns that point at another row and lack an index of their own: without them every
// cascade or SET NULL of a deleted parent scans the whole child table (deleting the sample rows of
// a ten-year farm took over a second).
//
// The ledgers' category lists, counts and refiling look records up by farm and category.
const char kAddedIndexes[] = R"sql(
CREATE INDEX IF NOT EXISTS idx_property_areas_farm ON property_areas(farm_id);
CREATE INDEX IF NOT EXISTS idx_family_members_farm ON family_members(farm_id);
CREATE INDEX IF NOT EXISTS idx_animals_breed ON animals(breed_id);
CREATE INDEX IF NOT EXISTS idx_health_records_animal ON health_records(animal_id);
CREATE INDEX IF NOT EXISTS idx_health_records_farm ON health_records(farm_id);
CREATE INDEX IF NOT EXISTS idx_feeds_farm ON feeds(farm_id);
CREATE INDEX IF NOT EXISTS idx_feed_purchases_feed ON feed_purchases(feed_id);
CREATE INDEX IF NOT EXISTS idx_feed_purchases_farm ON feed_purchases(farm_id);
CREATE INDEX IF NOT EXISTS idx_plantings_farm ON plantings(farm_id);
CREATE INDEX IF NOT EXISTS idx_plantings_crop ON plantings(crop_id);
CREATE INDEX IF NOT EXISTS idx_plantings_area ON plantings(area_id);
CREATE INDEX IF NOT EXISTS idx_harvests_farm ON harvests(farm_id);
CREATE INDEX IF NOT EXISTS idx_harvests_planting ON harvests(planting_id);
CREATE INDEX IF NOT EXISTS idx_soil_tests_farm ON soil_tests(farm_id);
CREATE INDEX IF NOT EXISTS idx_soil_tests_area ON soil_tests(area_id);
CREATE INDEX IF NOT EXISTS idx_expenses_animal ON expenses(animal_id);
CREATE INDEX IF NOT EXISTS idx_expenses_crop ON expenses(crop_id);
CREATE INDEX IF NOT EXISTS idx_sales_farm ON sales(farm_id);
CREATE INDEX IF NOT EXISTS idx_inventory_items_farm ON inventory_items(farm_id);
CREATE INDEX IF NOT EXISTS idx_weather_cache_farm ON weather_cache(farm_id);
CREATE INDEX IF NOT EXISTS idx_expenses_farm_category ON expenses(farm_id, category);
CREATE INDEX IF NOT EXISTS idx_income_farm_category ON income(farm_id, category);
)sql";

/// Creates the added indexes that are missing. An index whose table is missing is left out: the
/// file then fails where that table is read, with an error that names it, not here while opening.
void createAddedIndexes(SQLite::Database &db)
{
    // Captures the table name that follows "ON " and precedes "(", e.g. "animals" from "ON
    // animals(breed_id)". Being static, the pattern is compiled once.
    static const QRegularExpression onTable(QStringLiteral(R"(\bON (\w+)\()"));
    // Prepared once and bound again for each index.
    SQLite::Statement tableExists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    // SkipEmptyParts drops only empty pieces. The whitespace after the last semicolon survives the
    // split, finds no match and is skipped below.
    for (const QString &statement : QString::fromLatin1(kAddedIndexes).split(u';', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch table = onTable.match(statement);
        if (!table.hasMatch())
            continue;
        tableExists.bind(1, table.captured(1).toStdString());
        // A returned row means a table by that name exists.
        const bool present = tableExists.executeStep();
        // The statement must be reset before it can be bound and stepped again for the next index.
        tableExists.reset();
        // The index is IF NOT EXISTS, so on a file that already has it this does nothing.
        if (present)
            db.exec(statement.toStdString());
    }
}

// Built on the first call and kept for the rest of the run, so creationSql can hand out its c_str.
// Initialisation of the static local happens once, even with concurrent first calls.
const std::string &creationScript()
{
    // Appended piece by piece: GCC 12 reports a false array-bounds error for operator+ chains here.
    static const std::string script = [] {
        std::string text;
        // Tables first, then finance categories, then the indexes, which need the tables to exist.
        for (const char *part : {kCreation, kFinanceCategories, kIndexes})
            text.append(part);
        return text;
    }();
    return script;
}

} // namespace

// Nothing touches the disk here; the file is opened on the first call to database(). An empty
// folder means the system's Documents location is used.
AppDatabase::AppDatabase(QString documentsFolder)
    : _documentsFolder(std::move(documentsFolder))
{
}

AppDatabase::~AppDatabase() = default;

AppDatabase &AppDatabase::instance()
{
    // Created on the first call and destroyed at program exit.
    static AppDatabase db;
    return db;
}

const char *AppDatabase::creationSql()
{
    // Points into the static script, so the text stays valid for the whole run.
    return creationScript().c_str();
}

const char *AppDatabase::addedIndexesSql()
{
    return kAddedIndexes;
}

const char *AppDatabase::financeCategoriesSql()
{
    return kFinanceCategories;
}

SQLite::Database &AppDatabase::database()
{
    // _db is set only at the end of a successful _open. If _open throws, the next call tries again
    // from the start.
    if (!_db)
        _open();
    return *_db;
}

QString AppDatabase::databasePath()
{
    // Called for its side effect: _path is set only once the file is open, and a failed open
    // throws here instead of returning an empty path.
    database();
    return _path;
}

void AppDatabase::_open()
{
    QString documents = _documentsFolder;
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Neither the given folder nor the system reports a Documents location.
    if (documents.isEmpty())
        throw DatabaseOpenError(tr("The Documents folder could not be found.").toStdString());

    const QString folder = QDir(documents).filePath(QString::fromLatin1(folderName));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw DatabaseOpenError(trf("The folder {0} could not be created.", folder).toStdString());
    const QString path = QDir(folder).filePath(QString::fromLatin1(fileName));

    // Another connection may hold the file for a moment (the background backup, a backup made
    // from the command line, a second program); statements wait for it instead of failing at once.
    auto db = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 busyTimeoutMs);
    db->exec("PRAGMA foreign_keys = ON");

    {
        // A Transaction that leaves scope without commit rolls back. Any exception below therefore
        // leaves the file as it was, including its user_version.
        SQLite::Transaction tx(*db);
        // A new, empty file reports 0.
        const int version = db->execAndGet("PRAGMA user_version").getInt();
        // Version 0 gets the whole schema; version 1 gets only the finance categories table that
        // version 2 adds.
        if (version == 0)
            db->exec(creationScript());
        else if (version == 1)
            db->exec(kFinanceCategories);
        // Only a file this program created or upgraded is marked current. A file from a newer
        // program keeps its own version: marking it 2 would make that program run its upgrades
        // again over tables that already have them.
        if (version == 0 || version == 1)
            db->exec("PRAGMA user_version = " + std::to_string(schemaVersion));
        // A file whose version is higher than schemaVersion gets no added indexes or search index
        // and is opened as it is.
        if (version <= schemaVersion) {
            createAddedIndexes(*db);
            // The search's full-text index lives beside the schema and is not part of its version.
            searchindex::ensure(*db);
        }
        tx.commit();
    }

    // Both members are set only after the commit, so a failure at any earlier step leaves the
    // object unopened.
    _path = path;
    _db = std::move(db);
}
