// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/theme_controller.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// Lets std::optional<QString> serve as a QTest data column, so a row can tell a setting that was
// never written from one stored as an empty string.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestThemeController : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before all tests; init runs before each test function.
    void initTestCase();
    void init();

    void takesOverStoredMode_data();
    void takesOverStoredMode();
    void setModePersists_data();
    void setModePersists();
    void systemSettingMattersOnlyInSystemMode_data();
    void systemSettingMattersOnlyInSystemMode();
    void signalsOnlyRealChanges();

private:
    // Holds the settings files for the whole test object; the folder is removed when the object is
    // destroyed.
    QTemporaryDir _settingsDir;
};

void TestThemeController::initTestCase()
{
    // Keep the user's real preferences out of reach.
    QVERIFY(_settingsDir.isValid());
    // QSettings::setPath points both the native and the INI user settings at the temporary folder.
    // The organisation and application names then pick the default QSettings file inside it.
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_theme_controller"));
}

void TestThemeController::init()
{
    // Clears and syncs the settings, so every test starts with no stored mode. The path check
    // fails the test if the settings would be written outside the temporary folder.
    QSettings settings;
    settings.clear();
    settings.sync();
    QVERIFY(settings.fileName().startsWith(_settingsDir.path()));
}

void TestThemeController::takesOverStoredMode_data()
{
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<QString>("mode");
    // darkOnLightSystem is dark() right after construction, before any setSystemDark call;
    // darkOnDarkSystem is dark() after setSystemDark(true).
    QTest::addColumn<bool>("darkOnLightSystem");
    QTest::addColumn<bool>("darkOnDarkSystem");

    QTest::newRow("light") << std::optional<QString>(QStringLiteral("light")) << "light" << false << false;
    QTest::newRow("dark") << std::optional<QString>(QStringLiteral("dark")) << "dark" << true << true;
    QTest::newRow("system") << std::optional<QString>(QStringLiteral("system")) << "system" << false << true;
    // Only the exact lowercase texts light, dark and system are taken over; anything else,
    // including "Dark", an empty text or no stored value, becomes system.
    QTest::newRow("unknown text") << std::optional<QString>(QStringLiteral("weird")) << "system" << false << true;
    QTest::newRow("wrong case") << std::optional<QString>(QStringLiteral("Dark")) << "system" << false << true;
    QTest::newRow("empty text") << std::optional<QString>(QString()) << "system" << false << true;
    QTest::newRow("absent") << std::optional<QString>() << "system" << false << true;
}

void TestThemeController::takesOverStoredMode()
{
    QFETCH(std::optional<QString>, stored);
    QFETCH(QString, mode);
    QFETCH(bool, darkOnLightSystem);
    QFETCH(bool, darkOnDarkSystem);

    // In the "absent" row nothing is written, so the controller finds no key at all.
    if (stored)
        QSettings().setValue(ThemeController::settingsKey, *stored);
    ThemeController controller;
    QCOMPARE(controller.mode(), mode);
    QCOMPARE(controller.dark(), darkOnLightSystem);
    controller.setSystemDark(true);
    QCOMPARE(controller.dark(), darkOnDarkSystem);
}

void TestThemeController::setModePersists_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("mode");

    QTest::newRow("light") << "light" << "light";
    QTest::newRow("dark") << "dark" << "dark";
    QTest::newRow("system") << "system" << "system";
    QTest::newRow("unknown falls back to system") << "sepia" << "system";
}

void TestThemeController::setModePersists()
{
    QFETCH(QString, chosen);
    QFETCH(QString, mode);

    // Start from a different stored mode, so that every row is a real change.
    QSettings().setValue(ThemeController::settingsKey, mode == QLatin1String("dark") ? "light" : "dark");
    {
        // The block ends the controller's life before the stored value is read, so the setting is
        // already written when setMode returns. A new controller then reads the same mode back.
        ThemeController controller;
        controller.setMode(chosen);
        QCOMPARE(controller.mode(), mode);
    }
    QCOMPARE(QSettings().value(ThemeController::settingsKey).toString(), mode);
    QCOMPARE(ThemeController().mode(), mode);
}

void TestThemeController::systemSettingMattersOnlyInSystemMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("follows");

    QTest::newRow("system") << "system" << true;
    QTest::newRow("light") << "light" << false;
    QTest::newRow("dark") << "dark" << false;
}

void TestThemeController::systemSettingMattersOnlyInSystemMode()
{
    QFETCH(QString, mode);
    QFETCH(bool, follows);

    ThemeController controller;
    controller.setMode(mode);
    const bool fixedDark = mode == QLatin1String("dark");
    QSignalSpy darkChanged(&controller, &ThemeController::darkChanged);

    controller.setSystemDark(true);
    QCOMPARE(controller.dark(), follows ? true : fixedDark);
    controller.setSystemDark(false);
    QCOMPARE(controller.dark(), follows ? false : fixedDark);
    // In system mode dark() follows both switches, true then false, giving 2 darkChanged signals;
    // a fixed mode keeps its look and emits none.
    QCOMPARE(darkChanged.count(), follows ? 2 : 0);
    QCOMPARE(controller.mode(), mode);
}

void TestThemeController::signalsOnlyRealChanges()
{
    ThemeController controller;
    QSignalSpy modeChanged(&controller, &ThemeController::modeChanged);
    QSignalSpy darkChanged(&controller, &ThemeController::darkChanged);

    // The same mode again, also when spelled as an unknown text that means the same.
    controller.setMode(QStringLiteral("system"));
    // On cleared settings the mode is already system, and an unknown text means system, so neither
    // call is a change. setSystemDark(false) matches the light look the controller starts with.
    controller.setMode(QStringLiteral("nonsense"));
    controller.setSystemDark(false);
    QCOMPARE(modeChanged.count(), 0);
    QCOMPARE(darkChanged.count(), 0);

    // Light on a light system: another mode, the same look.
    controller.setMode(QStringLiteral("light"));
    QCOMPARE(modeChanged.count(), 1);
    QCOMPARE(darkChanged.count(), 0);

    // The system turning dark does not touch the light mode...
    controller.setSystemDark(true);
    QCOMPARE(darkChanged.count(), 0);

    // ...but going back to the system mode now shows the dark theme.
    controller.setMode(QStringLiteral("system"));
    QCOMPARE(modeChanged.count(), 2);
    QCOMPARE(darkChanged.count(), 1);
    QVERIFY(controller.dark());

    // Dark while the system is dark: another mode, the same look.
    controller.setMode(QStringLiteral("dark"));
    QCOMPARE(modeChanged.count(), 3);
    QCOMPARE(darkChanged.count(), 1);
    // Choosing the mode already set emits no modeChanged.
    controller.setMode(QStringLiteral("dark"));
    QCOMPARE(modeChanged.count(), 3);
}

TILLORY_TEST_GUILESS_MAIN(TestThemeController)
#include "tst_theme_controller.moc"
