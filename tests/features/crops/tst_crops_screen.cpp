// SPDX-License-Identifier: GPL-3.0-or-later
// The "Crops & Garden" screen in a real window over a real database: the list with its category
// chips, the crop form, and the crop detail where a planting and a harvest are recorded, the crop
// is edited and finally deleted behind the confirmation.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "utils/formatters.h"

#include <QtTest>

namespace {

// Drives the crops screen through a scene that holds only CropsScreen, in a window sized by the
// Screen helper, which makes sure a farm exists and waits for the list before any slot acts. Each
// slot builds its own Screen, so no flow depends on another having run, and the demo flag picks
// between the sample crops and a farm without crops. Slots find items by objectName and click or
// type through the harness, then check both the text a user would read and the row counts that
// env.database reports. Moving between pages is checked with onTop, which waits for the page
// container to settle before the next click lands. Dates are compared through FarmFormat::date, so
// the expected text matches the app's own formatting on any day the test runs.
const QByteArray screenScene = "import Tillory\nCropsScreen {}\n";

// Adds to the harness what this screen needs: loading a farm, waiting on the page container, and
// reading the snack bar, page titles and growing-note lines.
struct Screen : ScreenHarness
{
    // The list stays under the pages pushed over it: what is clicked, typed into and counted is
    // what a user sees.
    Screen()
        : ScreenHarness({.acting = Lookup::Seen, .counting = Lookup::Seen})
    {
    }

    /// The demo farm (or a plain farm without crops) made current before the screen opens.
    bool load(bool demo = true, int width = 1000)
    {
        // A farm is added only when getFarm() finds none, so a database that already holds a farm
        // is reused as it is.
        if (!env.database.repos.farms.getFarm())
            env.database.addFarm(QStringLiteral("Cedar Flats"));
        // The window is always 900 high, and only the width is chosen by the caller. Success also
        // requires cropList to be shown, so a slot can click the list as soon as load() returns
        // true.
        return start(screenScene, width, 900, demo) && waitShown(QStringLiteral("cropList"));
    }

    /// Waits until the page on top of the crops screen is `name` and has stopped moving.
    bool onTop(const QString &name) const
    {
        // qWaitFor keeps polling until the lambda is true or it times out. A page that is still
        // sliding in therefore does not count as on top, and a timeout returns false into the
        // caller's QVERIFY.
        return QTest::qWaitFor([&] {
            // The container is looked up again on every poll, so no pointer is kept across the
            // event processing that happens between polls.
            QObject *pages = env.findObject(QStringLiteral("cropsPages"));
            // currentItem arrives as a QVariant. value<QQuickItem *> gives null when it holds no
            // item, and the next line then treats the page as not ready.
            auto *top = readProperty(pages, "currentItem").value<QQuickItem *>();
            return top && top->objectName() == name && !readProperty(pages, "busy").toBool();
        });
    }
    QString snackBarText() const { return ScreenHarness::snackBarText(QStringLiteral("cropsSnackBar")); }
    // Every page has an item named screenTitle, so the page name is what picks the right one.
    QString title(const QString &page) const { return text(QStringLiteral("screenTitle"), page); }
    QStringList growingLines() const
    {
        QStringList lines;
        // Collects growingLine_0, growingLine_1 and so on in order, and stops at the first missing
        // index. A gap in the numbering ends the list there, and a page with no lines gives an
        // empty list.
        for (int i = 0; item(QStringLiteral("growingLine_%1").arg(i)); ++i)
            lines << text(QStringLiteral("growingLine_%1").arg(i));
        return lines;
    }
};

// Expected chip texts in display order. Entry i belongs with chipCodes[i], because the first slot
// builds its label list by walking the codes in order.
const QStringList chipLabels{"All",   "Vegetable",   "Herb",         "Fruit",
                             "Berry", "Cover Crop", "Pasture Crop", "Feed Crop"};
// Suffixes of the chip objectNames, so cropChip_cover carries the label "Cover Crop". The chip for
// "all" is the one that starts checked.
const QStringList chipCodes{"all", "vegetable", "herb", "fruit", "berry", "cover", "pasture", "feed"};

} // namespace

