// SPDX-License-Identifier: GPL-3.0-or-later
// Backups of the whole farm over a real database: the file's form, the checksum any installation
// computes alike, validation of changed and broken files, restore with its refusals and its
// all-or-nothing transaction, the safety copy, writing files in one step, and the finance CSV.

#include "support/test_support.h"

#include "data/seed/breed_seed.h"
#include "data/seed/demo_farm_seed.h"
#include "l10n/l10n.h"
#include "services/backup_json.h"
#include "services/backup_service.h"
#include "services/error_text.h"
#include "services/finance_csv.h"
#include "utils/id_gen.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

using json = nlohmann::ordered_json;

namespace {

/// Limits the size of every file this process writes while it lives: writes beyond it fail as
/// they would on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Saves the limit in force before changing it, so the destructor can put it back. SIGXFSZ
        // is ignored first because by default that signal ends the process when a write passes the
        // limit; ignored, the write fails with EFBIG instead, which is the error the safety-copy
        // test needs. Only the soft limit changes, and the hard limit is copied from the saved
        // one.
        getrlimit(RLIMIT_FSIZE, &_before);
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back both the saved limit and the saved handler, so tests that run after the scope can
    // again write files of any size.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signal);
    }
    // Copying is forbidden because each copy's destructor would restore the saved state again,
    // possibly over a limit set later.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    // The soft and hard limits found at construction.
    rlimit _before{};
    // The SIGXFSZ handler that std::signal returned, put back on destruction.
    void (*_signal)(int) = nullptr;
};

// One fixed moment for every export in this file. The last argument shows up as ".250" in
// backup_date, so it counts microseconds. File names keep only whole seconds, "09-05-30".
const LocalDateTime exportMoment = at(2026, 3, 14, 9, 5, 30, 250000);

/// Every row of the 20 tables, each cell with its storage class, ordered by key: what a restore
/// must bring back exactly.
QStringList dump(SQLite::Database &db)
{
    // Each row becomes one line, "table:|col=value|col=value…". Comparing two of these lists
    // proves two databases hold the same rows in the backup tables.
    QStringList rows;
    for (const char *table : BackupService::tables()) {
        // Table names come only from BackupService::tables(), never from input. Sorting by the
        // first column makes the order independent of insertion order, so two dumps compare row
        // for row.
        SQLite::Statement q(db, std::string("SELECT * FROM ") + table + " ORDER BY 1");
        while (q.executeStep()) {
            QString row = QString::fromLatin1(table) + QLatin1Char(':');
            for (int c = 0; c < q.getColumnCount(); ++c) {
                const SQLite::Column cell = q.getColumn(c);
                // The column name goes into each cell, so a column that moved or was renamed also
                // makes the dumps differ.
                row += QLatin1Char('|') + QString::fromUtf8(q.getColumnName(c)) + QLatin1Char('=');
                // Each value is prefixed with its storage class: i, r or t (null is written as
                // "null"). So 5 stored as an integer and 5.0 stored as a real never compare equal.
                // Seventeen significant digits are enough to tell any two different doubles apart.
                if (cell.isNull())
                    row += QStringLiteral("null");
                else if (cell.isInteger())
                    row += QStringLiteral("i") + QString::number(cell.getInt64());
                else if (cell.isFloat())
                    row += QStringLiteral("r") + QString::number(cell.getDouble(), 'g', 17);
                else
                    row += QStringLiteral("t") + QString::fromUtf8(cell.getString().c_str());
            }
            rows << row;
        }
    }
    return rows;
}

/// An installation with its own breed catalogue (ids of its own) and the demo farm.
struct Installation
{
    // Declared before service on purpose. Members are built in declaration order, so t.db already
    // exists when service's initializer uses it.
    TestDatabase t;
    // The version every export of this file writes as app_version.
    BackupService service{t.db, QStringLiteral("1.2.0")};

    // With demo false an installation holds only its breed catalogue: an empty target, or a source
    // built up by hand.
    explicit Installation(bool demo = true)
    {
        // The catalogue is inserted before the demo farm, whose animals refer to its breeds.
        t.repos.breeds.insertAll(buildSeedBreeds());
        if (demo)
            seedDemoFarm(t.repos);
    }
    // Uses nlohmann::ordered_json, which keeps members in file order. The tests that check the
    // order of members and of tables rely on this.
    json exported() const { return json::parse(service.buildBackup(exportMoment).bytes.toStdString()); }
    // Always writes into the documents folder. Every call with the default name overwrites
    // backup.json. The path is returned even if the file could not be opened.
    QString write(const std::string &text, const QString &name = QStringLiteral("backup.json")) const
    {
        const QString path = QDir(t.documentsFolder()).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::fromStdString(text));
        return path;
    }
};

/// A backup object whose checksum matches its tables again after a test changed them.
json signedBackup(json backup)
{
    // Only the "tables" member is hashed. Re-signing lets a changed backup pass the checksum, so
    // the restore's own checks are what get tested.
    backup["checksum"] = BackupService::checksumOf(backup["tables"]);
    return backup;
}

json emptyTables()
{
    // Every table of the backup list mapped to an empty array: exactly what an installation
    // without a farm exports.
    json tables = json::object();
    for (const char *table : BackupService::tables())
        tables[table] = json::array();
    return tables;
}

} // namespace

