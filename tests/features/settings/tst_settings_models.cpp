// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen's model in plain C++ over a real database: the rows' texts, the drop-downs,
// the version line, and the data actions with a stand-in for the file dialogs — what each action
// reports, what it writes, and that a failure changes nothing.

#include "support/qml_test_support.h"
#include "support/stand_in_picker.h"

#include "app/core/deletion_undo.h"
#include "app/core/farm_state.h"
#include "features/settings/settings_screen_model.h"
#include "services/backup_service.h"
#include "services/finance_csv.h"
#include "utils/app_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using json = nlohmann::ordered_json;

namespace {

// A fixed instant that the model's clock, the farms built here and their backups all share, so the
// suggested backup name and the restore question come out the same on every run.
const LocalDateTime moment = at(2026, 3, 14, 9, 5, 30);
// The text expected after "Backup failed: " or "Export failed: " whenever the chosen target is one
// of the app's own files: the database, its journal or log, or a safety copy.
const QString ownData = QStringLiteral("This file holds Tillory's own farm data and cannot be replaced. Choose another "
                                       "name or folder.");

struct Settings
{
    QmlTestEnvironment env;
    StandInPicker picker;
    SettingsScreenModel model;
    // Every message and every error text in the order they came, so a test can compare the whole
    // list and prove that exactly one report was made.
    QStringList messages;

    // With demo false, only the bootstrap runs, which leaves no farm; the profile and CSV tests
    // use that to see the no-farm paths.
    explicit Settings(bool demo = true)
    {
        FarmState *state = env.app->farmState();
        state->bootstrap();
        if (demo)
            state->loadDemoFarm();
        model.setFarmState(state);
        model.setLocaleController(env.app->localeController());
        model.setUnitsController(env.app->unitsController());
        model.setThemeController(env.app->themeController());
        // The model reads the time only through this clock, so backups, suggested names and the
        // safety copy's time all use the fixed instant.
        model.setClock([] { return moment; });
        // Plain messages and errors go into one list, so a test tells success from failure only by
        // the text.
        QObject::connect(&model, &SettingsScreenModel::message, [this](const QString &m) { messages << m; });
        QObject::connect(&model, &FarmScreenModel::errorOccurred, [this](const QString &m) { messages << m; });
    }
    // The raw handle lets a test insert rows with plain SQL, outside the repositories.
    SQLite::Database &sqlite() { return env.database.sqlite(); }
    // The answers in the data rows are names relative to this folder; an empty name here stands
    // for a cancelled dialog only in the callers.
    QString path(const QString &name) const { return QDir(env.database.documentsFolder()).filePath(name); }
    // Safety copies are looked for in a safety_backups folder beside the database file.
    QString safetyFolder() { return QFileInfo(env.database.db.databasePath()).dir().filePath(QStringLiteral("safety_backups")); }
    // A file that cannot be opened reads as empty, so a missing target and an empty one look
    // alike; ownFilesAreNeverReplaced relies on this when it checks existence against the bytes it
    // read before.
    QByteArray read(const QString &file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // QVERIFY records a failure and returns from this helper only, which is why it returns
    // nothing.
    void write(const QString &file, const QByteArray &bytes) const
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    /// A backup of another farm, with one table changed by `change`, signed so it validates.
    QString otherFarmBackup(const std::function<void(json &)> &change = {}, int schemaVersion = 2)
    {
        // A second, separate database holding one farm with one orchard area of 2.5 acres and no
        // animals; a restore of it therefore leaves 0 animals and 1 area.
        TestDatabase other;
        Farm farm;
        farm.id = QStringLiteral("11111111-2222-4333-8444-555555555555");
        farm.name = QStringLiteral("Hill & Dale Farm");
        farm.created_at = moment;
        other.repos.farms.saveFarm(farm);
        PropertyArea area;
        area.id = QStringLiteral("aaaaaaaa-2222-4333-8444-555555555555");
        area.farm_id = farm.id;
        area.category = QStringLiteral("orchard");
        area.acres = 2.5;
        other.repos.farms.upsertArea(area);
        // The backup is built at the fixed instant and parsed as ordered JSON, so the keys keep
        // their order when the file is written back.
        json backup = json::parse(BackupService(other.db, QStringLiteral("1.0.0")).buildBackup(moment).bytes.toStdString());
        // After a change the checksum over the tables is computed again, so the file still passes
        // the checksum test and any refusal comes from its content. The tampered row instead edits
        // the bytes afterwards, which leaves the checksum stale.
        if (change) {
            change(backup["tables"]);
            backup["checksum"] = BackupService::checksumOf(backup["tables"]);
        }
        // The schema version is set after the checksum and outside the tables, so changing it does
        // not disturb the signature; the newer row passes 3 instead of the default 2.
        backup["schema_version"] = schemaVersion;
        // Every call writes the same hill.json in the documents folder and replaces the previous
        // one.
        const QString file = path(QStringLiteral("hill.json"));
        write(file, QByteArray::fromStdString(backup.dump(2)));
        return file;
    }
    // A folder that was never made lists no files, so this gives 0 before the first restore.
    int safetyCopies() { return QDir(safetyFolder()).entryList(QDir::Files).size(); }
};

} // namespace

class TestSettingsModels : public QObject
{
    Q_OBJECT

private slots:
    // Sets up QML testing once, before any test function runs.
    void initTestCase() { initQmlTests(); }

