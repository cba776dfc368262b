// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG of every top-level screen (and what they open) at three window widths, light and
// dark, English and German, from the real program over a throw-away data folder with the demo farm.
// Usage: tillory_screenshots <output folder>

#include "app/shell/app_runtime.h"
#include "app/shell/auto_backup_singleton.h"
#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "support/item_tree.h"

#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(TilloryPlugin)

namespace {

QString outDir;
int written = 0;

void settle(int ms = 350)
{
    QTest::qWait(ms);
}

void shoot(QQuickWindow *window, const QString &name)
{
    settle();
    const QImage image = window->grabWindow();
    const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        ++written;
}

/// The first item of that name a user could see, popups included.
QQuickItem *findVisible(QQuickWindow *window, const QString &objectName)
{
    return findVisibleItem(sceneRoot(window), objectName);
}

void click(QQuickWindow *window, QQuickItem *item)
{
    clickCentre(window, item);
    settle(150);
}

/// Clicks the item of that name if it is shown; false when it is not.
bool clickIfShown(QQuickWindow *window, const QString &objectName)
{
    QQuickItem *item = findVisible(window, objectName);
    if (!item)
        return false;
    click(window, item);
    return true;
}

/// The welcome page and the four steps after it, then back to the welcome page.
void shootWizard(QQuickWindow *window, const QString &prefix)
{
    shoot(window, prefix + QStringLiteral("_onboarding0"));
    if (!clickIfShown(window, QStringLiteral("buildProfileButton")))
        return;
    int step = 1;
    for (; step <= 4; ++step) {
        shoot(window, prefix + QStringLiteral("_onboarding%1").arg(step));
        if (step < 4 && !clickIfShown(window, QStringLiteral("onboardingNextButton")))
            break;
    }
    while (clickIfShown(window, QStringLiteral("onboardingBackButton")))
        ;
}

/// A dialog the named button opens, closed again with Escape.
void shootDialog(QQuickWindow *window, const QString &button, const QString &name)
{
    if (!clickIfShown(window, button))
        return;
    settle(300);
    shoot(window, name);
    QTest::keyClick(window, Qt::Key_Escape);
    settle(300);
}

/// The dialogs that the buttons of the screen or tab in sight open, each shot and closed again.
/// A button of a tab beside the one shown (a swipe away) is not in the window and is skipped.
void shootDialogs(QQuickWindow *window, const QString &prefix)
{
    const QRectF inWindow(0, 0, window->width(), window->height());
    for (const char *button : {"addItemButton", "editItemButton", "deleteItemButton", "addChoreButton", "addEventButton"}) {
        QQuickItem *item = findVisible(window, QString::fromLatin1(button));
        if (!item || !inWindow.contains(sceneCentre(item)))
            continue;
        // A page of a swiping view that is not shown lies outside the view's clip.
        bool clipped = false;
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
            if (up->clip() && !sceneRect(up).contains(sceneCentre(item)))
                clipped = true;
        if (clipped)
            continue;
        click(window, item);
        shoot(window, prefix + QLatin1Char('_') + QString::fromLatin1(button).remove(QStringLiteral("Button")));
        // The chore dialog's date picker too.
        if (clickIfShown(window, QStringLiteral("choreDueDateButton"))) {
            shoot(window, prefix + QStringLiteral("_choreDatePicker"));
            clickIfShown(window, QStringLiteral("datePickerCancel"));
            // The picker fades out; until it has gone, its shade takes the next click.
            settle(500);
        }
        // Closed by its own button, so that the keyboard focus cannot send Escape elsewhere.
        for (const char *cancel : {"dialogCancelButton", "confirmDialogCancel"})
            clickIfShown(window, QString::fromLatin1(cancel));
        settle(300);
    }
}

/// Opens a dialog with a button of the tab `tabName`, shoots it and closes it with Escape.
void shootTabDialog(QQuickWindow *window, const QString &tabName, const QString &button, const QString &name)
{
    QQuickItem *tab = findVisible(window, tabName);
    QQuickItem *opener = tab ? findVisibleItem(tab, button) : nullptr;
    if (!opener)
        return;
    click(window, opener);
    shoot(window, name);
    QTest::keyClick(window, Qt::Key_Escape);
    // The dialog fades out; until it has gone, its shade takes the next click.
    settle(500);
}

/// The dialogs of the expense ledger: a new entry, an entry being edited, the category manager.
void shootLedgerDialogs(QQuickWindow *window, const QString &prefix)
{
    const QString tab = QStringLiteral("financesExpensesTab");
    shootTabDialog(window, tab, QStringLiteral("addEntryButton"), prefix + QStringLiteral("_entryDialog"));
    shootTabDialog(window, tab, QStringLiteral("entryCard_0"), prefix + QStringLiteral("_entryDialogEdit"));
    shootTabDialog(window, tab, QStringLiteral("myCategoriesButton"), prefix + QStringLiteral("_categoryDialog"));
}

/// The finance screen's tabs after its overview, chosen through the tab bar's current index (a
/// narrow bar has scrolled some of them out of reach of a click), then the overview again.
void shootFinanceTabs(QQuickWindow *window, const QString &prefix)
{
    QQuickItem *tabs = findVisible(window, QStringLiteral("financesTabs"));
    if (!tabs)
        return;
    const QStringList names{"overview", "income", "expenses", "eggs", "feed", "pricing"};
    for (int i = 1; i < names.size(); ++i) {
        tabs->setProperty("currentIndex", i);
        // The swipe to the tab takes a moment.
        settle(400);
        const QString shot = prefix + QStringLiteral("_finances_") + names[i];
        shoot(window, shot);
        if (names[i] == QLatin1String("expenses"))
            shootLedgerDialogs(window, shot);
        // The add dialogs of the stock and price tabs.
        const QString tab = QStringLiteral("finances%1Tab").arg(names[i].at(0).toUpper() + names[i].mid(1));
        for (const char *button : {"recordEggsButton", "addFeedButton", "logPurchaseButton", "addProductButton"})
            shootTabDialog(window, tab, QString::fromLatin1(button), shot + QLatin1Char('_') + QString::fromLatin1(button).remove(QStringLiteral("Button")));
    }
    tabs->setProperty("currentIndex", 0);
    settle(400);
}

/// The other tabs of a screen that has them with their dialogs, and the dialogs of its first tab.
void shootTabs(QQuickWindow *window, const QString &prefix)
{
    shootDialog(window, QStringLiteral("editAreaButton"), prefix + QStringLiteral("_areaDialog"));
    shootDialog(window, QStringLiteral("deleteAreaButton"), prefix + QStringLiteral("_confirmDialog"));
    for (const char *tab : {"soilTabButton", "familyTabButton", "eventsTabButton"})
        if (clickIfShown(window, QString::fromLatin1(tab))) {
            const QString name = prefix + QLatin1Char('_') + QString::fromLatin1(tab).remove(QStringLiteral("TabButton"));
            shoot(window, name);
            shootDialogs(window, name);
        }
    clickIfShown(window, QStringLiteral("landTabButton"));
    clickIfShown(window, QStringLiteral("choresTabButton"));
    shootFinanceTabs(window, prefix);
}

/// The animal screen's other tabs, an open breed card, the animal form and its health dialog.
void shootAnimals(QQuickWindow *window, const QString &prefix)
{
    if (!findVisible(window, QStringLiteral("herdTabButton")))
        return;
    if (clickIfShown(window, QStringLiteral("breedsTabButton"))) {
        shoot(window, prefix + QStringLiteral("_breeds"));
        if (clickIfShown(window, QStringLiteral("breedCardToggle")))
            shoot(window, prefix + QStringLiteral("_breedcard"));
    }
    if (clickIfShown(window, QStringLiteral("adviceTabButton")))
        shoot(window, prefix + QStringLiteral("_advice"));
    clickIfShown(window, QStringLiteral("herdTabButton"));
    // The second animal of the demo farm is the flock, which has a health record.
    if (QQuickItem *card = findVisible(window, QStringLiteral("animalCard_1"))) {
        if (QQuickItem *open = findVisibleItem(card, QStringLiteral("animalOpenButton")))
            click(window, open);
        settle(400);
        shoot(window, prefix + QStringLiteral("_animalform"));
        if (QQuickItem *header = findVisible(window, QStringLiteral("healthSectionHeader"))) {
            reveal(header);
            if (QQuickItem *add = findVisibleItem(header, QStringLiteral("sectionHeaderAction"))) {
                click(window, add);
                shoot(window, prefix + QStringLiteral("_healthdialog"));
                QTest::keyClick(window, Qt::Key_Escape);
                // The dialog fades out and keeps the keys until it has gone.
                settle(500);
            }
            // The health log with its delete buttons.
            if (QQuickItem *card = findVisible(window, QStringLiteral("healthCard_0"))) {
                reveal(card);
                settle(200);
                shoot(window, prefix + QStringLiteral("_healthlog"));
            }
        }
        QTest::keyClick(window, Qt::Key_Escape);
        settle(400);
    }
}

/// The knowledge library, when it is showing: with its first card open, then with a search that
/// finds nothing; the screen is left as it was found.
void shootLearn(QQuickWindow *window, const QString &prefix)
{
    if (!findVisible(window, QStringLiteral("learnSearchField")))
        return;
    // A screen pushed from the More list may still be sliding in.
    QQuickItem *toggle = nullptr;
    const bool ready = QTest::qWaitFor([&] {
        QQuickItem *card = findVisible(window, QStringLiteral("articleCard_0"));
        toggle = card ? findVisibleItem(card, QStringLiteral("articleToggle")) : nullptr;
        return toggle != nullptr;
    }, 3000);
    QQuickItem *search = findVisible(window, QStringLiteral("learnSearchField"));
    if (!ready || !search)
        return;
    click(window, toggle);
    shoot(window, prefix + QStringLiteral("_open"));
    click(window, toggle);
    click(window, search);
    for (char c : QByteArray("zzzz"))
        QTest::keyClick(window, c);
    shoot(window, prefix + QStringLiteral("_empty"));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Delete);
    settle(150);
}