// Each slot plays through one user flow from start to finish against its own Screen and its own
// load().
class TestCropsScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // Opens the demo farm and checks the list header, the eight chips with All preselected, and
    // the two sample cards, then checks that the chips filter the list and keep their selection.
    void listShowsTheDemoCropsAndFilters()
    {
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(s.title(QStringLiteral("cropsScreen")), QStringLiteral("Crops & Garden"));
        // The list is the root page, so it shows no back button.
        QVERIFY(!s.shown(QStringLiteral("backButton")));
        QVERIFY(!s.shown(QStringLiteral("cropsLoading")));
        QVERIFY(s.shown(QStringLiteral("addCropButton")));
        QCOMPARE(readProperty(s.item(QStringLiteral("addCropButton")), "Accessible.name").toString(),
                 QStringLiteral("Add Crop"));

        QStringList labels;
        for (const QString &code : chipCodes) {
            QQuickItem *chip = s.item(QStringLiteral("cropChip_") + code);
            QVERIFY2(chip && chip->isVisible(), qPrintable(code));
            labels << textOf(chip);
            QCOMPARE(readProperty(chip, "Accessible.name").toString(), textOf(chip));
            // Only the chip whose code is "all" starts checked, and each chip's accessible name
            // equals its visible text.
            QCOMPARE(readProperty(chip, "checked").toBool(), code == u"all");
        }
        QCOMPARE(labels, chipLabels);

        // The cards come in name order, which the Garlic case in the last slot confirms with a
        // crop that sorts between these two.
        QCOMPARE(s.cardTexts(QStringLiteral("cropCard_"), QStringLiteral("cropName")),
                 (QStringList{"Bush Beans", "Tomato"}));
        QCOMPARE(s.cardTexts(QStringLiteral("cropCard_"), QStringLiteral("cropSubtitle")),
                 (QStringList{"Vegetable · Plant: Late May-June", "Vegetable · Plant: Late May (after last frost)"}));
        // Sample crops carry the badge, and the accessible name of a card joins the name, the
        // subtitle and ", sample data".
        QVERIFY(s.item(QStringLiteral("cropSampleBadge"), QStringLiteral("cropCard_0"))->isVisible());
        QCOMPARE(readProperty(s.item(QStringLiteral("cropCard_1")), "Accessible.name").toString(),
                 QStringLiteral("Tomato, Vegetable · Plant: Late May (after last frost), sample data"));

        // A category without crops: the chips stay, no card and no empty state.
        s.click(QStringLiteral("cropChip_herb"));
        // QTRY_ keeps retrying until the list model has refreshed after the click.
        QTRY_COMPARE(s.cards(QStringLiteral("cropCard_")), 0);
        QVERIFY(s.shown(QStringLiteral("cropChip_all")));
        QVERIFY(!s.shown(QStringLiteral("cropsEmptyState")));
        // Choosing a chip unchecks All, so only one chip is ever checked.
        QVERIFY(readProperty(s.item(QStringLiteral("cropChip_herb")), "checked").toBool());
        QVERIFY(!readProperty(s.item(QStringLiteral("cropChip_all")), "checked").toBool());
        // Clicking the chosen chip keeps it chosen.
        s.click(QStringLiteral("cropChip_herb"));
        QVERIFY(readProperty(s.item(QStringLiteral("cropChip_herb")), "checked").toBool());

        s.click(QStringLiteral("cropChip_vegetable"));
        // Both demo crops are vegetables, so Vegetable and All show the same two cards.
        QTRY_COMPARE(s.cards(QStringLiteral("cropCard_")), 2);
        s.click(QStringLiteral("cropChip_all"));
        QTRY_COMPARE(s.cards(QStringLiteral("cropCard_")), 2);
        QVERIFY(readProperty(s.item(QStringLiteral("cropChip_all")), "checked").toBool());
    }

    // Without crops, the list shows the empty state and hides the chip row, while the add button
    // stays so a first crop can still be made.
    void farmWithoutCropsShowsTheEmptyState()
    {
        Screen s;
        QVERIFY(s.load(false));
        QVERIFY(s.shown(QStringLiteral("cropsEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("cropsEmptyState")),
                 QStringLiteral("No crops planned yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("cropsEmptyState")),
                 QStringLiteral("Add vegetables, herbs, fruit or pasture crops to start planning your garden."));
        QVERIFY(!s.shown(QStringLiteral("cropChipRow")));
        QVERIFY(s.shown(QStringLiteral("addCropButton")));
    }

    // Starts on a farm without crops. A save without a name must store nothing and keep what was
    // typed, and a named save must appear as a card.
    void addingACropThroughTheForm()
    {
        Screen s;
        QVERIFY(s.load(false));
        s.click(QStringLiteral("addCropButton"));
        QVERIFY(s.onTop(QStringLiteral("cropForm")));
        QCOMPARE(s.title(QStringLiteral("cropForm")), QStringLiteral("Add Crop"));
        QCOMPARE(readProperty(s.item(QStringLiteral("cropCategoryBox")), "displayText").toString(), QStringLiteral("Vegetable"));
        // A new form starts with Vegetable as the category and all four text fields empty.
        for (const char *field : {"cropNameField", "plantingPeriodField", "maturityDaysField", "storageInfoField"})
            QCOMPARE(s.text(QString::fromLatin1(field)), QString());

        // Without a name nothing is stored and the form stays with what was typed.
        s.type(QStringLiteral("maturityDaysField"), QStringLiteral("45"));
        s.click(QStringLiteral("saveCropButton"));
        QCOMPARE(s.snackBarText(), QStringLiteral("Enter a crop name."));
        QVERIFY(s.shown(QStringLiteral("cropForm")));
        QCOMPARE(s.text(QStringLiteral("maturityDaysField")), QStringLiteral("45"));
        // The database count shows the refusal stored nothing, not only that the form stayed open.
        QCOMPARE(s.env.database.count("crops"), 0);

        // The spaces around the name are deliberate: the card reads "Lemon Balm", so the name is
        // trimmed when saved.
        s.type(QStringLiteral("cropNameField"), QStringLiteral(" Lemon Balm "));
        // Picks Herb, the entry after Vegetable, which the stored code "herb" below confirms.
        s.env.chooseWithKeys(s.item(QStringLiteral("cropCategoryBox")), 1);
        s.type(QStringLiteral("plantingPeriodField"), QStringLiteral("April"));
        s.click(QStringLiteral("saveCropButton"));
        // Saving pops the form and returns to the list.
        QTRY_VERIFY(!s.item(QStringLiteral("cropForm")));
        QTRY_COMPARE(s.cards(QStringLiteral("cropCard_")), 1);
        QCOMPARE(s.text(QStringLiteral("cropName"), QStringLiteral("cropCard_0")), QStringLiteral("Lemon Balm"));
        // The subtitle joins the category label to "Plant: " and the planting period, with the
        // middle dot between them.
        QCOMPARE(s.text(QStringLiteral("cropSubtitle"), QStringLiteral("cropCard_0")), QStringLiteral("Herb · Plant: April"));
        QVERIFY(!s.item(QStringLiteral("cropSampleBadge"), QStringLiteral("cropCard_0"))->isVisible());
        // The maturity of 45, typed before the refused save, is still stored, so the form kept
        // that input through the refusal.
        const Crop stored = s.env.database.repos.crops.getAll(s.farm().id).first();
        QCOMPARE(stored.category, QStringLiteral("herb"));
        QCOMPARE(stored.maturity_days, std::optional<int>(45));
        QVERIFY(!s.shown(QStringLiteral("cropsEmptyState")));
    }

    // On the demo Tomato, checks the growing notes, then adds a planting dated the first of this
    // month. It records, edits and deletes a harvest on it, then edits the planting and deletes it
    // after confirming.
    void recordingAPlantingAndItsHarvest()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("cropCard_1"));
        QVERIFY(s.onTop(QStringLiteral("cropDetailScreen")));
        QCOMPARE(s.title(QStringLiteral("cropDetailScreen")), QStringLiteral("Tomato"));
        QCOMPARE(readProperty(s.item(QStringLiteral("editCropButton")), "Accessible.name").toString(), QStringLiteral("Edit"));
        QCOMPARE(readProperty(s.item(QStringLiteral("deleteCropButton")), "Accessible.name").toString(), QStringLiteral("Delete"));
        // The growing lines are read only after the loading indicator has gone.
        QTRY_VERIFY(!s.shown(QStringLiteral("cropDetailLoading")));
        // Every growing note but "Notes", which the demo crop lacks.
        const QStringList lines = s.growingLines();
        // Eleven lines for this crop: index 6 holds the maturity and the last holds storage.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(), QStringLiteral("Plant: Late May (after last frost)"));
        QCOMPARE(lines.at(6), QStringLiteral("Maturity: 75 days"));
        QCOMPARE(lines.last(), QStringLiteral("Storage: Best fresh; can/freeze/dehydrate surplus"));
        QCOMPARE(s.text(QStringLiteral("sectionHeaderTitle"), QStringLiteral("plantingsHeader")), QStringLiteral("Plantings"));
        QCOMPARE(s.cards(QStringLiteral("plantingCard_")), 1);
        // The date of the demo planting is not fixed here, so only the start of the subtitle is
        // compared.
        QVERIFY(s.text(QStringLiteral("plantingSubtitle"), QStringLiteral("plantingCard_0")).startsWith(QStringLiteral("12 plants · Expected harvest ")));

        // A new planting: the dialog starts today; a picked day replaces it.
        s.click(QStringLiteral("newPlantingButton"));
        QVERIFY(s.popupOpen(QStringLiteral("plantingDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("New Planting"));
        // The dialog starts on today, and the date field's accessible name repeats the label with
        // the date.
        QCOMPARE(s.text(QStringLiteral("dateFieldText"), QStringLiteral("plantedDateField")), FarmFormat::date(QDate::currentDate()));
        QCOMPARE(readProperty(s.item(QStringLiteral("plantedDateField")), "Accessible.name").toString(),
                 QStringLiteral("Planted Date: ") + FarmFormat::date(QDate::currentDate()));
        s.click(QStringLiteral("plantedDateField"));
        QVERIFY(s.popupOpen(QStringLiteral("plantedDatePicker"), true));
        // The first of the current month is shown in the picker on any day the test runs, which
        // avoids choosing a day that falls outside the month on display.
        const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        // Day cells are named datePickerDay_<year>-<month>-<day> without zero padding, so a March
        // cell name ends in -3-1.
        s.click(QStringLiteral("datePickerDay_%1-%2-1").arg(first.year()).arg(first.month()));
        s.click(QStringLiteral("datePickerOk"));
        QVERIFY(s.popupOpen(QStringLiteral("plantedDatePicker"), false));
        QCOMPARE(s.text(QStringLiteral("dateFieldText"), QStringLiteral("plantedDateField")), FarmFormat::date(first));
        // The planting quantity is free text, and "3 rows" comes back exactly as typed.
        s.type(QStringLiteral("plantingQuantityField"), QStringLiteral("3 rows"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("plantingDialog"), false));

        // The newest planting comes first: 75 days after the picked day.
        QTRY_COMPARE(s.cards(QStringLiteral("plantingCard_")), 2);
        // The newest planting is listed first, so the new card is card 0 and the demo planting
        // moves to card 1.
        QCOMPARE(s.text(QStringLiteral("plantingTitle"), QStringLiteral("plantingCard_0")),
                 QStringLiteral("Planted ") + FarmFormat::date(first));
        // first.addDays(75) matches the crop's "Maturity: 75 days" line, from which the expected
        // harvest date is derived.
        QCOMPARE(s.text(QStringLiteral("plantingSubtitle"), QStringLiteral("plantingCard_0")),
                 QStringLiteral("3 rows · Expected harvest %1 · Growing").arg(FarmFormat::date(first.addDays(75))));

        // A harvest no farm brings in is refused and the dialog keeps it; 12 with no unit is stored.
        QQuickItem *record = s.item(QStringLiteral("recordHarvestButton"), QStringLiteral("plantingCard_0"));
        QCOMPARE(readProperty(record, "Accessible.name").toString(), QStringLiteral("Record Harvest"));
        s.click(record);
        QVERIFY(s.popupOpen(QStringLiteral("harvestDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Record Harvest"));
        // The unit field starts filled with "lb".
        QCOMPARE(s.text(QStringLiteral("harvestUnitField")), QStringLiteral("lb"));
        QCOMPARE(readProperty(s.item(QStringLiteral("harvestQuantityField")), "Accessible.name").toString(), QStringLiteral("Quantity"));
        QCOMPARE(readProperty(s.item(QStringLiteral("harvestUnitField")), "Accessible.name").toString(), QStringLiteral("Unit"));
        // "1e308" parses as a number but is above the 1,000,000 ceiling. It therefore gets the
        // range message, not the not-a-number one.
        s.type(QStringLiteral("harvestQuantityField"), QStringLiteral("1e308"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QCOMPARE(s.snackBarText(), QStringLiteral("Enter a quantity greater than 0 and no more than 1,000,000."));
        // After the refusal the dialog is still open and the typed text is still in the field.
        QVERIFY(readProperty(s.env.findObject(QStringLiteral("harvestDialog")), "opened").toBool());
        QCOMPARE(s.text(QStringLiteral("harvestQuantityField")), QStringLiteral("1e308"));
        s.type(QStringLiteral("harvestQuantityField"), QStringLiteral("12"));
        // Clearing the unit does not block the save, and the harvest line then shows "unit" in its
        // place.
        s.type(QStringLiteral("harvestUnitField"), QString());
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("harvestDialog"), false));

        // The quantity is shown with one decimal place, so 12 reads "12.0", and the harvest is
        // dated today.
        QTRY_COMPARE(s.text(QStringLiteral("harvestLine_0"), QStringLiteral("plantingCard_0")),
                     QStringLiteral("Harvested 12.0 unit on ") + FarmFormat::date(QDate::currentDate()));
        // With a harvest on it, the planting's status changes from Growing to Harvested and its
        // record button is hidden.
        QVERIFY(s.text(QStringLiteral("plantingSubtitle"), QStringLiteral("plantingCard_0")).endsWith(QStringLiteral(" · Harvested")));
        QVERIFY(!s.item(QStringLiteral("recordHarvestButton"), QStringLiteral("plantingCard_0"))->isVisible());
        // The older planting keeps its button and has no harvest.
        QVERIFY(s.item(QStringLiteral("recordHarvestButton"), QStringLiteral("plantingCard_1"))->isVisible());
        // The harvest belongs only to the planting it was recorded on.
        QVERIFY(!s.item(QStringLiteral("harvestLine_0"), QStringLiteral("plantingCard_1")));
        QCOMPARE(s.env.database.count("harvests"), 1);

        // A harvest opens for correcting with its quantity; a decimal comma is no number here.
        s.click(QStringLiteral("editHarvestButton_0"), QStringLiteral("plantingCard_0"));
        QVERIFY(s.popupOpen(QStringLiteral("harvestDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Edit Harvest"));
        // The edit dialog fills in the quantity in the same one-decimal form it is displayed in.
        QCOMPARE(s.text(QStringLiteral("harvestQuantityField")), QStringLiteral("12.0"));
        // "7,5" is refused with the not-a-number message; it is not read as 7.5.
        s.type(QStringLiteral("harvestQuantityField"), QStringLiteral("7,5"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QCOMPARE(s.snackBarText(), QStringLiteral("Quantity: enter a number."));
        s.type(QStringLiteral("harvestQuantityField"), QStringLiteral("7.5"));
        s.type(QStringLiteral("harvestUnitField"), QStringLiteral("kg"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("harvestDialog"), false));
        QTRY_COMPARE(s.text(QStringLiteral("harvestLine_0"), QStringLiteral("plantingCard_0")),
                     QStringLiteral("Harvested 7.5 kg on ") + FarmFormat::date(QDate::currentDate()));
        // Still one row, so the edit changed the harvest in place and did not add another.
        QCOMPARE(s.env.database.count("harvests"), 1);

        // Its last harvest gone, the planting is growing again and offers "Record Harvest".
        s.click(QStringLiteral("deleteHarvestButton_0"), QStringLiteral("plantingCard_0"));
        QTRY_VERIFY(s.text(QStringLiteral("plantingSubtitle"), QStringLiteral("plantingCard_0")).endsWith(QStringLiteral(" · Growing")));
        QVERIFY(s.item(QStringLiteral("recordHarvestButton"), QStringLiteral("plantingCard_0"))->isVisible());
        QCOMPARE(s.env.database.count("harvests"), 0);

        // The planting opens with its day and amount; it is deleted after asking.
        s.click(QStringLiteral("editPlantingButton"), QStringLiteral("plantingCard_0"));
        QVERIFY(s.popupOpen(QStringLiteral("plantingDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Edit Planting"));
        // The edit dialog opens with the planting's stored quantity.
        QCOMPARE(s.text(QStringLiteral("plantingQuantityField")), QStringLiteral("3 rows"));
        s.type(QStringLiteral("plantingQuantityField"), QStringLiteral("4 rows"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("plantingDialog"), false));
        QTRY_COMPARE(s.text(QStringLiteral("plantingSubtitle"), QStringLiteral("plantingCard_0")),
                     QStringLiteral("4 rows · Expected harvest %1 · Growing").arg(FarmFormat::date(first.addDays(75))));
        // Three plantings: one demo planting for each crop plus the new one, so the edit added no
        // row.
        QCOMPARE(s.env.database.count("plantings"), 3);
        // The delete button's accessible name includes the card title, so each button can be told
        // apart by its planting.
        QCOMPARE(readProperty(s.item(QStringLiteral("deletePlantingButton"), QStringLiteral("plantingCard_0")),
                              "Accessible.name").toString(),
                 QStringLiteral("Delete Planted ") + FarmFormat::date(first));
        s.click(QStringLiteral("deletePlantingButton"), QStringLiteral("plantingCard_0"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        // Unlike a harvest, a planting is deleted only after the confirm dialog.
        QCOMPARE(s.text(QStringLiteral("confirmDialogTitle")), QStringLiteral("Delete Planting"));
        s.click(QStringLiteral("confirmDialogConfirm"));
        QTRY_COMPARE(s.cards(QStringLiteral("plantingCard_")), 1);
        // Back to the two demo plantings.
        QCOMPARE(s.env.database.count("plantings"), 2);
    }

    // Renames Bush Beans and clears its spacing. Cancel on the delete confirmation must keep
    // everything, and Confirm must remove the crop together with its plantings.
    void editingAndDeletingTheCrop()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("cropCard_0"));
        QVERIFY(s.onTop(QStringLiteral("cropDetailScreen")));
        QTRY_COMPARE(s.cards(QStringLiteral("plantingCard_")), 1);

        // The pencil opens the form with the crop; a save shows the stored crop, plantings kept.
        s.click(QStringLiteral("editCropButton"));
        QVERIFY(s.onTop(QStringLiteral("cropForm")));
        QCOMPARE(s.title(QStringLiteral("cropForm")), QStringLiteral("Edit Crop"));
        QCOMPARE(s.text(QStringLiteral("cropNameField")), QStringLiteral("Bush Beans"));
        // The edit form opens filled in from the stored crop.
        QCOMPARE(s.text(QStringLiteral("maturityDaysField")), QStringLiteral("55"));
        s.type(QStringLiteral("cropNameField"), QStringLiteral("Pole Beans"));
        // Emptying a field removes its growing line, so afterwards no line mentions Spacing.
        s.type(QStringLiteral("spacingField"), QString());
        s.click(QStringLiteral("saveCropButton"));
        // Saving returns to the detail page, which now shows the stored name as its title, while
        // the planting stays.
        QVERIFY(s.onTop(QStringLiteral("cropDetailScreen")));
        QCOMPARE(s.title(QStringLiteral("cropDetailScreen")), QStringLiteral("Pole Beans"));
        QCOMPARE(s.growingLines().size(), 10);
        QVERIFY(!s.growingLines().join(u'\n').contains(QStringLiteral("Spacing")));
        QCOMPARE(s.cards(QStringLiteral("plantingCard_")), 1);

        // Deleting asks first; Cancel keeps everything.
        s.click(QStringLiteral("deleteCropButton"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.text(QStringLiteral("confirmDialogTitle")), QStringLiteral("Delete Crop"));
        // The message names the crop as it is now, already renamed, and warns that its history is
        // deleted too.
        QCOMPARE(s.text(QStringLiteral("confirmDialogMessage")),
                 QStringLiteral("Delete \"Pole Beans\" and its planting/harvest history?"));
        s.click(QStringLiteral("confirmDialogCancel"));
        QTRY_VERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        // Both crops are still in the database after Cancel.
        QCOMPARE(s.env.database.count("crops"), 2);

        s.click(QStringLiteral("deleteCropButton"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        s.click(QStringLiteral("confirmDialogConfirm"));
        // Confirming pops the detail page off the stack.
        QTRY_VERIFY(!s.item(QStringLiteral("cropDetailScreen")));
        QCOMPARE(s.env.database.count("crops"), 1);
        // Only Tomato's planting is left, so the deleted crop's planting went with it.
        QCOMPARE(s.env.database.count("plantings"), 1);
        QTRY_COMPARE(s.cardTexts(QStringLiteral("cropCard_"), QStringLiteral("cropName")), QStringList{"Tomato"});
    }

    // Checks that both Escape and the back button close the detail page, and that the list reloads
    // from the database when the user returns.
    void escapeAndBackCloseTheDetailAndReload()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("cropCard_1"));
        QVERIFY(s.onTop(QStringLiteral("cropDetailScreen")));
        // A crop added elsewhere meanwhile shows once the detail screen is closed.
        Crop garlic;
        garlic.id = QStringLiteral("garlic");
        garlic.farm_id = s.farm().id;
        garlic.name = QStringLiteral("Garlic");
        garlic.category = QStringLiteral("vegetable");
        s.env.database.repos.crops.upsert(garlic);
        // Escape is sent to the window rather than to a focused item.
        QTest::keyClick(s.env.window.data(), Qt::Key_Escape);
        QTRY_VERIFY(!s.item(QStringLiteral("cropDetailScreen")));
        // Three cards appear once the detail page closes, which shows the list was read again.
        QTRY_COMPARE(s.cards(QStringLiteral("cropCard_")), 3);

        s.click(QStringLiteral("cropCard_0"));
        QVERIFY(s.onTop(QStringLiteral("cropDetailScreen")));
        s.click(QStringLiteral("backButton"), QStringLiteral("cropDetailScreen"));
        QTRY_VERIFY(!s.item(QStringLiteral("cropDetailScreen")));
        // Garlic sorts between the two demo crops, so the list stays in name order after the
        // reload.
        QCOMPARE(s.cardTexts(QStringLiteral("cropCard_"), QStringLiteral("cropName")),
                 (QStringList{"Bush Beans", "Garlic", "Tomato"}));
    }
};

TILLORY_TEST_MAIN(TestCropsScreen)
#include "tst_crops_screen.moc"