    // The rows show how the subtitle joins its parts: both parts give "Millbrook, Ontario", one
    // part alone appears with no comma, and neither gives an empty subtitle. Without a farm, the
    // title falls back to "Farm Profile" and the subtitle to "Not set".
    void profileRow_data()
    {
        QTest::addColumn<bool>("hasFarm");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("no farm") << false << "" << "" << "Farm Profile" << "Not set";
        QTest::newRow("location and region") << true << "Millbrook" << "Ontario" << "Cedar Flats" << "Millbrook, Ontario";
        QTest::newRow("region alone, no comma") << true << "" << "Ontario" << "Cedar Flats" << "Ontario";
        QTest::newRow("location alone") << true << "Millbrook" << "" << "Cedar Flats" << "Millbrook";
        QTest::newRow("neither") << true << "" << "" << "Cedar Flats" << "";
    }
    void profileRow()
    {
        QFETCH(bool, hasFarm);
        QFETCH(QString, location);
        QFETCH(QString, region);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        // No demo farm, so the only farm is the one onboarding saves below.
        Settings s(false);
        QSignalSpy changed(&s.model, &SettingsScreenModel::profileChanged);
        if (hasFarm) {
            Farm farm;
            farm.id = QStringLiteral("f1");
            farm.name = QStringLiteral("Cedar Flats");
            farm.created_at = moment;
            // An empty location leaves the field unset instead of holding an empty text, while the
            // region is always assigned; the rows check that both forms count as absent.
            if (!location.isEmpty())
                farm.location_label = location;
            farm.region = region; // an empty text counts as absent
            s.env.app->farmState()->completeOnboarding(farm);
            // Onboarding has to reach the model through its profile signal, or the title checks
            // below would read stale values.
            QVERIFY(changed.count() > 0);
        }
        QCOMPARE(s.model.hasFarm(), hasFarm);
        QCOMPARE(s.model.profileTitle(), title);
        QCOMPARE(s.model.profileSubtitle(), subtitle);
    }

