// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include "utils/id_gen.h"

#include <SQLiteCpp/Exception.h>

#include <QTest>

namespace {

// Builds an expense on the given farm with a fixed amount of 12.5. The date defaults to 2024-01-01
// and the id comes from newId unless one is given. Tests that need a known order or an overwrite
// pass their own id.
Expense makeExpense(const QString &farmId, const QString &category, const LocalDateTime &date = at(2024, 1, 1),
                    const QString &id = newId())
{
    Expense e;
    e.id = id;
    e.farm_id = farmId;
    e.date = date;
    e.category = category;
    // The fixed amount lets tests that check only category, date or id ignore it;
    // ledgerAmountsOfTheOverview overrides it where sums matter.
    e.amount = 12.5;
    return e;
}

// Builds an income record the same way as makeExpense, with a fixed amount of 30.
Income makeIncome(const QString &farmId, const QString &category, const LocalDateTime &date = at(2024, 1, 1),
                  const QString &id = newId())
{
    Income i;
    i.id = id;
    i.farm_id = farmId;
    i.date = date;
    i.category = category;
    i.amount = 30;
    return i;
}

// Sales carry no category, so this takes only farm, date and id. Total 15 matches quantity 3 times
// price 5, but ledgerRecordsRoundTrip shows the stored total is whatever is set here.
Sale makeSale(const QString &farmId, const LocalDateTime &date, const QString &id = newId())
{
    Sale s;
    s.id = id;
    s.farm_id = farmId;
    s.date = date;
    s.product = QStringLiteral("Eggs");
    s.quantity = 3;
    s.unit = QStringLiteral("dozen");
    s.price_per_unit = 5;
    s.total = 15;
    return s;
}

// The built-in expense names in the exact order getCategories is expected to return them for a
// farm with no custom names and no records: 32 entries with "Other" last. "Animals" also appears
// in the income list.
const QStringList kExpenseNames{
    "Feed",          "Animals",       "Seed",          "Fertilizer/Amendments", "Veterinary",
    "Fencing",       "Equipment",     "Tools",         "Fuel",                  "Vehicle",
    "Utilities",     "Water/Irrigation", "Bedding",    "Repairs",               "Buildings/Construction",
    "Supplies",      "Pest Control",  "Processing",    "Packaging",             "Marketing",
    "Transport/Delivery", "Labor/Wages", "Mortgage/Rent", "Loan Payments",      "Property Tax",
    "Insurance",     "Licenses/Permits", "Professional Services", "Training/Education", "Household",
    "Clothing/Workwear", "Other",
};

// The built-in income names in expected order: 14 entries, again ending with "Other".
const QStringList kIncomeNames{
    "Eggs",     "Meat",     "Produce",            "Fruit",    "Honey",      "Dairy",            "Animals",
    "Plants/Seedlings", "Firewood", "Crafts/Value-Added", "Services", "Rent/Lease", "Grants/Subsidies", "Other",
};

// Takes the list by value, so the constants stay untouched. Removing "Other" lets a test append
// its extra names and then "Other", which matches the rule that merged lists keep "Other" at the
// very end.
QStringList withoutOther(QStringList names)
{
    names.removeAll(QStringLiteral("Other"));
    return names;
}

} // namespace

// Each test slot builds its own TestDatabase and farms, so no slot depends on rows written by
// another.
class TestFinanceRepository : public QObject
{
    Q_OBJECT

private:
    /// The ids of the records a ledger getter returns, in its order.
    static QStringList datedIds(TestDatabase &t, const QString &ledger, const QString &farmId,
                                const std::optional<LocalDateTime> &from)
    {
        QStringList ids;
        // The ledger string picks the getter. Anything other than "expenses" or "income" is
        // treated as sales.
        if (ledger == "expenses") {
            for (const Expense &e : t.repos.finance.getExpenses(farmId, from))
                ids << e.id;
        } else if (ledger == "income") {
            for (const Income &i : t.repos.finance.getIncome(farmId, from))
                ids << i.id;
        } else {
            // getSales takes a start that is not optional, so from.value() would throw
            // std::bad_optional_access on an empty start. The datedQueries data never pairs
            // "sales" with an empty start.
            for (const Sale &s : t.repos.finance.getSales(farmId, from.value()))
                ids << s.id;
        }
        return ids;
    }

