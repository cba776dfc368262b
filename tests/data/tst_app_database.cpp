// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the records database: folder and file creation, the schema, upgrades and retries.

#include "support/test_support.h"

#include "data/db/search_index.h"
#include "utils/id_gen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <thread>

namespace {

// Lists schema object names of one type in creation order (rowid), skipping SQLite's internal
// sqlite_ objects, so tests can compare exact ordered lists.
QStringList names(SQLite::Database &db, const char *type)
{
    QStringList out;
    SQLite::Statement q(db, "SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE 'sqlite_%' ORDER BY rowid");
    q.bind(1, type);
    while (q.executeStep())
        out << QString::fromUtf8(q.getColumn(0).getText());
    return out;
}

int userVersion(SQLite::Database &db)
{
    // AppDatabase keeps its schema version in user_version; a fully upgraded file reads 2
    // throughout these tests.
    return db.execAndGet("PRAGMA user_version").getInt();
}

/// Writes a database file at the place AppDatabase looks for it, using `script`.
QString makeFile(const QString &documents, const std::string &script)
{
    // The folder and file name must match where AppDatabase looks (checked in
    // firstOpenCreatesFolderFileAndSchema); the raw connection closes on return, so AppDatabase
    // opens a file nobody else holds. An empty script still leaves an empty file behind.
    QDir(documents).mkpath(QStringLiteral("Tillory"));
    const QString path = documents + QStringLiteral("/Tillory/tillory.db");
    SQLite::Database raw(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    raw.exec(script);
    return path;
}

} // namespace

class TestAppDatabase : public QObject
{
    Q_OBJECT

private slots:
    // Opening is lazy: the constructor touches nothing, and the first database() call creates
    // every missing folder of the nested path, the file and the schema.
    void firstOpenCreatesFolderFileAndSchema()
    {
        QTemporaryDir dir;
        const QString documents = dir.path() + QStringLiteral("/not/yet/there");
        AppDatabase db(documents);
        QVERIFY(!db.isOpen());
        SQLite::Database &conn = db.database();
        QVERIFY(db.isOpen());
        QCOMPARE(db.databasePath(), documents + QStringLiteral("/Tillory/tillory.db"));
        QVERIFY(QFile::exists(db.databasePath()));
        // The same address on a second call shows the connection is opened once and then reused.
        QCOMPARE(&db.database(), &conn);

        const QStringList expectedTables{
            "farms", "property_areas", "family_members", "breeds", "animals", "health_records", "feeds",
            "feed_purchases", "egg_records", "crops", "plantings", "harvests", "soil_tests", "tasks",
            "calendar_events", "expenses", "income", "sales", "inventory_items", "weather_cache", "app_settings",
            "finance_categories"};
        // The search's index tables (and the tables FTS5 keeps behind them) come after the schema.
        QStringList tables = names(conn, "table");
        // FTS5 adds its own shadow tables under the same search_ prefix, so all search_ tables are
        // set aside before the ordered comparison and only each source's main index table is
        // required.
        const QStringList indexTables = tables.filter(QRegularExpression(QStringLiteral("^search_")));
        for (const QString &table : indexTables)
            tables.removeOne(table);
        QCOMPARE(tables, expectedTables);
        for (const searchindex::Source &source : searchindex::sources())
            QVERIFY(indexTables.contains(QString::fromStdString(source.indexTable())));
        const QStringList expectedIndexes{"idx_animals_farm", "idx_crops_farm", "idx_expenses_farm_date",
                                          "idx_income_farm_date", "idx_egg_farm_date", "idx_tasks_farm",
                                          "idx_calendar_farm_date"};
        // The indexes added later follow (see everyForeignKeyColumnLeadsAnIndex).
        QCOMPARE(names(conn, "index").mid(0, expectedIndexes.size()), expectedIndexes);
        QVERIFY(names(conn, "index").contains(QStringLiteral("idx_expenses_farm_category")));
        QVERIFY(names(conn, "index").contains(QStringLiteral("idx_income_farm_category")));
        QCOMPARE(userVersion(conn), 2);
        // foreign_keys is a per-connection setting, so this shows AppDatabase turns it on for the
        // connection it hands out.
        QCOMPARE(conn.execAndGet("PRAGMA foreign_keys").getInt(), 1);
    }