/// Presses Escape, which closes the dialog or the page on top.
void escape(QQuickWindow *window)
{
    QTest::keyClick(window, Qt::Key_Escape);
    settle(250);
}

/// The crops screen's pages and dialogs: the crop form for a new crop, the first crop's detail
/// with its new planting and record harvest dialogs, and its edit form.
void shootCrops(QQuickWindow *window, const QString &prefix)
{
    if (!clickIfShown(window, QStringLiteral("addCropButton")))
        return;
    shoot(window, prefix + QStringLiteral("_cropForm"));
    escape(window);
    if (!clickIfShown(window, QStringLiteral("cropCard_1")))
        return;
    shoot(window, prefix + QStringLiteral("_cropDetail"));
    if (clickIfShown(window, QStringLiteral("newPlantingButton"))) {
        shoot(window, prefix + QStringLiteral("_plantingDialog"));
        escape(window);
    }
    if (clickIfShown(window, QStringLiteral("recordHarvestButton"))) {
        shoot(window, prefix + QStringLiteral("_harvestDialog"));
        escape(window);
    }
    if (clickIfShown(window, QStringLiteral("editCropButton"))) {
        shoot(window, prefix + QStringLiteral("_cropEditForm"));
        escape(window);
    }
    escape(window);
}

/// Every destination of the shell's navigation, then (narrow windows) every entry of the More list.
void shootShell(QQuickWindow *window, const QString &prefix)
{
    for (int i = 0; i < 9; ++i) {
        QQuickItem *nav = findVisible(window, QStringLiteral("nav_%1").arg(i));
        if (!nav)
            break;
        click(window, nav);
        shoot(window, QStringLiteral("%1_nav%2").arg(prefix).arg(i));
        shootDialogs(window, QStringLiteral("%1_nav%2").arg(prefix).arg(i));
        shootTabs(window, QStringLiteral("%1_nav%2").arg(prefix).arg(i));
        shootAnimals(window, QStringLiteral("%1_nav%2").arg(prefix).arg(i));
        shootLearn(window, QStringLiteral("%1_nav%2").arg(prefix).arg(i));
        shootCrops(window, QStringLiteral("%1_nav%2").arg(prefix).arg(i));
    }
    for (int k = 0; k < 5; ++k) {
        QQuickItem *entry = findVisible(window, QStringLiteral("more_%1").arg(k));
        if (!entry)
            break;
        click(window, entry);
        shoot(window, QStringLiteral("%1_more%2").arg(prefix).arg(k));
        shootDialogs(window, QStringLiteral("%1_more%2").arg(prefix).arg(k));
        shootTabs(window, QStringLiteral("%1_more%2").arg(prefix).arg(k));
        shootLearn(window, QStringLiteral("%1_more%2").arg(prefix).arg(k));
        QTest::keyClick(window, Qt::Key_Escape);
        // The page slides away; until it has gone, the next click does not reach the list.
        settle(500);
    }
    if (QQuickItem *first = findVisible(window, QStringLiteral("nav_0")))
        click(window, first);
}

