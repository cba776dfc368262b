// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a PNG of every top-level screen (and what they open) at three window widths, light and
// dark, English and German, from the real program over a throw-away data folder with the demo farm.
// Usage: tillory_screenshots <output folder>

#include "app/shell/app_runtime.h"
#include "data/db/app_database.h"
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

/// The other tabs of a screen that has them.
void shootTabs(QQuickWindow *window, const QString &prefix)
{
    for (const char *tab : {"soilTabButton", "familyTabButton"})
        if (clickIfShown(window, QString::fromLatin1(tab)))
            shoot(window, prefix + QLatin1Char('_') + QString::fromLatin1(tab).remove(QStringLiteral("TabButton")));
    clickIfShown(window, QStringLiteral("landTabButton"));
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
        shootTabs(window, QStringLiteral("%1_nav%2").arg(prefix).arg(i));
    }
    for (int k = 0; k < 5; ++k) {
        QQuickItem *entry = findVisible(window, QStringLiteral("more_%1").arg(k));
        if (!entry)
            break;
        click(window, entry);
        shoot(window, QStringLiteral("%1_more%2").arg(prefix).arg(k));
        shootTabs(window, QStringLiteral("%1_more%2").arg(prefix).arg(k));
        QTest::keyClick(window, Qt::Key_Escape);
        settle(150);
    }
    if (QQuickItem *first = findVisible(window, QStringLiteral("nav_0")))
        click(window, first);
}

/// A window holding one component on its own, dressed like the main window: for screens that the
/// shell does not show yet.
QQuickWindow *openAlone(QQmlEngine &engine, const QByteArray &component)
{
    QQmlComponent loader(&engine);
    loader.setData(QByteArray(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Tillory

ApplicationWindow {
    width: 900
    height: 800
    visible: true
    Material.theme: FarmTheme.dark ? Material.Dark : Material.Light
    Material.primary: FarmTheme.primary
    Material.accent: FarmTheme.primary
    Material.background: FarmTheme.surface
    Material.foreground: FarmTheme.text
    color: FarmTheme.surface
    font.family: FarmTheme.fontFamily
    font.capitalization: Font.MixedCase

    )") + component + R"( { anchors.fill: parent }
    FarmSnackBar {}
}
)",
                   // Placed beside the module's own files, so that their names resolve as in
                   // the main window, which this engine imported the module for.
                   QUrl(QStringLiteral("qrc:/Tillory/ScreenshotAlone.qml")));
    auto *window = qobject_cast<QQuickWindow *>(loader.create());
    if (!window)
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
    return window;
}

/// The finances tabs that track stock and prices, each on its own, with their dialogs.
void shootFinancesStock(QQmlEngine &engine, const QString &prefix, int width)
{
    struct Tab
    {
        const char *component;
        const char *name;
        const char *addButton;
    };
    for (const Tab &tab : {Tab{"FinancesEggsTab", "eggs", "recordEggsButton"},
                           Tab{"FinancesFeedTab", "feed", "addFeedButton"},
                           Tab{"FinancesPricingTab", "pricing", "addProductButton"}}) {
        std::unique_ptr<QQuickWindow> window(openAlone(engine, tab.component));
        if (!window)
            continue;
        window->resize(width, 800);
        settle(600);
        const QString name = QStringLiteral("%1_finances_%2").arg(prefix, QLatin1String(tab.name));
        shoot(window.get(), name);
        if (clickIfShown(window.get(), QString::fromLatin1(tab.addButton))) {
            shoot(window.get(), name + QStringLiteral("_dialog"));
            QTest::keyClick(window.get(), Qt::Key_Escape);
            settle(300);
        }
        if (clickIfShown(window.get(), QStringLiteral("logPurchaseButton"))) {
            shoot(window.get(), name + QStringLiteral("_purchase"));
            QTest::keyClick(window.get(), Qt::Key_Escape);
            settle(300);
        }
    }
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

    runtime.root.farmState()->loadDemoFarm();
    settle(600);
    for (const char *language : {"en", "de"}) {
        locale->setLanguage(QString::fromLatin1(language));
        for (const char *mode : {"light", "dark"}) {
            theme->setMode(QString::fromLatin1(mode));
            for (int width : widths) {
                window->resize(width, 800);
                settle(300);
                shootShell(window, QStringLiteral("%1_%2_%3").arg(language, mode).arg(width));
                shootFinancesStock(runtime.engine, QStringLiteral("%1_%2_%3").arg(language, mode).arg(width), width);
            }
        }
    }
    QSettings().clear();
    std::printf("%d screenshots in %s\n", written, qPrintable(outDir));
    return written > 0 ? 0 : 1;
}
