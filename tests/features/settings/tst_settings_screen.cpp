// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen inside the real shell, in a real window over a real database: its sections
// and rows as a user and a screen reader meet them, the drop-downs, the confirmations of the data
// actions, a whole restore through both questions, the farm profile form and the about page that
// it opens over the shell, and the other screens following a replaced farm at once.

#include "support/item_tree.h"
#include "support/screen_harness.h"
#include "support/stand_in_picker.h"

#include "services/backup_service.h"

#include "app/shell/auto_backup_singleton.h"
#include "utils/app_version.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray shellScene = "import QtQuick\nimport Tillory\nMainShell {}\n";

struct Shell : ScreenHarness
{
    // The shell keeps the screens it has shown alive under the current one: the helpers take only
    // what a user sees.
    Shell()
        : ScreenHarness({.reading = Lookup::Seen, .acting = Lookup::Seen, .settleAfterClick = 100, .pointerMovesFirst = true})
    {
    }

    StandInPicker picker;

    /// The demo farm, the shell at `width`, and the settings screen open.
    bool load(int width = 1300)
    {
        if (!start(shellScene, width, 900, true))
            return false;
        if (width >= 600)
            click(QStringLiteral("nav_8"));
        else {
            click(QStringLiteral("nav_4"));
            click(QStringLiteral("more_4"));
        }
        return QTest::qWaitFor([&] { return shown(QStringLiteral("profileRow")) && !busy(); });
    }

    QObject *stack() const { return env.findObject(QStringLiteral("shellStack")); }
    bool busy() const { return readProperty(stack(), "busy").toBool(); }
    int depth() const { return readProperty(stack(), "depth").toInt(); }
    /// Waits for the confirmation dialog and answers it.
    void answerDialog(bool confirm, const QString &title = {}, const QString &message = {}, const QString &button = {}) const
    {
        QTRY_VERIFY(shown(QStringLiteral("confirmDialogConfirm")));
        env.settle(300); // the opening transition
        if (!title.isEmpty())
            QCOMPARE(text(QStringLiteral("confirmDialogTitle")), title);
        if (!message.isEmpty())
            QCOMPARE(text(QStringLiteral("confirmDialogMessage")), message);
        if (!button.isEmpty())
            QCOMPARE(text(QStringLiteral("confirmDialogConfirm")), button);
        click(confirm ? QStringLiteral("confirmDialogConfirm") : QStringLiteral("confirmDialogCancel"));
        QTRY_VERIFY(!shown(QStringLiteral("confirmDialogConfirm")));
    }
    /// Waits for the restore dialog to finish opening or closing (it lives in the window's overlay,
    /// where its buttons are found).
    bool restoreDialogShown(bool open) const
    {
        const bool done = QTest::qWaitFor([&] { return shown(QStringLiteral("restoreDialogChoose")) == open; });
        env.settle(300); // the transition
        return done;
    }
    /// The snack bar is looked up in sight or not: a hidden one reads as empty.
    QString snackBarText() const
    {
        QQuickItem *bar = lookUp(QStringLiteral("settingsSnackBar"), Lookup::First);
        return readProperty(bar, "shown").toBool() ? textOf(bar) : QString();
    }
    QString rowText(const QString &row, const char *part) const
    {
        return textOf(findItem(item(row), row + QLatin1Char('_') + QLatin1String(part)));
    }
};

const QStringList rows{"profileRow",   "unitsRow",     "appearanceRow", "languageRow",
                       "overdueRow",   "backupRow",    "restoreRow",    "autoBackupRow",
                       "csvRow",       "deleteSampleRow", "resetDemoRow", "aboutRow",
                       "versionRow"};

/// Takes the addresses the program asks the desktop to open, instead of a browser.
class OpenedLinks : public QObject
{
    Q_OBJECT

public:
    OpenedLinks()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedLinks() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestSettingsScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void sectionsRowsAndNames()
    {
        Shell s;
        QVERIFY(s.load());
        QStringList sections;
        for (const char *name : {"profileSection", "preferencesSection", "dataSection", "aboutSection"})
            sections << s.text(QString::fromLatin1(name) + QStringLiteral("_title"));
        QCOMPARE(sections, (QStringList{"Farm Profile", "Preferences", "Data & Backup", "About"}));
        QCOMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Maple Lane Family Farm"));
        QCOMPARE(s.rowText(QStringLiteral("unitsRow"), "subtitle"), QStringLiteral("Imperial (lb, acres, °F)"));
        QCOMPARE(s.rowText(QStringLiteral("resetDemoRow"), "subtitle"),
                 QStringLiteral("Erase everything and reload the Maple Lane demo farm"));
        QCOMPARE(readProperty(s.item(QStringLiteral("resetDemoRow_icon")), "color").value<QColor>(),
                 themeColor(s.item(QStringLiteral("resetDemoRow")), "error"));
        QTRY_VERIFY(QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d+ \(\d+\)$)"))
                        .match(s.rowText(QStringLiteral("versionRow"), "subtitle")).hasMatch());