/// The shell's snack bar offering a deletion back (a chore of the dashboard's list deleted as the
/// calendar deletes it), then the message after the undo, which puts the chore back.
void shootUndo(QQuickWindow *window, FarmState *state, const QString &prefix)
{
    if (!state->farm())
        return;
    if (QQuickItem *first = findVisible(window, QStringLiteral("nav_0")))
        click(window, first);
    const QList<FarmTask> open = state->repositories().taskCalendar.getTasks(state->farm()->id, false);
    if (open.isEmpty())
        return;
    DeletionUndo *undo = state->deletionUndo();
    undo->offer(::tr("Chore deleted."), state->repositories().taskCalendar.deleteTask(open.first().id));
    emit state->recordsChanged();
    settle(400);
    shoot(window, prefix + QStringLiteral("_undoOffer"));
    undo->undo();
    settle(400);
    shoot(window, prefix + QStringLiteral("_undone"));
}

/// The search opened with Ctrl+K: the hint, results of several kinds for a word of the demo farm
/// in the shown language, and the empty state of a query that finds nothing.
void shootSearch(QQuickWindow *window, const QString &prefix, const QString &word)
{
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    settle(500);
    shoot(window, prefix + QStringLiteral("_searchHint"));
    for (const QChar c : word)
        QTest::keyClick(window, c.toLatin1());
    shoot(window, prefix + QStringLiteral("_searchResults"));
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    shoot(window, prefix + QStringLiteral("_searchResultChosen"));
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const char c : {'z', 'e', 'b', 'r', 'a'})
        QTest::keyClick(window, c);
    shoot(window, prefix + QStringLiteral("_searchEmpty"));
    escape(window);
    settle(300);
}

