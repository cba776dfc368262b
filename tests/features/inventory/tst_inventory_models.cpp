// SPDX-License-Identifier: GPL-3.0-or-later
// The inventory screen's models against a real database file: the low-stock rule and warning,
// the category chips and filter, the texts of a card, the item dialog's reading of what was
// typed, edits, refusals and failed writes, and the dashboard following the changes.

#include "support/dashboard_support.h"
#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "features/inventory/inventory_item_editor.h"
#include "features/inventory/inventory_list_model.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

/// A stored farm made current, with an inventory list and an item editor over it wired as the
/// screen wires them.
struct Inventory : FarmFixture
{
    Inventory()
    {
        // The false argument is passed as this fixture's default wiring; the editor is attached
        // over the list so that a successful save is reflected in the list's rows, which later
        // tests read back through names() and count().
        attach(list, false);
        attachEditor(editor, &list);
        // The lambda reads the clock field at each call, so every save stamps updated_at with that
        // fixed time, which the tests compare exactly against inv.clock.
        editor.setClock([this] { return clock; });
    }

    // Goes through the fixture's addItem and sets only the threshold and sample flag in its
    // callback; a nullopt threshold leaves the item with no low-stock rule, and the other fields
    // keep addItem's defaults.
    InventoryItem add(const QString &category, const QString &name, double quantity,
                      std::optional<double> threshold = std::nullopt, bool sample = false)
    {
        return addItem(category, name, quantity, [&](InventoryItem &item) {
            item.low_stock_threshold = threshold;
            item.is_sample = sample;
        });
    }

    // Reads NameRole row by row from the model, so the result follows the current filter and sort
    // order rather than what is stored.
    QStringList names() const
    {
        QStringList names;
        for (int row = 0; row < list.rowCount(); ++row)
            names << list.index(row).data(InventoryListModel::NameRole).toString();
        return names;
    }

    // Reads the repository directly, bypassing the list model, to check what was actually written;
    // the tests index it in category-then-name order.
    QList<InventoryItem> stored() const { return t.repos.inventory.getAll(farm().id); }

    /// Fills the dialog's text fields and saves.
    bool saveTyped(const QString &name, const QString &quantity, const QString &unit = {},
                   const QString &threshold = {}, const QString &notes = {})
    {
        // Sets the fields through the Qt property system, as the dialog does; quantity and
        // threshold go in as raw text, which only save() parses and checks.
        editor.setProperty("name", name);
        editor.setProperty("quantityText", quantity);
        editor.setProperty("unit", unit);
        editor.setProperty("thresholdText", threshold);
        editor.setProperty("notes", notes);
        // Returns save()'s result; a name of only spaces still returns true while storing nothing,
        // as emptyNameStoresNothing shows.
        return editor.save();
    }

    InventoryListModel list;
    InventoryItemEditor editor;
    LocalDateTime clock = at(2026, 12, 13, 16, 45, 30);
};

} // namespace

class TestInventoryModels : public ModelTestCase
{
    Q_OBJECT

private slots:
    // An item is low when its quantity is at or below a set threshold: 5 against 5 is low, 5.5 is
    // not, and 0.5 against 1 is low. Without a threshold nothing is low, even at zero, while a
    // threshold of 0 makes zero low.
    void lowStockRule_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<std::optional<double>>("threshold");
        QTest::addColumn<bool>("low");