    // The demo farm starts on index 0, imperial. chooseUnits(1) stores "metric" in the units
    // controller and emits unitsChanged once.
    void unitsAndAppearance()
    {
        Settings s;
        QCOMPARE(s.model.unitsIndex(), 0);
        QCOMPARE(s.model.unitsSubtitle(), QStringLiteral("Imperial (lb, acres, °F)"));
        QSignalSpy units(&s.model, &SettingsScreenModel::unitsChanged);
        s.model.chooseUnits(1);
        QCOMPARE(s.env.app->unitsController()->units(), QStringLiteral("metric"));
        QCOMPARE(units.count(), 1);
        QCOMPARE(s.model.unitsIndex(), 1);
        QCOMPARE(s.model.unitsSubtitle(), QStringLiteral("Metric (kg, hectares, °C)"));
        // A stored value the list lacks shows no choice, and the metric words.
        s.env.app->unitsController()->setUnits(QStringLiteral("furlongs"));
        QCOMPARE(s.model.unitsIndex(), -1);
        QCOMPARE(s.model.unitsSubtitle(), QStringLiteral("Metric (kg, hectares, °C)"));

        // Index 2 maps to the "dark" mode. Index 7 is out of range, so the mode stays "dark".
        s.model.chooseAppearance(2);
        QCOMPARE(s.env.app->themeController()->mode(), QStringLiteral("dark"));
        QCOMPARE(s.model.appearanceIndex(), 2);
        s.model.chooseAppearance(7);
        QCOMPARE(s.env.app->themeController()->mode(), QStringLiteral("dark"));

        // Switching the language alone retranslates the subtitle and the label, with no new choice
        // made. The test then sets English again before it ends.
        s.env.app->localeController()->setLanguage(QStringLiteral("de"));
        QCOMPARE(s.model.unitsSubtitle(), QStringLiteral("Metrisch (kg, Hektar, °C)"));
        QCOMPARE(s.model.appearanceLabel(), QStringLiteral("Dunkel"));
        s.env.app->localeController()->setLanguage(QStringLiteral("en"));
    }

    // loadVersionSoon leaves the text empty when it returns. QTRY_COMPARE then polls until the
    // name and build number arrive.
    void versionLineArrivesLater()
    {
        Settings s;
        s.model.loadVersionSoon();
        QCOMPARE(s.model.versionText(), QString());
        QTRY_COMPARE(s.model.versionText(), appVersionName() + " (" + appBuildNumber() + ")");
        // The line has the form digits.digits.digits followed by the build digits in parentheses;
        // versionLine("1.2.0", "14") gives "1.2.0 (14)".
        QVERIFY(QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+ \(\d+\)$)")).match(s.model.versionText()).hasMatch());
        QCOMPARE(SettingsScreenModel::versionLine(QStringLiteral("1.2.0"), QStringLiteral("14")), QStringLiteral("1.2.0 (14)"));
    }

    // The backup is written wherever the user chose, also over an existing file (the dialog
    // asked before), and success is reported only once it is written.
    void backup_data()
    {
        // Rows under Tillory/ name the app's own files; the others name places in the documents
        // folder.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "" << "Backup cancelled.";
        QTest::newRow("new file") << "farm.json" << "Backup saved.";
        QTest::newRow("over an existing file") << "existing.json" << "Backup saved.";
        QTest::newRow("folder missing") << "gone/farm.json" << "Backup failed: ";
        QTest::newRow("the database") << "Tillory/tillory.db" << "Backup failed: " + ownData;
        QTest::newRow("the database's journal") << "Tillory/tillory.db-journal" << "Backup failed: " + ownData;
    }
    void backup()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        Settings s;
        // The existing file is 50000 bytes of 'x', far longer than a backup. The over-existing row
        // then validates the result, so the whole old file must have been replaced, tail included.
        s.write(s.path(QStringLiteral("existing.json")), QByteArray(50000, 'x'));
        // backup only asks the picker; nothing is reported until the answer comes, as the empty
        // list below shows.
        s.model.backup();
        QCOMPARE(s.picker.requests.size(), 1);
        const StandInPicker::Request &request = s.picker.requests.first();
        QVERIFY(request.save);
        QCOMPARE(request.options.title, QStringLiteral("Save Tillory backup"));
        QCOMPARE(request.options.suggestedName, BackupService::suggestedFileName(s.model.profileTitle(), moment));
        QVERIFY(s.messages.isEmpty());

