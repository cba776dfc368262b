// SPDX-License-Identifier: GPL-3.0-or-later
// The "My Farm" screen in a real window over a real database: the land tab's summary, list and
// area dialog, removal behind the confirmation, the soil tab and its form, the family tab, and the
// farm profile form saving through the farm state, with failed saves keeping what was typed.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QtTest>

namespace {

// The bare scene: the property screen alone as the window content. Every load call that passes no
// scene of its own uses it.
const QByteArray screenScene = "import Tillory\nPropertyScreen {}\n";

// The property screen at the bottom of a stack, as the settings screen will open the profile form.
const QByteArray profileScene = R"(
import QtQuick
import QtQuick.Controls
import Tillory

StackView {
    id: stack
    objectName: "testStack"
    initialItem: PropertyScreen {}

    Component {
        id: form
        PropertyProfileForm {}
    }

    function openProfile() {
        stack.push(form)
    }
}
)";

// Screen gives the shared harness the property screen's defaults, so each slot needs one load call
// before its checks.
struct Screen : ScreenHarness
{
    /// The demo farm (or a plain farm of 5 acres) made current before the screen opens.
    bool load(bool demo = true, const QByteArray &scene = screenScene, int width = 1000,
              const QString &shownFirst = QStringLiteral("landSummary"))
    {
        // start builds the window from the scene at the given width and a height of 900, passing
        // demo on. waitShown then waits for the named item. Because of the short-circuit, a failed
        // start skips the wait. The shell scene passes mainShell instead of landSummary because
        // the property screen is not open yet when the shell appears.
        return start(scene, width, 900, demo) && waitShown(shownFirst);
    }

    /// Waits until the soil test form has slid in.
    bool formOpen() const
    {
        // qWaitFor polls the lambda until it returns true or the default timeout passes, then
        // returns false, which is why callers wrap formOpen in QVERIFY.
        return QTest::qWaitFor([this] {
            // Being shown is not enough. The propertyPages stack reports busy while the push
            // transition runs, and typing into a form that is still sliding could be lost, so both
            // conditions must hold on the same poll.
            return shown(QStringLiteral("soilTestForm")) && !readProperty(item(QStringLiteral("propertyPages")), "busy").toBool();
        });
    }
    // Clicks a tab button and lets the environment settle for 100 ms so the tab content switches
    // before the caller looks at it. Callers check the result themselves, for example that soilTab
    // is shown and landTab is not.
    void openTab(const QString &button) const
    {
        click(button);
        env.settle(100);
    }
    // Resolves a theme role such as "primary" or "error" against the propertyScreen item, so the
    // expected colour is the one the screen itself resolves.
    QColor themeColor(const char *role) const
    {
        return ::themeColor(item(QStringLiteral("propertyScreen")), role);
    }
    // Narrows the harness lookup to the screen's own snack bar. The profile form has a separate
    // bar, profileSnackBar, which failedProfileSaveKeepsTheForm reads directly.
    QString snackBarText() const { return ScreenHarness::snackBarText(QStringLiteral("propertySnackBar")); }
};

// Titles of the demo farm's areas in list order. Order matters: after the first card is removed,
// the list must equal mid(1), which drops "Pasture".
const QStringList demoAreaTitles{"Pasture", "Wooded", "Garden / Crop Land", "Lawn / Home Area", "Buildings / Barns"};

} // namespace

