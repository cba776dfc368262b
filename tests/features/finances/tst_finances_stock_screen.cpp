// SPDX-License-Identifier: GPL-3.0-or-later
// The price list, feed and egg tabs, each loaded on its own in a real window over a real
// database: what they show, their dialogs, and what a refused or failed save leaves on screen.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "features/finances/finances_pricing_list_model.h"
#include "utils/formatters.h"

#include <QtTest>

namespace {

/// A tab on its own, with the snack bar the finances screen gives it.
QByteArray sceneOf(const char *tab)
{
    // Builds the QML source of a scene that holds only the named tab, filling the window, plus a
    // snack bar named testSnackBar that snackBarText reads back. The tab name is spliced in as raw
    // text, so it must be a type name the Tillory import provides.
    return QByteArray("import QtQuick\nimport Tillory\nItem {\n    ") + tab +
           " { anchors.fill: parent }\n    FarmSnackBar { objectName: \"testSnackBar\" }\n}\n";
}

// Wraps the harness with one lookup rule for reading, acting and counting, and adds helpers that
// each test slot below uses to load a tab and drive its dialogs.
struct Screen : ScreenHarness
{
    // The helpers take the item of a name a user sees, else the first of that name (a hidden one).
    Screen()
        : ScreenHarness({.reading = Lookup::SeenFirst, .acting = Lookup::SeenFirst, .counting = Lookup::SeenFirst})
    {
    }

    /// The demo farm (or a plain farm without records) made current before the tab opens.
    bool load(const char *tab, bool demo, const QString &shownFirst)
    {
        // Opens the scene in a 900 by 900 window over a database holding either the demo farm or a
        // plain farm named Hollow Creek. It then waits for the item a test expects first, so a
        // false result means the scene never started or that item never showed.
        return start(sceneOf(tab), 900, 900, demo, QStringLiteral("Hollow Creek")) && waitShown(shownFirst);
    }