        // A screen reader finds every control by the name shown beside it.
        for (const QString &row : rows)
            QCOMPARE(readProperty(s.item(row), "Accessible.name").toString(), s.rowText(row, "title"));
        QCOMPARE(readProperty(s.item(QStringLiteral("unitsBox")), "Accessible.name").toString(), QStringLiteral("Units"));
        QCOMPARE(readProperty(s.item(QStringLiteral("appearanceBox")), "Accessible.name").toString(), QStringLiteral("Appearance"));
        QCOMPARE(readProperty(s.item(QStringLiteral("languageDropdown")), "Accessible.name").toString(), QStringLiteral("Language"));
        QQuickItem *overdue = s.item(QStringLiteral("overdueSwitch"));
        QCOMPARE(readProperty(overdue, "Accessible.name").toString(), QStringLiteral("Highlight overdue chores"));
        QVERIFY(readProperty(overdue, "checked").toBool());
        s.click(QStringLiteral("overdueSwitch"));
        QVERIFY(readProperty(overdue, "checked").toBool());
    }

    void dropDownsChangeThePreferences()
    {
        Shell s;
        QVERIFY(s.load());
        s.env.chooseWithKeys(s.item(QStringLiteral("unitsBox")), 1);
        QCOMPARE(s.env.app->unitsController()->units(), QStringLiteral("metric"));
        QCOMPARE(s.rowText(QStringLiteral("unitsRow"), "subtitle"), QStringLiteral("Metric (kg, hectares, °C)"));
        s.env.chooseWithKeys(s.item(QStringLiteral("appearanceBox")), 2);
        QCOMPARE(s.env.app->themeController()->mode(), QStringLiteral("dark"));
        s.env.chooseWithKeys(s.item(QStringLiteral("languageDropdown")), 5);
        QTRY_COMPARE(s.rowText(QStringLiteral("unitsRow"), "title"), QStringLiteral("Einheiten"));
        QCOMPARE(s.rowText(QStringLiteral("unitsRow"), "subtitle"), QStringLiteral("Metrisch (kg, Hektar, °C)"));
        QCOMPARE(readProperty(s.item(QStringLiteral("appearanceBox")), "displayText").toString(), QStringLiteral("Dunkel"));
    }

    // Cancelling a confirmation changes nothing and says nothing; confirming acts, tells, and the
    // screens kept alive in the shell show the changed farm at once.
    void demoDataActions()
    {
        Shell s;
        QVERIFY(s.load());
        s.click(QStringLiteral("nav_1"));
        QTRY_VERIFY(s.shown(QStringLiteral("areaCard_0")));
        s.click(QStringLiteral("nav_8"));

        // The dashboard, built at the start and hidden since, keeps its model among its children.
        QQuickItem *dashboardScreen = s.env.find(QStringLiteral("dashboardScreen"));
        QVERIFY(dashboardScreen);
        QObject *dashboard = dashboardScreen->findChild<QObject *>(QStringLiteral("dashboardModel"));
        QVERIFY(dashboard);
        QTRY_VERIFY(readProperty(dashboard, "activeAnimals").toInt() > 0);

        const int areas = s.env.database.count("property_areas");
        s.click(QStringLiteral("deleteSampleRow"));
        s.answerDialog(false, QStringLiteral("Delete Sample Data"),
                       QStringLiteral("This removes every record marked SAMPLE DATA. Your own records are not affected. "
                                      "This cannot be undone."),
                       QStringLiteral("Delete"));
        QCOMPARE(s.env.database.count("property_areas"), areas);
        QCOMPARE(s.snackBarText(), QString());

        s.click(QStringLiteral("deleteSampleRow"));
        s.answerDialog(true);
        QTRY_COMPARE(s.snackBarText(), QStringLiteral("Sample data deleted."));
        QCOMPARE(s.env.database.count("property_areas"), 0);
        QTRY_COMPARE(readProperty(dashboard, "activeAnimals").toInt(), 0);
        s.click(QStringLiteral("nav_1"));
        QTRY_VERIFY(s.shown(QStringLiteral("landEmptyState")));
        QVERIFY(!s.shown(QStringLiteral("areaCard_0")));
        s.click(QStringLiteral("nav_8"));

        Farm renamed = *s.env.app->farmState()->farm();
        renamed.name = QStringLiteral("Renamed");
        s.env.app->farmState()->updateFarm(renamed);
        QTRY_COMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Renamed"));
        s.click(QStringLiteral("resetDemoRow"));
        s.answerDialog(false, QStringLiteral("Reset Demo Data"), {}, QStringLiteral("Erase & Reset"));
        QCOMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Renamed"));
        s.click(QStringLiteral("resetDemoRow"));
        s.answerDialog(true);
        QTRY_COMPARE(s.snackBarText(), QStringLiteral("Demo data reloaded."));
        QCOMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Maple Lane Family Farm"));
        s.click(QStringLiteral("nav_1"));
        QTRY_VERIFY(s.shown(QStringLiteral("areaCard_0")));
    }

    // Both questions of a restore, then the restored farm on every screen.
    void restoreThroughBothQuestions()
    {
        Shell s;
        QVERIFY(s.load());
        // The backup: the demo farm renamed, saved through the backup row.
        Farm renamed = *s.env.app->farmState()->farm();
        renamed.name = QStringLiteral("Backed Up Farm");
        s.env.app->farmState()->updateFarm(renamed);
        s.click(QStringLiteral("backupRow"));
        QCOMPARE(s.picker.requests.size(), 1);
        const QString file = QDir(s.env.database.documentsFolder()).filePath(QStringLiteral("farm.json"));
        s.picker.answer(file);
        QTRY_COMPARE(s.snackBarText(), QStringLiteral("Backup saved."));
        s.env.app->farmState()->deleteSampleData();
        renamed.name = QStringLiteral("Changed Since");
        s.env.app->farmState()->updateFarm(renamed);

        // The first question, with no automatic backup to offer yet.
        s.click(QStringLiteral("restoreRow"));
        QVERIFY(s.restoreDialogShown(true));
        QVERIFY(!s.shown(QStringLiteral("restoreBackupList")));
        QCOMPARE(s.text(QStringLiteral("restoreDialogChoose")), QStringLiteral("Choose Backup File"));
        s.click(QStringLiteral("restoreDialogCancel"));
        QVERIFY(s.restoreDialogShown(false));
        QVERIFY(s.picker.requests.isEmpty());
        s.click(QStringLiteral("restoreRow"));
        QVERIFY(s.restoreDialogShown(true));
        s.click(QStringLiteral("restoreDialogChoose"));
        QTRY_COMPARE(s.picker.requests.size(), 1);
        s.picker.answer(file);
        const auto backup = BackupService::validateBackupFile(file);
        QVERIFY(backup);
        s.answerDialog(true, QStringLiteral("Confirm Restore"),
                       QStringLiteral("Backup from %1 for farm \"Backed Up Farm\". This will replace your current data. "
                                      "A safety backup will be saved first.")
                           .arg(QString::fromStdString((*backup)["backup_date"].get<std::string>())),
                       QStringLiteral("Restore Now"));
        QTRY_COMPARE(s.snackBarText(), QStringLiteral("Farm data restored."));
        QCOMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Backed Up Farm"));
        s.click(QStringLiteral("nav_1"));
        QTRY_VERIFY(s.shown(QStringLiteral("areaCard_0")));
    }

    // The automatic backups: their row tells when the last was made and switches them off; the
    // restore offers them beside "Choose Backup File" and restores one without a file dialog.
    void automaticBackupsRowAndRestore()
    {
        Shell s;
        QVERIFY(s.load());
        AutoBackup *autoBackup = AutoBackupSingleton::instance();
        QCOMPARE(s.rowText(QStringLiteral("autoBackupRow"), "subtitle"), QStringLiteral("No automatic backup yet"));
        QQuickItem *toggle = s.item(QStringLiteral("autoBackupSwitch"));
        QCOMPARE(readProperty(toggle, "Accessible.name").toString(), QStringLiteral("Automatic Backups"));
        QVERIFY(readProperty(toggle, "checked").toBool());

        // Today's backup of the demo farm, then a change to the farm that the restore undoes.
        QSignalSpy written(autoBackup, &AutoBackup::succeeded);
        QVERIFY(autoBackup->runIfDue());
        QTRY_COMPARE(written.size(), 1);
        QVERIFY(s.rowText(QStringLiteral("autoBackupRow"), "subtitle").startsWith(QStringLiteral("Last automatic backup: ")));
        Farm changed = *s.env.app->farmState()->farm();
        changed.name = QStringLiteral("Changed Since");
        s.env.app->farmState()->updateFarm(changed);

        s.click(QStringLiteral("restoreRow"));
        QVERIFY(s.restoreDialogShown(true));
        QVERIFY(s.shown(QStringLiteral("restoreBackupList")));
        QQuickItem *offered = s.item(QStringLiteral("restoreBackup_0"));
        QVERIFY(offered);
        QVERIFY2(readProperty(offered, "Accessible.name").toString().startsWith(
                     QStringLiteral("Restore the automatic backup of ")),
                 qPrintable(readProperty(offered, "Accessible.name").toString()));
        QVERIFY(!s.item(QStringLiteral("restoreBackup_1")));
        s.click(offered);
        s.answerDialog(true, QStringLiteral("Confirm Restore"));
        QTRY_COMPARE(s.snackBarText(), QStringLiteral("Farm data restored."));
        QCOMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Maple Lane Family Farm"));
        QVERIFY(s.picker.requests.isEmpty());

        // Switched off, and kept so.
        s.click(toggle);
        QTRY_VERIFY(!autoBackup->enabled());
        QVERIFY(!readProperty(toggle, "checked").toBool());
        QVERIFY(!AutoBackup(s.env.database.db, QStringLiteral("1")).enabled());
    }

    // The profile row opens the farm profile form over the shell; the about row the about page.
    void profileFormAndAboutPage_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("rail") << 1300;
        QTest::newRow("bottom bar, settings from More") << 420;
    }
    void profileFormAndAboutPage()
    {
        QFETCH(int, width);
        Shell s;
        QVERIFY(s.load(width));
        const int depth = s.depth();
        s.click(QStringLiteral("profileRow"));
        QTRY_VERIFY(s.shown(QStringLiteral("farmProfileForm")) && !s.busy());
        QCOMPARE(s.depth(), depth + 1);
        s.env.typeInto(s.item(QStringLiteral("profileNameField")), QStringLiteral("Hill Top"));
        s.click(QStringLiteral("saveProfileButton"));
        QTRY_COMPARE(s.depth(), depth);
        QTRY_COMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Hill Top"));
        // The form slides away; a click before its transition ends does not reach the row.
        QTRY_VERIFY(!s.busy());

        s.click(QStringLiteral("aboutRow"));
        QTRY_VERIFY(s.shown(QStringLiteral("aboutLegalScreen")) && !s.busy());
        QCOMPARE(s.text(QStringLiteral("aboutProductName")), QStringLiteral("Tillory"));
        QStringList headings;
        for (const char *section : {"privacySection", "termsSection", "supportSection", "disclaimerSection"})
            headings << s.text(QString::fromLatin1(section) + QStringLiteral("_heading"));
        QCOMPARE(headings, (QStringList{"Privacy Policy", "Terms of Use", "Support", "Disclaimer"}));
        QCOMPARE(s.text(QStringLiteral("privacySection_body")).count(QStringLiteral("\n\n")), 2);
        // The version, the licence and where the source lives, each link opened by the desktop.
        QCOMPARE(s.text(QStringLiteral("aboutVersion")),
                 QStringLiteral("Version %1 (%2)").arg(appVersionName(), appBuildNumber()));
        QVERIFY(s.text(QStringLiteral("aboutLicence")).contains(QStringLiteral("GNU General Public License, version 3")));
        QVERIFY(!s.text(QStringLiteral("supportSection_body")).contains(QStringLiteral(".example")));
        OpenedLinks links;
        for (const char *link : {"licenceLink", "sourceLink", "issuesLink"})
            s.click(QString::fromLatin1(link));
        QCOMPARE(links.urls, (QList<QUrl>{QUrl(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")),
                                          QUrl(appSourceUrl()), QUrl(appSourceUrl() + QStringLiteral("/issues"))}));
        QCOMPARE(readProperty(s.item(QStringLiteral("sourceLink")), "Accessible.name").toString(),
                 QStringLiteral("Source code"));
        s.click(QStringLiteral("backButton"));
        QTRY_COMPARE(s.depth(), depth);
        QVERIFY(s.shown(QStringLiteral("profileRow")));
    }

    void noProfileFormWithoutAFarm()
    {
        Shell s;
        QVERIFY(s.load());
        s.env.database.sqlite().exec("DELETE FROM farms");
        s.env.app->farmState()->bootstrap();
        QTRY_COMPARE(s.rowText(QStringLiteral("profileRow"), "title"), QStringLiteral("Farm Profile"));
        QCOMPARE(s.rowText(QStringLiteral("profileRow"), "subtitle"), QStringLiteral("Not set"));
        const int depth = s.depth();
        s.click(QStringLiteral("profileRow"));
        s.env.settle(300);
        QCOMPARE(s.depth(), depth);
        QVERIFY(!s.shown(QStringLiteral("farmProfileForm")));
        // Nothing to export without a farm, and nothing said.
        s.click(QStringLiteral("csvRow"));
        QVERIFY(s.picker.requests.isEmpty());
        QCOMPARE(s.snackBarText(), QString());
    }
};

TILLORY_TEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