    // Column definitions as SQLite reports them: type, NOT NULL, default and key.
    void columnsMatchTheirDefinitions_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("notNull");
        QTest::addColumn<QString>("defaultValue");
        QTest::newRow("farm acres") << "farms" << "total_acres" << "REAL" << true << "0";
        QTest::newRow("farm units") << "farms" << "units" << "TEXT" << true << "'imperial'";
        QTest::newRow("farm currency") << "farms" << "currency" << "TEXT" << true << "'USD'";
        QTest::newRow("farm goals") << "farms" << "goals_json" << "TEXT" << false << "";
        QTest::newRow("animal status") << "animals" << "status" << "TEXT" << true << "'active'";
        QTest::newRow("animal weight") << "animals" << "weight" << "REAL" << false << "";
        QTest::newRow("feed unit") << "feeds" << "bag_unit" << "TEXT" << true << "'kg'";
        QTest::newRow("planting status") << "plantings" << "status" << "TEXT" << true << "'growing'";
        QTest::newRow("organic matter") << "soil_tests" << "organic_matter" << "REAL" << false << "";
        QTest::newRow("task priority") << "tasks" << "priority" << "TEXT" << true << "'normal'";
        QTest::newRow("task repeat") << "tasks" << "repeat_interval" << "TEXT" << true << "'none'";
        QTest::newRow("egg sold") << "egg_records" << "sold_dozens" << "REAL" << true << "0";
        QTest::newRow("sample flag") << "sales" << "is_sample" << "INTEGER" << true << "0";
        QTest::newRow("inventory updated") << "inventory_items" << "updated_at" << "TEXT" << true << "";
        QTest::newRow("setting value") << "app_settings" << "value" << "TEXT" << false << "";
        QTest::newRow("breed dual") << "breeds" << "dual_purpose" << "INTEGER" << true << "0";
    }
    void columnsMatchTheirDefinitions()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, type);
        QFETCH(bool, notNull);
        QFETCH(QString, defaultValue);
        TestDatabase t;
        // notnull is quoted because it is also an SQL keyword. dflt_value holds the default as SQL
        // text, so text defaults keep their quotes ('imperial') and a missing default is NULL,
        // mapped to an empty string to match the "" rows.
        SQLite::Statement q(t.sqlite(), "SELECT type, \"notnull\", dflt_value FROM pragma_table_info(?) WHERE name = ?");
        q.bind(1, table.toStdString());
        q.bind(2, column.toStdString());
        QVERIFY(q.executeStep());
        QCOMPARE(QString::fromUtf8(q.getColumn(0).getText()), type);
        QCOMPARE(q.getColumn(1).getInt() == 1, notNull);
        QCOMPARE(q.getColumn(2).isNull() ? QString() : QString::fromUtf8(q.getColumn(2).getText()), defaultValue);
    }

    void foreignKeysHaveTheirDeleteActions_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("onDelete");
        QTest::newRow("animal breed") << "animals" << "breed_id" << "breeds" << "SET NULL";
        QTest::newRow("health animal") << "health_records" << "animal_id" << "animals" << "CASCADE";
        QTest::newRow("purchase feed") << "feed_purchases" << "feed_id" << "feeds" << "CASCADE";
        QTest::newRow("planting crop") << "plantings" << "crop_id" << "crops" << "CASCADE";
        QTest::newRow("planting area") << "plantings" << "area_id" << "property_areas" << "SET NULL";
        QTest::newRow("harvest planting") << "harvests" << "planting_id" << "plantings" << "CASCADE";
        QTest::newRow("soil area") << "soil_tests" << "area_id" << "property_areas" << "SET NULL";
        QTest::newRow("expense animal") << "expenses" << "animal_id" << "animals" << "SET NULL";
        QTest::newRow("expense crop") << "expenses" << "crop_id" << "crops" << "SET NULL";
        QTest::newRow("category farm") << "finance_categories" << "farm_id" << "farms" << "CASCADE";
        QTest::newRow("weather farm") << "weather_cache" << "farm_id" << "farms" << "CASCADE";
    }
    void foreignKeysHaveTheirDeleteActions()
    {
        QFETCH(QString, table);
        QFETCH(QString, from);
        QFETCH(QString, target);
        QFETCH(QString, onDelete);
        TestDatabase t;
        // Gives, for one referring column, the parent table and the ON DELETE action as SQLite
        // reports them.
        SQLite::Statement q(t.sqlite(), "SELECT \"table\", on_delete FROM pragma_foreign_key_list(?) WHERE \"from\" = ?");
        q.bind(1, table.toStdString());
        q.bind(2, from.toStdString());
        QVERIFY(q.executeStep());
        QCOMPARE(QString::fromUtf8(q.getColumn(0).getText()), target);
        QCOMPARE(QString::fromUtf8(q.getColumn(1).getText()), onDelete);
    }

    // Every table with a farm_id foreign key must point at farms with CASCADE, so deleting a farm
    // takes all its records with it. Tables without such a key are skipped; the count of 19 pins
    // how many there are, so a new farm-owned table must raise it.
    void everyFarmOwnedTableCascadesFromTheFarm()
    {
        TestDatabase t;
        SQLite::Statement tables(t.sqlite(), "SELECT name FROM sqlite_master WHERE type = 'table'");
        int withFarm = 0;
        while (tables.executeStep()) {
            const std::string name = tables.getColumn(0).getText();
            SQLite::Statement fk(t.sqlite(), "SELECT \"table\", on_delete FROM pragma_foreign_key_list(?) WHERE \"from\" = 'farm_id'");
            fk.bind(1, name);
            if (!fk.executeStep())
                continue;
            ++withFarm;
            QCOMPARE(fk.getColumn(0).getString(), std::string("farms"));
            QCOMPARE(fk.getColumn(1).getString(), std::string("CASCADE"));
        }
        QCOMPARE(withFarm, 19);
    }

    // Cascades and SET NULL look the children up by the referring column: without an index each
    // deleted parent scans the whole child table. Files made before these indexes get them too.
    void everyForeignKeyColumnLeadsAnIndex_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("new file") << 0;
        QTest::newRow("version 1 file") << 1;
        QTest::newRow("earlier version 2 file") << 2;
    }
    void everyForeignKeyColumnLeadsAnIndex()
    {
        // Version 0 leaves no file, so AppDatabase creates one; 1 and 2 build a file from the
        // creation script first.
        QFETCH(int, version);
        QTemporaryDir dir;
        if (version > 0) {
            std::string script = AppDatabase::creationSql();
            if (version == 1) {
                const size_t start = script.find("CREATE TABLE IF NOT EXISTS finance_categories");
                // Cuts the finance_categories statement from its start through the first ");"
                // after it, two characters included; this relies on that ");" closing that CREATE
                // TABLE.
                script.erase(start, script.find(");", start) + 2 - start);
            }
            makeFile(dir.path(), script + "PRAGMA user_version = " + std::to_string(version) + ";");
        }
        AppDatabase db(dir.path());
        SQLite::Database &conn = db.database();
        QCOMPARE(userVersion(conn), 2);
        // Joins every table with its foreign key list, giving one row per (table, referring
        // column) pair.
        SQLite::Statement fks(conn, "SELECT m.name, f.\"from\" FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
                                    "WHERE m.type = 'table'");
        int columns = 0;
        while (fks.executeStep()) {
            ++columns;
            const std::string table = fks.getColumn(0).getString();
            const std::string column = fks.getColumn(1).getString();
            // Counts indexes whose first column (seqno 0) is the referring column; a column in a
            // later position of an index does not help look up children.
            SQLite::Statement lead(conn, "SELECT count(*) FROM pragma_index_list(?) l, pragma_index_info(l.name) i "
                                         "WHERE i.seqno = 0 AND i.name = ?");
            lead.bind(1, table);
            lead.bind(2, column);
            QVERIFY(lead.executeStep());
            QVERIFY2(lead.getColumn(0).getInt() > 0, (table + "." + column + " has no index").c_str());
        }
        // More than 19 pairs shows the loop saw the foreign keys beyond the farm_id ones.
        QVERIFY(columns > 19);
    }

    void financeCategoriesAreUniquePerFarmKindAndName()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // Kind is always 'expense' and the farm is the same, so only the name varies between
        // inserts.
        const auto insert = [&](const QString &id, const char *name) {
            SQLite::Statement q(t.sqlite(), "INSERT INTO finance_categories (id, farm_id, kind, name, created_at) "
                                            "VALUES (?, ?, 'expense', ?, '2026-01-01T00:00:00.000')");
            q.bind(1, id.toStdString());
            q.bind(2, farm.id.toStdString());
            q.bind(3, name);
            q.exec();
        };
        insert(newId(), "Goats");
        // Differing only in case is accepted, so the uniqueness compares names case-sensitively;
        // the exact repeat below is refused with an exception.
        insert(newId(), "goats");
        QVERIFY_THROWS_EXCEPTION(SQLite::Exception, insert(newId(), "Goats"));
    }

    void versionOneFileIsUpgradedKeepingItsRows()
    {
        QTemporaryDir dir;
        // A version 1 file: today's tables without the custom finance categories.
        std::string v1 = AppDatabase::creationSql();
        const size_t start = v1.find("CREATE TABLE IF NOT EXISTS finance_categories");
        const size_t end = v1.find(");", start) + 2;
        v1.erase(start, end - start);
        // The rows fill only the required columns and rely on the version 1 defaults for the rest.
        makeFile(dir.path(), v1 + "PRAGMA user_version = 1;"
                 "INSERT INTO farms (id, name, created_at) VALUES ('f1', 'Old Farm', '2020-05-01T08:00:00.000');"
                 "INSERT INTO expenses (id, farm_id, date, category, amount) VALUES ('e1', 'f1', '2020-05-02T00:00:00.000', 'Feed', 12.5);");

        AppDatabase db(dir.path());
        QCOMPARE(userVersion(db.database()), 2);
        QVERIFY(names(db.database(), "table").contains(QStringLiteral("finance_categories")));
        // Reading the rows back through the repositories shows the upgraded file still works with
        // the current queries, not just that it holds the data.
        AppRepositories repos(db);
        QCOMPARE(repos.farms.getFarm()->name, QStringLiteral("Old Farm"));
        const QList<Expense> expenses = repos.finance.getExpenses(QStringLiteral("f1"));
        QCOMPARE(expenses.size(), 1);
        QCOMPARE(expenses.first().amount, 12.5);
        QCOMPARE(expenses.first().category, QStringLiteral("Feed"));
    }

    // A file from a newer program keeps its tables and its version: marked 2, that program would
    // run its own upgrades again over tables that already have them.
    void newerFileKeepsItsVersion_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("3") << 3;
        QTest::newRow("far ahead") << 40;
    }
    void newerFileKeepsItsVersion()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        makeFile(dir.path(), "CREATE TABLE future_things (x TEXT); PRAGMA user_version = " + std::to_string(version));
        // Opened twice so the second open sees whatever the first left behind: no tables added and
        // the version not lowered.
        for (int open = 0; open < 2; ++open) {
            AppDatabase db(dir.path());
            QCOMPARE(names(db.database(), "table"), QStringList{QStringLiteral("future_things")});
            QCOMPARE(userVersion(db.database()), version);
        }
    }

    // Files of version 2 made before the ledger category indexes get them, and keep their rows
    // and their version.
    void currentFileGainsTheLedgerCategoryIndexes()
    {
        QTemporaryDir dir;
        std::string v2 = AppDatabase::creationSql();
        makeFile(dir.path(), v2 + "PRAGMA user_version = 2;"
                 "INSERT INTO farms (id, name, created_at) VALUES ('f1', 'Old Farm', '2020-05-01T08:00:00.000');"
                 "INSERT INTO income (id, farm_id, date, category, amount) VALUES ('i1', 'f1', '2020-05-02T00:00:00.000', 'Eggs', 4.5);");
        {
            // A raw connection in its own scope, closed before AppDatabase opens the file,
            // confirms the creation script alone lacks the later index.
            SQLite::Database raw((dir.path() + QStringLiteral("/Tillory/tillory.db")).toStdString());
            QVERIFY(!names(raw, "index").contains(QStringLiteral("idx_income_farm_category")));
        }
        AppDatabase db(dir.path());
        const QStringList indexes = names(db.database(), "index");
        QVERIFY(indexes.contains(QStringLiteral("idx_expenses_farm_category")));
        QVERIFY(indexes.contains(QStringLiteral("idx_income_farm_category")));
        QCOMPARE(userVersion(db.database()), 2);
        // The income row inserted before the upgrade is still counted under its category.
        QCOMPARE(AppRepositories(db).finance.countRecordsInCategory(QStringLiteral("f1"), QStringLiteral("income"),
                                                                    QStringLiteral("Eggs")),
                 1);
    }

    void reopeningAnExistingFileChangesNothing()
    {
        QTemporaryDir dir;
        QString farmId;
        {
            AppDatabase db(dir.path());
            AppRepositories repos(db);
            Farm f;
            f.id = farmId = newId();
            f.name = QStringLiteral("Kept");
            f.created_at = LocalDateTime::now();
            repos.farms.saveFarm(f);
        }
        AppDatabase again(dir.path());
        QCOMPARE(AppRepositories(again).farms.getFarm()->id, farmId);
        QCOMPARE(userVersion(again.database()), 2);
    }

    void failedOpenHoldsNothingAndRetries()
    {
        QTemporaryDir dir;
        // makeFile provides the folder; the file is then swapped for 4096 'x' bytes, which SQLite
        // refuses as not a database.
        const QString path = makeFile(dir.path(), "");
        QFile::remove(path);
        {
            QFile junk(path);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write(QByteArray(4096, 'x'));
        }
        AppDatabase db(dir.path());
        try {
            db.database();
            QFAIL("opening a file that is not a database must fail");
        } catch (const SQLite::Exception &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("not a database")), e.what());
        }
        // The failure leaves nothing open, and once the bad file is gone the next database() call
        // creates a fresh one, so a failed open is not remembered.
        QVERIFY(!db.isOpen());

        QFile::remove(path);
        QCOMPARE(userVersion(db.database()), 2);
        QVERIFY(db.isOpen());
    }

    void unwritableDocumentsFolderFails()
    {
        QTemporaryDir dir;
        // A plain file where the folder would have to be.
        QFile blocker(dir.path() + QStringLiteral("/Tillory"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AppDatabase db(dir.path());
        QVERIFY_THROWS_EXCEPTION(DatabaseOpenError, db.database());
        QVERIFY(!db.isOpen());
    }

    void foreignKeysAreEnforced()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        Planting p;
        p.id = newId();
        p.farm_id = farm.id;
        // The crop id exists nowhere, so only enforced foreign keys can refuse the planting; the
        // row count shows nothing was left behind.
        p.crop_id = QStringLiteral("no-such-crop");
        p.planted_date = LocalDateTime::now();
        try {
            t.repos.crops.upsertPlanting(p);
            QFAIL("a planting of a missing crop must be refused");
        } catch (const SQLite::Exception &e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("FOREIGN KEY")), e.what());
        }
        QCOMPARE(t.count("plantings"), 0);
    }

    // Another connection (a second program, the background backup) holding the file for a moment
    // makes a write wait for it instead of failing as busy.
    void writeWaitsForAnotherConnection()
    {
        TestDatabase db;
        const Farm farm = db.addFarm();
        // A second connection takes an exclusive lock and releases it from another thread after
        // 300 ms; the expense write starts while the lock is held and must wait, ending with no
        // error and one row.
        SQLite::Database other(db.db.databasePath().toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        std::thread release([&other] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.exec("COMMIT");
        });
        const QString error = sqliteErrorOf([&] { db.addExpense(farm.id, QStringLiteral("Feed"), 5, at(2026, 5, 1)); });
        // Joined before any check can return, so the thread never outlives the connection it
        // commits on.
        release.join();
        QCOMPARE(error, QString());
        QCOMPARE(db.count("expenses"), 1);
    }

    void newIdIsARandomVersionFourUuid()
    {
        // Version 4 form: lowercase hex, the version digit 4 and a variant digit of 8, 9, a or b;
        // the set of 1000 ids must hold 1000 distinct values.
        static const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 1000; ++i) {
            const QString id = newId();
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        QCOMPARE(seen.size(), 1000);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestAppDatabase)
#include "tst_app_database.moc"
