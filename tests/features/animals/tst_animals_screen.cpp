// SPDX-License-Identifier: GPL-3.0-or-later
// The "Animals" screen in a real window over a real database with the demo farm: the herd list
// and its species chips, adding and editing animals through the form, the health log and its
// dialog, deleting behind the confirmation, the breed database and the livestock advisor.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include <QtTest>

namespace {

// QML source handed to the harness. It imports the module and creates only the Animals screen, so
// each test drives the screen on its own.
const QByteArray screenScene = "import Tillory\nAnimalsScreen {}\n";

// Each test builds its own Screen, so every test starts from a fresh window over the demo farm.
// Lookups go by object name, optionally scoped inside a parent item named by the second argument.
struct Screen : ScreenHarness
{
    // A dialog that is closing and a new one can exist side by side for a moment: the helpers
    // take the item a user sees, and count only the cards in sight.
    Screen()
        : ScreenHarness({.reading = Lookup::SeenFirst,
                         .acting = Lookup::SeenFirst,
                         .counting = Lookup::Seen,
                         .settleAfterClick = 100})
    {
    }

    // Succeeds only once the first herd card is on screen, so a test can read the list straight
    // after. The default 1000×900 window is used everywhere except the advisor test, which needs a
    // taller one.
    bool load(int width = 1000, int height = 900)
    {
        return start(screenScene, width, height, true) && waitShown(QStringLiteral("animalCard_0"));
    }

    /// Waits until the form has slid in, or out.
    bool formOpen(bool open = true) const
    {
        // Polls until both conditions hold, or returns false on timeout so QVERIFY fails. Waiting
        // for animalsPages to stop being busy as well as for the form's visibility keeps the next
        // click from landing mid-transition, when the form is already visible but still moving.
        return QTest::qWaitFor([&] {
            return shown(QStringLiteral("animalForm")) == open
                   && !readProperty(item(QStringLiteral("animalsPages")), "busy").toBool();
        });
    }
    // Reads the snack bar belonging to this screen by its object name.
    QString snackBarText() const { return ScreenHarness::snackBarText(QStringLiteral("animalsSnackBar")); }
    // Reads the name assistive technology announces for a control.
    QString accessibleName(QQuickItem *control) const { return readProperty(control, "Accessible.name").toString(); }
};

} // namespace

class TestAnimalsScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // The demo farm holds two Berkshire pigs and one flock of 12 Australorp chickens. Only the
    // flock is marked as sample data here.
    void herdListShowsTheDemoFarm()
    {
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(s.text(QStringLiteral("screenTitle")), QStringLiteral("Animals"));
        QCOMPARE(s.text(QStringLiteral("herdTabButton")), QStringLiteral("My Animals"));
        QCOMPARE(s.text(QStringLiteral("breedsTabButton")), QStringLiteral("Breed Database"));
        QCOMPARE(s.text(QStringLiteral("adviceTabButton")), QStringLiteral("Help Me Choose"));

        // The expected order is alphabetical by name. The adding test agrees: "Clover" lands at
        // index 1, between "Bacon" and "Laying Flock".
        QCOMPARE(s.cardTexts(QStringLiteral("animalCard_"), QStringLiteral("animalName")),
                 (QStringList{"Bacon", "Laying Flock", "Porkchop"}));
        // The subtitle joins species, head count and breed with " · ". The count appears only for
        // the group, as in "Chickens · 12 animals · Australorp".
        QCOMPARE(s.cardTexts(QStringLiteral("animalCard_"), QStringLiteral("animalSubtitle")),
                 (QStringList{"Pigs · Berkshire", "Chickens · 12 animals · Australorp", "Pigs · Berkshire"}));
        QVERIFY(s.item(QStringLiteral("animalSampleBadge"), QStringLiteral("animalCard_1"))->isVisible());
        // The avatar is compared by its text only.
        QCOMPARE(s.text(QStringLiteral("animalAvatar"), QStringLiteral("animalCard_1")), QStringLiteral("egg"));
        // Without a scope, the first open button seen is card 0's. Its accessible name joins the
        // card name, the subtitle and ", sample data" when the badge applies.
        QCOMPARE(s.accessibleName(s.item(QStringLiteral("animalOpenButton"))), QStringLiteral("Bacon, Pigs · Berkshire, sample data"));

        // Two species: "All" and the species in the order of their first animal.
        QVERIFY(s.shown(QStringLiteral("herdSpeciesChips")));
        // Pigs precede Chickens because Bacon, a pig, is the first card.
        QCOMPARE(s.text(QStringLiteral("herdSpeciesChip_0")), QStringLiteral("All"));
        QCOMPARE(s.text(QStringLiteral("herdSpeciesChip_1")), QStringLiteral("Pigs"));
        QCOMPARE(s.text(QStringLiteral("herdSpeciesChip_2")), QStringLiteral("Chickens"));
        // "All" is the chip chosen when the screen opens.
        QVERIFY(readProperty(s.item(QStringLiteral("herdSpeciesChip_0")), "checked").toBool());
        s.click(QStringLiteral("herdSpeciesChip_2"));
        // QTRY_ because the filtered list settles after the click rather than at once.
        QTRY_COMPARE(s.cardTexts(QStringLiteral("animalCard_"), QStringLiteral("animalName")),
                     QStringList{"Laying Flock"});
        // Clicking the chosen chip again keeps it chosen.
        s.click(QStringLiteral("herdSpeciesChip_2"));
        QVERIFY(readProperty(s.item(QStringLiteral("herdSpeciesChip_2")), "checked").toBool());
        // Counting uses Lookup::Seen, so this counts only the card on screen, not delegates kept
        // hidden by the filter.
        QCOMPARE(s.cards(QStringLiteral("animalCard_")), 1);
        s.click(QStringLiteral("herdSpeciesChip_0"));
        // Choosing "All" again brings back all three cards.
        QTRY_COMPARE(s.cards(QStringLiteral("animalCard_")), 3);
    }

    void addingAnAnimalThroughTheForm()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("addAnimalButton"));
        QVERIFY(s.formOpen());
        // screenTitle is scoped to the form because the screen behind it has its own item of that
        // name.
        QCOMPARE(s.text(QStringLiteral("screenTitle"), QStringLiteral("animalForm")), QStringLiteral("Add Animal"));
        // A new animal has nothing to log against and nothing to delete. So the form hides the
        // health section and the title-bar delete action until the animal exists.
        QVERIFY(!s.shown(QStringLiteral("healthSectionHeader")));
        QVERIFY(!s.shown(QStringLiteral("titleBarAction")));

        // Saving without a name keeps the form open with what was chosen.
        s.click(QStringLiteral("saveAnimalButton"));
        // The blank-name check shows its message in the snack bar instead of closing the form.
        QTRY_COMPARE(s.snackBarText(), QStringLiteral("Enter a name for this animal or flock."));
        QVERIFY(s.shown(QStringLiteral("animalForm")));

        s.type(QStringLiteral("animalNameField"), QStringLiteral("Clover"));
        // The default species has catalogue breeds, so the breed drop-down is shown before the
        // species changes.
        QVERIFY(s.shown(QStringLiteral("animalBreedBox")));
        // Row 10 of the species box is the one displayed as "Other", as the next check confirms.
        s.choose(QStringLiteral("animalSpeciesBox"), 10);
        QCOMPARE(readProperty(s.item(QStringLiteral("animalSpeciesBox")), "displayText").toString(),
                 QStringLiteral("Other"));
        // No catalogue breed for "other": a free breed text instead of the drop-down.
        QTRY_VERIFY(s.shown(QStringLiteral("animalBreedField")));
        QVERIFY(!s.shown(QStringLiteral("animalBreedBox")));
        s.type(QStringLiteral("animalBreedField"), QStringLiteral("Mule"));
        // The head-count field stays hidden until the group switch is on.
        QVERIFY(!s.shown(QStringLiteral("animalCountField")));
        s.click(QStringLiteral("animalGroupSwitch"));
        QTRY_VERIFY(s.shown(QStringLiteral("animalCountField")));
        QCOMPARE(s.accessibleName(s.item(QStringLiteral("animalGroupSwitch"))), QStringLiteral("This is a group / flock"));
        s.type(QStringLiteral("animalCountField"), QStringLiteral("3"));
        s.type(QStringLiteral("animalWeightField"), QStringLiteral("250"));
        // No birth date has been picked, so the date button reads "Not set".
        QCOMPARE(s.text(QStringLiteral("dateFieldText"), QStringLiteral("birthDateButton")), QStringLiteral("Not set"));
        s.click(QStringLiteral("saveAnimalButton"));
        // A successful save slides the form out; the helper waits for the slide to finish.
        QVERIFY(s.formOpen(false));

        QTRY_COMPARE(s.cards(QStringLiteral("animalCard_")), 4);
        // The new animal sorts by name into second place.
        QCOMPARE(s.text(QStringLiteral("animalName"), QStringLiteral("animalCard_1")), QStringLiteral("Clover"));
        QCOMPARE(s.text(QStringLiteral("animalSubtitle"), QStringLiteral("animalCard_1")),
                 QStringLiteral("Other · 3 animals · Mule"));
        // Animals a user adds carry no sample badge.
        QVERIFY(!s.item(QStringLiteral("animalSampleBadge"), QStringLiteral("animalCard_1"))->isVisible());
        // Checks the stored row directly: the typed weight and count reach the weight and
        // group_count columns.
        QCOMPARE(s.env.database.count("animals", "name = 'Clover' AND weight = 250 AND group_count = 3"), 1);
    }

    void healthLogAndDeletion()
    {
        Screen s;
        QVERIFY(s.load());
        // Card 1 is the Laying Flock, the only group in the demo herd.
        s.click(QStringLiteral("animalOpenButton"), QStringLiteral("animalCard_1"));
        QVERIFY(s.formOpen());
        QCOMPARE(s.text(QStringLiteral("screenTitle"), QStringLiteral("animalForm")), QStringLiteral("Edit Animal"));
        QCOMPARE(s.text(QStringLiteral("animalNameField")), QStringLiteral("Laying Flock"));
        QCOMPARE(s.text(QStringLiteral("animalCountField")), QStringLiteral("12"));
        // The stored price is shown with one decimal place.
        QCOMPARE(s.text(QStringLiteral("animalPriceField")), QStringLiteral("60.0"));
        QCOMPARE(readProperty(s.item(QStringLiteral("animalBreedBox")), "displayText").toString(),
                 QStringLiteral("Australorp"));
        // The flock starts with one demo health record, so the empty-list placeholder stays
        // hidden.
        QTRY_COMPARE(s.cards(QStringLiteral("healthCard_")), 1);
        QVERIFY(!s.shown(QStringLiteral("noHealthRecords")));

        // The health section header's action opens the dialog for a new record.
        s.click(QStringLiteral("sectionHeaderAction"), QStringLiteral("healthSectionHeader"));
        QVERIFY(s.popupOpen(QStringLiteral("healthDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Health Record"));
        // Row 1 of the type box is displayed as "Vet Visit".
        s.choose(QStringLiteral("healthTypeBox"), 1);
        QCOMPARE(readProperty(s.item(QStringLiteral("healthTypeBox")), "displayText").toString(),
                 QStringLiteral("Vet Visit"));
        s.type(QStringLiteral("healthDescriptionField"), QStringLiteral("Egg drop check"));
        s.type(QStringLiteral("healthCostField"), QStringLiteral("45"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("healthDialog"), false));
        QTRY_COMPARE(s.cards(QStringLiteral("healthCard_")), 2);
        // The new record is listed first, ahead of the demo record.
        QCOMPARE(s.text(QStringLiteral("healthTitle"), QStringLiteral("healthCard_0")), QStringLiteral("Egg drop check"));
        // Only the tail is pinned: the record type, then the cost with a currency sign and two
        // decimals ("45" becomes "$45.00").
        QVERIFY(s.text(QStringLiteral("healthSubtitle"), QStringLiteral("healthCard_0"))
                    .endsWith(QStringLiteral(" · Vet Visit · $45.00")));
        // The record is stored at once; the form stays open.
        QCOMPARE(s.env.database.count("health_records"), 2);
        QVERIFY(s.shown(QStringLiteral("animalForm")));

        // Deleting asks first; cancelling changes nothing.
        QCOMPARE(s.accessibleName(s.item(QStringLiteral("titleBarAction"), QStringLiteral("animalForm"))),
                 QStringLiteral("Delete"));
        // Delete sits in the form's title bar and asks for confirmation before anything is
        // removed.
        s.click(QStringLiteral("titleBarAction"), QStringLiteral("animalForm"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.text(QStringLiteral("confirmDialogTitle")), QStringLiteral("Delete Animal"));
        QCOMPARE(s.text(QStringLiteral("confirmDialogMessage")),
                 QStringLiteral("Delete \"Laying Flock\" and its health records?"));
        s.click(QStringLiteral("confirmDialogCancel"));
        QTRY_VERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        // Cancelling leaves all three animals stored.
        QCOMPARE(s.env.database.count("animals"), 3);

        s.click(QStringLiteral("titleBarAction"), QStringLiteral("animalForm"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        s.click(QStringLiteral("confirmDialogConfirm"));
        // Confirming deletes the animal and closes the form.
        QVERIFY(s.formOpen(false));
        QTRY_COMPARE(s.cardTexts(QStringLiteral("animalCard_"), QStringLiteral("animalName")),
                     (QStringList{"Bacon", "Porkchop"}));
        // Both of the flock's health records went with it, the demo one and the one just added.
        // Zero remaining also shows that no other animal had any.
        QCOMPARE(s.env.database.count("health_records"), 0);
        // One species left: no chip row.
        QVERIFY(!s.shown(QStringLiteral("herdSpeciesChips")));
    }

    // Bacon's form is opened for editing; both kinds of failure must leave the form and its input
    // in place.
    void failedSaveKeepsTheForm()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("animalOpenButton"), QStringLiteral("animalCard_0"));
        QVERIFY(s.formOpen());
        // 1e308 parses as a number but lies outside 0 to 10,000, so validation rejects it before
        // any write.
        s.type(QStringLiteral("animalWeightField"), QStringLiteral("1e308"));
        s.click(QStringLiteral("saveAnimalButton"));
        QTRY_COMPARE(s.snackBarText(), QStringLiteral("Weight (kg): enter a number from 0 to 10,000."));
        s.type(QStringLiteral("animalWeightField"), QStringLiteral("97.5"));
        // From here, writes to the animals table fail. The save reaches the database and its error
        // text is shown in the snack bar.
        s.env.database.refuseWrites({QStringLiteral("animals")});
        s.click(QStringLiteral("saveAnimalButton"));
        QTRY_VERIFY(s.snackBarText().contains(TestDatabase::refusedWriteText));
        QVERIFY(s.shown(QStringLiteral("animalForm")));
        // The form keeps what was typed, so the user can retry without retyping.
        QCOMPARE(s.text(QStringLiteral("animalWeightField")), QStringLiteral("97.5"));
        // Once writes are allowed again, the same save succeeds and closes the form.
        s.env.database.allowWrites();
        s.click(QStringLiteral("saveAnimalButton"));
        QVERIFY(s.formOpen(false));
        // The edit updated Bacon's existing row rather than adding a second one.
        QCOMPARE(s.env.database.count("animals", "name = 'Bacon' AND weight = 97.5"), 1);
    }

    void breedDatabase()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("breedsTabButton"));
        // The breed tab opens on the species chip at index 2 and the filter chip at index 0,
        // listing 10 breeds from Australorp to Wyandotte.
        QTRY_COMPARE(s.cards(QStringLiteral("breedCard_")), 10);
        QCOMPARE(s.text(QStringLiteral("breedName"), QStringLiteral("breedCard_0")), QStringLiteral("Australorp"));
        QCOMPARE(s.text(QStringLiteral("breedName"), QStringLiteral("breedCard_9")), QStringLiteral("Wyandotte"));
        QCOMPARE(s.text(QStringLiteral("breedSpeciesChip_0")), QStringLiteral("Bees"));
        QVERIFY(readProperty(s.item(QStringLiteral("breedSpeciesChip_2")), "checked").toBool());
        QVERIFY(readProperty(s.item(QStringLiteral("breedFilterChip_0")), "checked").toBool());

        // The filter chip at index 5 narrows the 10 cards to 6.
        s.click(QStringLiteral("breedFilterChip_5"));
        QTRY_COMPARE(s.cards(QStringLiteral("breedCard_")), 6);
        // A pig card expands to its rows; a rating of 4 fills four of the five dots.
        s.click(QStringLiteral("breedSpeciesChip_6"));
        // Choosing the species chip at index 6 lists 8 breeds. The filter chip row is hidden for
        // that species.
        QTRY_COMPARE(s.cards(QStringLiteral("breedCard_")), 8);
        QVERIFY(!s.shown(QStringLiteral("breedFilterChips")));
        // Card details stay collapsed until the card's toggle is clicked.
        QVERIFY(!s.item(QStringLiteral("breedDetails"), QStringLiteral("breedCard_1"))->isVisible());
        s.click(QStringLiteral("breedCardToggle"), QStringLiteral("breedCard_1"));
        QTRY_VERIFY(s.item(QStringLiteral("breedDetails"), QStringLiteral("breedCard_1"))->isVisible());
        QCOMPARE(s.text(QStringLiteral("breedName"), QStringLiteral("breedCard_1")), QStringLiteral("Duroc"));
        // Row 2 inside the expanded Duroc card is the Heat Tolerance rating.
        QQuickItem *heat = s.item(QStringLiteral("breedRow_2"), QStringLiteral("breedCard_1"));
        QCOMPARE(textOf(findItem(heat, QStringLiteral("breedRatingLabel"))), QStringLiteral("Heat Tolerance"));
        QCOMPARE(readProperty(findItem(heat, QStringLiteral("breedRatingDots")), "visible").toBool(), true);
        // Counts the dots whose filled property is true; a rating of 4 must fill exactly four.
        int filled = 0;
        for (QQuickItem *dot : findItem(heat, QStringLiteral("breedRatingDots"))->childItems())
            filled += readProperty(dot, "filled").toBool() ? 1 : 0;
        QCOMPARE(filled, 4);
        // Yes/no traits are shown as rich text, so the match includes the bold markup.
        QVERIFY(visibleTexts(s.item(QStringLiteral("breedCard_1"))).contains(QStringLiteral("<b>Dual Purpose:</b> No")));

        // Returning to the first species shows its 10 breeds again. The filter goes back to chip 0
        // rather than keeping chip 5.
        s.click(QStringLiteral("breedSpeciesChip_2"));
        QTRY_COMPARE(s.cards(QStringLiteral("breedCard_")), 10);
        QVERIFY(readProperty(s.item(QStringLiteral("breedFilterChip_0")), "checked").toBool());
    }

    // The advisor tab judges each suggestion against the demo farm's land, facilities and daily
    // labour.
    void advisor()
    {
        Screen s;
        // Tall enough for all ten cards at once.
        QVERIFY(s.load(1000, 2400));
        s.click(QStringLiteral("adviceTabButton"));
        // The taller window lets all ten suggestion cards count as seen at once.
        QTRY_COMPARE(s.cards(QStringLiteral("suggestionCard_")), 10);
        // The snapshot shows the farm's acreage with one decimal place.
        QCOMPARE(s.text(QStringLiteral("snapshotAcreage")), QStringLiteral("Pasture: 2.0 ac · Wooded: 1.0 ac"));
        QCOMPARE(s.text(QStringLiteral("snapshotFacilities")),
                 QStringLiteral("Water access: Yes · Chicken area planned: No · Barn/pen area: No"));
        QCOMPARE(s.text(QStringLiteral("labourValue")), QStringLiteral("5 hrs"));
        // One badge text per card, in card order, for the demo farm's answers.
        QCOMPARE(s.cardTexts(QStringLiteral("suggestionCard_"), QStringLiteral("fitBadgeText")),
                 (QStringList{"Good Fit", "Good Fit", "Good Fit", "Good Fit", "Good Fit", "Not Recommended Yet",
                              "Not Recommended Yet", "Possible", "Good Fit", "Good Fit"}));
        // The icon colour is compared exactly by RGB value.
        QCOMPARE(readProperty(s.item(QStringLiteral("fitIcon"), QStringLiteral("suggestionCard_0")), "color").value<QColor>(),
                 QColor(0x3E, 0x8E, 0x5A));

        QQuickItem *fencing = s.item(QStringLiteral("fencingCheckBox"));
        QCOMPARE(s.accessibleName(fencing), QStringLiteral("I have (or will install) sturdy livestock fencing"));
        // Ticking fencing reassesses the suggestions. Card 2 then reads "Possible", with a reason
        // that begins with the pig advice and a badge in a different colour.
        s.click(fencing);
        QTRY_COMPARE(s.text(QStringLiteral("fitBadgeText"), QStringLiteral("suggestionCard_2")), QStringLiteral("Possible"));
        QVERIFY(s.text(QStringLiteral("suggestionReason"), QStringLiteral("suggestionCard_2"))
                    .startsWith(QStringLiteral("Pigs are strong")));
        QCOMPARE(readProperty(s.item(QStringLiteral("fitBadgeText"), QStringLiteral("suggestionCard_2")), "color").value<QColor>(),
                 QColor(0xC9, 0x7A, 0x1E));

        // The slider moves in whole hours.
        QQuickItem *slider = s.item(QStringLiteral("labourSlider"));
        QCOMPARE(s.accessibleName(slider), QStringLiteral("Available family labor per day"));
        // The slider needs keyboard focus before the arrow key reaches it. One Right press moves
        // it one step, taking the labour from 5 to 6 hours.
        slider->forceActiveFocus();
        QTest::keyClick(s.env.window.data(), Qt::Key_Right);
        QTRY_COMPARE(s.text(QStringLiteral("labourValue")), QStringLiteral("6 hrs"));
    }
};

// The project's test entry point runs this class's private slots as test functions.
TILLORY_TEST_MAIN(TestAnimalsScreen)
#include "tst_animals_screen.moc"
