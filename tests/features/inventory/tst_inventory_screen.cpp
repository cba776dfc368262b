// SPDX-License-Identifier: GPL-3.0-or-later
// The inventory screen in a real window over a real database: the demo farm's supplies, adding
// an item through the dialog with the low-stock card and chips following, the category filter,
// editing, deleting behind the question, and saves that fail or are refused keeping the input.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "utils/formatters.h"

#include <QtTest>

namespace {

// A minimal QML document that imports the app's module and creates only the inventory screen, so
// each test drives that screen on its own.
const QByteArray scene = "import Tillory\nInventoryScreen {}\n";

struct Screen : ScreenHarness
{
    // The harness option settleAfterClick is set to 100 for every click in these tests.
    Screen()
        : ScreenHarness({.settleAfterClick = 100})
    {
    }

    /// The demo farm (or a plain farm without supplies) made current before the screen opens.
    bool load(bool demo = true)
    {
        // Opens a 1000 by 900 window over the demo farm or a plain one. qWaitFor polls until the
        // loading indicator is gone and the list is shown, so load() fails if the screen never
        // finishes loading.
        return start(scene, 1000, 900, demo) && QTest::qWaitFor([&] {
                   return !shown(QStringLiteral("inventoryLoading")) && shown(QStringLiteral("inventoryList"));
               });
    }

    bool dialogOpen(bool open) const { return popupOpen(QStringLiteral("itemDialog"), open); }
    int cards() const { return ScreenHarness::cards(QStringLiteral("itemCard_")); }
    QStringList cardTexts(const QString &part) const { return ScreenHarness::cardTexts(QStringLiteral("itemCard_"), part); }
    // Starts with the All chip, then collects categoryChip_0, categoryChip_1 and so on until the
    // first index with no item, giving the chip labels in display order.
    QStringList chips() const
    {
        QStringList labels{text(QStringLiteral("categoryChipAll"))};
        for (int i = 0; item(QStringLiteral("categoryChip_%1").arg(i)); ++i)
            labels << text(QStringLiteral("categoryChip_%1").arg(i));
        return labels;
    }
    QString snackBarText() const { return ScreenHarness::snackBarText(QStringLiteral("inventorySnackBar")); }
};

} // namespace

class TestInventoryScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void demoSupplies()
    {
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(s.text(QStringLiteral("screenTitle")), QStringLiteral("Inventory"));
        // Cards run in category-then-name order; both feeds sit under Feed, sorted by name.
        QCOMPARE(s.cardTexts(QStringLiteral("itemName")),
                 (QStringList{"Pine Shavings", "Hog Grower Feed", "Layer Feed 16%", "Egg Cartons (dozen)", "Garden Tool Set"}));
        QCOMPARE(s.cardTexts(QStringLiteral("itemQuantity")), (QStringList{"3 bags", "40 kg", "35 kg", "18 each", "1 set"}));
        // The expected subtitle is built from today's date, which shows that the demo farm's items
        // carry the current date.
        QCOMPARE(s.text(QStringLiteral("itemSubtitle"), QStringLiteral("itemCard_0")),
                 QStringLiteral("Bedding · Updated ") + FarmFormat::numericDate(QDate::currentDate()));
        // Only the last demo item is checked for the sample badge here.
        QVERIFY(s.item(QStringLiteral("itemSampleBadge"), QStringLiteral("itemCard_4"))->isVisible());
        // An item that is not low shows the inventory_2 icon; a low one shows warning, as checked
        // after adding the wormer.
        QCOMPARE(readProperty(s.item(QStringLiteral("itemIcon"), QStringLiteral("itemCard_0")), "name").toString(),
                 QStringLiteral("inventory_2"));
        // Nothing is low on the demo farm.
        QVERIFY(!s.shown(QStringLiteral("lowStockCard")));
        QVERIFY(!s.shown(QStringLiteral("inventoryEmptyState")));
        // The chips are All followed by each category present, with no empty categories.
        QCOMPARE(s.chips(), (QStringList{"All", "Bedding", "Feed", "Packaging", "Tools"}));
        QVERIFY(readProperty(s.item(QStringLiteral("categoryChipAll")), "checked").toBool());
        QCOMPARE(readProperty(s.item(QStringLiteral("categoryChip_1")), "Accessible.name").toString(), QStringLiteral("Feed"));
        QCOMPARE(readProperty(s.item(QStringLiteral("editItemButton"), QStringLiteral("itemCard_0")), "Accessible.name")
                     .toString(),
                 QStringLiteral("Edit Pine Shavings"));
        QCOMPARE(readProperty(s.item(QStringLiteral("addItemButton")), "Accessible.name").toString(), QStringLiteral("Add Item"));
    }

    void farmWithoutSuppliesShowsTheEmptyState()
    {
        Screen s;
        QVERIFY(s.load(false));
        QVERIFY(s.shown(QStringLiteral("inventoryEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("inventoryEmptyState")),
                 QStringLiteral("No inventory items yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("inventoryEmptyState")),
                 QStringLiteral("Track feed, seed, tools, medicine and other farm supplies."));
        // A farm without items hides the chips and the warning but keeps the add button, so the
        // first item can still be added.
        QVERIFY(!s.shown(QStringLiteral("categoryChips")));
        QVERIFY(!s.shown(QStringLiteral("lowStockCard")));
        QVERIFY(s.shown(QStringLiteral("addItemButton")));
    }

    void addingALowItemAndFiltering()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("addItemButton"));
        QVERIFY(s.dialogOpen(true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Inventory Item"));
        QCOMPARE(readProperty(s.item(QStringLiteral("itemCategoryBox")), "displayText").toString(), QStringLiteral("Feed"));
        QCOMPARE(readProperty(s.item(QStringLiteral("itemCategoryBox")), "count").toInt(), 13);
        // Keyboard selection of option 4 lands on Medicine, which the displayText check confirms.
        s.env.chooseWithKeys(s.item(QStringLiteral("itemCategoryBox")), 4);
        QCOMPARE(readProperty(s.item(QStringLiteral("itemCategoryBox")), "displayText").toString(), QStringLiteral("Medicine"));
        // The padded name is stored trimmed. A quantity equal to the threshold (2 against 2) makes
        // the new item low at once.
        s.type(QStringLiteral("itemNameField"), QStringLiteral(" Wormer "));
        s.type(QStringLiteral("itemQuantityField"), QStringLiteral("2"));
        s.type(QStringLiteral("itemThresholdField"), QStringLiteral("2"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.dialogOpen(false));

        // The new item is low: the warning card names it, its card shows the warning icon.
        QTRY_COMPARE(s.cards(), 6);
        QCOMPARE(s.cardTexts(QStringLiteral("itemName")).at(3), QStringLiteral("Wormer"));
        // The unit was left blank, so it falls back to "each".
        QCOMPARE(s.text(QStringLiteral("itemQuantity"), QStringLiteral("itemCard_3")), QStringLiteral("2 each"));
        QCOMPARE(readProperty(s.item(QStringLiteral("itemIcon"), QStringLiteral("itemCard_3")), "name").toString(),
                 QStringLiteral("warning"));
        QVERIFY(!s.item(QStringLiteral("itemSampleBadge"), QStringLiteral("itemCard_3"))->isVisible());
        // A screen reader hears the warning the icon shows, and no sample mark.
        const QString readOut = readProperty(s.item(QStringLiteral("itemCard_3")), "Accessible.name").toString();
        // The card's accessible name begins with name and category and ends with quantity and "low
        // stock", so the warning is not carried by the icon alone.
        QVERIFY2(readOut.startsWith(QLatin1String("Wormer, Medicine")) && readOut.endsWith(QLatin1String(", 2 each, low stock")),
                 qPrintable(readOut));
        QVERIFY(s.shown(QStringLiteral("lowStockCard")));
        QCOMPARE(s.text(QStringLiteral("lowStockHeading")), QStringLiteral("Low Stock"));
        QCOMPARE(s.text(QStringLiteral("lowStockNames")), QStringLiteral("Wormer"));
        // The new category's chip takes its sorted place among the others.
        QCOMPARE(s.chips(), (QStringList{"All", "Bedding", "Feed", "Medicine", "Packaging", "Tools"}));

        // A filter on another category keeps the warning; tapping the chosen chip keeps it chosen.
        s.click(QStringLiteral("categoryChip_4"));
        QTRY_COMPARE(s.cards(), 1);
        QCOMPARE(s.text(QStringLiteral("itemName"), QStringLiteral("itemCard_0")), QStringLiteral("Garden Tool Set"));
        QVERIFY(s.shown(QStringLiteral("lowStockCard")));
        // Tapping the chosen chip again does not toggle back to All; the filter and its single
        // card stay.
        s.click(QStringLiteral("categoryChip_4"));
        QVERIFY(readProperty(s.item(QStringLiteral("categoryChip_4")), "checked").toBool());
        QVERIFY(!readProperty(s.item(QStringLiteral("categoryChipAll")), "checked").toBool());
        QCOMPARE(s.cards(), 1);
        s.click(QStringLiteral("categoryChipAll"));
        QTRY_COMPARE(s.cards(), 6);

        // The repository's order matches the screen's, so the new item is at index 3 there too.
        const InventoryItem stored = s.env.database.repos.inventory.getAll(s.farm().id).at(3);
        QCOMPARE(stored.category, QStringLiteral("Medicine"));
        QCOMPARE(stored.unit, QStringLiteral("each"));
        QCOMPARE(stored.low_stock_threshold, std::optional<double>(2));
    }

    void editingAndDeleting()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("editItemButton"), QStringLiteral("itemCard_0"));
        QVERIFY(s.dialogOpen(true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Edit Inventory Item"));
        // The edit fields show whole numbers with ".0", so Pine Shavings reads 3.0 with a
        // threshold of 1.0.
        QCOMPARE(s.text(QStringLiteral("itemQuantityField")), QStringLiteral("3.0"));
        QCOMPARE(s.text(QStringLiteral("itemThresholdField")), QStringLiteral("1.0"));
        // 0.5 is at or below the threshold of 1.0, so the edit turns the item low.
        s.type(QStringLiteral("itemQuantityField"), QStringLiteral("0.5"));
        // Enter in a field saves.
        QTest::keyClick(s.env.window.data(), Qt::Key_Return);
        QVERIFY(s.dialogOpen(false));
        QTRY_COMPARE(s.text(QStringLiteral("itemQuantity"), QStringLiteral("itemCard_0")), QStringLiteral("0.5 bags"));
        QCOMPARE(s.text(QStringLiteral("lowStockNames")), QStringLiteral("Pine Shavings"));
        // The sample badge stays after an edit, in line with the editor keeping is_sample.
        QVERIFY(s.item(QStringLiteral("itemSampleBadge"), QStringLiteral("itemCard_0"))->isVisible());

        // Delete first asks for confirmation; cancelling leaves all five cards.
        s.click(QStringLiteral("deleteItemButton"), QStringLiteral("itemCard_0"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.text(QStringLiteral("confirmDialogTitle")), QStringLiteral("Delete Item"));
        QCOMPARE(s.text(QStringLiteral("confirmDialogMessage")), QStringLiteral("Delete \"Pine Shavings\" from inventory?"));
        s.click(QStringLiteral("confirmDialogCancel"));
        QTRY_VERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.cards(), 5);

        s.click(QStringLiteral("deleteItemButton"), QStringLiteral("itemCard_0"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        s.click(QStringLiteral("confirmDialogConfirm"));
        // After the deletion the only low item is gone, which hides the warning card and drops the
        // now-empty Bedding chip.
        QTRY_COMPARE(s.cards(), 4);
        QCOMPARE(s.env.database.count("inventory_items"), 4);
        QVERIFY(!s.shown(QStringLiteral("lowStockCard")));
        QCOMPARE(s.chips(), (QStringList{"All", "Feed", "Packaging", "Tools"}));
    }

    void refusedAndFailedSavesKeepWhatWasTyped_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("message");

        // The first row is refused by the editor's own check before any write; the second passes
        // that check but its write fails. The user must see the same outcome in both.
        QTest::newRow("impossible quantity") << "1e308" << false << "The quantity is too large.";
        QTest::newRow("disk full") << "4" << true << TestDatabase::refusedWriteText;
    }

    void refusedAndFailedSavesKeepWhatWasTyped()
    {
        QFETCH(QString, quantity);
        QFETCH(bool, diskFull);
        QFETCH(QString, message);
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("addItemButton"));
        QVERIFY(s.dialogOpen(true));
        s.type(QStringLiteral("itemNameField"), QStringLiteral("Wormer"));
        s.type(QStringLiteral("itemQuantityField"), quantity);
        if (diskFull)
            s.env.database.refuseWrites({QStringLiteral("inventory_items")});
        s.click(QStringLiteral("dialogConfirmButton"));

        // Either message reaches the snack bar while the dialog stays open with both fields as
        // typed.
        QVERIFY2(s.snackBarText().contains(message), qPrintable(s.snackBarText()));
        QVERIFY(readProperty(s.env.findObject(QStringLiteral("itemDialog")), "visible").toBool());
        QCOMPARE(s.text(QStringLiteral("itemNameField")), QStringLiteral("Wormer"));
        QCOMPARE(s.text(QStringLiteral("itemQuantityField")), quantity);
        // The demo farm's five items are unchanged, so nothing was written.
        QCOMPARE(s.env.database.count("inventory_items"), 5);

        // Once writes are allowed again and a valid quantity is typed, the same open dialog saves,
        // closes, and adds a sixth card.
        s.env.database.allowWrites();
        s.type(QStringLiteral("itemQuantityField"), QStringLiteral("4"));
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.dialogOpen(false));
        QCOMPARE(s.env.database.count("inventory_items"), 6);
        QTRY_COMPARE(s.cards(), 6);
    }
};

TILLORY_TEST_MAIN(TestInventoryScreen)
#include "tst_inventory_screen.moc"