/// The settings screen scrolled to its end, the confirmations of its data actions, the about page
/// (top and end) and the farm profile form it opens.
void shootSettings(QQuickWindow *window, const QString &prefix)
{
    const bool narrow = !findVisible(window, QStringLiteral("nav_8"));
    if (narrow) {
        if (!clickIfShown(window, QStringLiteral("nav_4")) || !clickIfShown(window, QStringLiteral("more_4")))
            return;
    } else {
        clickIfShown(window, QStringLiteral("nav_8"));
    }
    settle(400);
    const auto back = [window] {
        QTest::keyClick(window, Qt::Key_Escape);
        settle(400);
    };
    if (QQuickItem *last = findVisible(window, QStringLiteral("versionRow"))) {
        reveal(last);
        shoot(window, prefix + QStringLiteral("_settings_end"));
    }
    for (const char *row : {"restoreRow", "deleteSampleRow", "resetDemoRow"}) {
        if (!clickIfShown(window, QString::fromLatin1(row)))
            continue;
        settle(400);
        shoot(window, prefix + QStringLiteral("_settings_") + QString::fromLatin1(row).remove(QStringLiteral("Row")));
        back();
    }
    if (clickIfShown(window, QStringLiteral("aboutRow"))) {
        settle(400);
        shoot(window, prefix + QStringLiteral("_about"));
        if (QQuickItem *end = findVisible(window, QStringLiteral("disclaimerSection_body"))) {
            reveal(end);
            shoot(window, prefix + QStringLiteral("_about_end"));
        }
        back();
    }
    if (clickIfShown(window, QStringLiteral("profileRow"))) {
        settle(400);
        shoot(window, prefix + QStringLiteral("_settings_profileForm"));
        back();
    }
    if (narrow)
        back();
    if (QQuickItem *first = findVisible(window, QStringLiteral("nav_0")))
        click(window, first);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outDir);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryScreenshots"));
    QCoreApplication::setApplicationName(QStringLiteral("TilloryScreenshots"));
    QSettings().clear();
    prepareApplication();

    QTemporaryDir documents;
    AppDatabase database(documents.path());
    AppRuntime runtime(database, std::make_unique<LocaleController>(QStringLiteral("en")));
    QQuickWindow *window = runtime.window();
    if (!window)
        return 1;
    LocaleController *locale = runtime.root.localeController();
    ThemeController *theme = runtime.root.themeController();
    const int widths[] = {420, 900, 1300};

    // First start: the wizard before any farm exists.
    settle(800);
    for (const char *language : {"en", "de"}) {
        locale->setLanguage(QString::fromLatin1(language));
        for (const char *mode : {"light", "dark"}) {
            theme->setMode(QString::fromLatin1(mode));
            for (int width : widths) {
                window->resize(width, 800);
                shootWizard(window, QStringLiteral("%1_%2_%3").arg(language, mode).arg(width));
            }
        }
    }

    for (const char *language : {"en", "de"}) {
        // The demo farm's records are written in the language current when it is created.
        locale->setLanguage(QString::fromLatin1(language));
        runtime.root.farmState()->resetToDemoData();
        settle(600);
        // Today's automatic backup, which the settings row and the restore dialog show.
        if (AutoBackupSingleton::instance()->runIfDue())
            (void)QTest::qWaitFor([] { return !AutoBackupSingleton::instance()->running(); }, 10000);
        for (const char *mode : {"light", "dark"}) {
            theme->setMode(QString::fromLatin1(mode));
            for (int width : widths) {
                window->resize(width, 800);
                settle(300);
                shootShell(window, QStringLiteral("%1_%2_%3").arg(language, mode).arg(width));
                shootUndo(window, runtime.root.farmState(), QStringLiteral("%1_%2_%3").arg(language, mode).arg(width));
                shootSearch(window, QStringLiteral("%1_%2_%3").arg(language, mode).arg(width),
                            QLatin1String(language) == QLatin1String("de") ? QStringLiteral("eier") : QStringLiteral("egg"));
                shootSettings(window, QStringLiteral("%1_%2_%3").arg(language, mode).arg(width));
            }
        }
    }
    QSettings().clear();
    std::printf("%d screenshots in %s\n", written, qPrintable(outDir));
    return written > 0 ? 0 : 1;
}