    // Reads the Accessible.name property of the item named name inside within, which is how the
    // tests check the labels given to the edit and delete buttons.
    QString accessibleName(const QString &name, const QString &within) const
    {
        return readProperty(item(name, within), "Accessible.name").toString();
    }
    /// The rows of a list, shown or not (a list builds only the delegates in sight).
    int listCount(const QString &list) const { return readProperty(item(list), "count").toInt(); }
    // Reads the snack bar by the objectName that sceneOf gives it.
    QString snackBarText() const { return ScreenHarness::snackBarText(QStringLiteral("testSnackBar")); }
    /// Two clicks on the item of that name in quick succession, as a hurried double-click gives:
    /// the second lands while the first one's dialog is closing.
    void doubleClick(const QString &name) const
    {
        // Both clicks go to the same scene point, the centre of the target, so the second can land
        // on the confirm button while the dialog from the first is still closing.
        QQuickItem *target = item(name);
        // A failed QVERIFY2 returns only from this helper; the failure is still recorded, and the
        // calling test continues from its next line.
        QVERIFY2(target && target->isVisible(), qPrintable(name));
        const QPoint centre = sceneCentre(target).toPoint();
        QTest::mouseClick(env.window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseClick(env.window, Qt::LeftButton, Qt::NoModifier, centre);
        // Settles the scene before the caller checks whether the dialog closed and how many rows
        // were stored.
        env.settle(50);
    }
    /// Picks `day` in the date picker that `button` opens.
    void pickDate(const QString &button, const QString &picker, QDate day) const
    {
        click(button);
        QVERIFY(popupOpen(picker, true));
        // The day cell is found by a name built from plain, unpadded numbers, because
        // QString::arg(int) writes no leading zeros.
        click(QStringLiteral("datePickerDay_%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day()));
        click(QStringLiteral("datePickerOk"));
        // Waits for the picker to close, so the caller reads the date text only after OK has been
        // handled.
        QVERIFY(popupOpen(picker, false));
    }
};

} // namespace

// Each slot builds its own Screen and loads a single tab, so no slot depends on what another one
// left on screen.
class TestFinancesStockScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    // Walks the price list from its first visit on a plain farm through adding, refusing, editing
    // and deleting to an empty list. The data is checked both on screen and in the stored setting.
    void priceListFromFirstVisitToEmpty()
    {
        Screen s;
        // On a farm without records the price list still opens on a first card, priceCard_0, for
        // Eggs (dozen).
        QVERIFY(s.load("FinancesPricingTab", false, QStringLiteral("priceCard_0")));
        QVERIFY(s.text(QStringLiteral("pricingNote")).startsWith(QStringLiteral("Enter your recorded production cost")));
        QCOMPARE(s.text(QStringLiteral("priceProduct"), QStringLiteral("priceCard_0")), QStringLiteral("Eggs (dozen)"));
        QCOMPARE(s.text(QStringLiteral("priceCost"), QStringLiteral("priceCard_0")), QStringLiteral("Production cost: $3.50"));
        QCOMPARE(s.text(QStringLiteral("priceMarkup"), QStringLiteral("priceCard_0")), QStringLiteral("Markup: 40%"));
        // The suggestion is the cost plus the markup: 3.50 × 1.40 = 4.90.
        QCOMPARE(s.text(QStringLiteral("priceSuggested"), QStringLiteral("priceCard_0")),
                 QStringLiteral("Suggested price: $4.90"));
        // With no price of the user's own, the card says the suggestion is in use, drawn in the
        // theme's primary colour.
        QCOMPARE(s.text(QStringLiteral("priceInUse"), QStringLiteral("priceCard_0")), QStringLiteral("Using suggested price"));
        QCOMPARE(readProperty(s.item(QStringLiteral("priceInUse"), QStringLiteral("priceCard_0")), "color").value<QColor>(),
                 themeColor(s.item(QStringLiteral("priceCard_0")), "primary"));
        QCOMPARE(s.accessibleName(QStringLiteral("editPriceButton"), QStringLiteral("priceCard_0")), QStringLiteral("Edit Eggs (dozen)"));
        QCOMPARE(s.accessibleName(QStringLiteral("deletePriceButton"), QStringLiteral("priceCard_0")), QStringLiteral("Delete Eggs (dozen)"));
        QVERIFY(!s.shown(QStringLiteral("pricingEmptyState")));
        // The price list has refreshing turned off.
        QVERIFY(!readProperty(s.item(QStringLiteral("priceList")), "refreshEnabled").toBool());

        // A product without a name is refused in the dialog, which keeps what was typed.
        s.click(QStringLiteral("addProductButton"));
        QVERIFY(s.popupOpen(QStringLiteral("productDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Product"));
        // A new product starts with a markup of 30 before anything is typed.
        QCOMPARE(s.text(QStringLiteral("productMarkupField")), QStringLiteral("30"));
        s.type(QStringLiteral("productCostField"), QStringLiteral("4"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.shown(QStringLiteral("productInputError")));
        QCOMPARE(s.text(QStringLiteral("productInputError")), QStringLiteral("Enter a product name."));
        // The refused confirm keeps the cost already typed, so the user fixes only the missing
        // name.
        QCOMPARE(s.text(QStringLiteral("productCostField")), QStringLiteral("4"));
        s.type(QStringLiteral("productNameField"), QStringLiteral("Honey/jar"));
        s.type(QStringLiteral("productMarkupField"), QStringLiteral("50"));
        // Return confirms the dialog the same way the confirm button does.
        s.key(Qt::Key_Return);
        QVERIFY(s.popupOpen(QStringLiteral("productDialog"), false));
        // The new product is added after the existing one, at index 1.
        QTRY_COMPARE(s.cards(QStringLiteral("priceCard_")), 2);
        // Cost 4 with a 50% markup: 4 × 1.50 = 6.00.
        QCOMPARE(s.text(QStringLiteral("priceSuggested"), QStringLiteral("priceCard_1")),
                 QStringLiteral("Suggested price: $6.00"));

        // Editing keeps the place and shows the user's own price under the suggestion.
        s.click(QStringLiteral("editPriceButton"), QStringLiteral("priceCard_0"));
        QVERIFY(s.popupOpen(QStringLiteral("productDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Edit Product"));
        // The edit dialog fills the cost as 3.5 and the markup as 40.0, so the two fields are
        // formatted differently.
        QCOMPARE(s.text(QStringLiteral("productCostField")), QStringLiteral("3.5"));
        QCOMPARE(s.text(QStringLiteral("productMarkupField")), QStringLiteral("40.0"));
        s.type(QStringLiteral("productOverrideField"), QStringLiteral("5"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("productDialog"), false));
        // A typed price of 5 replaces the in-use line, while the suggestion below it stays at
        // 4.90.
        QTRY_COMPARE(s.text(QStringLiteral("priceInUse"), QStringLiteral("priceCard_0")), QStringLiteral("Your price: $5.00"));
        QCOMPARE(s.text(QStringLiteral("priceSuggested"), QStringLiteral("priceCard_0")),
                 QStringLiteral("Suggested price: $4.90"));

        // Deleting acts at once; with nothing left the note stays above the empty state.
        s.click(QStringLiteral("deletePriceButton"), QStringLiteral("priceCard_0"));
        // Deleting card 0 shifts Honey/jar down to index 0, so the same name now points at the
        // next product.
        QTRY_COMPARE(s.cards(QStringLiteral("priceCard_")), 1);
        QCOMPARE(s.text(QStringLiteral("priceProduct"), QStringLiteral("priceCard_0")), QStringLiteral("Honey/jar"));
        s.click(QStringLiteral("deletePriceButton"), QStringLiteral("priceCard_0"));
        // The empty state appears once the last product is gone, and the pricing note stays shown.
        QTRY_VERIFY(s.shown(QStringLiteral("pricingEmptyState")));
        QVERIFY(s.shown(QStringLiteral("pricingNote")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("pricingEmptyState")),
                 QStringLiteral("No products priced yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("pricingEmptyState")),
                 QStringLiteral("Add a product to calculate a suggested selling price."));
        // An emptied list is stored as an empty JSON array. This keeps it apart from a setting
        // that was never written.
        QCOMPARE(s.env.database.repos.settings.get(FinancesPricingListModel::settingsKey), std::optional<QString>("[]"));
    }

    void unreadablePriceListSaysSo()
    {
        Screen s;
        // Stores text that cannot be parsed as the price list before the tab opens.
        s.env.database.repos.settings.set(FinancesPricingListModel::settingsKey, QStringLiteral("{broken"));
        // An unreadable list opens on the empty state rather than on any cards.
        QVERIFY(s.load("FinancesPricingTab", false, QStringLiteral("pricingEmptyState")));
        QVERIFY(s.shown(QStringLiteral("pricingReadProblem")));
        QVERIFY(s.text(QStringLiteral("pricingReadProblem")).startsWith(QStringLiteral("Your saved price list could not be read")));
        // Reading the broken value leaves the stored text untouched, so opening the tab does not
        // overwrite what the user saved.
        QCOMPARE(s.env.database.repos.settings.get(FinancesPricingListModel::settingsKey),
                 std::optional<QString>("{broken"));
    }

    // Takes a feed type from creation through logging, correcting and deleting its purchases, and
    // checks that the on-hand stock and the stored purchase count follow each step.
    void feedTypeAndPurchase()
    {
        Screen s;
        QVERIFY(s.load("FinancesFeedTab", false, QStringLiteral("feedEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("feedEmptyState")), QStringLiteral("No feed types yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("feedEmptyState")),
                 QStringLiteral("Add a feed type to track purchases, inventory and cost."));

        s.click(QStringLiteral("addFeedButton"));
        QVERIFY(s.popupOpen(QStringLiteral("feedDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Feed Type"));
        s.type(QStringLiteral("feedNameField"), QStringLiteral("Layer Pellets"));
        // The text typed in the "for" field is what the card shows as feedSpecies.
        s.type(QStringLiteral("feedForField"), QStringLiteral("Pigs"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("feedDialog"), false));
        QTRY_COMPARE(s.cards(QStringLiteral("feedCard_")), 1);
        QVERIFY(!s.shown(QStringLiteral("feedEmptyState")));
        QCOMPARE(s.text(QStringLiteral("feedName"), QStringLiteral("feedCard_0")), QStringLiteral("Layer Pellets"));
        QCOMPARE(s.text(QStringLiteral("feedSpecies"), QStringLiteral("feedCard_0")), QStringLiteral("Pigs"));
        // A new type starts at zero, shown with one decimal place.
        QCOMPARE(s.text(QStringLiteral("feedOnHand"), QStringLiteral("feedCard_0")), QStringLiteral("0.0 kg on hand"));
        QCOMPARE(s.text(QStringLiteral("feedCostSummary"), QStringLiteral("feedCard_0")),
                 QStringLiteral("No purchases logged yet."));

        s.click(QStringLiteral("logPurchaseButton"), QStringLiteral("feedCard_0"));
        QVERIFY(s.popupOpen(QStringLiteral("purchaseDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Purchase: Layer Pellets"));
        QCOMPARE(readProperty(s.item(QStringLiteral("purchaseQuantityField")), "label").toString(),
                 QStringLiteral("Quantity (kg)"));
        // The purchase date starts at today.
        QCOMPARE(s.text(QStringLiteral("purchaseDateText")), FarmFormat::date(QDate::currentDate()));
        // "2,5" is no number: nothing is stored, and the dialog says why.
        s.type(QStringLiteral("purchaseQuantityField"), QStringLiteral("2,5"));
        s.type(QStringLiteral("purchasePriceField"), QStringLiteral("18.50"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.shown(QStringLiteral("purchaseInputError")));
        QCOMPARE(s.text(QStringLiteral("purchaseInputError")), QStringLiteral("Quantity: enter a number."));
        // No row reaches feed_purchases when the dialog refuses input.
        QCOMPARE(s.env.database.count("feed_purchases"), 0);
        s.type(QStringLiteral("purchaseQuantityField"), QStringLiteral("25"));
        s.type(QStringLiteral("purchaseSupplierField"), QStringLiteral("Valley Co-op"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("purchaseDialog"), false));
        // The first purchase sets the stock to its own quantity: 0 + 25 = 25.0 kg.
        QTRY_COMPARE(s.text(QStringLiteral("feedOnHand"), QStringLiteral("feedCard_0")), QStringLiteral("25.0 kg on hand"));
        // Spread over 30 days, 18.50 / 30 = 0.617, shown as $0.62 a day.
        QCOMPARE(s.text(QStringLiteral("feedCostSummary"), QStringLiteral("feedCard_0")),
                 QStringLiteral("Last 30 days: $18.50 ($0.62/day)"));

        // A hurried double-click on Save logs one purchase and moves the stock once.
        s.click(QStringLiteral("logPurchaseButton"), QStringLiteral("feedCard_0"));
        QVERIFY(s.popupOpen(QStringLiteral("purchaseDialog"), true));
        s.type(QStringLiteral("purchaseQuantityField"), QStringLiteral("10"));
        s.type(QStringLiteral("purchasePriceField"), QStringLiteral("5"));
        // A quick double-click here stands in for a hurried user who presses Save twice.
        s.doubleClick(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("purchaseDialog"), false));
        // 25 + 10 = 35 kg, so the 10 kg were added once and not twice.
        QTRY_COMPARE(s.text(QStringLiteral("feedOnHand"), QStringLiteral("feedCard_0")), QStringLiteral("35.0 kg on hand"));
        // Two rows in total: the first purchase and a single row from the double-click.
        QCOMPARE(s.env.database.count("feed_purchases"), 2);

        // The purchases are listed newest first; one opens for correcting with its values, and the
        // stock follows the difference.
        const QString today = FarmFormat::date(QDate::currentDate());
        // Because the list is newest first, index 1 is the older 25 kg purchase and index 0 is the
        // 10 kg one.
        QCOMPARE(s.text(QStringLiteral("feedPurchaseText"), QStringLiteral("feedPurchase_1")),
                 today + QStringLiteral(" · 25.0 kg · $18.50 · Valley Co-op"));
        QCOMPARE(s.accessibleName(QStringLiteral("deletePurchaseButton"), QStringLiteral("feedPurchase_1")),
                 QStringLiteral("Delete ") + today + QStringLiteral(" · 25.0 kg · $18.50 · Valley Co-op"));
        s.click(QStringLiteral("editPurchaseButton"), QStringLiteral("feedPurchase_1"));
        QVERIFY(s.popupOpen(QStringLiteral("purchaseDialog"), true));
        QCOMPARE(s.text(QStringLiteral("purchaseQuantityField")), QStringLiteral("25.0"));
        QCOMPARE(s.text(QStringLiteral("purchaseSupplierField")), QStringLiteral("Valley Co-op"));
        // Changes the quantity from 25 to 20 kg.
        s.type(QStringLiteral("purchaseQuantityField"), QStringLiteral("20"));
        s.key(Qt::Key_Return);
        QVERIFY(s.popupOpen(QStringLiteral("purchaseDialog"), false));
        // The stock moves only by the difference: 35 − 5 = 30 kg.
        QTRY_COMPARE(s.text(QStringLiteral("feedOnHand"), QStringLiteral("feedCard_0")), QStringLiteral("30.0 kg on hand"));
        // Correcting a purchase updates its row and does not add a new one.
        QCOMPARE(s.env.database.count("feed_purchases"), 2);

        // A deleted purchase takes its quantity with it, at once.
        s.click(QStringLiteral("deletePurchaseButton"), QStringLiteral("feedPurchase_0"));
        // feedPurchase_0 is the 10 kg purchase, so 30 − 10 = 20 kg. There is no confirm step
        // before this delete.
        QTRY_COMPARE(s.text(QStringLiteral("feedOnHand"), QStringLiteral("feedCard_0")), QStringLiteral("20.0 kg on hand"));
        QCOMPARE(s.env.database.count("feed_purchases"), 1);

        // The feed type is renamed in its dialog, and deleted with its purchases after asking.
        QCOMPARE(s.accessibleName(QStringLiteral("editFeedButton"), QStringLiteral("feedCard_0")),
                 QStringLiteral("Edit Layer Pellets"));
        s.click(QStringLiteral("editFeedButton"), QStringLiteral("feedCard_0"));
        QVERIFY(s.popupOpen(QStringLiteral("feedDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Edit Feed Type"));
        QCOMPARE(s.text(QStringLiteral("feedNameField")), QStringLiteral("Layer Pellets"));
        s.type(QStringLiteral("feedNameField"), QStringLiteral("Layer Crumbles"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("feedDialog"), false));
        QTRY_COMPARE(s.text(QStringLiteral("feedName"), QStringLiteral("feedCard_0")), QStringLiteral("Layer Crumbles"));
        // A rename leaves the stock as it was.
        QCOMPARE(s.text(QStringLiteral("feedOnHand"), QStringLiteral("feedCard_0")), QStringLiteral("20.0 kg on hand"));
        s.click(QStringLiteral("deleteFeedButton"), QStringLiteral("feedCard_0"));
        // Unlike deleting a purchase, deleting the feed type waits for the user to confirm.
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.text(QStringLiteral("confirmDialogMessage")),
                 QStringLiteral("Delete \"Layer Crumbles\" and its purchases?"));
        s.click(QStringLiteral("confirmDialogConfirm"));
        QTRY_VERIFY(s.shown(QStringLiteral("feedEmptyState")));
        // Confirming also removes the type's remaining purchase row.
        QCOMPARE(s.env.database.count("feed_purchases"), 0);
    }

    // Opens the egg log on the demo farm, checks the figures and chart above the records, then
    // adds, corrects and deletes records and traces how each change moves the totals.
    void demoEggLog()
    {
        Screen s;
        QVERIFY(s.load("FinancesEggsTab", true, QStringLiteral("eggCard_0")));
        // The figures above the records are in sight when the tab opens: the header grew when the
        // records arrived, and the list stays at its start.
        s.env.settle(200);
        // The total tile must not sit above the list's top edge, since that would mean the list
        // had scrolled the figures out of view.
        QVERIFY2(sceneRect(s.item(QStringLiteral("eggsTotalTile"))).top() >= sceneRect(s.item(QStringLiteral("eggList"))).top(),
                 "the figures are scrolled away");
        // 21 days of the demo flock: 208 eggs, 7 dozen sold at 6.00.
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsTotalTile")), QStringLiteral("208 eggs"));
        QCOMPARE(s.text(QStringLiteral("statTileLabel"), QStringLiteral("eggsTotalTile")), QStringLiteral("30-Day Total"));
        // The average matches 208 eggs spread over 30 days, which is 6.93, shown as 6.9.
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsAverageTile")), QStringLiteral("6.9"));
        // 7 dozen × 6.00 = 42.00.
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsRevenueTile")), QStringLiteral("$42.00"));
        QVERIFY(s.shown(QStringLiteral("eggsChart")));
        QCOMPARE(s.item(QStringLiteral("eggsChart"))->height(), 180.0);
        QCOMPARE(readProperty(s.item(QStringLiteral("eggsChart")), "count").toInt(), 1);
        QVERIFY(s.shown(QStringLiteral("eggsRecordsHeader")));
        // The count comes from the list's own count, which includes the rows whose delegates are
        // not built.
        QCOMPARE(s.listCount(QStringLiteral("eggList")), 21);
        // Oldest first: twenty days ago, 8 + 20 mod 5 = 8 eggs, none sold that day.
        const QDate oldest = QDate::currentDate().addDays(-20);
        QCOMPARE(s.text(QStringLiteral("eggTitle"), QStringLiteral("eggCard_0")),
                 FarmFormat::date(oldest) + QStringLiteral(" · 8 collected"));
        QCOMPARE(s.text(QStringLiteral("eggSubtitle"), QStringLiteral("eggCard_0")),
                 QStringLiteral("Broken 0 · Family 4 · Sold 0.0 dz"));
        // Demo records carry a sample badge.
        QVERIFY(s.item(QStringLiteral("eggSampleBadge"), QStringLiteral("eggCard_0"))->isVisible());

        // A new day, on a picked date, adds a card and counts at once.
        s.click(QStringLiteral("recordEggsButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Record Eggs"));
        // The price starts at 6.00, the price per dozen the demo records use.
        QCOMPARE(s.text(QStringLiteral("eggPriceField")), QStringLiteral("6.00"));
        QCOMPARE(readProperty(s.item(QStringLiteral("eggDateButton")), "Accessible.name").toString(),
                 QStringLiteral("Date: ") + FarmFormat::date(QDate::currentDate()));
        // The day before, when it is in the month the picker shows.
        const QDate today = QDate::currentDate();
        // On the first of the month the day before falls in the previous month, so today is picked
        // instead.
        const QDate picked = today.day() > 1 ? today.addDays(-1) : today;
        s.pickDate(QStringLiteral("eggDateButton"), QStringLiteral("eggDatePicker"), picked);
        QCOMPARE(s.text(QStringLiteral("eggDateText")), FarmFormat::date(picked));
        s.type(QStringLiteral("eggCollectedField"), QStringLiteral("12"));
        s.type(QStringLiteral("eggSoldField"), QStringLiteral("1"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), false));
        // 208 + 12 = 220 eggs, and one dozen sold at 6.00 brings the revenue to 42 + 6 = 48.
        QTRY_COMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsTotalTile")), QStringLiteral("220 eggs"));
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsRevenueTile")), QStringLiteral("$48.00"));
        // The count rises to 22 even though some rows may be out of sight.
        QCOMPARE(s.listCount(QStringLiteral("eggList")), 22);

        // A record opens for correcting on a click, with its own values.
        s.click(QStringLiteral("eggCard_0"));
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Edit Egg Record"));
        QCOMPARE(s.text(QStringLiteral("eggCollectedField")), QStringLiteral("8"));
        QCOMPARE(s.text(QStringLiteral("eggDateText")), FarmFormat::date(oldest));
        s.type(QStringLiteral("eggCollectedField"), QStringLiteral("100"));
        // A double-click on Save while editing must save the correction once.
        s.doubleClick(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), false));
        // 220 − 8 + 100 = 312, and the list still holds 22 records, so no second record was
        // created.
        QTRY_COMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsTotalTile")), QStringLiteral("312 eggs"));
        QCOMPARE(s.listCount(QStringLiteral("eggList")), 22);
        QCOMPARE(s.text(QStringLiteral("eggTitle"), QStringLiteral("eggCard_0")),
                 FarmFormat::date(oldest) + QStringLiteral(" · 100 collected"));

        // Its bin deletes it at once.
        QCOMPARE(s.accessibleName(QStringLiteral("deleteEggButton"), QStringLiteral("eggCard_0")),
                 QStringLiteral("Delete ") + FarmFormat::date(oldest) + QStringLiteral(" · 100 collected"));
        s.click(QStringLiteral("deleteEggButton"), QStringLiteral("eggCard_0"));
        QTRY_COMPARE(s.listCount(QStringLiteral("eggList")), 21);
        // Deleting the 100-egg record: 312 − 100 = 212, with 21 records left.
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsTotalTile")), QStringLiteral("212 eggs"));
    }

    void emptyEggLogAndAFailedSave()
    {
        Screen s;
        // Loads the egg tab on a farm with no records, where it should open on the empty state.
        QVERIFY(s.load("FinancesEggsTab", false, QStringLiteral("eggsEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("eggsEmptyState")), QStringLiteral("No egg records yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("eggsEmptyState")),
                 QStringLiteral("Log daily egg collection to track production and sales."));
        // With no records the average shows 0.0, and neither the chart nor the trend header is
        // shown.
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsAverageTile")), QStringLiteral("0.0"));
        QVERIFY(!s.shown(QStringLiteral("eggsChart")));
        QVERIFY(!s.shown(QStringLiteral("eggsTrendHeader")));

        // Storing fails: the snack bar says so and the dialog keeps what was typed.
        s.env.database.refuseWrites({QStringLiteral("egg_records")});
        s.click(QStringLiteral("recordEggsButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), true));
        s.type(QStringLiteral("eggCollectedField"), QStringLiteral("9"));
        s.click(QStringLiteral("dialogConfirmButton"));
        // The failure reaches the user through the snack bar and carries the database's refusal
        // text.
        QTRY_VERIFY(s.snackBarText().contains(TestDatabase::refusedWriteText));
        // The dialog stays open after the failed save.
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), true));
        QCOMPARE(s.text(QStringLiteral("eggCollectedField")), QStringLiteral("9"));

        // Once it can be stored, one record shows, still without a chart; a second draws it.
        s.env.database.allowWrites();
        // Confirming again saves the 9 eggs still in the field, with nothing retyped.
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), false));
        QTRY_COMPARE(s.cards(QStringLiteral("eggCard_")), 1);
        // One record is not enough to draw the chart.
        QVERIFY(!s.shown(QStringLiteral("eggsChart")));
        s.click(QStringLiteral("recordEggsButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), true));
        s.type(QStringLiteral("eggCollectedField"), QStringLiteral("11"));
        s.key(Qt::Key_Return);
        QVERIFY(s.popupOpen(QStringLiteral("eggDialog"), false));
        // The chart appears once a second record exists.
        QTRY_VERIFY(s.shown(QStringLiteral("eggsChart")));
        // 9 + 11 = 20 eggs over the two records.
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("eggsTotalTile")), QStringLiteral("20 eggs"));
    }
};

// The test class is declared in this .cpp and uses Q_OBJECT, so its moc output is included right
// after this line.
TILLORY_TEST_MAIN(TestFinancesStockScreen)
#include "tst_finances_stock_screen.moc"