        const QString file = s.path(answer);
        // An empty answer becomes nullopt, the dialog's cancel.
        s.picker.answer(answer.isEmpty() ? std::nullopt : std::optional<QString>(file));
        QCOMPARE(s.messages.size(), 1);
        // Only the start of the message is compared, because a failure such as a missing folder
        // appends its own reason after the prefix.
        QVERIFY2(s.messages.first().startsWith(message), qPrintable(s.messages.first()));
        // A saved file must pass validation and name the current farm.
        if (message == "Backup saved.") {
            const auto backup = BackupService::validateBackupFile(file);
            QVERIFY(backup);
            QCOMPARE(QString::fromStdString((*backup)["farm_name"].get<std::string>()), s.model.profileTitle());
        } else if (!answer.isEmpty() && !answer.startsWith("Tillory/")) {
            QVERIFY(!QFile::exists(file));
        }
    }

    // The farm's own files are never replaced by a backup or an export, whatever name reaches them.
    void ownFilesAreNeverReplaced_data()
    {
        // The first row reaches the database through "..", so only the resolved path can catch it.
        // The others aim a CSV at the database, at a safety copy and at the log.
        QTest::addColumn<bool>("csv");
        QTest::addColumn<QString>("answer");
        QTest::newRow("backup over the database through ..") << false << "Tillory/../Tillory/tillory.db";
        QTest::newRow("CSV over the database") << true << "Tillory/tillory.db";
        QTest::newRow("CSV over a safety copy") << true << "Tillory/safety_backups/pre_restore_2026-03-14T09-05-30.db";
        QTest::newRow("CSV over the write-ahead log") << true << "Tillory/tillory.db-wal";
    }
    void ownFilesAreNeverReplaced()
    {
        QFETCH(bool, csv);
        QFETCH(QString, answer);
        Settings s;
        const QString database = s.env.database.db.databasePath();
        // A safety copy with the name the row expects is made from the database bytes, so the
        // safety-copy row has a real file to protect.
        QDir().mkpath(s.safetyFolder());
        s.write(QDir(s.safetyFolder()).filePath(QStringLiteral("pre_restore_2026-03-14T09-05-30.db")), s.read(database));
        const QString target = s.path(answer);
        // Empty when the target does not exist, which can be the case for the log.
        const QByteArray before = s.read(target);
        const QByteArray stored = s.read(database);
        // Both folders are listed with hidden files included, so a temporary file left beside the
        // database would change the list.
        const auto files = [&] {
            return QDir(QFileInfo(database).path()).entryList(QDir::Files | QDir::Hidden)
                + QDir(s.safetyFolder()).entryList(QDir::Files | QDir::Hidden);
        };
        const QStringList filesBefore = files();
        if (csv)
            s.model.exportCsv();
        else
            s.model.backup();
        s.picker.answer(target);
        QCOMPARE(s.messages, QStringList{(csv ? "Export failed: " : "Backup failed: ") + ownData});
        QCOMPARE(s.read(target), before);
        // The target exists afterwards only if it existed before, so a refused write must not
        // create the log either.
        QCOMPARE(QFileInfo::exists(target), !before.isEmpty());
        QCOMPARE(s.read(database), stored);
        // Nothing appeared beside the database either (no temporary file left behind).
        QCOMPARE(files(), filesBefore);
    }