class TestBackupService : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test. financeCsv switches the language, and many expected texts are
    // English, so each test starts from English again.
    void init() { L10n::setCurrentLanguage(QStringLiteral("en")); }

    // The checksum's text form, which another installation computes the same way.
    void realsInTheirShortestForm_data()
    {
        // The rows pin down the rules. A whole value keeps ".0". Plain notation is used from 1e-6
        // up to just below 1e21, exponent notation outside that range. Exponents carry no leading
        // zeros ("e+21", "e-7"). The digits are the shortest that read back as the same double.
        // The thresholds and the shortest digits follow JavaScript's number-to-text rules, with
        // ".0" added to whole values.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 5.0 << "5.0";
        QTest::newRow("negative whole") << -45.0 << "-45.0";
        QTest::newRow("fraction") << 24.99 << "24.99";
        // 0.1 + 0.2 is not exactly 0.3 as a double, so the shortest round-trip text needs all
        // seventeen digits.
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("zero") << 0.0 << "0.0";
        // The sign of negative zero survives into the text.
        QTest::newRow("negative zero") << -0.0 << "-0.0";
        // 9.5e20 is below the 1e21 threshold, so it is written out in full, with ".0".
        QTest::newRow("just below 1e21") << 1e20 * 9.5 << "950000000000000000000.0";
        QTest::newRow("1e21") << 1e21 << "1e+21";
        QTest::newRow("large with digits") << 1.5e300 << "1.5e+300";
        QTest::newRow("1e-6 stays plain") << 1e-6 << "0.000001";
        QTest::newRow("below 1e-6") << 1e-7 << "1e-7";
        QTest::newRow("small with digits") << -2.5e-8 << "-2.5e-8";
        QTest::newRow("small plain") << 0.00123 << "0.00123";
    }
    void realsInTheirShortestForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(backupjson::realText(value)), text);
    }

    void compactFormOfParsedValues_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("compact");
        // No whitespace, members in their input order (b before a), and reals in their shortest
        // form: 2.50 becomes 2.5.
        QTest::newRow("spacing and order") << QByteArray(R"({ "b" : [1, 2.50, null], "a": true })")
                                           << QByteArray(R"({"b":[1,2.5,null],"a":true})");
        // Integers and reals stay apart. 5 stays "5", while 5.0 and 5e0 both become "5.0". -0 is
        // parsed as an integer, so it becomes "0" and loses its sign. 1E21 is a real and becomes
        // "1e+21".
        QTest::newRow("integer and real kept apart") << QByteArray(R"([5, 5.0, 5e0, -0, 1E21, 0.0000001])")
                                                     << QByteArray(R"([5,5.0,5.0,0,1e+21,1e-7])");
        // The two-character escapes are kept, except "\/", which comes out as a plain slash.
        QTest::newRow("short escapes") << QByteArray("[\"q\\\"b\\\\s\\/\\b\\f\\n\\r\\t\"]")
                                       << QByteArray("[\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\"]");
        QTest::newRow("other control characters") << QByteArray(R"(["\u0001\u001F\u007f"])")
                                                  << QByteArray("[\"\\u0001\\u001f\x7f\"]");
        QTest::newRow("letters as themselves") << QByteArray(R"(["\u00e9t\u00e9 \u2014 caf\u00E9 😀"])")
                                               << QByteArray("[\"\xc3\xa9t\xc3\xa9 \xe2\x80\x94 caf\xc3\xa9 \xf0\x9f\x98\x80\"]");
    }
    void compactFormOfParsedValues()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, compact);
        QCOMPARE(QByteArray::fromStdString(backupjson::compact(json::parse(input.toStdString()))), compact);
    }

    // A file written elsewhere, with its own spacing: its checksum, taken over the compact form
    // written out by hand here, validates.
    void fileFromAnotherWriterValidates()
    {
        const std::string canonical =
            "{\"farms\":[{\"id\":\"f1\",\"name\":\"Caf\\u00e9 \\\"Nord\\\"\",\"total_acres\":5.0,\"has_creek\":1}],\"app_settings\":[]}";
        const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(
            "{\"farms\":[{\"id\":\"f1\",\"name\":\"Café \\\"Nord\\\"\",\"total_acres\":5.0,\"has_creek\":1}],\"app_settings\":[]}"),
            QCryptographicHash::Sha256).toHex();
        // Tabs, blanks around the colons, a different member order, and no app_version or
        // schema_version: none of this is covered by the checksum, and none of it stops
        // validation.
        const std::string file = "{\n\t\"backup_date\" : \"2026-03-14T09:05:30.000\",\n\t\"tables\" : "
            + canonical + ",\n\t\"checksum\" : \"" + digest.toStdString() + "\"\n}\n";
        QVERIFY(BackupService::validateBackupText(file));
    }

    void exportWritesTheWholeFarm()
    {
        Installation a;
        // A stored price list puts a row into app_settings, which the check further down expects
        // to be non-empty.
        a.t.repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[{\"name\":\"Eggs\"}]"));
        const BackupFile file = a.service.buildBackup(exportMoment);
        const std::string text = file.bytes.toStdString();
        const json backup = json::parse(text);

        // The top-level members must come in exactly this order. checksum comes before
        // breed_names, so breed_names is not covered by it.
        QStringList members;
        for (const auto &[key, value] : backup.items())
            members << QString::fromStdString(key);
        QCOMPARE(members, (QStringList{"backup_date", "app_version", "schema_version", "farm_name", "tables",
                                       "checksum", "breed_names"}));
        // The date keeps milliseconds from exportMoment's fraction.
        QVERIFY(backup["backup_date"] == json("2026-03-14T09:05:30.250"));
        QVERIFY(backup["app_version"] == json("1.2.0"));
        QVERIFY(backup["schema_version"] == json(2));
        QCOMPARE(QString::fromStdString(backup["farm_name"].get<std::string>()), a.t.repos.farms.getFarm()->name);
        QCOMPARE(file.farmName, a.t.repos.farms.getFarm()->name);
        // Twenty tables, farms first and app_settings last. The breed catalogue and the weather
        // cache are left out; breeds travel by name in breed_names instead.
        QStringList tables;
        for (const auto &[key, value] : backup["tables"].items())
            tables << QString::fromStdString(key);
        QCOMPARE(tables.size(), 20);
        QCOMPARE(tables.first(), QStringLiteral("farms"));
        QCOMPARE(tables.last(), QStringLiteral("app_settings"));
        QVERIFY(!backup["tables"].contains("breeds"));
        QVERIFY(!backup["tables"].contains("weather_cache"));

        // Values as stored, in the table's column order, two-space indentation.
        const json &farm = backup["tables"]["farms"][0];
        // Rows keep the table's column order, so id comes first, and each value keeps its stored
        // type: real acres, integer flag.
        QVERIFY(farm.begin().key() == "id");
        QVERIFY(farm["total_acres"].is_number_float());
        QVERIFY(farm["has_creek"].is_number_integer());
        // Checks the two-space indentation of the written text, nested three levels deep.
        QVERIFY(QByteArray::fromStdString(text).contains("\n  \"tables\": {\n    \"farms\": [\n      {\n        \"id\": "));
        QVERIFY(QByteArray::fromStdString(text).contains("\"property_areas\": ["));
        QVERIFY(!backup["tables"]["app_settings"].empty());
        QVERIFY(backup["checksum"].get<std::string>() == BackupService::checksumOf(backup["tables"]));
        QVERIFY(BackupService::validateBackupText(text));
    }

    void exportWithoutAFarm()
    {
        // Only the breed catalogue is stored here, no farm.
        Installation a(false);
        const json backup = a.exported();
        // Without a stored farm the name falls back to "Family Farm". Every table is an empty
        // array, because the seeded breeds are not among the exported tables.
        QVERIFY(backup["farm_name"] == json("Family Farm"));
        QVERIFY(backup["tables"] == emptyTables());
        // dump() with no indent writes compact text. It still validates, because the checksum is
        // over the compact form of tables whatever the spacing.
        QVERIFY(BackupService::validateBackupText(backup.dump()));
    }

    void suggestedFileNames_data()
    {
        QTest::addColumn<QString>("farm");
        QTest::addColumn<QString>("name");
        // Every character other than an ASCII letter, a digit, "_" or "-" becomes one underscore.
        // " & " gives three. Accented letters also give one underscore each, whatever their UTF-8
        // length: "Café Ölberg" gives "Caf___lberg". The time uses hyphens in place of colons.
        QTest::newRow("blanks and punctuation") << "Hill & Dale Farm"
                                                << "Tillory_Hill___Dale_Farm_2026-03-14T09-05-30.tillorybackup.json";
        QTest::newRow("accents, one underscore each") << "Café Ölberg"
                                                      << "Tillory_Caf___lberg_2026-03-14T09-05-30.tillorybackup.json";
        QTest::newRow("kept characters") << "Farm_2-b" << "Tillory_Farm_2-b_2026-03-14T09-05-30.tillorybackup.json";
        // "..", "/" and "/" become underscores, so no part of the name can leave the chosen
        // folder. Three from "../" plus the separator give four underscores after "Tillory".
        QTest::newRow("path characters") << "../x/y" << "Tillory____x_y_2026-03-14T09-05-30.tillorybackup.json";
    }
    void suggestedFileNames()
    {
        QFETCH(QString, farm);
        QFETCH(QString, name);
        QCOMPARE(BackupService::suggestedFileName(farm, exportMoment), name);
    }

    // Any change inside "tables" breaks the checksum; the members around it are not covered.
    void changedFilesAreChecked_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("valid");
        QTest::newRow("untouched") << "none" << true;
        // farm_name and backup_date lie outside the checksum, so changing them keeps the file
        // valid.
        QTest::newRow("farm_name") << "farm_name" << true;
        QTest::newRow("backup_date") << "backup_date" << true;
        QTest::newRow("a text in a row") << "text" << false;
        QTest::newRow("an integer in a row") << "integer" << false;
        // The same number written as a real changes its compact text by the added ".0", so the
        // checksum no longer matches.
        QTest::newRow("an integer written as a real") << "integer as real" << false;
        QTest::newRow("a row removed") << "row removed" << false;
        QTest::newRow("a table removed") << "table removed" << false;
        QTest::newRow("no checksum") << "no checksum" << false;
        QTest::newRow("checksum not a text") << "checksum number" << false;
        // The checksum is compared as exact text. Uppercase hex of the right digest is refused.
        QTest::newRow("checksum in capitals") << "checksum upper" << false;
        QTest::newRow("tables not an object") << "tables array" << false;
    }
    void changedFilesAreChecked()
    {
        QFETCH(QString, change);
        QFETCH(bool, valid);
        Installation a;
        json backup = a.exported();
        // A reference into backup. In the "tables array" row the new array is built from a copy of
        // tables before it replaces the member.
        json &tables = backup["tables"];
        if (change == "farm_name")
            backup["farm_name"] = "Somewhere Else";
        else if (change == "backup_date")
            backup["backup_date"] = "1999-01-01T00:00:00.000";
        else if (change == "text")
            tables["animals"][0]["name"] = "Renamed";
        else if (change == "integer")
            tables["animals"][0]["group_count"] = 13;
        else if (change == "integer as real")
            tables["animals"][0]["group_count"] = 12.0;
        else if (change == "row removed")
            tables["expenses"].erase(0);
        else if (change == "table removed")
            tables.erase("sales");
        else if (change == "no checksum")
            backup.erase("checksum");
        else if (change == "checksum number")
            backup["checksum"] = 12;
        else if (change == "checksum upper")
            backup["checksum"] = QString::fromStdString(backup["checksum"].get<std::string>()).toUpper().toStdString();
        else if (change == "tables array")
            backup["tables"] = json::array({tables});
        // Each changed backup goes through a file written with two-space indentation, so
        // validation always reads from disk.
        QCOMPARE(bool(BackupService::validateBackupFile(a.write(backup.dump(2)))), valid);
    }

    void unreadableFilesAreInvalid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("Tillory backup");
        // A top-level array is refused even though its element has tables and checksum.
        QTest::newRow("an array") << QByteArray(R"([{"tables":{},"checksum":"x"}])");
        // The byte 0xff can never appear in UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("{\"tables\":{\"farms\":[{\"name\":\"\xff\"}]},\"checksum\":\"x\"}");
        // Every input here carries the checksum "x", which never matches. These rows therefore
        // check that such input ends in a false result rather than a crash or an exception. This
        // one nests 100000 arrays.
        QTest::newRow("deeply nested") << QByteArray(R"({"tables":{"farms":)") + QByteArray(100000, '[')
                                               + QByteArray(100000, ']') + QByteArray(R"(},"checksum":"x"})");
        // 1e999 does not fit in a double.
        QTest::newRow("number too large for a real") << QByteArray(R"({"tables":{"farms":[{"x":1e999}]},"checksum":"x"})");
    }
    void unreadableFilesAreInvalid()
    {
        QFETCH(QByteArray, bytes);
        Installation a(false);
        // An installation without the demo farm, used only for its documents folder.
        QVERIFY(!BackupService::validateBackupFile(a.write(bytes.toStdString())));
    }
    void truncatedOrMissingFilesAreInvalid()
    {
        Installation a;
        const QByteArray whole = a.service.buildBackup(exportMoment).bytes;
        // Each write overwrites backup.json. The whole export validates; dropping its last two
        // bytes does not.
        QVERIFY(BackupService::validateBackupFile(a.write(whole.toStdString())));
        QVERIFY(!BackupService::validateBackupFile(a.write(whole.left(whole.size() - 2).toStdString())));
        // A path with no file is reported invalid rather than throwing.
        QVERIFY(!BackupService::validateBackupFile(QDir(a.t.documentsFolder()).filePath(QStringLiteral("missing.json"))));
    }

    // The demo farm written on one installation and restored on another, whose catalogue has its
    // own ids: every row comes back, the animals with the same breeds.
    void restoreOnAnotherInstallation()
    {
        Installation a;
        // An empty price list still stores an app_settings row to carry across.
        a.t.repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[]"));
        // A round trip through a file and validation, as a user's restore would make.
        const json backup = *BackupService::validateBackupFile(a.write(a.service.buildBackup(exportMoment).bytes.toStdString()));

        Installation b(false);
        // The target already has a farm of its own, so the restore must replace it.
        b.t.addFarm(QStringLiteral("Replaced"));
        b.service.restoreFrom(backup);

        // Lists each animal as name:species/breed, or "-" with no breed, in id order. Equal lists
        // from the two installations mean each animal points to the local breed with the same
        // species and name, although the catalogues' ids differ.
        const auto breedNames = [](TestDatabase &t) {
            QStringList names;
            SQLite::Statement q(t.sqlite(), "SELECT a.name || ':' || coalesce(b.species || '/' || b.name, '-') "
                                            "FROM animals a LEFT JOIN breeds b ON b.id = a.breed_id ORDER BY a.id");
            while (q.executeStep())
                names << QString::fromStdString(q.getColumn(0).getString());
            return names;
        };
        QCOMPARE(breedNames(b.t), breedNames(a.t));
        // Rules out both lists matching only because every animal lost its breed.
        QVERIFY(breedNames(b.t).join(QLatin1Char(' ')).contains(QStringLiteral("chicken/Australorp")));
        // Apart from the catalogue's ids, every row is the same.
        const auto withoutBreedIds = [](QStringList rows) {
            // In the dump a breed id reads "|breed_id=t" followed by the 36-character id, t being
            // its text storage class. A null breed stays "null" and is not rewritten.
            static const QRegularExpression breedId(QStringLiteral(R"(\|breed_id=t[0-9a-f-]{36})"));
            for (QString &row : rows)
                row.replace(breedId, QStringLiteral("|breed_id=catalogue"));
            return rows;
        };
        QCOMPARE(withoutBreedIds(dump(b.t.sqlite())), withoutBreedIds(dump(a.t.sqlite())));
    }

    // A breed the local catalogue lacks, under any name, is cleared; the animal keeps the rest.
    void unknownBreedIsCleared_data()
    {
        QTest::addColumn<bool>("withNames");
        QTest::newRow("no breed names") << false;
        QTest::newRow("a breed this catalogue lacks") << true;
    }
    void unknownBreedIsCleared()
    {
        QFETCH(bool, withNames);
        Installation a;
        json backup = a.exported();
        for (json &animal : backup["tables"]["animals"])
            animal["breed_id"] = "0b7c1d5e-0000-4000-8000-000000000000";
        if (withNames)
            backup["breed_names"] = {{"0b7c1d5e-0000-4000-8000-000000000000", {{"species", "pig"}, {"name", "Unknown Hog"}}}};
        else
            backup.erase("breed_names");
        Installation b(false);
        // Re-signed because the tables changed, so the restore itself decides what happens to the
        // breeds.
        b.service.restoreFrom(signedBackup(backup));
        QCOMPARE(b.t.count("animals"), a.t.count("animals"));
        QCOMPARE(b.t.count("animals", "breed_id IS NOT NULL"), 0);
        // All animals are still readable through the repository for the restored farm.
        QCOMPARE(int(b.t.repos.animals.getAll(b.t.repos.farms.getFarm()->id).size()), a.t.count("animals"));
    }

    // Tables the file lacks end up empty; the price list is the file's or none.
    void missingTablesAreEmptied_data()
    {
        QTest::addColumn<bool>("withPrices");
        QTest::newRow("file with a price list") << true;
        QTest::newRow("file without one") << false;
    }
    void missingTablesAreEmptied()
    {
        QFETCH(bool, withPrices);
        // The source holds one farm and nothing else, so every other exported table is an empty
        // array.
        Installation source(false);
        const Farm farm = source.t.addFarm(QStringLiteral("Small"));
        if (withPrices)
            source.t.repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[{\"name\":\"Honey\"}]"));
        json backup = source.exported();
        // With these two members gone, the file lacks expenses and animals entirely, while the
        // target's demo farm has rows in both.
        backup["tables"].erase("expenses");
        backup["tables"].erase("animals");

        Installation target; // the demo farm, with its own price list
        target.t.repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[{\"name\":\"Eggs\"}]"));
        target.service.restoreFrom(signedBackup(backup));
        // The farm now is the one from the file.
        QCOMPARE(target.t.repos.farms.getFarm()->id, farm.id);
        // All tables except farms and app_settings end up empty. That covers both the tables that
        // were absent from the file and those that were present but empty.
        for (const char *table : BackupService::tables())
            if (std::strcmp(table, "farms") && std::strcmp(table, "app_settings"))
                QVERIFY2(target.t.count(table) == 0, table);
        // app_settings is replaced as a whole. The target's "Eggs" list never survives: the result
        // is the file's list or no setting at all.
        QCOMPARE(target.t.repos.settings.get(QStringLiteral("pricing_presets")),
                 withPrices ? std::optional<QString>(QStringLiteral("[{\"name\":\"Honey\"}]")) : std::nullopt);
    }

    // Refused files leave every table exactly as it was: before any change (a column this
    // program does not know, a value that is no value) or by the rollback of the transaction.
    void refusedRestoreChangesNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unknown column") << "unknown column" << "The backup's table animals has a column \"colour\" that this version of Tillory does not know.";
        // Column names are matched case by case, so "NAME" is not the column "name".
        QTest::newRow("column in other case") << "column case" << "The backup's table farms has a column \"NAME\" that this version of Tillory does not know.";
        // A column name holding quotes and SQL text is refused as an unknown column, and quoted
        // back whole in the message.
        QTest::newRow("column with quote") << "quote column" << "The backup's table crops has a column \"x\") VALUES (1); --\" that this version of Tillory does not know.";
        QTest::newRow("table not a list") << "table object" << "The backup's table sales is not a list of rows.";
        QTest::newRow("row not an object") << "row array" << "The backup's table income holds a row that is not a record.";
        QTest::newRow("value an object") << "value object" << "The backup's table tasks holds a value in column \"notes\" that cannot be stored.";
        // 18446744073709551615 is the largest unsigned 64-bit value and does not fit SQLite's
        // signed 64-bit integer.
        QTest::newRow("integer beyond 64 bits") << "huge integer" << "The backup's table egg_records holds a value in column \"collected\" that cannot be stored.";
        // This message and the UNIQUE one are SQLite's own texts. These two rows fail inside the
        // transaction, so their unchanged tables show that the rollback took effect.
        QTest::newRow("child without its parent") << "orphan" << "FOREIGN KEY constraint failed";
        QTest::newRow("missing required value") << "not null" << "A row of the backup's table expenses has no value in column \"amount\", which needs one.";
        QTest::newRow("same id twice") << "duplicate" << "UNIQUE constraint failed: plantings.id";
        // Type checks: text in a real column, a number in a text column, and a real in an integer
        // column are all refused. An integer in a real column is accepted, as the next test shows.
        QTest::newRow("text amount") << "text amount" << "The backup's table income holds a value of the wrong type in column \"amount\".";
        QTest::newRow("number as a name") << "number name" << "The backup's table crops holds a value of the wrong type in column \"name\".";
        QTest::newRow("real in an integer column") << "real count" << "The backup's table egg_records holds a value of the wrong type in column \"collected\".";
        // A null id and a missing id give the same message.
        QTest::newRow("null id") << "null id" << "A row of the backup's table animals has no value in column \"id\", which needs one.";
        QTest::newRow("missing id") << "missing id" << "A row of the backup's table feeds has no value in column \"id\", which needs one.";
        QTest::newRow("null in a required column") << "null name" << "A row of the backup's table farms has no value in column \"name\", which needs one.";
        // This row adds the same unknown table as the next row and also raises schema_version. The
        // message shows that the version is checked before the tables are.
        QTest::newRow("table of a newer version") << "newer" << "This backup was made by a newer version of Tillory.";
        QTest::newRow("unknown table") << "unknown table" << "The backup holds a table paddock_moves that this version of Tillory does not know.";
    }
    void refusedRestoreChangesNothing()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        Installation source;
        json backup = source.exported();
        json &tables = backup["tables"];
        if (change == "unknown column")
            tables["animals"][1]["colour"] = "black";
        else if (change == "column case")
            tables["farms"][0]["NAME"] = "x";
        else if (change == "quote column")
            tables["crops"][0]["x\") VALUES (1); --"] = 1;
        else if (change == "table object")
            tables["sales"] = json::object();
        else if (change == "row array")
            tables["income"][0] = json::array();
        else if (change == "value object")
            tables["tasks"][0]["notes"] = {{"a", 1}};
        else if (change == "huge integer")
            tables["egg_records"][0]["collected"] = 18446744073709551615ull;
        else if (change == "orphan")
            tables["plantings"][0]["crop_id"] = "no-such-crop";
        else if (change == "not null")
            tables["expenses"].back().erase("amount");
        else if (change == "duplicate")
            tables["plantings"].push_back(tables["plantings"][0]);
        else if (change == "text amount")
            tables["income"][0]["amount"] = "twelve";
        else if (change == "number name")
            tables["crops"][0]["name"] = 7;
        else if (change == "real count")
            tables["egg_records"][0]["collected"] = 12.5;
        else if (change == "null id")
            tables["animals"][0]["id"] = nullptr;
        else if (change == "missing id")
            tables["feeds"][0].erase("id");
        else if (change == "null name")
            tables["farms"][0]["name"] = nullptr;
        else if (change == "unknown table" || change == "newer")
            tables["paddock_moves"] = json::array({{{"id", "m1"}}});
        // Only the "newer" row raises the version, to one above the exported 2.
        if (change == "newer")
            backup["schema_version"] = 3;

        Installation target;
        // Gives the target's app_settings a row, so a partly applied restore would show there too.
        target.t.repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[]"));
        const QStringList before = dump(target.t.sqlite());
        try {
            // The exception text is compared word for word. Reaching QFAIL means the restore did
            // not throw.
            target.service.restoreFrom(signedBackup(backup));
            QFAIL("the restore must fail");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), reason);
        }
        // Whatever the failure, every row of every backup table is as it was before.
        QCOMPARE(dump(target.t.sqlite()), before);
    }

    // What the program itself writes always fits: integers in real columns, nulls in optional
    // ones, members left out where the column has a default.
    void valuesThatFitTheirColumnsAreRestored()
    {
        Installation source;
        json backup = source.exported();
        json &income = backup["tables"]["income"][0];
        // An integer in the real column amount; typeof shows below that it is stored as a real.
        income["amount"] = 45;
        income["description"] = nullptr;
        // With is_sample left out, the column's default, 0, is stored.
        income.erase("is_sample");
        // A backup from an older schema version is accepted.
        backup["schema_version"] = 1;
        Installation target(false);
        target.service.restoreFrom(signedBackup(backup));
        SQLite::Statement q(target.t.sqlite(), "SELECT amount, typeof(amount), description IS NULL, is_sample FROM income WHERE id = ?");
        q.bind(1, income["id"].get<std::string>());
        QVERIFY(q.executeStep());
        QCOMPARE(q.getColumn(0).getDouble(), 45.0);
        QCOMPARE(q.getColumn(1).getString(), std::string("real"));
        QCOMPARE(q.getColumn(2).getInt(), 1);
        QCOMPARE(q.getColumn(3).getInt(), 0);
    }

    void safetyCopyHoldsEveryCommittedRow()
    {
        Installation a;
        // Two copies at the same moment. The first takes the plain name with whole seconds; the
        // second must take another.
        const QString first = a.service.createSafetyBackup(exportMoment);
        const QString second = a.service.createSafetyBackup(exportMoment);
        // Copies go into safety_backups beside the database file.
        const QString folder = QFileInfo(a.t.db.databasePath()).dir().filePath(QStringLiteral("safety_backups"));
        QCOMPARE(first, QDir(folder).filePath(QStringLiteral("pre_restore_2026-03-14T09-05-30.db")));
        // Never overwritten: a second copy in the same second takes another name.
        QVERIFY(second != first);
        QVERIFY(QFileInfo(second).fileName().startsWith(QStringLiteral("pre_restore_")));
        QVERIFY(second.endsWith(QStringLiteral(".db")));

        // Opened read-only. integrity_check returns "ok" only for an intact database.
        SQLite::Database opened(first.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(opened.execAndGet("PRAGMA integrity_check").getString(), std::string("ok"));
        QCOMPARE(dump(opened), dump(a.t.sqlite()));
        // breeds are not among the backup tables, so equal counts show the copy holds the whole
        // database, not just what an export carries.
        QCOMPARE(opened.execAndGet("SELECT count(*) FROM breeds").getInt(), a.t.count("breeds"));
    }

    // A copy that fails half-way leaves nothing named like a safety copy, nor anything else; what
    // a copy that was cut off left is cleared by the next one.
    void failedSafetyCopyLeavesNoFile()
    {
        Installation a;
        const QDir folder(QFileInfo(a.t.db.databasePath()).dir().filePath(QStringLiteral("safety_backups")));
        QVERIFY(QDir().mkpath(folder.path()));
        {
            // A leftover temporary file from a copy that was cut off. The empty folder after the
            // failed copy shows it was removed.
            QFile cutOff(folder.filePath(QStringLiteral("unfinished_pre_restore_2026-03-13T08-00-00.tmp")));
            QVERIFY(cutOff.open(QIODevice::WriteOnly));
            cutOff.write(QByteArray(100, '\0'));
        }
        // A database over 64 KiB guarantees the copy passes the limit set below.
        QVERIFY(QFileInfo(a.t.db.databasePath()).size() > 64 * 1024);
        {
            // Every write of this process beyond 64 KiB fails, as on a disk that is full.
            const FileSizeLimit limit(64 * 1024);
            try {
                a.service.createSafetyBackup(exportMoment);
                QFAIL("the copy must fail");
            } catch (const std::exception &e) {
                // errorSentence turns the failed write into the plain disk message.
                QCOMPARE(errorSentence(e), QStringLiteral("The disk could not be read or written."));
            }
        }
        // Hidden files are listed too, so no dot-file left by the failed copy can escape the
        // check.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList());

        // With the limit gone, the next copy succeeds and is the only file in the folder.
        const QString copy = a.service.createSafetyBackup(exportMoment);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(copy).fileName()});
        SQLite::Database opened(copy.toStdString(), SQLite::OPEN_READONLY);
        QCOMPARE(dump(opened), dump(a.t.sqlite()));
    }

    // Writing a file the user chose never touches the farm's own files, however the path names them.
    void theFarmsOwnFilesAreRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("refused");
        // Paths are relative to the documents folder, where the database is Tillory/tillory.db.
        QTest::newRow("the database") << "Tillory/tillory.db" << true;
        QTest::newRow("through ..") << "Tillory/../Tillory/./tillory.db" << true;
        // A symbolic link to the folder, a symbolic link to the file and a hard link are all
        // refused. The check goes by the file reached, not by the text of the path. A hard link
        // shares the database's inode, so only a comparison of file identity catches it.
        QTest::newRow("through a link to the folder") << "link/tillory.db" << true;
        QTest::newRow("a link to the database") << "farm.json" << true;
        QTest::newRow("a hard link to the database") << "hard.json" << true;
        QTest::newRow("the journal") << "Tillory/tillory.db-journal" << true;
        QTest::newRow("the write-ahead log") << "Tillory/tillory.db-wal" << true;
        QTest::newRow("the shared memory") << "Tillory/tillory.db-shm" << true;
        // The names are compared without regard to case.
        QTest::newRow("another case") << "Tillory/TILLORY.DB-WAL" << true;
        QTest::newRow("a safety copy") << "Tillory/safety_backups/pre_restore_2026-03-14T09-05-30.db" << true;
        // Anything inside safety_backups is refused, even a file that does not exist yet.
        QTest::newRow("a new file among the safety copies") << "Tillory/safety_backups/money.csv" << true;
        QTest::newRow("another file in the data folder") << "Tillory/money.csv" << false;
        QTest::newRow("a file elsewhere") << "money.csv" << false;
    }
    void theFarmsOwnFilesAreRefused()
    {
        QFETCH(QString, target);
        QFETCH(bool, refused);
        Installation a;
        const QDir documents(a.t.documentsFolder());
        const QString database = a.t.db.databasePath();
        // Creates the safety copy named in row 838.
        a.service.createSafetyBackup(exportMoment);
        // QFile::link makes a symbolic link, while the POSIX ::link below makes a hard link.
        QVERIFY(QFile::link(documents.filePath(QStringLiteral("Tillory")), documents.filePath(QStringLiteral("link"))));
        QVERIFY(QFile::link(database, documents.filePath(QStringLiteral("farm.json"))));
        QVERIFY(::link(QFile::encodeName(database).constData(), QFile::encodeName(documents.filePath(QStringLiteral("hard.json"))).constData()) == 0);
        // A file that cannot be opened reads as empty, so a path that does not exist yet compares
        // as empty before and after.
        const auto read = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QString path = documents.filePath(target);
        const QByteArray before = read(path);
        const QByteArray stored = read(database);

        // isProgramDataFile and saveFile must agree for every path.
        QCOMPARE(a.service.isProgramDataFile(path), refused);
        try {
            a.service.saveFile(path, "type,date,category,amount,description\n");
            // Reaching this line means saveFile did not throw, which only an allowed path may do.
            QVERIFY(!refused);
            QCOMPARE(read(path), QByteArray("type,date,category,amount,description\n"));
        } catch (const BackupError &e) {
            QVERIFY(refused);
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("This file holds Tillory's own farm data and cannot be replaced. Choose another name or folder."));
            QCOMPARE(read(path), before);
        }
        // The database bytes stay the same in every row. Writing through the hard link in place
        // would have changed them.
        QCOMPARE(read(database), stored);
        // The demo animals are still readable from the database.
        QCOMPARE(a.t.count("animals") > 0, true);
    }

    void writingReplacesTheWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("farm.json"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(10000, 'x'));
        }
        // The 10000 old bytes must be gone, not just the first three of them overwritten.
        writeFileAtomically(path, "new");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));

        const QString nowhere = dir.filePath(QStringLiteral("missing/farm.json"));
        // When the folder does not exist, writing throws BackupError and leaves no file at the
        // path.
        QVERIFY_THROWS_EXCEPTION(BackupError, writeFileAtomically(nowhere, "x"));
        QVERIFY(!QFile::exists(nowhere));
    }

    void financeCsv_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("csv");
        // The header stays English. Dates use ISO form with milliseconds. Amounts are unquoted and
        // written by realText (45 as 45.0, 1e21 as 1e+21). Category and description are always
        // quoted, with inner quotes doubled. A missing description and an empty one both come out
        // as "".
        QTest::newRow("English") << "en"
            << "type,date,category,amount,description\n"
               "income,2026-03-01T00:00:00.000,\"Eggs\",45.0,\"\"\n"
               "income,2025-01-02T10:30:00.000,\"Pick \"\"n\"\" mix\",0.5,\"Stand, \"\"Saturday\"\"\"\n"
               "expense,2026-03-14T00:00:00.000,\"Feed\",24.99,\"Layer pellets, 2 \"\"big\"\" bags\"\n"
               "expense,2024-12-31T23:59:59.000,\"Veterinary\",1e+21,\"\"\n";
        // Known categories are translated (Eggs, Feed, Veterinary). The custom "Pick "n" mix", the
        // descriptions and the header stay as given.
        QTest::newRow("Spanish categories") << "es"
            << "type,date,category,amount,description\n"
               "income,2026-03-01T00:00:00.000,\"Huevos\",45.0,\"\"\n"
               "income,2025-01-02T10:30:00.000,\"Pick \"\"n\"\" mix\",0.5,\"Stand, \"\"Saturday\"\"\"\n"
               "expense,2026-03-14T00:00:00.000,\"Pienso\",24.99,\"Layer pellets, 2 \"\"big\"\" bags\"\n"
               "expense,2024-12-31T23:59:59.000,\"Veterinario\",1e+21,\"\"\n";
    }
    void financeCsv()
    {
        QFETCH(QString, language);
        QFETCH(QString, csv);
        L10n::setCurrentLanguage(language);
        const auto income = [](LocalDateTime date, const char *category, double amount, std::optional<QString> note) {
            Income i;
            i.date = date;
            i.category = QString::fromUtf8(category);
            i.amount = amount;
            i.description = std::move(note);
            return i;
        };
        const auto expense = [](LocalDateTime date, const char *category, double amount, std::optional<QString> note) {
            Expense e;
            e.date = date;
            e.category = QString::fromUtf8(category);
            e.amount = amount;
            e.description = std::move(note);
            return e;
        };
        // The rows come out as all incomes, then all expenses, each in the order given rather than
        // sorted by date.
        const QString text = ::financeCsv(
            {income(at(2026, 3, 1), "Eggs", 45, std::nullopt),
             income(at(2025, 1, 2, 10, 30), "Pick \"n\" mix", 0.5, QStringLiteral("Stand, \"Saturday\""))},
            {expense(at(2026, 3, 14), "Feed", 24.99, QStringLiteral("Layer pellets, 2 \"big\" bags")),
             expense(at(2024, 12, 31, 23, 59, 59), "Veterinary", 1e21, QString())});
        QCOMPARE(text, csv);
        // With no rows, only the header line is written.
        QCOMPARE(::financeCsv({}, {}), QStringLiteral("type,date,category,amount,description\n"));
    }

    // A spreadsheet takes a cell that starts with =, +, -, @, a tab or a carriage return for a
    // formula: such a text is written with a leading "'"; the amount stays a plain number.
    void csvTextNeverStartsAFormula_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("line");
        QTest::newRow("equals") << "Feed" << "=HYPERLINK(\"http://x\")" << "\"Feed\",5.0,\"'=HYPERLINK(\"\"http://x\"\")\"";
        QTest::newRow("plus") << "Feed" << "+1+1" << "\"Feed\",5.0,\"'+1+1\"";
        QTest::newRow("minus") << "Feed" << "-2" << "\"Feed\",5.0,\"'-2\"";
        QTest::newRow("at") << "Feed" << "@SUM(A1)" << "\"Feed\",5.0,\"'@SUM(A1)\"";
        QTest::newRow("tab") << "Feed" << "\tx" << "\"Feed\",5.0,\"'\tx\"";
        QTest::newRow("carriage return") << "Feed" << "\rx" << "\"Feed\",5.0,\"'\rx\"";
        // The category is guarded as well as the description.
        QTest::newRow("a custom category") << "=cmd|' /C calc'!A0" << "" << "\"'=cmd|' /C calc'!A0\",5.0,\"\"";
        // Only the first character counts: a sign inside the text, or after a leading blank, is
        // left alone.
        QTest::newRow("inside the text") << "Feed" << "Hay = 4 bales, -2 spoiled" << "\"Feed\",5.0,\"Hay = 4 bales, -2 spoiled\"";
        QTest::newRow("after a blank") << "Feed" << " =1" << "\"Feed\",5.0,\" =1\"";
        // A text that already starts with an apostrophe starts with none of the listed characters,
        // so it gets no second one.
        QTest::newRow("an apostrophe already") << "Feed" << "'=1" << "\"Feed\",5.0,\"'=1\"";
    }
    void csvTextNeverStartsAFormula()
    {
        QFETCH(QString, category);
        QFETCH(QString, description);
        QFETCH(QString, line);
        Expense e;
        e.date = at(2026, 3, 14);
        e.category = category;
        e.amount = 5;
        e.description = description;
        // A single expense, so the expected text is the header, the date and this line.
        QCOMPARE(::financeCsv({}, {e}),
                 QStringLiteral("type,date,category,amount,description\nexpense,2026-03-14T00:00:00.000,") + line + '\n');
    }
};

TILLORY_TEST_GUILESS_MAIN(TestBackupService)
#include "tst_backup_service.moc"