// Each slot builds and loads its own Screen, then drives it only through clicks, keys and typing,
// checking both the items shown and the rows in the database.
class TestPropertyScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // The demo farm as first shown: tab labels, the acreage summary, the five area cards and their
    // badges.
    void landTabShowsTheDemoFarm()
    {
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(s.text(QStringLiteral("screenTitle")), QStringLiteral("My Farm"));
        // Shown as a destination, not on top of another screen: no way back.
        QVERIFY(!s.shown(QStringLiteral("backButton")));
        QCOMPARE(s.text(QStringLiteral("landTabButton")), QStringLiteral("Land & Acreage"));
        QCOMPARE(s.text(QStringLiteral("soilTabButton")), QStringLiteral("Soil"));
        QCOMPARE(s.text(QStringLiteral("familyTabButton")), QStringLiteral("Family & Profile"));
        QVERIFY(s.shown(QStringLiteral("landTab")));

        // Five acres, all allocated: a full bar in the primary colour and no warning.
        QCOMPARE(s.text(QStringLiteral("landTotalText")), QStringLiteral("Total Property: 5 ac"));
        QCOMPARE(s.text(QStringLiteral("landUsedText")), QStringLiteral("USED: 5 ac"));
        QCOMPARE(s.text(QStringLiteral("landAvailableText")), QStringLiteral("AVAILABLE: 0 ac"));
        // Equal widths mean a fill ratio of 1: used 5 ac over a total of 5 ac.
        QCOMPARE(s.item(QStringLiteral("landBarFill"))->width(), s.item(QStringLiteral("landBar"))->width());
        // Within the acreage, the bar keeps the theme's primary colour.
        // addingAnAreaThroughTheDialog shows the switch to the error colour once the total is
        // exceeded.
        QCOMPARE(readProperty(s.item(QStringLiteral("landBarFill")), "color").value<QColor>(), s.themeColor("primary"));
        QVERIFY(!s.shown(QStringLiteral("landWarning")));

        // The five areas add up to the 5 ac shown as used: 2 + 1 + 0.5 + 1 + 0.5 = 5.
        QCOMPARE(s.cardTexts(QStringLiteral("areaCard_"), QStringLiteral("areaTitle")), demoAreaTitles);
        // Whole acres show without decimals ("2 ac"), fractions with two ("0.50 ac").
        QCOMPARE(s.cardTexts(QStringLiteral("areaCard_"), QStringLiteral("areaAcres")),
                 (QStringList{"2 ac", "1 ac", "0.50 ac", "1 ac", "0.50 ac"}));
        // Every demo area is sample data, so the badge must be visible on each of areaCard_0 to
        // areaCard_4.
        for (int i = 0; i < 5; ++i)
            QVERIFY(s.item(QStringLiteral("areaSampleBadge"), QStringLiteral("areaCard_%1").arg(i))->isVisible());
        QVERIFY(!s.shown(QStringLiteral("landEmptyState")));
        // The delete button's accessible name carries the area's title, so screen readers can tell
        // one card's button from another.
        QCOMPARE(readProperty(s.item(QStringLiteral("deleteAreaButton"), QStringLiteral("areaCard_0")), "Accessible.name").toString(),
                 QStringLiteral("Delete Pasture"));
    }

    // The plain farm has no areas: nothing used, an empty bar, and the empty state in place of the
    // list.
    void farmWithoutAreasShowsTheEmptyState()
    {
        Screen s;
        QVERIFY(s.load(false));
        QCOMPARE(s.text(QStringLiteral("landUsedText")), QStringLiteral("USED: 0 ac"));
        // Zero used over a total of 5 gives a fill width of exactly 0.
        QCOMPARE(s.item(QStringLiteral("landBarFill"))->width(), 0.0);
        QVERIFY(s.shown(QStringLiteral("landEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("landEmptyState")),
                 QStringLiteral("No land allocated yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("landEmptyState")),
                 QStringLiteral("Add areas like pasture, garden or barn to plan your property."));
        // The empty state replaces the cards; it is not shown alongside them.
        QCOMPARE(s.cards(QStringLiteral("areaCard_")), 0);
    }

    // Adding through the section header's action. The new area pushes the farm past its acreage,
    // and the result is checked both on screen and in the database.
    void addingAnAreaThroughTheDialog()
    {
        Screen s;
        QVERIFY(s.load());
        // The action button is looked up inside landSectionHeader, since the soil and family
        // headers use the same object name.
        s.click(QStringLiteral("sectionHeaderAction"), QStringLiteral("landSectionHeader"));
        QVERIFY(s.popupOpen(QStringLiteral("areaDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Land Area"));
        // A new area starts on "House", with 15 categories on offer.
        QCOMPARE(readProperty(s.item(QStringLiteral("areaCategoryBox")), "displayText").toString(), QStringLiteral("House"));
        QCOMPARE(readProperty(s.item(QStringLiteral("areaCategoryBox")), "count").toInt(), 15);
        s.choose(QStringLiteral("areaCategoryBox"), 1);
        QCOMPARE(readProperty(s.item(QStringLiteral("areaCategoryBox")), "displayText").toString(), QStringLiteral("Barn"));
        s.type(QStringLiteral("areaAcresField"), QStringLiteral("1"));
        // Leading and trailing spaces are typed on purpose: both the card and the stored notes
        // must come out trimmed as "hay loft".
        s.type(QStringLiteral("areaNotesField"), QStringLiteral(" hay loft "));
        // Enter in a field saves.
        s.key(Qt::Key_Return);
        // The dialog closes only after a successful save, so its closing is the first sign that
        // Return reached it.
        QVERIFY(s.popupOpen(QStringLiteral("areaDialog"), false));

        // One acre more than the farm has: the bar turns to the error colour and the warning shows.
        QTRY_COMPARE(s.cards(QStringLiteral("areaCard_")), 6);
        // The new area is appended as the sixth card, index 5, after the demo areas.
        QCOMPARE(s.text(QStringLiteral("areaTitle"), QStringLiteral("areaCard_5")), QStringLiteral("Barn"));
        QCOMPARE(s.text(QStringLiteral("areaNotes"), QStringLiteral("areaCard_5")), QStringLiteral("hay loft"));
        // A user-added area carries no sample badge, matching is_sample being false in the stored
        // row.
        QVERIFY(!s.item(QStringLiteral("areaSampleBadge"), QStringLiteral("areaCard_5"))->isVisible());
        // 5 ac used plus the new 1 ac gives 6. Available is 5 − 6 = −1, shown negative rather than
        // clamped to zero.
        QCOMPARE(s.text(QStringLiteral("landUsedText")), QStringLiteral("USED: 6 ac"));
        QCOMPARE(s.text(QStringLiteral("landAvailableText")), QStringLiteral("AVAILABLE: -1 ac"));
        QCOMPARE(readProperty(s.item(QStringLiteral("landBarFill")), "color").value<QColor>(), s.themeColor("error"));
        QVERIFY(s.shown(QStringLiteral("landWarning")));
        QCOMPARE(s.text(QStringLiteral("landWarning")),
                 QStringLiteral("You have allocated more land than your total acreage. Adjust an area below."));

        // Reads the areas straight from the farms repository, bypassing the screen, to prove the
        // save reached the database.
        const QList<PropertyArea> areas = s.env.database.repos.farms.getAreas(s.farm().id);
        QCOMPARE(areas.size(), 6);
        QCOMPARE(areas.last().category, QStringLiteral("barn"));
        QCOMPARE(areas.last().acres, 1.0);
        // The notes are stored present and trimmed, not absent.
        QCOMPARE(areas.last().notes, std::optional<QString>(QStringLiteral("hay loft")));
        QVERIFY(!areas.last().is_sample);
    }

    // The demo's third area has the code garden_crop, which the category drop-down does not offer.
    // Editing it must keep that code and its sample flag while changing the acres.
    void editingAnAreaOfAnotherCode()
    {
        Screen s;
        QVERIFY(s.load());
        // Index 2 is taken before any change, and compared by id after the edit.
        const PropertyArea before = s.env.database.repos.farms.getAreas(s.farm().id).at(2);
        QCOMPARE(before.category, QStringLiteral("garden_crop"));

        // Escape leaves the dialog without changing anything.
        s.click(QStringLiteral("editAreaButton"), QStringLiteral("areaCard_2"));
        QVERIFY(s.popupOpen(QStringLiteral("areaDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Edit Land Area"));
        // The field shows the raw value "0.5", while the card shows "0.50 ac".
        QCOMPARE(s.text(QStringLiteral("areaAcresField")), QStringLiteral("0.5"));
        s.type(QStringLiteral("areaAcresField"), QStringLiteral("3"));
        // Escape discards the typed 3; the stored acres stay at 0.5.
        s.key(Qt::Key_Escape);
        QVERIFY(s.popupOpen(QStringLiteral("areaDialog"), false));
        QCOMPARE(s.env.database.repos.farms.getAreas(s.farm().id).at(2).acres, 0.5);

        // The drop-down offers no such category: nothing is shown as chosen, and the code stays.
        s.click(QStringLiteral("editAreaButton"), QStringLiteral("areaCard_2"));
        QVERIFY(s.popupOpen(QStringLiteral("areaDialog"), true));
        QCOMPARE(s.text(QStringLiteral("areaAcresField")), QStringLiteral("0.5"));
        // No entry matches garden_crop, so the box shows nothing chosen: index −1 with empty
        // display text.
        QCOMPARE(readProperty(s.item(QStringLiteral("areaCategoryBox")), "currentIndex").toInt(), -1);
        QCOMPARE(readProperty(s.item(QStringLiteral("areaCategoryBox")), "displayText").toString(), QString());
        s.type(QStringLiteral("areaAcresField"), QStringLiteral("0.75"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("areaDialog"), false));

        const PropertyArea after = s.env.database.repos.farms.getAreas(s.farm().id).at(2);
        // The same id and one row less in no table: the edit updates the existing row instead of
        // adding one.
        QCOMPARE(after.id, before.id);
        QCOMPARE(after.category, QStringLiteral("garden_crop"));
        QCOMPARE(after.acres, 0.75);
        // Editing does not clear the sample flag.
        QVERIFY(after.is_sample);
        // The card follows the edit with the two-decimal format, 0.75 → "0.75 ac".
        QCOMPARE(s.text(QStringLiteral("areaAcres"), QStringLiteral("areaCard_2")), QStringLiteral("0.75 ac"));
    }

    // Deleting an area goes through the confirmation dialog. Cancel keeps everything; confirming
    // removes both the card and the row.
    void removingAnAreaAsksFirst()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("deleteAreaButton"), QStringLiteral("areaCard_0"));
        // QTRY_VERIFY waits for the dialog to appear instead of checking once.
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.text(QStringLiteral("confirmDialogTitle")), QStringLiteral("Remove area"));
        // The message quotes the area's title, here the first card's "Pasture".
        QCOMPARE(s.text(QStringLiteral("confirmDialogMessage")), QStringLiteral("Remove \"Pasture\" from your land plan?"));
        s.click(QStringLiteral("confirmDialogCancel"));
        QTRY_VERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        // Cancelling leaves all 5 demo rows and their cards.
        QCOMPARE(s.env.database.count("property_areas"), 5);
        QCOMPARE(s.cards(QStringLiteral("areaCard_")), 5);

        s.click(QStringLiteral("deleteAreaButton"), QStringLiteral("areaCard_0"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        s.click(QStringLiteral("confirmDialogConfirm"));
        QTRY_COMPARE(s.cards(QStringLiteral("areaCard_")), 4);
        QCOMPARE(s.env.database.count("property_areas"), 4);
        QCOMPARE(s.cardTexts(QStringLiteral("areaCard_"), QStringLiteral("areaTitle")), demoAreaTitles.mid(1));
        // Removing the 2 ac pasture leaves 5 − 2 = 3 ac used.
        QCOMPARE(s.text(QStringLiteral("landUsedText")), QStringLiteral("USED: 3 ac"));
    }

    // The three forms share one save flow. Each row names the tab button, the section header whose
    // action opens the form, the form's object name, the field to type in and the text, the
    // confirm button, and the table whose writes are refused.
    void failedSavesKeepWhatWasTyped_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QByteArray>("table");

        QTest::newRow("area dialog") << "landTabButton" << "landSectionHeader" << "areaDialog" << "areaAcresField"
                                     << "4" << "dialogConfirmButton" << QByteArray("property_areas");
        QTest::newRow("member dialog") << "familyTabButton" << "familySectionHeader" << "memberDialog"
                                       << "memberNameField" << "Ruth" << "dialogConfirmButton"
                                       << QByteArray("family_members");
        QTest::newRow("soil test form") << "soilTabButton" << "soilSectionHeader" << "soilTestForm" << "phField"
                                        << "6.8" << "saveSoilTestButton" << QByteArray("soil_tests");
    }

    void failedSavesKeepWhatWasTyped()
    {
        QFETCH(QString, tab);
        QFETCH(QString, section);
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, confirm);
        QFETCH(QByteArray, table);

        Screen s;
        QVERIFY(s.load());
        // Rows are counted before anything is typed, so the later checks compare against the
        // table's starting size.
        const int before = s.env.database.count(table.constData());
        s.openTab(tab);
        s.click(QStringLiteral("sectionHeaderAction"), section);
        // The soil test form is a page that slides into the screen's own stack, so formOpen waits
        // for the slide; the area and member dialogs are popups.
        QVERIFY(form == QLatin1String("soilTestForm") ? s.formOpen() : s.popupOpen(form, true));
        s.type(field, typed);
        // Writes are refused for this one table, after typing and before the confirm click, so
        // only the save itself fails.
        s.env.database.refuseWrites({QLatin1String(table)});
        s.click(confirm);

        // The message comes, the dialog or form stays with what was typed, nothing is stored.
        QVERIFY2(s.snackBarText().contains(TestDatabase::refusedWriteText), qPrintable(s.snackBarText()));
        // The form is found by name across the whole window, and it must still be visible after
        // the failure.
        QVERIFY(readProperty(s.env.findObject(form), "visible").toBool());
        QCOMPARE(s.text(field), typed);
        // The refused save left no row behind.
        QCOMPARE(s.env.database.count(table.constData()), before);

        // Trying again once the cause is gone stores it once and closes.
        s.env.database.allowWrites();
        // The same confirm button is pressed again with writes allowed.
        s.click(confirm);
        // On success a popup only hides, while the soil page is destroyed as it is popped, so
        // either a missing object or an invisible one counts as closed.
        QTRY_VERIFY(!s.env.findObject(form) || !readProperty(s.env.findObject(form), "visible").toBool());
        // Exactly one row is added: the failed attempt left nothing that the retry could
        // duplicate.
        QCOMPARE(s.env.database.count(table.constData()), before + 1);
    }

    // Three farms for the soil tab: the demo farm with one test and a known loam soil, a farm
    // whose tests lack values, and a farm with no tests at all.
    void soilTabTexts_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<QString>("knownSoil");
        QTest::addColumn<QStringList>("subtitles");

        QTest::newRow("demo farm") << true << "Loam"
                                   << QStringList{"pH 6.4 · N Medium · P Medium-High · K Medium"};
        // A missing value shows as "—", and a stored string such as "120 ppm" shows as it is. A pH
        // of 7 shows with one decimal, "7.0". The newer test is listed first.
        QTest::newRow("tests with missing values")
            << false
            << "You haven't set a soil type yet. A simple jar or squeeze test can give a rough idea, but a lab "
               "soil test is the most reliable way to know your soil."
            << QStringList{"pH 7.0 · N — · P — · K —", "pH — · N Low · P — · K 120 ppm"};
        // No tests: the same advice text appears, and the subtitle list is empty.
        QTest::newRow("no tests") << false
                                  << "You haven't set a soil type yet. A simple jar or squeeze test can give a rough "
                                     "idea, but a lab soil test is the most reliable way to know your soil."
                                  << QStringList();
    }

    void soilTabTexts()
    {
        QFETCH(bool, demo);
        QFETCH(QString, knownSoil);
        QFETCH(QStringList, subtitles);

        Screen s;
        // Only the row with tests seeds data. It adds a farm named Cedar Flats and two of its
        // tests before the window opens, so the screen reads them when it first loads.
        if (!demo && !subtitles.isEmpty()) {
            const Farm farm = s.env.database.addFarm(QStringLiteral("Cedar Flats"));
            SoilTest older;
            older.id = newId();
            older.farm_id = farm.id;
            older.test_date = at(2023, 4, 2);
            older.nitrogen = QStringLiteral("Low");
            older.potassium = QStringLiteral("120 ppm");
            s.env.database.repos.crops.upsertSoilTest(older);
            // The newer test copies the older one, so it shares its farm_id. It gets its own id,
            // then loses nitrogen and potassium, which leaves it with only a soil type and a pH.
            // Phosphorus is never set in either test.
            SoilTest newer = older;
            newer.id = newId();
            newer.test_date = at(2024, 9, 14);
            newer.soil_type = QStringLiteral("clay");
            newer.ph = 7;
            newer.nitrogen.reset();
            newer.potassium.reset();
            s.env.database.repos.crops.upsertSoilTest(newer);
        }
        QVERIFY(s.load(demo));
        s.openTab(QStringLiteral("soilTabButton"));
        QVERIFY(s.shown(QStringLiteral("soilTab")));
        QVERIFY(!s.shown(QStringLiteral("landTab")));

        // The newer test's clay soil does not become the farm's known soil: this row still expects
        // the advice for a farm with no soil type set.
        QCOMPARE(s.text(QStringLiteral("knownSoilText")), knownSoil);
        QCOMPARE(s.cardTexts(QStringLiteral("soilTestCard_"), QStringLiteral("soilTestSubtitle")), subtitles);
        // The empty state shows exactly when there are no test cards.
        QCOMPARE(s.shown(QStringLiteral("soilEmptyState")), subtitles.isEmpty());
        if (subtitles.isEmpty())
            QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("soilEmptyState")),
                     QStringLiteral("No soil tests recorded"));
        // A card's title is the formatted date followed by the soil type with a capital letter
        // ("clay" becomes "Clay"), or by "Soil test" when the test has no soil type.
        if (!demo && !subtitles.isEmpty()) {
            QCOMPARE(s.text(QStringLiteral("soilTestTitle"), QStringLiteral("soilTestCard_0")),
                     FarmFormat::date(at(2024, 9, 14)) + QStringLiteral(" · Clay"));
            QCOMPARE(s.text(QStringLiteral("soilTestTitle"), QStringLiteral("soilTestCard_1")),
                     FarmFormat::date(at(2023, 4, 2)) + QStringLiteral(" · Soil test"));
        }
        // The advice is the same for every farm.
        QVERIFY(s.text(QStringLiteral("soilGuidanceText"))
                    .startsWith(QStringLiteral("• Compost and manure build organic matter and feed soil biology over time.\n")));
        // Only the first bullet and the final words are checked, so bullets in between can change
        // without breaking this test.
        QVERIFY(s.text(QStringLiteral("soilGuidanceText")).endsWith(QStringLiteral("can harm waterways.")));
    }

    // The soil test form leaving without saving, then its defaults, the date picker, and a save
    // that trims and stores each field.
    void soilTestFormSavesAndGoesBack()
    {
        Screen s;
        QVERIFY(s.load());
        s.openTab(QStringLiteral("soilTabButton"));

        // Going back stores nothing.
        s.click(QStringLiteral("sectionHeaderAction"), QStringLiteral("soilSectionHeader"));
        QVERIFY(s.formOpen());
        s.type(QStringLiteral("phField"), QStringLiteral("5.5"));
        // The back button is looked up inside soilTestForm, since the screen itself also has an
        // item of that name.
        s.click(QStringLiteral("backButton"), QStringLiteral("soilTestForm"));
        QTRY_VERIFY(!s.item(QStringLiteral("soilTestForm")));
        // The demo farm's single test is still the only row after going back.
        QCOMPARE(s.env.database.count("soil_tests"), 1);

        // A fresh form: today, loam, nothing typed.
        s.click(QStringLiteral("sectionHeaderAction"), QStringLiteral("soilSectionHeader"));
        QVERIFY(s.formOpen());
        QCOMPARE(s.text(QStringLiteral("screenTitle"), QStringLiteral("soilTestForm")), QStringLiteral("Add Soil Test"));
        // A fresh form dates the test today, shows loam, and has nothing typed.
        QCOMPARE(s.text(QStringLiteral("testDateText")), FarmFormat::date(QDate::currentDate()));
        QCOMPARE(readProperty(s.item(QStringLiteral("testSoilTypeBox")), "displayText").toString(), QStringLiteral("Loam"));
        QCOMPARE(s.text(QStringLiteral("phField")), QString());

        // The date comes from the picker.
        s.click(QStringLiteral("testDateButton"));
        QVERIFY(s.popupOpen(QStringLiteral("testDatePicker"), true));
        // The first day of the current month is picked. It lies in the month the picker opens on,
        // so the picker never has to be paged.
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        // The day button's name uses unpadded numbers: for month 3 it ends in "-3-1", not "-03-1".
        s.click(QStringLiteral("datePickerDay_%1-%2-1").arg(first.year()).arg(first.month()));
        s.click(QStringLiteral("datePickerOk"));
        QVERIFY(s.popupOpen(QStringLiteral("testDatePicker"), false));
        QCOMPARE(s.text(QStringLiteral("testDateText")), FarmFormat::date(first));

        // Index 1 of the soil type box is stored as the code "clay".
        s.choose(QStringLiteral("testSoilTypeBox"), 1);
        s.type(QStringLiteral("phField"), QStringLiteral("6.8"));
        // Nitrogen is typed padded with spaces; it is stored trimmed as "High".
        s.type(QStringLiteral("nitrogenField"), QStringLiteral(" High "));
        s.type(QStringLiteral("testNotesField"), QStringLiteral("north bed"));
        s.click(QStringLiteral("saveSoilTestButton"));
        QTRY_VERIFY(!s.item(QStringLiteral("soilTestForm")));
        QVERIFY(s.shown(QStringLiteral("soilTab")));

        QCOMPARE(s.env.database.count("soil_tests"), 2);
        const SoilTest stored = s.env.database.repos.crops.getSoilTests(s.farm().id).first();
        // The chosen day is stored as the start of that day in local time.
        QCOMPARE(stored.test_date, LocalDateTime::startOfDay(first));
        QCOMPARE(stored.soil_type, std::optional<QString>(QStringLiteral("clay")));
        QCOMPARE(stored.ph, std::optional<double>(6.8));
        QCOMPARE(stored.nitrogen, std::optional<QString>(QStringLiteral("High")));
        QCOMPARE(stored.notes, std::optional<QString>(QStringLiteral("north bed")));
        QVERIFY(!stored.is_sample);
        QTRY_COMPARE(s.cards(QStringLiteral("soilTestCard_")), 2);
        // The new card's subtitle shows the typed pH and nitrogen, with "—" for the phosphorus and
        // potassium that were never typed.
        QVERIFY(s.cardTexts(QStringLiteral("soilTestCard_"), QStringLiteral("soilTestSubtitle"))
                    .contains(QStringLiteral("pH 6.8 · N High · P — · K —")));
    }

    // Escape is peeled off one layer at a time: first the open dialog, then the soil form, and
    // only then the screen itself.
    void escapeLeavesTheSoilFormFirst()
    {
        // On a narrow window the screen is opened from "More", on top of the shell.
        Screen s;
        // At a width of 420 the shell is the root, so the wait is for mainShell rather than the
        // land summary.
        QVERIFY(s.load(true, "import Tillory\nMainShell {}\n", 420, QStringLiteral("mainShell")));
        // The fifth navigation entry opens the More list, and its first entry pushes the property
        // screen onto shellStack, giving a depth of 2.
        s.click(QStringLiteral("nav_4"));
        s.click(QStringLiteral("more_0"));
        QObject *shellStack = s.env.findObject(QStringLiteral("shellStack"));
        QTRY_COMPARE(readProperty(shellStack, "depth").toInt(), 2);
        // The push must finish before the back button is checked and keys are sent.
        QTRY_VERIFY(!readProperty(shellStack, "busy").toBool());
        // Pushed on top of the shell, the screen shows a back button, unlike the bare scene in
        // landTabShowsTheDemoFarm.
        QVERIFY(findItem(readProperty(shellStack, "currentItem").value<QQuickItem *>(), QStringLiteral("backButton"))->isVisible());
        // Escape closes a dialog, and only the dialog.
        s.click(QStringLiteral("deleteAreaButton"), QStringLiteral("areaCard_0"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        s.key(Qt::Key_Escape);
        QTRY_VERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        // The depth is still 2, so this Escape did not also close the screen.
        QCOMPARE(readProperty(shellStack, "depth").toInt(), 2);
        s.openTab(QStringLiteral("soilTabButton"));
        s.click(QStringLiteral("sectionHeaderAction"), QStringLiteral("soilSectionHeader"));
        QVERIFY(s.formOpen());

        s.key(Qt::Key_Escape);
        QTRY_VERIFY(!s.item(QStringLiteral("soilTestForm")));
        // Closing the form left the screen in place and back on its soil tab.
        QCOMPARE(readProperty(shellStack, "depth").toInt(), 2);
        QVERIFY(s.shown(QStringLiteral("soilTab")));
        // Escape saves nothing: the demo's single test remains.
        QCOMPARE(s.env.database.count("soil_tests"), 1);

        // With no form open, Escape closes the screen itself.
        s.key(Qt::Key_Escape);
        // The third Escape pops the screen off the shell, back to depth 1.
        QTRY_COMPARE(readProperty(shellStack, "depth").toInt(), 1);
    }

    // The family tab with the demo farm: the profile summary, goal chips and member cards, then
    // adding, rejecting a blank name, and removing.
    void familyTabProfileAndMembers()
    {
        Screen s;
        QVERIFY(s.load());
        s.openTab(QStringLiteral("familyTabButton"));
        QVERIFY(s.shown(QStringLiteral("familyTab")));

        QCOMPARE(s.text(QStringLiteral("profileFarmName")), QStringLiteral("Maple Lane Family Farm"));
        // The location joins the stored label "Brackenmoor Region, ON" (shown as entered in the
        // profile form) with the province and country.
        QCOMPARE(s.text(QStringLiteral("profileLocation")), QStringLiteral("Brackenmoor Region, ON, Ontario, Canada"));
        QCOMPARE(s.text(QStringLiteral("profileAcreage")), QStringLiteral("5 ac total"));
        // Chips are collected from profileGoals' children. Children without text are skipped, so
        // items in the row that are not chips do not count.
        QStringList chips;
        for (QQuickItem *child : s.item(QStringLiteral("profileGoals"))->childItems())
            if (!textOf(child).isEmpty())
                chips << textOf(child);
        QCOMPARE(chips, (QStringList{"Eggs for family", "Eggs for sale", "Vegetables", "Pork"}));

        QCOMPARE(s.cardTexts(QStringLiteral("memberCard_"), QStringLiteral("memberName")),
                 (QStringList{"Sarah", "John", "Dad", "Mom"}));
        // Each initial is the first letter of the member's name.
        QCOMPARE(s.cardTexts(QStringLiteral("memberCard_"), QStringLiteral("memberInitial")),
                 (QStringList{"S", "J", "D", "M"}));

        // Adding: the name field has the focus; the name is stored trimmed, shown as typed.
        s.click(QStringLiteral("sectionHeaderAction"), QStringLiteral("familySectionHeader"));
        QVERIFY(s.popupOpen(QStringLiteral("memberDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Family Member"));
        // The test waits for the name field to take focus on its own, since the next keys are sent
        // to the window rather than to the field.
        QTRY_VERIFY(s.item(QStringLiteral("memberNameField"))->hasActiveFocus());
        // Keys go to whatever has focus, so the name arriving in the field proves it had focus.
        // The spaces on both sides test trimming.
        for (QChar c : QStringLiteral("  ruth "))
            QTest::keyClick(s.env.window.data(), c.toLatin1());
        // The keypad Enter saves here, while the area dialog test used Return.
        s.key(Qt::Key_Enter);
        QVERIFY(s.popupOpen(QStringLiteral("memberDialog"), false));
        QTRY_COMPARE(s.cards(QStringLiteral("memberCard_")), 5);
        // The card keeps the typed lower case, "ruth", while the initial is upper-cased to "R".
        QCOMPARE(s.text(QStringLiteral("memberName"), QStringLiteral("memberCard_4")), QStringLiteral("ruth"));
        QCOMPARE(s.text(QStringLiteral("memberInitial"), QStringLiteral("memberCard_4")), QStringLiteral("R"));

        // Blanks add nobody.
        s.click(QStringLiteral("sectionHeaderAction"), QStringLiteral("familySectionHeader"));
        QVERIFY(s.popupOpen(QStringLiteral("memberDialog"), true));
        // A second opening starts with an empty field, not with the previous name.
        QCOMPARE(s.text(QStringLiteral("memberNameField")), QString());
        s.type(QStringLiteral("memberNameField"), QStringLiteral("   "));
        s.click(QStringLiteral("dialogConfirmButton"));
        // A name of only spaces still closes the dialog, but no row is added: the count stays at
        // 5.
        QVERIFY(s.popupOpen(QStringLiteral("memberDialog"), false));
        QCOMPARE(s.env.database.count("family_members"), 5);

        // Removing asks nothing.
        s.click(QStringLiteral("deleteMemberButton"), QStringLiteral("memberCard_0"));
        // One click removes the member; no confirmation dialog is ever created.
        QTRY_COMPARE(s.cards(QStringLiteral("memberCard_")), 4);
        QVERIFY(!s.item(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.cardTexts(QStringLiteral("memberCard_"), QStringLiteral("memberName")),
                 (QStringList{"John", "Dad", "Mom", "ruth"}));
        QCOMPARE(s.env.database.count("family_members"), 4);
    }

    // The plain farm, Cedar Flats, has no goals and no members: the goals row is hidden and the
    // empty state is shown.
    void familyWithoutMembersOrGoals()
    {
        Screen s;
        QVERIFY(s.load(false));
        s.openTab(QStringLiteral("familyTabButton"));
        QCOMPARE(s.text(QStringLiteral("profileFarmName")), QStringLiteral("Cedar Flats"));
        QVERIFY(!s.shown(QStringLiteral("profileGoals")));
        QVERIFY(s.shown(QStringLiteral("familyEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("familyEmptyState")),
                 QStringLiteral("No family members yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("familyEmptyState")),
                 QStringLiteral("Add family members to assign farm chores to them."));
    }

    // An emptied name keeps the stored name, and an emptied acreage keeps 5 acres. A new name is
    // trimmed, and 12.5 acres shows as "12.50 ac total".
    void profileFormSavesThroughTheFarmState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("acreage");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<double>("storedAcres");
        QTest::addColumn<QString>("acreageShown");

        QTest::newRow("emptied name, new acreage") << "" << "12.5" << "Maple Lane Family Farm" << 12.5 << "12.50 ac total";
        QTest::newRow("new name, emptied acreage") << " Birch Row " << "" << "Birch Row" << 5.0 << "5 ac total";
    }

    void profileFormSavesThroughTheFarmState()
    {
        QFETCH(QString, name);
        QFETCH(QString, acreage);
        QFETCH(QString, storedName);
        QFETCH(double, storedAcres);
        QFETCH(QString, acreageShown);

        Screen s;
        // The stack scene: the screen sits at the bottom, and openProfile pushes the profile form
        // on top.
        QVERIFY(s.load(true, profileScene));
        s.openTab(QStringLiteral("familyTabButton"));
        // openProfile is the QML function declared on the root StackView in profileScene.
        QVERIFY(QMetaObject::invokeMethod(s.env.root, "openProfile"));
        QTRY_VERIFY(s.shown(QStringLiteral("farmProfileForm")));
        // The push must finish before the fields are read or typed into.
        QTRY_VERIFY(!readProperty(s.env.root, "busy").toBool());

        // The fields start from the farm.
        QCOMPARE(s.text(QStringLiteral("screenTitle"), QStringLiteral("farmProfileForm")), QStringLiteral("Farm Profile"));
        QVERIFY(s.item(QStringLiteral("backButton"), QStringLiteral("farmProfileForm"))->isVisible());
        QCOMPARE(s.text(QStringLiteral("profileNameField")), QStringLiteral("Maple Lane Family Farm"));
        QCOMPARE(s.text(QStringLiteral("profileLocationField")), QStringLiteral("Brackenmoor Region, ON"));
        // The acreage field shows 5 with one decimal, "5.0".
        QCOMPARE(s.text(QStringLiteral("profileAcreageField")), QStringLiteral("5.0"));
        QCOMPARE(readProperty(s.item(QStringLiteral("profileSoilTypeBox")), "displayText").toString(), QStringLiteral("Loam"));
        QVERIFY(readProperty(s.item(QStringLiteral("profileCreekBox")), "checked").toBool());
        QVERIFY(!readProperty(s.item(QStringLiteral("profilePondBox")), "checked").toBool());

        s.type(QStringLiteral("profileNameField"), name);
        // The location is cleared completely in both rows.
        s.type(QStringLiteral("profileLocationField"), QString());
        s.type(QStringLiteral("profileAcreageField"), acreage);
        // Index 0 of the soil type box is stored as "sandy".
        s.choose(QStringLiteral("profileSoilTypeBox"), 0);
        // Clicking turns the pond on; the creek, already checked, is left on.
        s.click(QStringLiteral("profilePondBox"));
        s.click(QStringLiteral("saveProfileButton"));

        // The form closes, and the screens showing the farm follow at once.
        QTRY_COMPARE(readProperty(s.env.root, "depth").toInt(), 1);
        QTRY_VERIFY(!s.item(QStringLiteral("farmProfileForm")));
        const Farm &farm = s.farm();
        QCOMPARE(farm.name, storedName);
        QCOMPARE(farm.total_acres, storedAcres);
        // A cleared location is stored as an empty string, not as an absent value.
        QCOMPARE(farm.location_label, std::optional<QString>(QString()));
        QCOMPARE(farm.soil_type, std::optional<QString>(QStringLiteral("sandy")));
        QVERIFY(farm.has_pond && farm.has_creek);
        QCOMPARE(s.env.database.repos.farms.getFarm()->name, storedName);
        QCOMPARE(s.text(QStringLiteral("profileFarmName")), storedName);
        QCOMPARE(s.text(QStringLiteral("profileAcreage")), acreageShown);
        // With no location label, only the province and country remain.
        QCOMPARE(s.text(QStringLiteral("profileLocation")), QStringLiteral("Ontario, Canada"));
        // chopped(6) drops " total" (a space and five letters), so "12.50 ac total" becomes "12.50
        // ac" on the land tab.
        QCOMPARE(s.text(QStringLiteral("landTotalText")), QStringLiteral("Total Property: ") + acreageShown.chopped(6));
    }

    // A refused profile save keeps the form and the typed name, and leaves the farm state
    // unchanged until writes are allowed again.
    void failedProfileSaveKeepsTheForm()
    {
        Screen s;
        QVERIFY(s.load(true, profileScene));
        QVERIFY(QMetaObject::invokeMethod(s.env.root, "openProfile"));
        QTRY_VERIFY(s.shown(QStringLiteral("farmProfileForm")));
        QTRY_VERIFY(!readProperty(s.env.root, "busy").toBool());
        s.type(QStringLiteral("profileNameField"), QStringLiteral("Renamed"));
        // Only the farms table refuses writes, so the save fails at the database.
        s.env.database.refuseWrites({QStringLiteral("farms")});
        s.click(QStringLiteral("saveProfileButton"));

        // The form has its own snack bar, and its shown property is read rather than its
        // visibility.
        QQuickItem *bar = s.item(QStringLiteral("profileSnackBar"));
        QVERIFY(readProperty(bar, "shown").toBool());
        QVERIFY2(textOf(bar).contains(TestDatabase::refusedWriteText), qPrintable(textOf(bar)));
        QVERIFY(s.shown(QStringLiteral("farmProfileForm")));
        QCOMPARE(s.text(QStringLiteral("profileNameField")), QStringLiteral("Renamed"));
        // The farm state still holds the old name, so a failed save does not change it.
        QCOMPARE(s.farm().name, QStringLiteral("Maple Lane Family Farm"));

        s.env.database.allowWrites();
        s.click(QStringLiteral("saveProfileButton"));
        QTRY_VERIFY(!s.item(QStringLiteral("farmProfileForm")));
        // The retry stores the name that stayed typed in the form.
        QCOMPARE(s.farm().name, QStringLiteral("Renamed"));
    }
};

TILLORY_TEST_MAIN(TestPropertyScreen)
#include "tst_property_screen.moc"