    // Two rounds are run. In the first, cancelRestore drops the chosen file, so the later
    // restoreChosen must do nothing. The second round confirms.
    void restoreReplacesTheFarm()
    {
        Settings s;
        const QString file = s.otherFarmBackup();
        QSignalSpy ask(&s.model, &SettingsScreenModel::restoreConfirmationNeeded);
        QSignalSpy farmChanged(s.env.app->farmState(), &FarmState::changed);

        // Declining the second question changes nothing.
        s.model.chooseRestoreFile();
        QCOMPARE(s.picker.requests.first().options.nameFilters.first(), QStringLiteral("Tillory backups (*.json)"));
        s.picker.answer(file);
        // The question is asked once, through the signal. Its text is built from the backup's
        // time, which is the fixed instant, and from the other farm's name.
        QCOMPARE(ask.count(), 1);
        QCOMPARE(s.model.restoreQuestion(),
                 QStringLiteral("Backup from 2026-03-14T09:05:30.000 for farm \"Hill & Dale Farm\". This will replace "
                                "your current data. A safety backup will be saved first."));
        s.model.cancelRestore();
        // After the cancel, confirming reports nothing, keeps the demo farm and makes no safety
        // copy.
        s.model.restoreChosen();
        QVERIFY(s.messages.isEmpty());
        QCOMPARE(s.env.app->farmState()->farmName(), QStringLiteral("Maple Lane Family Farm"));
        QCOMPARE(s.safetyCopies(), 0);

        s.model.chooseRestoreFile();
        s.picker.answer(file);
        s.model.restoreChosen();
        QCOMPARE(s.messages, QStringList{QStringLiteral("Farm data restored.")});
        QCOMPARE(s.env.app->farmState()->farmName(), QStringLiteral("Hill & Dale Farm"));
        QVERIFY(farmChanged.count() > 0);
        QCOMPARE(s.model.profileTitle(), QStringLiteral("Hill & Dale Farm"));
        // The other farm has no animals and one area, so these counts prove the data was replaced
        // and not merged.
        QCOMPARE(s.env.database.count("animals"), 0);
        QCOMPARE(s.env.database.count("property_areas"), 1);
        // Exactly one safety copy is made, before the data is replaced.
        QCOMPARE(s.safetyCopies(), 1);
        // The safety copy still holds the demo farm.
        SQLite::Database copy(QDir(s.safetyFolder()).filePath(QDir(s.safetyFolder()).entryList(QDir::Files).first()).toStdString());
        QVERIFY(copy.execAndGet("SELECT count(*) FROM animals").getInt() > 0);
    }