    static void addDated(TestDatabase &t, const QString &ledger, const QString &farmId, const QString &id,
                         const LocalDateTime &date)
    {
        // Expenses are filed under "Feed" and income under "Eggs". The caller's id doubles as a
        // readable label in the expected lists.
        if (ledger == "expenses")
            t.repos.finance.upsertExpense(makeExpense(farmId, "Feed", date, id));
        else if (ledger == "income")
            t.repos.finance.upsertIncome(makeIncome(farmId, "Eggs", date, id));
        else
            t.repos.finance.upsertSale(makeSale(farmId, date, id));
    }

private slots:
    // On a fresh farm with no custom categories and no records, each kind must yield exactly its
    // built-in list in the constant's order.
    void builtInListsWhenNothingElseExists()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();

        const QStringList expense = t.repos.finance.getCategories(farm.id, "expense");
        QCOMPARE(expense.size(), 32);
        QCOMPARE(expense, kExpenseNames);

        const QStringList income = t.repos.finance.getCategories(farm.id, "income");
        QCOMPARE(income.size(), 14);
        QCOMPARE(income, kIncomeNames);

        // Every kind but "income" is an expense kind.
        QCOMPARE(t.repos.finance.getCategories(farm.id, "anything"), kExpenseNames);
    }

    // The expected income list is the built-ins without "Other", then "Goats" (custom) and "Hay"
    // (used only by a record), then "Other". The records named "Eggs", "Goats", "Hay" and "Other"
    // add no second copies. "Straw" goes only to the expense list, and the neighbour's "Wool" and
    // "Alpacas" appear nowhere here.
    void customAndRecordOnlyNamesAreMergedBeforeOther()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");

        // addCustomCategory returns the name the category is filed under; for a name new to this
        // farm and kind, that is the name as typed.
        QCOMPARE(t.repos.finance.addCustomCategory(newId(), farm.id, "income", "Goats"), QStringLiteral("Goats"));
        t.repos.finance.upsertIncome(makeIncome(farm.id, "Hay"));
        // Names already in the list, and "Other", are not offered twice.
        t.repos.finance.upsertIncome(makeIncome(farm.id, "Other"));
        t.repos.finance.upsertIncome(makeIncome(farm.id, "Eggs"));
        t.repos.finance.upsertIncome(makeIncome(farm.id, "Goats"));
        t.repos.finance.upsertIncome(makeIncome(farm.id, "Hay"));
        // Names of the other ledger and of another farm stay out.
        t.repos.finance.upsertExpense(makeExpense(farm.id, "Straw"));
        t.repos.finance.upsertIncome(makeIncome(other.id, "Wool"));
        t.repos.finance.addCustomCategory(newId(), other.id, "income", "Alpacas");

        QCOMPARE(t.repos.finance.getCategories(farm.id, "income"),
                 (withoutOther(kIncomeNames) + QStringList{"Goats", "Hay", "Other"}));

        // The expense list sees the expense record's name only.
        QCOMPARE(t.repos.finance.getCategories(farm.id, "expense"),
                 (withoutOther(kExpenseNames) + QStringList{"Straw", "Other"}));
    }

    // Custom names are expected in case-insensitive order: apples, Bees, Goats. The record name
    // "goats" stays a separate entry with its own spelling, after "Goats" and before "Other".
    void customNamesSortWithoutRegardToCaseAndRecordNamesKeepTheirCase()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        t.repos.finance.addCustomCategory(newId(), farm.id, "income", "Goats");
        t.repos.finance.addCustomCategory(newId(), farm.id, "income", "apples");
        t.repos.finance.addCustomCategory(newId(), farm.id, "income", "Bees");
        // A record name that differs from a custom one only in case is a name of its own.
        t.repos.finance.upsertIncome(makeIncome(farm.id, "goats"));

        QStringList customNames;
        // getCustomCategories already returns rows sorted, so collecting them in loop order checks
        // that sort directly.
        for (const FinanceCategory &c : t.repos.finance.getCustomCategories(farm.id, "income"))
            customNames << c.name;
        QCOMPARE(customNames, (QStringList{"apples", "Bees", "Goats"}));
        QCOMPARE(t.repos.finance.getCategories(farm.id, "income"),
                 (withoutOther(kIncomeNames) + QStringList{"apples", "Bees", "Goats", "goats", "Other"}));
    }

    // Columns: the ledger kind, an optional expense record's category saved first, the text typed,
    // the name addCustomCategory must return, and the name of the stored row. An empty storedName
    // means no row may be written at all.
    void addCustomCategory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("recordCategory");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filedUnder");
        QTest::addColumn<QString>("storedName");

        // Typed text is trimmed and matched against the built-ins of its kind without regard to
        // case. " feed " resolves to the built-in "Feed", and nothing is stored.
        QTest::newRow("built-in expense, other case and blanks") << "expense" << "" << " feed " << "Feed" << "";
        QTest::newRow("built-in income, other case") << "income" << "" << "eggs" << "Eggs" << "";
        // "feed" is built in only for expenses, so on the income side it is a new name and is
        // stored in the typed lower case.
        QTest::newRow("expense name is new for income") << "income" << "" << "feed" << "feed" << "feed";
        QTest::newRow("new name stored trimmed") << "income" << "" << "  Goats\t" << "Goats" << "Goats";
        // An expense record already uses "Hay", so typing "hay" returns the record's spelling
        // "Hay" and adds no category row.
        QTest::newRow("name only records use") << "expense" << "Hay" << "hay" << "Hay" << "";
    }

    void addCustomCategory()
    {
        QFETCH(QString, kind);
        QFETCH(QString, recordCategory);
        QFETCH(QString, typed);
        QFETCH(QString, filedUnder);
        QFETCH(QString, storedName);

        TestDatabase t;
        const Farm farm = t.addFarm();
        // The seeded record always goes to the expense ledger. Only the "name only records use"
        // row sets it, and that row's kind is "expense".
        if (!recordCategory.isEmpty())
            t.repos.finance.upsertExpense(makeExpense(farm.id, recordCategory));

        const QString id = newId();
        QCOMPARE(t.repos.finance.addCustomCategory(id, farm.id, kind, typed), filedUnder);

        const QList<FinanceCategory> stored = t.repos.finance.getCustomCategories(farm.id, kind);
        if (storedName.isEmpty()) {
            // When nothing should be stored, the whole table is counted, which also catches a row
            // written under a different kind.
            QCOMPARE(t.count("finance_categories"), 0);
        } else {
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored[0].id, id);
            QCOMPARE(stored[0].farm_id, farm.id);
            QCOMPARE(stored[0].kind, kind);
            QCOMPARE(stored[0].name, storedName);
        }
    }

    void blankCustomCategoryNameIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("tab and line break") << "\t\n ";
    }

    // Names that are empty or consist only of spaces, tabs or line breaks must throw
    // RepositoryError. They must leave no row and no extra entry in the income list.
    void blankCustomCategoryNameIsRefused()
    {
        QFETCH(QString, typed);
        TestDatabase t;
        const Farm farm = t.addFarm();
        QVERIFY_THROWS_EXCEPTION(RepositoryError, t.repos.finance.addCustomCategory(newId(), farm.id, "income", typed));
        QCOMPARE(t.count("finance_categories"), 0);
        QCOMPARE(t.repos.finance.getCategories(farm.id, "income").size(), kIncomeNames.size());
    }

    // Names are unique per farm and kind, compared after trimming and without regard to case. Each
    // repeat returns the first stored spelling "Goats", so the table still holds one row after
    // three calls.
    void addingTheSameNameTwiceKeepsOneRow()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");

        QCOMPARE(t.repos.finance.addCustomCategory(newId(), farm.id, "income", "Goats"), QStringLiteral("Goats"));
        QCOMPARE(t.repos.finance.addCustomCategory(newId(), farm.id, "income", "Goats"), QStringLiteral("Goats"));
        // "GOATS " trims to "GOATS", matches the stored "Goats" without regard to case, and
        // returns the stored spelling.
        QCOMPARE(t.repos.finance.addCustomCategory(newId(), farm.id, "income", "GOATS "), QStringLiteral("Goats"));
        QCOMPARE(t.count("finance_categories"), 1);

        // The same name is free for the other kind and for another farm.
        QCOMPARE(t.repos.finance.addCustomCategory(newId(), farm.id, "expense", "goats"), QStringLiteral("goats"));
        QCOMPARE(t.repos.finance.addCustomCategory(newId(), other.id, "income", "goats"), QStringLiteral("goats"));
        QCOMPARE(t.count("finance_categories"), 3);
    }

    // accepted is the boolean renameCustomCategory returns, and nameAfter is the category's name
    // read back afterwards. A refused rename returns false rather than throwing, and leaves the
    // name "Goats".
    void renameCustomCategory_data()
    {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("nameAfter");

        // A change of letter case only is accepted: the clash check does not count the category
        // against itself.
        QTest::newRow("letter case only") << "goats" << true << "goats";
        QTest::newRow("new name, trimmed") << "  Sheep " << true << "Sheep";
        QTest::newRow("same name") << "Goats" << true << "Goats";
        QTest::newRow("built-in name in other case") << "meat" << false << "Goats";
        QTest::newRow("other custom name") << "PIGS" << false << "Goats";
        // "hay" clashes with the income record named "Hay", so a name used only by records blocks
        // a rename just as a category name does.
        QTest::newRow("name only records use") << "hay" << false << "Goats";
        QTest::newRow("empty") << "" << false << "Goats";
        QTest::newRow("blanks only") << "   " << false << "Goats";
    }

    void renameCustomCategory()
    {
        QFETCH(QString, newName);
        QFETCH(bool, accepted);
        QFETCH(QString, nameAfter);

        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        FinanceRepository const &finance = t.repos.finance;
        // Setup: custom income categories "Goats" and "Pigs" and two income records under "Goats".
        // The "Hay" record gives a name that records use but no category holds.
        finance.addCustomCategory(newId(), farm.id, "income", "Goats");
        finance.addCustomCategory(newId(), farm.id, "income", "Pigs");
        finance.upsertIncome(makeIncome(farm.id, "Hay"));
        finance.upsertIncome(makeIncome(farm.id, "Goats"));
        finance.upsertIncome(makeIncome(farm.id, "Goats"));
        // Same name in the other ledger and on another farm: these records must not move.
        finance.upsertExpense(makeExpense(farm.id, "Goats"));
        finance.upsertIncome(makeIncome(other.id, "Goats"));

        FinanceCategory goats;
        for (const FinanceCategory &c : finance.getCustomCategories(farm.id, "income"))
            if (c.name == "Goats")
                goats = c;
        // A default FinanceCategory has an empty id, so this fails if no row named "Goats" was
        // found.
        QVERIFY(!goats.id.isEmpty());

        QCOMPARE(finance.renameCustomCategory(goats, newName), accepted);

        const auto rows = finance.getCustomCategories(farm.id, "income");
        bool found = false;
        for (const FinanceCategory &c : rows)
            if (c.id == goats.id) {
                found = true;
                QCOMPARE(c.name, nameAfter);
                // The row is changed in place: the same id is still present and created_at is
                // unchanged.
                QCOMPARE(c.created_at, goats.created_at);
            }
        QVERIFY(found);

        // The records follow the category's name.
        QCOMPARE(finance.countRecordsInCategory(farm.id, "income", nameAfter), 2);
        // When the name stays "Goats", the two records are still there, so the zero check applies
        // only to a real change of name.
        if (nameAfter != "Goats")
            QCOMPARE(finance.countRecordsInCategory(farm.id, "income", "Goats"), 0);
        QCOMPARE(finance.countRecordsInCategory(farm.id, "expense", "Goats"), 1);
        QCOMPARE(finance.countRecordsInCategory(other.id, "income", "Goats"), 1);
        QCOMPARE(finance.countRecordsInCategory(farm.id, "income", "Hay"), 1);
    }

    // Deleting a custom category keeps its records and refiles them under "Other". Its three
    // records join the existing "Other" one, giving 4. All 6 expense rows survive, and only the
    // "Hay" category row is left.
    void deleteRefilesRecordsUnderOther()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        const FinanceRepository &finance = t.repos.finance;
        finance.addCustomCategory(newId(), farm.id, "expense", "Tractor parts");
        finance.addCustomCategory(newId(), farm.id, "expense", "Hay");
        for (int i = 0; i < 3; ++i)
            finance.upsertExpense(makeExpense(farm.id, "Tractor parts"));
        finance.upsertExpense(makeExpense(farm.id, "Other"));
        finance.upsertExpense(makeExpense(farm.id, "Hay"));
        finance.upsertIncome(makeIncome(farm.id, "Tractor parts"));
        finance.upsertExpense(makeExpense(other.id, "Tractor parts"));

        // Index 1 relies on the sorted order, where "Hay" comes before "Tractor parts"; the next
        // line checks the pick.
        const FinanceCategory parts = finance.getCustomCategories(farm.id, "expense").value(1);
        QCOMPARE(parts.name, QStringLiteral("Tractor parts"));
        finance.deleteCustomCategory(parts);

        QCOMPARE(finance.countRecordsInCategory(farm.id, "expense", "Tractor parts"), 0);
        QCOMPARE(finance.countRecordsInCategory(farm.id, "expense", "Other"), 4);
        QCOMPARE(t.count("expenses"), 6);
        QCOMPARE(t.count("finance_categories"), 1);
        QCOMPARE(finance.getCustomCategories(farm.id, "expense").value(0).name, QStringLiteral("Hay"));
        QVERIFY(!finance.getCategories(farm.id, "expense").contains("Tractor parts"));
        // Other ledgers, categories and farms keep their records.
        QCOMPARE(finance.countRecordsInCategory(farm.id, "expense", "Hay"), 1);
        QCOMPARE(finance.countRecordsInCategory(farm.id, "income", "Tractor parts"), 1);
        QCOMPARE(finance.countRecordsInCategory(other.id, "expense", "Tractor parts"), 1);
    }

    void renameAndDeleteAreAllOrNothing_data()
    {
        QTest::addColumn<QString>("operation");
        // Each row names a table and a statement type whose writes are refused. Failing the second
        // statement means the first has already changed data, so the checks below show that change
        // being undone.
        QTest::addColumn<WriteRefusal>("refusal");

        // The second statement of each operation fails.
        QTest::newRow("rename, records fail to move")
            << "rename" << WriteRefusal{QStringLiteral("expenses"), QStringLiteral("UPDATE")};
        QTest::newRow("delete, category row fails to go")
            << "delete" << WriteRefusal{QStringLiteral("finance_categories"), QStringLiteral("DELETE")};
    }

    void renameAndDeleteAreAllOrNothing()
    {
        QFETCH(QString, operation);
        QFETCH(WriteRefusal, refusal);

        TestDatabase t;
        const Farm farm = t.addFarm();
        const FinanceRepository &finance = t.repos.finance;
        finance.addCustomCategory(newId(), farm.id, "expense", "Tractor parts");
        finance.upsertExpense(makeExpense(farm.id, "Tractor parts"));
        finance.upsertExpense(makeExpense(farm.id, "Tractor parts"));
        const FinanceCategory parts = finance.getCustomCategories(farm.id, "expense").value(0);

        // From here, writes matching the refusal fail; the assertion below expects
        // TestDatabase::refusedWriteError from them.
        t.refuseWrites(refusal);
        const auto run = [&] {
            if (operation == "rename")
                finance.renameCustomCategory(parts, "Spare parts");
            else
                finance.deleteCustomCategory(parts);
        };
        // The operation must let the refused write's SQLite error reach the caller, not swallow it
        // or report success.
        QCOMPARE(sqliteErrorOf(run), TestDatabase::refusedWriteError);

        // After the failure, the category row equals the one read before, and both records still
        // sit under "Tractor parts". The rename of the category row, or the refiling of records
        // under "Other", was rolled back.
        QCOMPARE(finance.getCustomCategories(farm.id, "expense"), QList<FinanceCategory>{parts});
        QCOMPARE(finance.countRecordsInCategory(farm.id, "expense", "Tractor parts"), 2);
        QCOMPARE(t.count("expenses"), 2);

        // No transaction is left open: once the fault is gone the same operation goes through.
        t.allowWrites();
        // A second run succeeds, which means the failed run left no transaction open. It moves
        // both records to "Spare parts" for a rename, or to "Other" for a delete.
        run();
        QCOMPARE(finance.countRecordsInCategory(farm.id, "expense", "Tractor parts"), 0);
        QCOMPARE(finance.countRecordsInCategory(farm.id, "expense", operation == "rename" ? "Spare parts" : "Other"),
                 2);
    }

    // Counts match the category name exactly, including case: "Feed" gives 2 and "feed" gives 1.
    // Kind "income" reads the income ledger, any other kind reads expenses, and the neighbour's
    // "Feed" expense is never counted.
    void countRecordsInCategory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");

        QTest::newRow("expense") << "expense" << "Feed" << 2;
        QTest::newRow("case counts") << "expense" << "feed" << 1;
        QTest::newRow("income ledger") << "income" << "Feed" << 1;
        QTest::newRow("any other kind is expenses") << "anything" << "Feed" << 2;
        QTest::newRow("unused name") << "expense" << "Seed" << 0;
    }

    void countRecordsInCategory()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, expected);

        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        t.repos.finance.upsertExpense(makeExpense(farm.id, "Feed"));
        t.repos.finance.upsertExpense(makeExpense(farm.id, "Feed"));
        t.repos.finance.upsertExpense(makeExpense(farm.id, "feed"));
        t.repos.finance.upsertIncome(makeIncome(farm.id, "Feed"));
        t.repos.finance.upsertExpense(makeExpense(other.id, "Feed"));

        QCOMPARE(t.repos.finance.countRecordsInCategory(farm.id, kind, name), expected);
    }

    void datedQueries_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("expected");

        // Newest first, with the start bound included: starting exactly at 08:00 keeps "exact" and
        // drops everything earlier.
        const QStringList fromExact{"next-day", "us-after", "exact"};
        // The same two start cases run for all three ledgers. The unbounded case is given only for
        // expenses and income, because getSales needs a start.
        for (const char *ledger : {"expenses", "income", "sales"}) {
            QTest::addRow("%s from the exact moment", ledger) << ledger << "exact" << fromExact;
            // A start one step after "exact" drops it, so the bound must compare below whole
            // milliseconds.
            QTest::addRow("%s from a microsecond later", ledger)
                << ledger << "us-after" << QStringList{"next-day", "us-after"};
        }
        const QStringList all{"next-day", "us-after", "exact", "us-before", "ms-before", "last-year"};
        QTest::newRow("expenses without start") << "expenses" << "" << all;
        QTest::newRow("income without start") << "income" << "" << all;
    }

    void datedQueries()
    {
        QFETCH(QString, ledger);
        QFETCH(QString, from);
        QFETCH(QStringList, expected);

        // Going by their labels, "ms-before" and "us-before" sit one millisecond and one
        // microsecond before "exact". "last-year" falls in the previous calendar year.
        const QMap<QString, LocalDateTime> dates{
            {"last-year", at(2023, 12, 31, 23, 59, 59)},
            {"ms-before", at(2024, 3, 10, 7, 59, 59, 999000)},
            {"us-before", at(2024, 3, 10, 7, 59, 59, 999999)},
            {"exact", at(2024, 3, 10, 8, 0, 0)},
            {"us-after", at(2024, 3, 10, 8, 0, 0, 1)},
            {"next-day", at(2024, 3, 11, 6, 0, 0)},
        };

        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        // Stored out of order, so the order comes from the query.
        for (const QString label : {"exact", "last-year", "next-day", "us-before", "us-after", "ms-before"})
            addDated(t, ledger, farm.id, label, dates[label]);
        // The neighbour's record is dated after all the others, so it would head every list if the
        // farm filter were not applied.
        addDated(t, ledger, other.id, "other-farm", at(2024, 6, 1));

        // An empty "from" column means no start bound.
        const std::optional<LocalDateTime> start = from.isEmpty() ? std::nullopt : std::optional(dates[from]);
        QCOMPARE(datedIds(t, ledger, farm.id, start), expected);
    }

    // Pages of any size put together give the full list: same rows, same order, records of one
    // moment latest stored first; an unreadable row is left out but still moves the next page on.
    void ledgerPagesFollowTheFullList_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("all at once") << 50;
    }

    void ledgerPagesFollowTheFullList()
    {
        QFETCH(int, pageSize);
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        // Records "a" and "e" share 2024-05-02 and the rest share 2024-05-01. Within one moment
        // the latest stored comes first, giving e, a, g, f, d, c, b.
        for (const QString id : {"a", "b", "c", "d", "e", "f", "g"})
            t.repos.finance.upsertIncome(makeIncome(farm.id, "Eggs", at(2024, 5, id == "a" || id == "e" ? 2 : 1), id));
        t.repos.finance.upsertIncome(makeIncome(other.id, "Eggs", at(2024, 5, 3)));
        // Writing text into the amount makes row "c" unreadable. It sits at position 5 (counting
        // from 0) of the seven stored rows, which is why the full list below lacks it.
        t.sqlite().exec("UPDATE income SET amount = 'a lot' WHERE id = 'c'");

        QStringList full;
        // ignoreMessage must be registered before the call that logs the warning. Each read that
        // meets row "c" logs it once.
        QTest::ignoreMessage(QtWarningMsg, "income: left out 1 row(s) whose amount is missing or cannot be read");
        for (const Income &i : t.repos.finance.getIncome(farm.id))
            full << i.id;
        QCOMPARE(full, (QStringList{"e", "a", "g", "f", "d", "b"}));

        QStringList paged;
        int offset = 0;
        int covered = 0;
        for (bool more = true; more;) {
            // The page holding the unreadable row reports it once more.
            if (offset <= 5 && offset + pageSize > 5)
                QTest::ignoreMessage(QtWarningMsg, "income: left out 1 row(s) whose amount is missing or cannot be read");
            const LedgerPage<Income> page = t.repos.finance.getIncomePage(farm.id, offset, pageSize);
            // covered counts every row the page scanned, including skipped ones. It may exceed
            // rows.size() but must not exceed the requested size.
            QVERIFY(page.covered <= pageSize);
            for (const Income &i : page.rows)
                paged << i.id;
            // Advancing by covered rather than by rows returned matters. With page size 1, the
            // page at offset 5 holds only "c" and returns no rows, so advancing by rows.size()
            // would never move on.
            offset += page.covered;
            covered += page.covered;
            more = page.more;
        }
        QCOMPARE(paged, full);
        // 7 is every stored row of this farm, including the unreadable one; the neighbour's record
        // is not covered.
        QCOMPARE(covered, 7);
        // An empty ledger yields a page with no rows.
        QCOMPARE(t.repos.finance.getExpensesPage(farm.id, 0, 10).rows.size(), 0);
    }

    void ledgerAmountsOfTheOverview()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const auto add = [&](const QString &id, const QString &category, double amount, const LocalDateTime &date) {
            Expense e = makeExpense(farm.id, category, date, id);
            e.amount = amount;
            t.repos.finance.upsertExpense(e);
        };
        // "old" lies one microsecond before the window opens and must not add to "Feed".
        add("old", "Feed", 1, at(2023, 12, 31, 23, 59, 59, 999999));
        add("first", "Seed", 2, at(2024, 1, 1));
        add("later", "Feed", 3, at(2024, 2, 1));
        add("broken", "Tools", 4, at(2024, 3, 1));
        add("undated", "Tools", 5, at(2024, 3, 1));
        t.repos.finance.upsertIncome(makeIncome(farm.id, "Eggs", at(2024, 1, 5)));
        // "broken" gets an unreadable amount and "undated" an unreadable date. Each is left out
        // with its own warning, so "Tools" does not appear at all.
        t.sqlite().exec("UPDATE expenses SET amount = 'n/a' WHERE id = 'broken'");
        t.sqlite().exec("UPDATE expenses SET date = '2024-0x-01' WHERE id = 'undated'");

        QTest::ignoreMessage(QtWarningMsg, "expenses: left out 1 row(s) whose date is missing or cannot be read");
        QTest::ignoreMessage(QtWarningMsg, "expenses: left out 1 row(s) whose amount is missing or cannot be read");
        QStringList got;
        for (const LedgerAmount &a : t.repos.finance.getLedgerAmounts(farm.id, "expense", at(2024, 1, 1), at(2024, 12, 31)))
            got << a.category + "=" + QString::number(a.amount);
        // Each entry pairs a category with an amount. Only "later" (Feed, 3) and "first" (Seed, 2)
        // fall in the 2024 window.
        QCOMPARE(got, (QStringList{"Feed=3", "Seed=2"}));
        // Kind "income" reads the income ledger, whose single record lies inside the window.
        QCOMPARE(t.repos.finance.getLedgerAmounts(farm.id, "income", at(2024, 1, 1), at(2024, 12, 31)).size(), 1);
        // Both ends belong to the window; a record after its end is left out.
        got.clear();
        // This window ends before "later" on 2024-02-01. "first", dated exactly at the window's
        // start, is still included.
        for (const LedgerAmount &a : t.repos.finance.getLedgerAmounts(farm.id, "expense", at(2024, 1, 1), at(2024, 1, 31)))
            got << a.category + "=" + QString::number(a.amount);
        QCOMPARE(got, QStringList{"Seed=2"});
    }

    void ledgerRecordsRoundTrip()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const FinanceRepository &finance = t.repos.finance;

        // The sub-second part of the date must survive storage, as must the microseconds on the
        // income date below.
        Expense e = makeExpense(farm.id, "Veterinary", at(2024, 2, 3, 14, 5, 6, 789000));
        e.amount = 80.25;
        e.description = "Hoof trim";
        finance.upsertExpense(e);
        Income i = makeIncome(farm.id, "Honey", at(2024, 2, 4, 9, 0, 0, 123456));
        i.description = "Market";
        i.is_sample = true;
        finance.upsertIncome(i);
        Sale s = makeSale(farm.id, at(2024, 2, 5));
        s.buyer = "Ann";
        s.notes = "Paid cash";
        s.total = 14; // kept as given, not recomputed from quantity and price
        finance.upsertSale(s);

        QCOMPARE(finance.getExpenses(farm.id), QList<Expense>{e});
        QCOMPARE(finance.getIncome(farm.id), QList<Income>{i});
        // getSales needs a start; 2024-01-01 lies before the sale, so the call returns it.
        QCOMPARE(finance.getSales(farm.id, at(2024, 1, 1)), QList<Sale>{s});

        // Saving again with the same id changes the row in place.
        e.amount = 90;
        // Clearing an optional field and saving again must clear the stored value too, not keep
        // the old description.
        e.description.reset();
        finance.upsertExpense(e);
        QCOMPARE(finance.getExpenses(farm.id), QList<Expense>{e});
        // The second upsert with the same id updates the existing row, so the table still holds
        // one expense.
        QCOMPARE(t.count("expenses"), 1);
    }

    // Deletes work by id within one ledger. An id from the other ledger, or one that matches
    // nothing, deletes nothing and does not throw.
    void deleteExpenseAndIncome()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const FinanceRepository &finance = t.repos.finance;
        const Expense keptExpense = makeExpense(farm.id, "Feed");
        const Expense goneExpense = makeExpense(farm.id, "Feed");
        const Income keptIncome = makeIncome(farm.id, "Eggs");
        const Income goneIncome = makeIncome(farm.id, "Eggs");
        finance.upsertExpense(keptExpense);
        finance.upsertExpense(goneExpense);
        finance.upsertIncome(keptIncome);
        finance.upsertIncome(goneIncome);

        finance.deleteExpense(goneExpense.id);
        finance.deleteIncome(goneIncome.id);
        // An id of the other ledger is not looked up there.
        finance.deleteExpense(keptIncome.id);
        finance.deleteIncome(keptExpense.id);
        finance.deleteExpense("no-such-id");

        QCOMPARE(finance.getExpenses(farm.id), QList<Expense>{keptExpense});
        QCOMPARE(finance.getIncome(farm.id), QList<Income>{keptIncome});
    }

    // Removing a linked animal or crop keeps the expense and clears only its link to that item.
    void deletingAnAnimalOrCropClearsTheLinkOnExpenses()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();

        Animal animal;
        animal.id = newId();
        animal.farm_id = farm.id;
        animal.name = "Bess";
        animal.species = "goat";
        animal.created_at = animal.updated_at = at(2024, 1, 1);
        t.repos.animals.upsert(animal);

        Crop crop;
        crop.id = newId();
        crop.farm_id = farm.id;
        crop.name = "Garlic";
        crop.category = "vegetable";
        t.repos.crops.upsert(crop);

        Expense e = makeExpense(farm.id, "Veterinary");
        e.animal_id = animal.id;
        e.crop_id = crop.id;
        t.repos.finance.upsertExpense(e);

        t.repos.animals.remove(animal.id);
        Expense expected = e;
        expected.animal_id.reset();
        // After the animal goes, crop_id is still set, so each removal clears only its own link.
        QCOMPARE(t.repos.finance.getExpenses(farm.id), QList<Expense>{expected});

        t.repos.crops.remove(crop.id);
        expected.crop_id.reset();
        QCOMPARE(t.repos.finance.getExpenses(farm.id), QList<Expense>{expected});
    }
};

// The class is declared in this .cpp file, so its moc output is included right after; Q_OBJECT
// needs it to link.
TILLORY_TEST_GUILESS_MAIN(TestFinanceRepository)
#include "tst_finance_repository.moc"
