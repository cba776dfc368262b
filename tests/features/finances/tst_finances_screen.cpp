// SPDX-License-Identifier: GPL-3.0-or-later
// The finance screen in a real window over a real database: the six tabs and swiping between
// them, the overview's figures and colours, adding and deleting entries through the ledger tabs,
// the category manager, failed saves, and a ten-year ledger scrolled to its end.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "utils/formatters.h"

#include <SQLiteCpp/Transaction.h>

#include <QtTest>

namespace {

const QByteArray screenScene = "import Tillory\nFinancesScreen {}\n";

/// A moment of the current year, `hours` after its start: always counted by the overview.
LocalDateTime thisYear(int hours)
{
    // Midnight on the first of January of the current year, moved forward by whole hours; the
    // qint64 cast keeps large hour counts from overflowing int. For example thisYear(48) is
    // midnight on 3 January, and thisYear(0).addSecs(-1) is the last second of the previous year.
    return LocalDateTime{QDate::currentDate().year(), 1, 1, 0, 0, 0, 0}.addSecs(qint64(hours) * 3600);
}

// One farm per harness, created in the constructor, so every entry the helpers add belongs to it
// and exists before load() builds the scene.
struct Screen : ScreenHarness
{
    // Id of the farm made in the constructor; every add helper passes it to the test database.
    QString farmId;

    Screen() { farmId = env.database.addFarm(QStringLiteral("Cedar Flats")).id; }

    // True only when the scene starts at the given width and 800 high and the overview list has
    // appeared; the && skips the wait if start fails. Tests that need a narrow layout pass a
    // smaller width, such as 420.
    bool load(int width = 1000)
    {
        // The false argument is passed to start as it stands.
        return start(screenScene, width, 800, false) && waitShown(QStringLiteral("financesOverviewList"));
    }

    // Returns the stored Expense.
    Expense addExpense(const QString &category, double amount, const LocalDateTime &date)
    {
        return env.database.addExpense(farmId, category, amount, date);
    }
    void addIncome(const QString &category, double amount, const LocalDateTime &date)
    {
        env.database.addIncome(farmId, category, amount, date);
    }
    // An egg sale, which the overview counts as income under "Product Sales" (see the overview
    // rows below).
    void addSale(double total, const LocalDateTime &date) { env.database.addEggSale(farmId, total, date); }

    /// Opens a tab by its button and waits until the swipe has ended on it.
    void openTab(const QString &button, int index) const
    {
        // Clicking only starts the change; currentIndex updates first while the pages are still
        // sliding.
        click(button);
        QQuickItem *pages = item(QStringLiteral("financesPages"));
        QTRY_COMPARE(readProperty(pages, "currentIndex").toInt(), index);
        // The pages slide until the chosen one fills the view.
        QQuickItem *strip = readProperty(pages, "contentItem").value<QQuickItem *>();
        // The strip's offset for a page is its index times the page width, e.g. index 2 on a 1000
        // wide view ends at contentX 2000; waiting for it keeps later clicks off items that are
        // still moving.
        QTRY_COMPARE(readProperty(strip, "contentX").toReal(), index * pages->width());
        // A short settle after the slide, before the caller interacts with the page.
        env.settle(100);
    }
    /// The texts of one part of every card or row named prefix + 0, 1, ... inside `within`.
    QStringList texts(const QString &within, const QString &prefix, const QString &part) const
    {
        QStringList out;
        // The loop stops at the first missing index, so the list holds only the unbroken run from
        // prefix + "0"; with no "0" item the result is empty.
        for (int i = 0; QQuickItem *row = findItem(item(within), prefix + QString::number(i)); ++i)
            out << textOf(findItem(row, part));
        return out;
    }
    // Defaults to the screen's own snack bar; the category manager passes its own bar name.
    QString snackBarText(const QString &bar = QStringLiteral("financesSnackBar")) const
    {
        return ScreenHarness::snackBarText(bar);
    }
    // The colour of the icon inside the net result tile, which the overview sets from the sign of
    // the net figure.
    QColor netIconColour() const
    {
        return readProperty(item(QStringLiteral("statTileIcon"), QStringLiteral("netResultTile")), "color").value<QColor>();
    }
};

} // namespace