    // Files that cannot be restored are refused before the question, the safety copy and any
    // change; a cancelled file dialog ends silently.
    void refusedFiles_data()
    {
        // An empty message means the test expects no report at all.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "cancel" << "";
        QTest::newRow("not a backup") << "text" << "This file is not a valid Tillory backup.";
        QTest::newRow("tampered") << "tampered" << "This file is not a valid Tillory backup.";
        QTest::newRow("unknown column")
            << "column"
            << "Restore failed: The backup's table property_areas has a column \"slope\" that this version of Tillory does not know.";
        // A schema version above 2 with an unknown table is reported as a newer version. The
        // unknown-column row keeps version 2 and gets a restore failure.
        QTest::newRow("newer version with a table of its own") << "newer" << "This backup was made by a newer version of Tillory.";
        QTest::newRow("text amount")
            << "text amount" << "Restore failed: The backup's table property_areas holds a value of the wrong type in column \"acres\".";
    }
    void refusedFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Settings s;
        QString file = s.path(QStringLiteral("notes.json"));
        if (kind == "text")
            s.write(file, "my notes");
        else if (kind == "tampered") {
            file = s.otherFarmBackup();
            QByteArray bytes = s.read(file);
            s.write(file, bytes.replace("orchard", "pasture"));
        } else if (kind == "column")
            file = s.otherFarmBackup([](json &tables) { tables["property_areas"][0]["slope"] = 4; });
        else if (kind == "newer")
            file = s.otherFarmBackup([](json &tables) { tables["paddock_moves"] = json::array({{{"id", "m1"}}}); }, 3);
        else if (kind == "text amount")
            file = s.otherFarmBackup([](json &tables) { tables["property_areas"][0]["acres"] = "2.5 acres"; });
        // The area count before the attempt, so the test can show that nothing was written.
        const int areas = s.env.database.count("property_areas");
        QSignalSpy ask(&s.model, &SettingsScreenModel::restoreConfirmationNeeded);
        s.model.chooseRestoreFile();
        s.picker.answer(kind == "cancel" ? std::nullopt : std::optional<QString>(file));
        // None of the rows reaches the question; every refusal happens while the file is still
        // being checked.
        QCOMPARE(ask.count(), 0);
        QCOMPARE(s.messages, message.isEmpty() ? QStringList() : QStringList{message});
        // Confirming after a refusal must neither restore nor add a second message.
        s.model.restoreChosen();
        QCOMPARE(s.messages.size(), message.isEmpty() ? 0 : 1);
        QCOMPARE(s.env.database.count("property_areas"), areas);
        // A refused file must not cost a safety copy.
        QCOMPARE(s.safetyCopies(), 0);
    }

    // A restore that fails half-way is rolled back: the data and the farm state stay as they were.
    void failedRestoreKeepsTheData()
    {
        // The backup is valid, so it passes every check and reaches the question. The refusal set
        // after choosing the file makes only the writing fail.
        Settings s;
        const QString file = s.otherFarmBackup();
        s.model.chooseRestoreFile();
        s.picker.answer(file);
        s.env.database.refuseWrites({QStringLiteral("property_areas"), QStringLiteral("INSERT")});
        // The animal count taken before the restore; seeing it unchanged afterwards shows the
        // earlier steps of the restore were undone.
        const int animals = s.env.database.count("animals");
        s.model.restoreChosen();
        // Writes are allowed again right after the attempt, so the checks below run against a
        // normal database.
        s.env.database.allowWrites();
        QCOMPARE(s.messages, QStringList{QStringLiteral("Restore failed: ") + TestDatabase::refusedWriteText});
        QCOMPARE(s.env.database.count("animals"), animals);
        // Both the stored farm and the farm state still hold the demo name, so the state was not
        // reloaded from half-written data.
        QCOMPARE(s.env.database.repos.farms.getFarm()->name, QStringLiteral("Maple Lane Family Farm"));
        QCOMPARE(s.env.app->farmState()->farmName(), QStringLiteral("Maple Lane Family Farm"));
    }

    void csvExport_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("cancelled") << "" << "Export cancelled.";
        QTest::newRow("new file") << "money.csv" << "CSV exported.";
        QTest::newRow("over an existing file") << "existing.csv" << "CSV exported.";
        QTest::newRow("folder missing") << "gone/money.csv" << "Export failed: ";
        QTest::newRow("the database") << "Tillory/tillory.db" << "Export failed: " + ownData;
    }
    void csvExport()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        Settings s;
        // The old file is filled with 50000 'x' bytes. The export is compared byte for byte below,
        // so any leftover tail would fail.
        s.write(s.path(QStringLiteral("existing.csv")), QByteArray(50000, 'x'));
        s.model.exportCsv();
        QCOMPARE(s.picker.requests.size(), 1);
        QCOMPARE(s.picker.requests.first().options.title, QStringLiteral("Export CSV"));
        // The suggested name is fixed and does not depend on the farm's name.
        QCOMPARE(s.picker.requests.first().options.suggestedName, QStringLiteral("Tillory_Finances.csv"));
        const QString file = s.path(answer);
        s.picker.answer(answer.isEmpty() ? std::nullopt : std::optional<QString>(file));
        QCOMPARE(s.messages.size(), 1);
        QVERIFY2(s.messages.first().startsWith(message), qPrintable(s.messages.first()));
        if (message == "CSV exported.") {
            const QString farmId = s.env.app->farmState()->farm()->id;
            // The expected bytes come from the same CSV builder, fed with the farm's income and
            // expenses.
            const QString expected = financeCsv(s.env.database.repos.finance.getIncome(farmId),
                                                s.env.database.repos.finance.getExpenses(farmId));
            QCOMPARE(s.read(file), expected.toUtf8());
            // The file starts with no UTF-8 byte order mark.
            QVERIFY(!s.read(file).startsWith("\xEF\xBB\xBF"));
            // More than two newlines, so the comparison is not between two nearly empty texts.
            QVERIFY(s.read(file).count('\n') > 2);
        }
    }

    // Without a farm, exportCsv opens no dialog and reports nothing.
    void csvExportWithoutAFarmDoesNothing()
    {
        Settings s(false);
        s.model.exportCsv();
        QVERIFY(s.picker.requests.isEmpty());
        QVERIFY(s.messages.isEmpty());
    }

    // Every screen follows: the farm state notifies after each of the two demo-data actions.
    void demoDataActions()
    {
        Settings s;
        QSignalSpy changed(s.env.app->farmState(), &FarmState::changed);
        // After the deletion, no animal marked as sample remains, and the farm state has notified
        // the screens.
        s.model.deleteSampleData();
        QCOMPARE(s.messages, QStringList{QStringLiteral("Sample data deleted.")});
        QCOMPARE(s.env.database.count("animals", "is_sample = 1"), 0);
        QVERIFY(changed.count() > 0);

        // The farm is renamed first, so the reset visibly brings back the demo name as well as the
        // sample animals.
        Farm renamed = *s.env.app->farmState()->farm();
        renamed.name = QStringLiteral("Renamed");
        s.env.app->farmState()->updateFarm(renamed);
        s.model.resetDemoData();
        QCOMPARE(s.messages.last(), QStringLiteral("Demo data reloaded."));
        QCOMPARE(s.model.profileTitle(), QStringLiteral("Maple Lane Family Farm"));
        QVERIFY(s.env.database.count("animals", "is_sample = 1") > 0);

        // A failure is reported, not swallowed.
        s.env.database.refuseWrites({QStringLiteral("animals"), QStringLiteral("DELETE")});
        s.model.deleteSampleData();
        s.env.database.allowWrites();
        QCOMPARE(s.messages.last(), QStringLiteral("The sample data could not be deleted: ") + TestDatabase::refusedWriteText);
    }

    // Sample records that the user's own records use are kept, and the message counts them.
    void sampleDeletionCountsWhatItKept_data()
    {
        // Each row's SQL adds records of the user's own that point at sample records: a health
        // note on the first animal, and in the last row also a purchase of the first feed. The
        // message counts all kept records, 1 or 2, with singular or plural wording, while only one
        // animal stays.
        QTest::addColumn<QString>("usersRows");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("userAnimals");
        QTest::newRow("none kept") << QString() << QStringLiteral("Sample data deleted.") << 0;
        QTest::newRow("one kept")
            << QStringLiteral("INSERT INTO health_records (id, animal_id, farm_id, date, type, description) "
                              "SELECT 'own-note', id, farm_id, '2026-03-01T00:00:00.000', 'note', 'Limping' FROM animals LIMIT 1;")
            << QStringLiteral("Sample data deleted. 1 sample record was kept because your own records use it.") << 1;
        QTest::newRow("two kept")
            << QStringLiteral("INSERT INTO health_records (id, animal_id, farm_id, date, type, description) "
                              "SELECT 'own-note', id, farm_id, '2026-03-01T00:00:00.000', 'note', 'Limping' FROM animals LIMIT 1;"
                              "INSERT INTO feed_purchases (id, feed_id, farm_id, purchase_date, quantity, price) "
                              "SELECT 'own-purchase', id, farm_id, '2026-03-02T00:00:00.000', 25, 18.5 FROM feeds LIMIT 1;")
            << QStringLiteral("Sample data deleted. 2 sample records were kept because your own records use them.") << 1;
    }
    void sampleDeletionCountsWhatItKept()
    {
        QFETCH(QString, usersRows);
        QFETCH(QString, message);
        QFETCH(int, userAnimals);
        Settings s;
        // The user's rows are inserted with raw SQL before the deletion runs.
        if (!usersRows.isEmpty())
            s.sqlite().exec(usersRows.toStdString());
        s.model.deleteSampleData();
        QCOMPARE(s.messages, QStringList{message});
        // The animal the note uses is kept, and because no animal is still marked as sample, the
        // kept one lost that mark.
        QCOMPARE(s.env.database.count("animals"), userAnimals);
        QCOMPARE(s.env.database.count("animals", "is_sample = 1"), 0);
        // The user's own note survives along with its animal.
        QCOMPARE(s.env.database.count("health_records", "id = 'own-note'"), userAnimals);
    }

    // An earlier deletion can no longer be taken back once the farm's data was replaced: it could
    // bring sample rows back or hang rows on ones that are gone.
    void replacingTheDataEndsTheUndoOffer_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("sample data deleted") << QStringLiteral("sample");
        QTest::newRow("demo farm reset") << QStringLiteral("reset");
        QTest::newRow("backup restored") << QStringLiteral("restore");
    }
    void replacingTheDataEndsTheUndoOffer()
    {
        QFETCH(QString, action);
        Settings s;
        const QString backup = s.otherFarmBackup();
        // Runs one of the three actions. A restore goes through choosing the file, the dialog's
        // answer and the confirmation.
        const auto act = [&] {
            if (action == QLatin1String("sample")) {
                s.model.deleteSampleData();
            } else if (action == QLatin1String("reset")) {
                s.model.resetDemoData();
            } else {
                s.model.chooseRestoreFile();
                s.picker.answer(backup);
                s.model.restoreChosen();
            }
        };
        DeletionUndo *undo = s.env.app->farmState()->deletionUndo();
        bool undone = false;
        // The undo callback only sets a flag, so the test can prove it never runs.
        undo->offer(QStringLiteral("Chore deleted."), [&undone] { undone = true; });
        QSignalSpy withdrawn(undo, &DeletionUndo::withdrawn);

        // A failed action changes nothing, so the offer stands.
        s.env.database.refuseWrites({QStringLiteral("farms")});
        s.env.database.refuseWrites({QStringLiteral("property_areas")});
        act();
        s.env.database.allowWrites();
        QCOMPARE(s.messages.size(), 1);
        QVERIFY(s.messages.first().contains(TestDatabase::refusedWriteText));
        // A failure is the model's error, told like every other model's; the success clears it.
        QCOMPARE(s.model.errorText(), s.messages.first());
        // A failed action leaves the offer standing, and nothing is withdrawn.
        QVERIFY(undo->available());
        QCOMPARE(withdrawn.count(), 0);

        // Run without refusals, the same action succeeds. It withdraws the offer exactly once,
        // after which undo() returns false and the callback never runs.
        act();
        QCOMPARE(s.messages.size(), 2);
        QCOMPARE(s.model.errorText(), QString());
        QCOMPARE(withdrawn.count(), 1);
        QVERIFY(!undo->available());
        QVERIFY(!undo->undo());
        QVERIFY(!undone);
    }

    // A screen closed while its file dialog is open is never called back.
    void answerAfterTheScreenClosedIsDropped()
    {
        // The model lives on the heap, so it can be deleted while both of its dialogs still wait
        // for an answer.
        Settings s;
        auto *model = new SettingsScreenModel;
        model->setFarmState(s.env.app->farmState());
        model->exportCsv();
        model->backup();
        // Both actions ask before anything is written, so two requests wait.
        QCOMPARE(s.picker.requests.size(), 2);
        delete model;
        // Each answer comes after the model is gone. Neither named file appears, so no answer
        // reached the deleted model.
        s.picker.answer(s.path(QStringLiteral("late.json")));
        s.picker.answer(s.path(QStringLiteral("late.csv")));
        QVERIFY(!QFile::exists(s.path(QStringLiteral("late.json"))));
        QVERIFY(!QFile::exists(s.path(QStringLiteral("late.csv"))));
    }
};

TILLORY_TEST_MAIN(TestSettingsModels)
#include "tst_settings_models.moc"
