// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/units_controller.h"
#include "support/test_main.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Tests for the units preference controller: what it reports with nothing stored, how it takes
// over a stored value, and that each change signals and lands in the default QSettings.
class TestUnitsController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaultsToImperial();
    void takesOverStoredValue_data();
    void takesOverStoredValue();
    void setUnitsNotifiesAndPersists();
    void propertyWritesLikeSetter();

private:
    // Folder that QSettings is pointed at for the whole run; it lives as long as the test object,
    // so every test function reads and writes inside it.
    QTemporaryDir _settingsDir;
};

void TestUnitsController::initTestCase()
{
    // Keep the user's real preferences out of reach.
    QVERIFY(_settingsDir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    // Both the native and the INI format are redirected, so the default QSettings lands in the
    // temporary folder whichever format it uses.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, _settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, _settingsDir.path());
    // Organization and application names decide where a default-constructed QSettings stores its
    // values, both here and in the controller the tests read back.
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_units_controller"));
}

void TestUnitsController::init()
{
    // Runs before every test function: clearing and syncing means each test starts with no stored
    // units, and the path check fails early if the redirection did not take effect.
    QSettings settings;
    settings.clear();
    settings.sync();
    QVERIFY(settings.fileName().startsWith(_settingsDir.path()));
}

void TestUnitsController::defaultsToImperial()
{
    UnitsController controller;
    QCOMPARE(controller.units(), QStringLiteral("imperial"));
    // The default is only reported, never written back, so the key stays absent until something
    // sets it.
    QVERIFY(!QSettings().contains(UnitsController::settingsKey));
}

void TestUnitsController::takesOverStoredValue_data()
{
    QTest::addColumn<QString>("stored");

    QTest::newRow("metric") << "metric";
    QTest::newRow("imperial") << "imperial";
    // Unknown and empty stored texts are expected back unchanged, not replaced by the imperial
    // default.
    QTest::newRow("unknown value kept as is") << "furlongs";
    QTest::newRow("empty text") << "";
}

void TestUnitsController::takesOverStoredValue()
{
    QFETCH(QString, stored);

    // Stored before the controller exists, so the constructor itself has to read the setting.
    QSettings().setValue(UnitsController::settingsKey, stored);
    UnitsController controller;
    QCOMPARE(controller.units(), stored);
}

void TestUnitsController::setUnitsNotifiesAndPersists()
{
    UnitsController controller;
    QSignalSpy changed(&controller, &UnitsController::unitsChanged);

    controller.setUnits(QStringLiteral("metric"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.units(), QStringLiteral("metric"));
    QCOMPARE(QSettings().value(UnitsController::settingsKey).toString(), QStringLiteral("metric"));
    // A fresh controller reading metric shows the value was persisted, not just held by the first
    // instance.
    QCOMPARE(UnitsController().units(), QStringLiteral("metric"));

    controller.setUnits(QStringLiteral("imperial"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(UnitsController().units(), QStringLiteral("imperial"));
}

// QML writes the property, not the setter by name.
void TestUnitsController::propertyWritesLikeSetter()
{
    UnitsController controller;
    QSignalSpy changed(&controller, &UnitsController::unitsChanged);

    // setProperty returns true only when a writable units property exists; the spy count then
    // shows the property write goes through the notifying path.
    QVERIFY(controller.setProperty("units", QStringLiteral("metric")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller.property("units").toString(), QStringLiteral("metric"));
    QCOMPARE(QSettings().value(UnitsController::settingsKey).toString(), QStringLiteral("metric"));
}

TILLORY_TEST_GUILESS_MAIN(TestUnitsController)
#include "tst_units_controller.moc"