// Each slot builds its own Screen and fills the database before calling load(), except where
// entries are added on purpose while the screen is open.
class TestFinancesScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void sixTabsTappedOrSwiped()
    {
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(s.text(QStringLiteral("screenTitle")), QStringLiteral("Finances"));
        const QStringList buttons{"financesOverviewTabButton", "financesIncomeTabButton", "financesExpensesTabButton",
                                  "financesEggsTabButton",     "financesFeedTabButton",   "financesPricingTabButton"};
        QStringList labels;
        for (const QString &button : buttons) {
            labels << s.text(button);
            // Each tab button's accessible name must equal its visible label.
            QCOMPARE(readProperty(s.item(button), "Accessible.name").toString(), labels.last());
        }
        QCOMPARE(labels, (QStringList{"Overview", "Income", "Expenses", "Eggs", "Feed", "Pricing"}));
        QCOMPARE(readProperty(s.item(QStringLiteral("financesTabs")), "currentIndex").toInt(), 0);

        // A swipe to the left brings the income ledger, and the tab bar follows.
        QQuickItem *pages = s.item(QStringLiteral("financesPages"));
        // The press starts 200 px right of the page centre; twenty moves of 20 px, 10 ms apart,
        // drag it 400 px to the left before release, enough to move one page.
        const QPoint from = sceneCentre(pages).toPoint() + QPoint(200, 0);
        QTest::mousePress(s.env.window.data(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 20; ++step)
            QTest::mouseMove(s.env.window.data(), from - QPoint(step * 20, 0), 10);
        QTest::mouseRelease(s.env.window.data(), Qt::LeftButton, {}, from - QPoint(400, 0));
        QTRY_COMPARE(readProperty(pages, "currentIndex").toInt(), 1);
        // The tab bar's index must follow the swipe without a click on it.
        QCOMPARE(readProperty(s.item(QStringLiteral("financesTabs")), "currentIndex").toInt(), 1);
        QQuickItem *strip = readProperty(pages, "contentItem").value<QQuickItem *>();
        // After the swipe the strip rests exactly one page width in, the same end point openTab
        // waits for.
        QTRY_COMPARE(readProperty(strip, "contentX").toReal(), pages->width());
        // With no entries in the database the income ledger shows its empty state.
        QTRY_VERIFY(s.shown(QStringLiteral("incomeEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("incomeEmptyState")),
                 QStringLiteral("No income recorded"));

        s.openTab(QStringLiteral("financesExpensesTabButton"), 2);
        QTRY_VERIFY(s.shown(QStringLiteral("expenseEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("expenseEmptyState")),
                 QStringLiteral("Click the button below to add your first entry."));
        // The add button is looked up inside the expenses tab, since each ledger tab has its own.
        QCOMPARE(s.text(QStringLiteral("addEntryButton"), QStringLiteral("financesExpensesTab")),
                 QStringLiteral("Add Expense"));
    }

    void overviewOfTheYear_data()
    {
        QTest::addColumn<bool>("loss");
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<QStringList>("expenseRows");
        QTest::addColumn<QStringList>("incomeRows");

        // Gain: income 25 + 70 = 95, expenses 40 + 10 = 50 (the 500 Seed entry is in last year),
        // net 45. Rows run from the largest amount down: Feed 40 before Tools 10, the 70 sale
        // before Eggs 25.
        QTest::newRow("a gain") << false << QStringList{"$95.00", "$50.00", "$45.00"} << QStringList{"Feed", "Tools"}
                                << QStringList{"Product Sales", "Eggs"};
        // Loss: the extra 100 Fuel entry makes expenses 150 and net 95 − 150 = −55, shown with a
        // leading minus; Fuel now leads the expense rows.
        QTest::newRow("a loss") << true << QStringList{"$95.00", "$150.00", "-$55.00"}
                                << QStringList{"Fuel", "Feed", "Tools"} << QStringList{"Product Sales", "Eggs"};
    }

    void overviewOfTheYear()
    {
        QFETCH(bool, loss);
        QFETCH(QStringList, expenseRows);
        QFETCH(QStringList, incomeRows);
        Screen s;
        s.addExpense(QStringLiteral("Feed"), 40, thisYear(5));
        s.addExpense(QStringLiteral("Tools"), 10, thisYear(1));
        // One second before the year starts, so neither a tile nor the breakdown may count it.
        s.addExpense(QStringLiteral("Seed"), 500, thisYear(0).addSecs(-1));
        s.addIncome(QStringLiteral("Eggs"), 25, thisYear(2));
        s.addSale(70, thisYear(3));
        if (loss)
            s.addExpense(QStringLiteral("Fuel"), 100, thisYear(0));
        QVERIFY(s.load());

        QCOMPARE(s.text(QStringLiteral("yearToDateHeading")), QStringLiteral("Year to Date"));
        QStringList tiles;
        // Tiles are read in the order income, expenses, net to match the data column.
        for (const char *tile : {"incomeTile", "expensesTile", "netResultTile"})
            tiles << s.text(QStringLiteral("statTileValue"), QLatin1String(tile));
        QTEST(tiles, "tiles");
        QCOMPARE(s.text(QStringLiteral("statTileLabel"), QStringLiteral("netResultTile")),
                 QStringLiteral("Net Farm Result"));
        // A loss takes the theme's error colour; a gain uses the fixed colour given here.
        QCOMPARE(s.netIconColour(), loss ? themeColor(s.item(QStringLiteral("netResultTile")), "error")
                                         : QColor(QStringLiteral("#3E8E5A")));
        // The icon item's text is the icon name, so it switches between the two names with the
        // sign.
        QCOMPARE(s.text(QStringLiteral("statTileIcon"), QStringLiteral("netResultTile")),
                 loss ? QStringLiteral("error") : QStringLiteral("check_circle"));

        QCOMPARE(s.texts(QStringLiteral("expenseBreakdown"), QStringLiteral("expenseRow_"),
                         QStringLiteral("breakdownLabel")),
                 expenseRows);
        QCOMPARE(s.texts(QStringLiteral("incomeBreakdown"), QStringLiteral("incomeRow_"),
                         QStringLiteral("breakdownLabel")),
                 incomeRows);
        // With rows present the expense breakdown's empty state must stay hidden.
        QVERIFY(!s.shown(QStringLiteral("expenseBreakdownEmpty")));
        // Bars are shares: $70 of $95 income.
        QQuickItem *row = s.item(QStringLiteral("incomeRow_0"));
        const double bar = findItem(row, QStringLiteral("breakdownBar"))->width();
        QVERIFY(bar > 0);
        // The fill is the bar width times the category's share, e.g. a 300 wide bar gives 300 × 70
        // / 95 ≈ 221.05; QCOMPARE on doubles allows for rounding.
        QCOMPARE(findItem(row, QStringLiteral("breakdownBarFill"))->width(), bar * 70 / 95);
        QCOMPARE(textOf(findItem(row, QStringLiteral("breakdownAmount"))), QStringLiteral("$70.00"));
        // Only the start of the note is checked.
        QVERIFY(s.text(QStringLiteral("financesOverviewNote")).startsWith(QStringLiteral("Figures are calculated")));
    }

    void emptyYearShowsBothEmptyStates()
    {
        Screen s;
        // An hour before the year starts: stored, but outside the year, so every figure is zero.
        s.addExpense(QStringLiteral("Feed"), 12, thisYear(0).addSecs(-3600));
        QVERIFY(s.load(420));
        // A zero net shows as $0.00 and takes the gain colour, not the error colour.
        QCOMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("netResultTile")), QStringLiteral("$0.00"));
        QCOMPARE(s.netIconColour(), QColor(QStringLiteral("#3E8E5A")));
        QVERIFY(s.shown(QStringLiteral("expenseBreakdownEmpty")));
        QVERIFY(s.shown(QStringLiteral("incomeBreakdownEmpty")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("expenseBreakdownEmpty")),
                 QStringLiteral("No expenses recorded yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("incomeBreakdownEmpty")),
                 QStringLiteral("Add income to see a category breakdown."));
        // The breakdown list itself is hidden while its empty state shows.
        QVERIFY(!s.shown(QStringLiteral("expenseBreakdown")));
    }

    void addingAnExpenseThroughTheDialog()
    {
        Screen s;
        QVERIFY(s.load());
        s.openTab(QStringLiteral("financesExpensesTabButton"), 2);
        s.click(QStringLiteral("addEntryButton"), QStringLiteral("financesExpensesTab"));
        QVERIFY(s.popupOpen(QStringLiteral("expenseEntryDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle"), QStringLiteral("expenseEntryDialog")),
                 QStringLiteral("Add Expense"));
        QCOMPARE(readProperty(s.item(QStringLiteral("entryCategoryBox")), "displayText").toString(),
                 QStringLiteral("Feed"));
        // The expense dialog offers 32 categories and starts on Feed, with today's date in the
        // app's date format.
        QCOMPARE(readProperty(s.item(QStringLiteral("entryCategoryBox")), "count").toInt(), 32);
        QCOMPARE(s.text(QStringLiteral("entryDateText")), FarmFormat::date(QDate::currentDate()));
        // The new-category field stays hidden until the "Other" choice is picked.
        QVERIFY(!s.shown(QStringLiteral("entryNewCategoryField")));

        // Zero is refused under the field; nothing is stored and the dialog stays.
        s.type(QStringLiteral("entryAmountField"), QStringLiteral("0"));
        s.click(QStringLiteral("dialogConfirmButton"), QStringLiteral("expenseEntryDialog"));
        QVERIFY(s.shown(QStringLiteral("entryAmountError")));
        QCOMPARE(s.text(QStringLiteral("entryAmountError")), QStringLiteral("Enter an amount greater than zero."));
        // The refused zero must not reach the database.
        QCOMPARE(s.env.database.count("expenses"), 0);

        // Index 2 of the expense categories is Seed.
        s.choose(QStringLiteral("entryCategoryBox"), 2);
        QCOMPARE(readProperty(s.item(QStringLiteral("entryCategoryBox")), "displayText").toString(),
                 QStringLiteral("Seed"));
        // A comma decimal separator is accepted; "12,50" is stored as 12.5 and shown as $12.50.
        s.type(QStringLiteral("entryAmountField"), QStringLiteral("12,50"));
        s.type(QStringLiteral("entryDescriptionField"), QStringLiteral("bean seed"));
        // Enter in a field saves.
        s.key(Qt::Key_Return);
        QVERIFY(s.popupOpen(QStringLiteral("expenseEntryDialog"), false));

        // The card appears after the dialog closes, so the list is polled.
        QTRY_COMPARE(s.texts(QStringLiteral("financesExpensesTab"), QStringLiteral("entryCard_"),
                             QStringLiteral("entryTitle")),
                     QStringList{"Seed"});
        QCOMPARE(s.text(QStringLiteral("entryAmount"), QStringLiteral("entryCard_0")), QStringLiteral("$12.50"));
        QCOMPARE(s.text(QStringLiteral("entrySubtitle"), QStringLiteral("entryCard_0")),
                 FarmFormat::date(QDate::currentDate()) + QStringLiteral(" · bean seed"));
        QVERIFY(!s.shown(QStringLiteral("expenseEmptyState")));
        // Read back through the finance repository to check what was stored, not only what is
        // shown.
        const QList<Expense> stored = s.env.database.repos.finance.getExpenses(s.farmId);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().amount, 12.5);
        QCOMPARE(stored.first().category, QStringLiteral("Seed"));

        // The overview, shown again, counts it.
        s.openTab(QStringLiteral("financesOverviewTabButton"), 0);
        // The overview tile is polled because its figures are refreshed when the tab is shown
        // again.
        QTRY_COMPARE(s.text(QStringLiteral("statTileValue"), QStringLiteral("expensesTile")), QStringLiteral("$12.50"));
        QCOMPARE(s.texts(QStringLiteral("expenseBreakdown"), QStringLiteral("expenseRow_"),
                         QStringLiteral("breakdownLabel")),
                 QStringList{"Seed"});
    }

    void otherWithANameMakesACategory()
    {
        Screen s;
        QVERIFY(s.load());
        s.openTab(QStringLiteral("financesIncomeTabButton"), 1);
        s.click(QStringLiteral("addEntryButton"), QStringLiteral("financesIncomeTab"));
        QVERIFY(s.popupOpen(QStringLiteral("incomeEntryDialog"), true));
        // The income dialog offers 14 categories, the last at index 13 being "Other".
        QCOMPARE(readProperty(s.item(QStringLiteral("entryCategoryBox")), "count").toInt(), 14);
        s.choose(QStringLiteral("entryCategoryBox"), 13);
        // Picking "Other" shows the field for a new category name.
        QVERIFY(s.shown(QStringLiteral("entryNewCategoryField")));
        QCOMPARE(readProperty(s.item(QStringLiteral("entryNewCategoryField")), "placeholderText").toString(),
                 QStringLiteral("e.g. Workshops, Stud fees"));
        QCOMPARE(s.text(QStringLiteral("entryNewCategoryHelp")), QStringLiteral("Saved to your category list for next time."));
        s.type(QStringLiteral("entryNewCategoryField"), QStringLiteral("Workshops"));
        s.type(QStringLiteral("entryAmountField"), QStringLiteral("30"));
        s.click(QStringLiteral("dialogConfirmButton"), QStringLiteral("incomeEntryDialog"));
        QVERIFY(s.popupOpen(QStringLiteral("incomeEntryDialog"), false));
        QTRY_COMPARE(s.text(QStringLiteral("entryTitle"), QStringLiteral("entryCard_0")), QStringLiteral("Workshops"));

        // The next entry offers it, before "Other".
        s.click(QStringLiteral("addEntryButton"), QStringLiteral("financesIncomeTab"));
        QVERIFY(s.popupOpen(QStringLiteral("incomeEntryDialog"), true));
        // The saved name adds one category and takes index 13, which pushes "Other" to index 14.
        QCOMPARE(readProperty(s.item(QStringLiteral("entryCategoryBox")), "count").toInt(), 15);
        s.choose(QStringLiteral("entryCategoryBox"), 13);
        QCOMPARE(readProperty(s.item(QStringLiteral("entryCategoryBox")), "displayText").toString(),
                 QStringLiteral("Workshops"));
        // A listed category needs no new name, so the field hides again.
        QVERIFY(!s.shown(QStringLiteral("entryNewCategoryField")));
        s.key(Qt::Key_Escape);
        QVERIFY(s.popupOpen(QStringLiteral("incomeEntryDialog"), false));
        // Escape closes the second dialog without saving; only the Workshops entry is stored.
        QCOMPARE(s.env.database.count("income"), 1);
    }

    void editingAndDeletingEntries()
    {
        Screen s;
        // Feed at 3 January and Fuel at 2 January; the ledger lists the newest first, Feed then
        // Fuel.
        s.addExpense(QStringLiteral("Feed"), 24.99, thisYear(48));
        s.addExpense(QStringLiteral("Fuel"), 60, thisYear(24));
        QVERIFY(s.load());
        s.openTab(QStringLiteral("financesExpensesTabButton"), 2);
        QTRY_COMPARE(s.texts(QStringLiteral("financesExpensesTab"), QStringLiteral("entryCard_"),
                             QStringLiteral("entryTitle")),
                     (QStringList{"Feed", "Fuel"}));

        // Tapping a card edits its entry.
        s.click(QStringLiteral("entryCard_1"), QStringLiteral("financesExpensesTab"));
        QVERIFY(s.popupOpen(QStringLiteral("expenseEntryDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle"), QStringLiteral("expenseEntryDialog")),
                 QStringLiteral("Edit Expense"));
        // The edit dialog fills the amount field with the stored value, here written as "60.0".
        QCOMPARE(s.text(QStringLiteral("entryAmountField")), QStringLiteral("60.0"));
        s.type(QStringLiteral("entryAmountField"), QStringLiteral("65"));
        s.click(QStringLiteral("dialogConfirmButton"), QStringLiteral("expenseEntryDialog"));
        QVERIFY(s.popupOpen(QStringLiteral("expenseEntryDialog"), false));
        QTRY_COMPARE(s.text(QStringLiteral("entryAmount"), QStringLiteral("entryCard_1")), QStringLiteral("$65.00"));
        // Saving an edit updates the entry in place; the row count stays 2.
        QCOMPARE(s.env.database.count("expenses"), 2);

        // Deleting asks nothing.
        QQuickItem *remove = s.item(QStringLiteral("deleteEntryButton"), QStringLiteral("entryCard_0"));
        // The delete button's accessible name carries the category and the formatted amount.
        QCOMPARE(readProperty(remove, "Accessible.name").toString(), QStringLiteral("Delete Feed, $24.99"));
        s.click(remove);
        QTRY_COMPARE(s.texts(QStringLiteral("financesExpensesTab"), QStringLiteral("entryCard_"),
                             QStringLiteral("entryTitle")),
                     QStringList{"Fuel"});
        // No confirmation dialog appears; the row is gone at once.
        QVERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.env.database.count("expenses"), 1);
    }

    void failedSaveKeepsTheDialog()
    {
        Screen s;
        QVERIFY(s.load());
        s.openTab(QStringLiteral("financesExpensesTabButton"), 2);
        s.click(QStringLiteral("addEntryButton"), QStringLiteral("financesExpensesTab"));
        QVERIFY(s.popupOpen(QStringLiteral("expenseEntryDialog"), true));
        s.type(QStringLiteral("entryAmountField"), QStringLiteral("8.75"));
        // From here writes to the expenses table fail, so the confirm click fails to save.
        s.env.database.refuseWrites({QStringLiteral("expenses")});
        s.click(QStringLiteral("dialogConfirmButton"), QStringLiteral("expenseEntryDialog"));

        // The failure text is shown in the snack bar; the message is printed if the check fails.
        QVERIFY2(s.snackBarText().contains(TestDatabase::refusedWriteText), qPrintable(s.snackBarText()));
        // The dialog's visible property is read directly to show it is still open after the failed
        // save.
        QVERIFY(readProperty(s.env.findObject(QStringLiteral("expenseEntryDialog")), "visible").toBool());
        QCOMPARE(s.text(QStringLiteral("entryAmountField")), QStringLiteral("8.75"));
        // A storage failure is not reported as a bad amount under the field.
        QVERIFY(!s.shown(QStringLiteral("entryAmountError")));

        s.env.database.allowWrites();
        // The same dialog, unchanged, saves once writes are allowed again.
        s.click(QStringLiteral("dialogConfirmButton"), QStringLiteral("expenseEntryDialog"));
        QVERIFY(s.popupOpen(QStringLiteral("expenseEntryDialog"), false));
        QCOMPARE(s.env.database.count("expenses"), 1);
    }

    void managingCategories()
    {
        Screen s;
        QVERIFY(s.load());
        s.openTab(QStringLiteral("financesExpensesTabButton"), 2);
        s.click(QStringLiteral("myCategoriesButton"), QStringLiteral("financesExpensesTab"));
        QVERIFY(s.popupOpen(QStringLiteral("expenseCategoryDialog"), true));
        QCOMPARE(s.text(QStringLiteral("categoryDialogTitle")), QStringLiteral("My Expense Categories"));
        // A new farm has no categories of its own, so the manager starts with its empty text.
        QVERIFY(s.shown(QStringLiteral("noCategoriesText")));

        // "feed" is taken by the built-in category: the message shows in the dialog.
        const auto addNamed = [&](const QString &name) {
            s.click(QStringLiteral("newCategoryButton"));
            QVERIFY(s.popupOpen(QStringLiteral("categoryNameDialog"), true));
            QCOMPARE(s.text(QStringLiteral("dialogTitle"), QStringLiteral("categoryNameDialog")),
                     QStringLiteral("New Category"));
            s.type(QStringLiteral("categoryNameField"), name);
            s.key(Qt::Key_Return);
            QVERIFY(s.popupOpen(QStringLiteral("categoryNameDialog"), false));
        };
        // Lower-case "feed" clashes with the built-in Feed, so names are compared without regard
        // to case; the name dialog still closes.
        addNamed(QStringLiteral("feed"));
        QCOMPARE(s.snackBarText(QStringLiteral("categoryDialogSnackBar")), QStringLiteral("That category already exists."));
        // The refused name leaves the list empty.
        QVERIFY(s.shown(QStringLiteral("noCategoriesText")));
        addNamed(QStringLiteral("Clothing"));
        QTRY_COMPARE(s.text(QStringLiteral("categoryName"), QStringLiteral("categoryRow_0")), QStringLiteral("Clothing"));
        QVERIFY(!s.shown(QStringLiteral("noCategoriesText")));
        QCOMPARE(readProperty(s.item(QStringLiteral("renameCategoryButton")), "Accessible.name").toString(),
                 QStringLiteral("Rename Clothing"));

        // Three entries filed under it: the question counts them, and they move to "Other".
        for (int i = 0; i < 3; ++i)
            s.addExpense(QStringLiteral("Clothing"), 10, thisYear(i));
        s.click(QStringLiteral("deleteCategoryButton"), QStringLiteral("categoryRow_0"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.text(QStringLiteral("confirmDialogTitle")), QStringLiteral("Delete Category"));
        QCOMPARE(s.text(QStringLiteral("confirmDialogMessage")),
                 QStringLiteral("Delete the category \"Clothing\"? Its 3 entries are kept and moved to \"Other\", so "
                                "your totals do not change."));
        // Cancel keeps the category, as the table count shows.
        s.click(QStringLiteral("confirmDialogCancel"));
        QTRY_VERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.env.database.count("finance_categories"), 1);
        s.click(QStringLiteral("deleteCategoryButton"), QStringLiteral("categoryRow_0"));
        QTRY_VERIFY(s.shown(QStringLiteral("confirmDialogConfirm")));
        s.click(QStringLiteral("confirmDialogConfirm"));
        // After confirming, the manager's list is empty again and the confirmation closes.
        QTRY_VERIFY(s.shown(QStringLiteral("noCategoriesText")));
        QTRY_VERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
        QCOMPARE(s.env.database.count("finance_categories"), 0);

        // Closing the manager reloads the ledger.
        s.click(QStringLiteral("categoryDialogDone"));
        QVERIFY(s.popupOpen(QStringLiteral("expenseCategoryDialog"), false));
        // The ledger shows the three entries under "Other" once the manager is closed.
        QTRY_COMPARE(s.texts(QStringLiteral("financesExpensesTab"), QStringLiteral("entryCard_"),
                             QStringLiteral("entryTitle")),
                     (QStringList{"Other", "Other", "Other"}));
    }

    void tenYearLedgerScrollsToItsEnd()
    {
        Screen s;
        const LocalDateTime newest = thisYear(0);
        {
            // All 20000 inserts go into one transaction, committed once instead of once per row.
            SQLite::Transaction tx(s.env.database.sqlite());
            // Entries are 4 hours apart going back from the start of this year, 80000 hours in
            // all, a little over nine years; categories alternate and amounts cycle from 1 to 50.
            for (int i = 0; i < 20000; ++i)
                s.addExpense(i % 2 ? QStringLiteral("Feed") : QStringLiteral("Fuel"), 1 + i % 50,
                             newest.addSecs(-qint64(i) * 4 * 3600));
            tx.commit();
        }
        QVERIFY(s.load());
        s.openTab(QStringLiteral("financesExpensesTabButton"), 2);
        QQuickItem *list = s.item(QStringLiteral("expenseList"));
        // Wait until the first rows have loaded.
        QTRY_VERIFY(readProperty(list, "count").toInt() > 0);
        // Not every row up front: a page, and more as the list scrolls.
        QVERIFY(readProperty(list, "count").toInt() < 1000);

        QElapsedTimer clock;
        clock.start();
        // Jump to the end repeatedly so the list keeps loading more rows, stopping at all 20000 or
        // after 60 seconds.
        while (readProperty(list, "count").toInt() < 20000 && clock.elapsed() < 60000) {
            QMetaObject::invokeMethod(list, "positionViewAtEnd");
            QTest::qWait(5);
        }
        // Every stored entry must have loaded before the time ran out.
        QCOMPARE(readProperty(list, "count").toInt(), 20000);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // After the final jump the last card is created asynchronously, so its existence is
        // polled.
        QTRY_VERIFY(s.item(QStringLiteral("entryCard_19999"), QStringLiteral("financesExpensesTab")));
        QQuickItem *last = s.item(QStringLiteral("entryCard_19999"), QStringLiteral("financesExpensesTab"));
        // The last card is the oldest entry, 19999 × 4 = 79996 hours before the newest; with no
        // description its subtitle is just the date.
        QCOMPARE(textOf(findItem(last, QStringLiteral("entrySubtitle"))),
                 FarmFormat::date(newest.addSecs(-qint64(19999) * 4 * 3600)));
        QVERIFY(last->isVisible());
    }
};

// The test class declares Q_OBJECT in this .cpp, so the generated .moc is included right after.
TILLORY_TEST_MAIN(TestFinancesScreen)
#include "tst_finances_screen.moc"