        QTest::newRow("at the threshold") << 5.0 << std::optional<double>(5) << true;
        QTest::newRow("half a unit above") << 5.5 << std::optional<double>(5) << false;
        QTest::newRow("below") << 0.5 << std::optional<double>(1) << true;
        QTest::newRow("no threshold, none left") << 0.0 << std::optional<double>() << false;
        QTest::newRow("threshold 0, none left") << 0.0 << std::optional<double>(0) << true;
    }

    void lowStockRule()
    {
        QFETCH(double, quantity);
        QFETCH(std::optional<double>, threshold);
        QFETCH(bool, low);
        Inventory inv;
        inv.add(QStringLiteral("Feed"), QStringLiteral("Layer pellets"), quantity, threshold);
        inv.list.load();
        // The dashboard is loaded from the same farm state after the list, so all three figures
        // must agree on the one item.
        const auto dashboard = loadedDashboard(inv.state);

        // The card, the warning and the dashboard's figure all follow the item's own rule.
        QCOMPARE(inv.list.index(0).data(InventoryListModel::IsLowRole).toBool(), low);
        // lowStockNames() is an empty string when nothing is low, not a placeholder text.
        QCOMPARE(inv.list.lowStockNames(), low ? QStringLiteral("Layer pellets") : QString());
        QCOMPARE(dashboard->lowStockItems(), low ? 1 : 0);
    }

    void lowStockWarningIgnoresTheFilter()
    {
        Inventory inv;
        // Two items are low here (2 ≤ 10 and 1 ≤ 3); the tools have no threshold and are never
        // named, whatever their quantity.
        inv.add(QStringLiteral("Feed"), QStringLiteral("Hog grower"), 2, 10);
        inv.add(QStringLiteral("Tools"), QStringLiteral("Pruning saw"), 1);
        inv.add(QStringLiteral("Bedding"), QStringLiteral("Straw"), 1, 3);
        const InventoryItem hoe = inv.add(QStringLiteral("Tools"), QStringLiteral("Hoe"), 2);
        inv.list.load();
        // Names are joined with ", " in list order, category first, so Straw under Bedding comes
        // before Hog grower under Feed.
        QCOMPARE(inv.list.lowStockNames(), QStringLiteral("Straw, Hog grower"));

        // Only Tools rows remain, sorted by name, yet the warning still names the low items of
        // every category.
        inv.list.setFilter(QStringLiteral("Tools"));
        QCOMPARE(inv.names(), (QStringList{"Hoe", "Pruning saw"}));
        QCOMPARE(inv.list.lowStockNames(), QStringLiteral("Straw, Hog grower"));

        // The filter survives reloads, and the deletion of its category's items: the list is then
        // empty under the chips, which is not the empty state of a farm without items.
        QVERIFY(inv.list.deleteItem(hoe.id));
        QCOMPARE(inv.list.filter(), QStringLiteral("Tools"));
        QCOMPARE(inv.names(), QStringList{"Pruning saw"});
        // The id is taken from the first visible row's RecordIdRole, the way a card's delete
        // button finds its item.
        QVERIFY(inv.list.deleteItem(inv.list.index(0).data(InventoryListModel::RecordIdRole).toString()));
        QCOMPARE(inv.list.filter(), QStringLiteral("Tools"));
        // count() counts the filtered rows and is 0, while hasItems() still sees the Bedding and
        // Feed items, so the screen keeps its chips instead of showing the no-items state. The
        // Tools chip disappears with its last item, but the filter string stays.
        QCOMPARE(inv.list.count(), 0);
        QVERIFY(inv.list.hasItems());
        QCOMPARE(inv.list.categories(), (QStringList{"Bedding", "Feed"}));

        // An empty filter string means all categories and brings every remaining row back.
        inv.list.setFilter(QString());
        QCOMPARE(inv.names(), (QStringList{"Straw", "Hog grower"}));
    }

    void chipsListEachCategoryOnceInListOrder()
    {
        Inventory inv;
        inv.add(QStringLiteral("Tools"), QStringLiteral("Spade"), 1);
        inv.add(QStringLiteral("Feed"), QStringLiteral("Oats"), 20);
        inv.add(QStringLiteral("Preserved Food"), QStringLiteral("Plum jam"), 12);
        inv.add(QStringLiteral("Feed"), QStringLiteral("Barley"), 5);
        // A category the dialog does not offer is listed under its own name.
        inv.add(QStringLiteral("Honey supers"), QStringLiteral("Frames"), 30);
        inv.list.load();

        // Each category appears once, sorted by code, although Feed holds two items; rows follow
        // the same category order and are then sorted by name.
        const QStringList order{"Feed", "Honey supers", "Preserved Food", "Tools"};
        QCOMPARE(inv.list.categories(), order);
        QCOMPARE(inv.names(), (QStringList{"Barley", "Oats", "Frames", "Plum jam", "Spade"}));

        // Built with English as the chosen language and a function giving the system's preferred
        // languages.
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        inv.list.setLocaleController(&locale);
        // The spies check that a language switch announces the change once to the chips and once
        // to the rows, so both re-translate without a reload.
        QSignalSpy chips(&inv.list, &InventoryListModel::categoriesChanged);
        QSignalSpy rows(&inv.list, &QAbstractItemModel::dataChanged);
        locale.setLanguage(QStringLiteral("de"));
        QCOMPARE(chips.count(), 1);
        QCOMPARE(rows.count(), 1);
        // Category codes stay unchanged; only the labels translate, and a category without a
        // translation keeps its own name.
        QCOMPARE(inv.list.categories(), order);
        QCOMPARE(inv.list.categoryLabels(), (QStringList{"Futter", "Honey supers", "Eingemachtes", "Werkzeuge"}));
    }

    void cardTexts_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("shown");

        // One decimal at most is shown, with trailing zeros dropped: 12.0 gives "12", 1/3 gives
        // "0.3", and 1e9 is written out in full without an exponent.
        QTest::newRow("whole") << 12.0 << "kg" << "12 kg";
        QTest::newRow("half") << 2.5 << "bags" << "2.5 bags";
        QTest::newRow("a third") << 1.0 / 3 << "l" << "0.3 l";
        QTest::newRow("none left") << 0.0 << "each" << "0 each";
        QTest::newRow("negative") << -1.5 << "kg" << "-1.5 kg";
        QTest::newRow("a billion") << 1e9 << "seeds" << "1000000000 seeds";
    }

    void cardTexts()
    {
        QFETCH(double, quantity);
        QFETCH(QString, unit);
        QTEST(InventoryListModel::quantityText(quantity, unit), "shown");
    }

    // The expected text shows that the fixture's items are dated 1 March 2026; the subtitle is the
    // category, "Updated" and that date in numeric form.
    void subtitleHasTheCategoryAndTheNumericDate()
    {
        Inventory inv;
        inv.add(QStringLiteral("Feed"), QStringLiteral("Oats"), 20);
        inv.list.load();
        const QModelIndex row = inv.list.index(0);
        QCOMPARE(row.data(InventoryListModel::SubtitleRole).toString(),
                 QStringLiteral("Feed · Updated ") + FarmFormat::numericDate(QDate(2026, 3, 1)));
        // In English the numeric date runs month/day/year without leading zeros.
        QCOMPARE(FarmFormat::numericDate(QDate(2026, 3, 1)), QStringLiteral("3/1/2026"));
        // Changing the current language re-renders the same row in German, with the day first and
        // translated words, and no reload is needed.
        L10n::setCurrentLanguage(QStringLiteral("de"));
        QCOMPARE(row.data(InventoryListModel::SubtitleRole).toString(), QStringLiteral("Futter · Aktualisiert am 1.3.2026"));
    }

    void newItemReadsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("quantityText");
        QTest::addColumn<QString>("unitText");
        QTest::addColumn<QString>("thresholdText");
        QTest::addColumn<QString>("notesText");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<std::optional<double>>("threshold");
        QTest::addColumn<std::optional<QString>>("notes");

        // Every text field is trimmed. A blank unit falls back to "each", a blank threshold or
        // blank notes are stored as unset, an empty quantity saves as 0, and exponent notation is
        // accepted (1e3 gives 1000).
        QTest::newRow("plain") << "12" << "kg" << "5" << "top shelf" << 12.0 << "kg" << std::optional<double>(5)
                               << std::optional<QString>("top shelf");
        QTest::newRow("padded") << " 2.5 " << "  bags " << " 0.5 " << "  dry  " << 2.5 << "bags"
                                << std::optional<double>(0.5) << std::optional<QString>("dry");
        QTest::newRow("blank unit and threshold") << "3" << "   " << "" << "   " << 3.0 << "each" << std::optional<double>()
                                                  << std::optional<QString>();
        QTest::newRow("empty quantity") << "" << "each" << "2" << "" << 0.0 << "each" << std::optional<double>(2)
                                        << std::optional<QString>();
        QTest::newRow("exponent") << "1e3" << "seeds" << "" << "" << 1000.0 << "seeds" << std::optional<double>()
                                  << std::optional<QString>();
    }

    void newItemReadsWhatWasTyped()
    {
        QFETCH(QString, quantityText);
        QFETCH(QString, unitText);
        QFETCH(QString, thresholdText);
        QFETCH(QString, notesText);
        Inventory inv;
        inv.list.load();
        // A new item starts in Feed, with 13 category options of which the last is Other.
        inv.editor.openNew();
        QVERIFY(inv.editor.isNew());
        QCOMPARE(inv.editor.title(), QStringLiteral("Add Inventory Item"));
        QCOMPARE(inv.editor.category(), QStringLiteral("Feed"));
        QCOMPARE(inv.editor.categoryField()->options()->count(), 13);
        QCOMPARE(inv.editor.categoryField()->options()->codeAt(12), QStringLiteral("Other"));
        // One recordsChanged is expected per successful save, and it is the signal other views
        // follow.
        QSignalSpy records(&inv.state, &FarmState::recordsChanged);

        // The padded name checks that the name is trimmed before it is stored.
        QVERIFY(inv.saveTyped(QStringLiteral("  Layer pellets "), quantityText, unitText, thresholdText, notesText));
        QCOMPARE(records.count(), 1);
        QCOMPARE(inv.list.count(), 1);
        const InventoryItem saved = inv.stored().value(0);
        QCOMPARE(saved.name, QStringLiteral("Layer pellets"));
        QCOMPARE(saved.category, QStringLiteral("Feed"));
        QCOMPARE(saved.farm_id, inv.farm().id);
        QTEST(saved.quantity, "quantity");
        QTEST(saved.unit, "unit");
        QTEST(saved.low_stock_threshold, "threshold");
        QTEST(saved.notes, "notes");
        QVERIFY(!saved.is_sample);
        QCOMPARE(saved.updated_at, inv.clock);
    }

    // A blank name is no error: save() returns true, but no saved signal is emitted, no row is
    // written and no message is set, so a true result does not by itself mean a row was stored.
    void emptyNameStoresNothing()
    {
        Inventory inv;
        inv.editor.openNew();
        QSignalSpy saved(&inv.editor, &FarmEditor::saved);
        QVERIFY(inv.saveTyped(QStringLiteral("   "), QStringLiteral("4")));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(inv.t.count("inventory_items"), 0);
        QVERIFY(inv.editor.errorText().isEmpty());
    }

    void impossibleAmountsAreRefused_data()
    {
        QTest::addColumn<QString>("quantityText");
        QTest::addColumn<QString>("thresholdText");
        QTest::addColumn<QString>("message");

        // The limit is on magnitude whichever the sign, and NaN and infinities count as too large.
        // -2e9 is refused, while the second save further down accepts exactly 1000000000 and
        // -1000000000, so the bound of a billion is inclusive.
        const QString tooMuch = QStringLiteral("The quantity is too large.");
        const QString tooHigh = QStringLiteral("The low-stock threshold is too large.");
        QTest::newRow("1e308") << "1e308" << "" << tooMuch;
        QTest::newRow("overflowing exponent") << "1e400" << "" << tooMuch;
        QTest::newRow("inf") << "inf" << "" << tooMuch;
        QTest::newRow("nan") << "nan" << "" << tooMuch;
        QTest::newRow("a large debt") << "-2e9" << "" << tooMuch;
        QTest::newRow("threshold infinite") << "5" << "-inf" << tooHigh;
        QTest::newRow("threshold beyond a billion") << "5" << "1000000001" << tooHigh;
        // Text that is no number is refused too, naming the field; in English a comma is no
        // decimal separator.
        QTest::newRow("words") << "lots" << "" << "Quantity: enter a number.";
        QTest::newRow("decimal comma") << "1,5" << "" << "Quantity: enter a number.";
        QTest::newRow("threshold in words") << "3" << "few" << "Low Stock Threshold (optional): enter a number.";
    }

    void impossibleAmountsAreRefused()
    {
        QFETCH(QString, quantityText);
        QFETCH(QString, thresholdText);
        QFETCH(QString, message);
        Inventory inv;
        inv.editor.openNew();
        // errorOccurred carries the message as its first argument, and the same text is kept in
        // errorText().
        QSignalSpy shown(&inv.editor, &FarmEditor::errorOccurred);

        QVERIFY(!inv.saveTyped(QStringLiteral("Oats"), quantityText, QStringLiteral("kg"), thresholdText));
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.first().first().toString(), message);
        QCOMPARE(inv.editor.errorText(), message);
        QCOMPARE(inv.t.count("inventory_items"), 0);
        // What was typed stays for the user to correct.
        QCOMPARE(inv.editor.property("quantityText").toString(), quantityText);

        // The same editor saves again after a refusal. A quantity of exactly a billion and a
        // negative threshold are accepted, and the earlier error text is cleared.
        QVERIFY(inv.saveTyped(QStringLiteral("Oats"), QStringLiteral("1000000000"), QStringLiteral("kg"),
                              QStringLiteral("-1000000000")));
        QVERIFY(inv.editor.errorText().isEmpty());
        QCOMPARE(inv.t.count("inventory_items"), 1);
    }

    void editingStampsTheTimeAndKeepsTheSampleFlag()
    {
        Inventory inv;
        // The item's category is one the dialog does not offer, and it is marked as sample so the
        // test can check that an edit keeps the flag.
        const InventoryItem stored =
            inv.add(QStringLiteral("Honey supers"), QStringLiteral("Frames"), 12, std::nullopt, true);
        inv.add(QStringLiteral("Feed"), QStringLiteral("Oats"), 2.25, 0.1);
        inv.list.load();

        // recordOf turns a stored id into the record that the editor loads into its fields.
        inv.editor.openItem(inv.list.recordOf(stored.id));
        QVERIFY(!inv.editor.isNew());
        QCOMPARE(inv.editor.title(), QStringLiteral("Edit Inventory Item"));
        // A category the drop-down lacks is shown as none chosen, and kept.
        QCOMPARE(inv.editor.categoryField()->currentIndex(), -1);
        QCOMPARE(inv.editor.property("name").toString(), QStringLiteral("Frames"));
        // The edit field shows a whole quantity as "12.0", unlike the card, which shows "12"; "kg"
        // is the unit addItem gives by default.
        QCOMPARE(inv.editor.property("quantityText").toString(), QStringLiteral("12.0"));
        QCOMPARE(inv.editor.property("unit").toString(), QStringLiteral("kg"));
        QCOMPARE(inv.editor.property("thresholdText").toString(), QString());
        QVERIFY(inv.editor.save());

        // Saved unchanged: only the time of the last change moves.
        InventoryItem expected = stored;
        expected.updated_at = inv.clock;
        QCOMPARE(inv.stored().value(1), expected);
        QCOMPARE(inv.t.count("inventory_items"), 2);

        // By category, then name: the oats of "Feed" come first.
        const QString oatsId = inv.list.index(0).data(InventoryListModel::RecordIdRole).toString();
        inv.editor.openItem(inv.list.recordOf(oatsId));
        // The edit field keeps both decimals of 2.25, where a card would round to one.
        QCOMPARE(inv.editor.property("quantityText").toString(), QStringLiteral("2.25"));
        QCOMPARE(inv.editor.property("thresholdText").toString(), QStringLiteral("0.1"));
        // The category is chosen by the index of its code among the options, just as picking from
        // the drop-down would.
        inv.editor.categoryField()->setCurrentIndex(inv.editor.categoryField()->options()->indexOf(QStringLiteral("Seed")));
        inv.editor.setProperty("thresholdText", QString());
        QVERIFY(inv.editor.save());
        // Now in "Seed", after "Honey supers".
        const InventoryItem oats = inv.stored().value(1);
        QCOMPARE(oats.id, oatsId);
        QCOMPARE(oats.category, QStringLiteral("Seed"));
        QCOMPARE(oats.low_stock_threshold, std::optional<double>());
        QVERIFY(!oats.is_sample);
    }

    void failedWritesKeepEverything()
    {
        Inventory inv;
        const InventoryItem oats = inv.add(QStringLiteral("Feed"), QStringLiteral("Oats"), 2);
        inv.list.load();
        QSignalSpy listErrors(&inv.list, &FarmListModel::errorOccurred);
        QSignalSpy editorErrors(&inv.editor, &FarmEditor::errorOccurred);
        QSignalSpy records(&inv.state, &FarmState::recordsChanged);
        // From here every write to the inventory table fails, which lets the test check each
        // failure path against a real database.
        inv.t.refuseWrites({QStringLiteral("inventory_items")});

        // A failed delete returns false, reports once with a prefixed message that includes the
        // database's own text, and leaves the row in the list.
        QVERIFY(!inv.list.deleteItem(oats.id));
        QCOMPARE(listErrors.count(), 1);
        QVERIFY(inv.list.errorText().contains(TestDatabase::refusedWriteText));
        QVERIFY(inv.list.errorText().startsWith(QStringLiteral("The item could not be deleted: ")));
        QCOMPARE(inv.list.count(), 1);

        inv.editor.openNew();
        // A failed save keeps what was typed, reports through errorOccurred, and emits no
        // recordsChanged, so the dashboard is not told of a change that never happened.
        QVERIFY(!inv.saveTyped(QStringLiteral("Barley"), QStringLiteral("7")));
        QCOMPARE(editorErrors.count(), 1);
        QVERIFY(inv.editor.errorText().startsWith(QStringLiteral("The item could not be saved: ")));
        QCOMPARE(inv.editor.property("name").toString(), QStringLiteral("Barley"));
        QCOMPARE(records.count(), 0);

        // A retry once the cause is gone stores the new item once.
        inv.t.allowWrites();
        // The first save inserts Barley. A count of two after the second save shows that no
        // duplicate row was added.
        QVERIFY(inv.editor.save());
        QVERIFY(inv.editor.save());
        QCOMPARE(inv.t.count("inventory_items"), 2);
        // Barley, saved in the default Feed category, sorts before Oats by name.
        QCOMPARE(inv.names(), (QStringList{"Barley", "Oats"}));
    }

    void theDashboardFollowsWithoutARefresh()
    {
        Inventory inv;
        // 20 is well above the threshold of 5, so nothing is low at first.
        const InventoryItem oats = inv.add(QStringLiteral("Feed"), QStringLiteral("Oats"), 20, 5);
        inv.list.load();
        const auto dashboard = loadedDashboard(inv.state);
        QCOMPARE(dashboard->lowStockItems(), 0);

        inv.editor.openItem(inv.list.recordOf(oats.id));
        // Lowering the quantity to exactly the threshold makes the item low, and the already
        // loaded dashboard's count follows without being reloaded.
        inv.editor.setProperty("quantityText", QStringLiteral("5"));
        QVERIFY(inv.editor.save());
        QCOMPARE(dashboard->lowStockItems(), 1);

        // Deleting the low item brings the count back to zero in the same way.
        QVERIFY(inv.list.deleteItem(oats.id));
        QCOMPARE(dashboard->lowStockItems(), 0);
    }

};

TILLORY_TEST_GUILESS_MAIN(TestInventoryModels)
#include "tst_inventory_models.moc"
