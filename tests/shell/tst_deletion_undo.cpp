// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a deletion back: every list or form that deletes hands over what went, and the undo puts
// back exactly those rows (every column as stored) with the rows its cascades took and the links
// they cleared; an undo that no longer fits the data changes nothing. Then the shell's snack bar
// that offers it.

#include "support/farm_fixture.h"
#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "app/core/farm_state.h"
#include "app/shell/tillory_app.h"
#include "data/repositories/app_repositories.h"
#include "features/animals/animals_editor.h"
#include "features/animals/animals_health_list_model.h"
#include "features/animals/animals_list_model.h"
#include "features/calendar/calendar_chore_list_model.h"
#include "features/calendar/calendar_event_list_model.h"
#include "features/crops/crops_list_model.h"
#include "features/crops/crops_detail_screen_model.h"
#include "features/finances/finances_category_list_model.h"
#include "features/finances/finances_ledger_list_model.h"
#include "features/finances/finances_pricing_list_model.h"
#include "features/inventory/inventory_list_model.h"
#include "features/property/property_family_list_model.h"
#include "features/property/property_land_list_model.h"

#include <QtTest>
#include <sqlite3.h>

#include <functional>

namespace {

// The farm's tables and the installation's settings: everything a deletion may touch.
const std::vector<const char *> kTables{
    "farms",     "property_areas", "family_members", "animals",         "health_records", "feeds",
    "feed_purchases", "egg_records", "crops",     "plantings",       "harvests",       "soil_tests",
    "tasks",     "calendar_events", "expenses",    "income",          "sales",          "inventory_items",
    "finance_categories", "app_settings"};

/// Every row of every table, column by column with its storage type and exact bytes.
QByteArray dumpAll(SQLite::Database &db)
{
    // Builds one byte string for the whole farm, so two dumps are equal only when every listed
    // table holds the same rows with the same storage types and values.
    QByteArray out;
    for (const char *table : kTables) {
        // app_settings has no id column and is ordered by key; ordering every table by its key
        // makes the dump independent of insertion order, so rows an undo puts back in another
        // order still compare equal.
        const std::string key = std::string(table) == "app_settings" ? "key" : "id";
        SQLite::Statement stmt(db, std::string("SELECT * FROM ") + table + " ORDER BY " + key);
        out += table;
        out += '\n';
        while (stmt.executeStep()) {
            for (int i = 0; i < stmt.getColumnCount(); ++i) {
                const SQLite::Column c = stmt.getColumn(i);
                // The storage-type code comes first, so integer 12 and real 12.0, or text '5' and
                // integer 5, give different dumps.
                out += QByteArray::number(c.getType()) + ':';
                if (c.getType() == SQLITE_FLOAT) {
                    const double d = c.getDouble();
                    // A real is written as the hex of its eight bytes rather than as decimal text,
                    // so 0.30000000000000004 and 0.3 stay apart where a rounded rendering could
                    // make them equal.
                    out += QByteArray(reinterpret_cast<const char *>(&d), sizeof d).toHex();
                } else if (c.getType() == SQLITE_INTEGER) {
                    // Integers are written in full as 64-bit decimals, so values beyond the 32-bit
                    // range are compared exactly.
                    out += QByteArray::number(qint64(c.getInt64()));
                } else if (c.getType() != SQLITE_NULL) {
                    // Text and blobs are written as the hex of their bytes, keeping non-ASCII text
                    // such as "crème" exact; a NULL writes only its type code and the separator.
                    out += QByteArray(static_cast<const char *>(c.getBlob()), c.getBytes()).toHex();
                }
                out += '|';
            }
            out += '\n';
        }
    }
    return out;
}

/// A farm with a record of every kind that can be deleted, and the rows that hang on them.
void fillFarm(SQLite::Database &db)
{
    // The values test exact restoring: a real that is not quite 0.3, non-ASCII text, a doubled
    // quote inside text, a large integer and NULLs. The links test the cascades: Clover has three
    // health records and the vet expense, Beans has three plantings with five harvests and the
    // seed expense, and the garden holds three plantings and a soil test. Daisy, h-daisy, Kale and
    // p-kale are there to stay untouched.
    db.exec(R"sql(
INSERT INTO property_areas VALUES ('area-garden', 'farm1', 'garden', 0.30000000000000004, 'South bed — crème soil', 0);
INSERT INTO family_members VALUES ('fm-ann', 'farm1', 'Ann', 4283215696, 0);
INSERT INTO animals (id, farm_id, name, species, is_group, group_count, weight, notes, created_at, updated_at)
  VALUES ('a-clover', 'farm1', 'Clover', 'cattle', 0, NULL, 412.75, 'Calm; likes the crème field', '2024-05-01T08:00:00.000', '2024-05-01T08:00:00.000'),
         ('a-daisy', 'farm1', 'Daisy', 'cattle', 0, NULL, 380.0, NULL, '2024-05-01T08:00:00.000', '2024-05-01T08:00:00.000');
INSERT INTO health_records VALUES
  ('h1', 'a-clover', 'farm1', '2025-01-02T09:00:00.000', 'vet', 'Hoof trim', 45.5, NULL, 0),
  ('h2', 'a-clover', 'farm1', '2025-02-02T09:00:00.000', 'note', 'Ate well', NULL, 'n', 1),
  ('h3', 'a-clover', 'farm1', '2025-03-02T09:00:00.000', 'vaccination', 'Spring shot', 12, NULL, 0),
  ('h-daisy', 'a-daisy', 'farm1', '2025-03-02T09:00:00.000', 'note', 'Fine', NULL, NULL, 0);
INSERT INTO crops (id, farm_id, name, category, maturity_days, notes) VALUES
  ('crop-beans', 'farm1', 'Beans', 'vegetable', 60, 'Pole beans'),
  ('crop-kale', 'farm1', 'Kale', 'vegetable', 55, NULL);
INSERT INTO plantings VALUES
  ('p1', 'farm1', 'crop-beans', 'area-garden', '2025-04-01T08:00:00.000', '2025-05-31T08:00:00.000', '3 rows', 'harvested', NULL, 0),
  ('p2', 'farm1', 'crop-beans', NULL, '2025-05-01T08:00:00.000', NULL, NULL, 'growing', 'second sowing', 0),
  ('p3', 'farm1', 'crop-beans', 'area-garden', '2025-06-01T08:00:00.000', NULL, NULL, 'growing', NULL, 0),
  ('p-kale', 'farm1', 'crop-kale', 'area-garden', '2025-06-01T08:00:00.000', NULL, NULL, 'growing', NULL, 0);
INSERT INTO harvests VALUES
  ('hv1', 'farm1', 'p1', '2025-06-01T08:00:00.000', 2.5, 'kg', NULL, 0),
  ('hv2', 'farm1', 'p1', '2025-06-08T08:00:00.000', 3.25, 'kg', NULL, 0),
  ('hv3', 'farm1', 'p1', '2025-06-15T08:00:00.000', 1, 'kg', 'last', 0),
  ('hv4', 'farm1', 'p2', '2025-07-01T08:00:00.000', 0.1, 'kg', NULL, 0),
  ('hv5', 'farm1', 'p3', '2025-08-01T08:00:00.000', 4, 'lb', NULL, 0);
INSERT INTO soil_tests (id, farm_id, area_id, test_date, ph) VALUES ('soil1', 'farm1', 'area-garden', '2025-03-01T08:00:00.000', 6.5);
INSERT INTO finance_categories VALUES ('cat-hay', 'farm1', 'expense', 'Hay', '2025-01-01T08:00:00.000');
INSERT INTO expenses VALUES
  ('exp-vet', 'farm1', '2025-01-02T09:00:00.000', 'Veterinary', 45.5, 'Clover''s hooves', 'a-clover', NULL, 0),
  ('exp-seed', 'farm1', '2025-03-30T09:00:00.000', 'Seed', 12.99, 'Bean seed', NULL, 'crop-beans', 0),
  ('exp-hay1', 'farm1', '2025-02-01T09:00:00.000', 'Hay', 80, 'Round bale', NULL, NULL, 0),
  ('exp-hay2', 'farm1', '2025-02-15T09:00:00.000', 'Hay', 0.30000000000000004, NULL, NULL, NULL, 0),
  ('exp-other', 'farm1', '2025-02-20T09:00:00.000', 'Other', 5, NULL, NULL, NULL, 0);
INSERT INTO income VALUES ('inc1', 'farm1', '2025-06-01T09:00:00.000', 'Eggs', 24, 'Farm stand', 0);
INSERT INTO tasks VALUES ('task1', 'farm1', 'Ann', NULL, 'Clean the coop', 'high', '2026-12-20T08:00:00.000', 'weekly', 0, NULL, 0);
INSERT INTO calendar_events VALUES ('ev1', 'farm1', 'Hay delivery', 'delivery', '2026-12-22T08:00:00.000', NULL, 'Gate code', 0, 0);
INSERT INTO inventory_items VALUES ('inv1', 'farm1', 'feed', 'Layer pellets', 55.5, 'kg', 10, NULL, 0, '2025-01-01T08:00:00.000');
INSERT INTO app_settings VALUES ('pricing_presets', '[{"product":"Eggs (dozen)","productionCost":3.5,"markupPercent":40,"overridePrice":null},{"product":"Honey","productionCost":6,"markupPercent":50,"overridePrice":9.5}]');
)sql");
}

/// The row of a list whose record has this id (any role may carry it).
int rowOf(const QAbstractItemModel &model, const QString &id)
{
    // Every role of every row is compared as text with the id, so the lookup works whatever role a
    // list exposes its id under; it returns the first matching row, or -1 when no row has it.
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        for (int role : model.roleNames().keys())
            if (model.data(index, role).toString() == id)
                return row;
    }
    return -1;
}

/// The filled farm, under the fixed id the records above name, made current again.
struct Fixture : FarmFixture
{
    // The farm is added first, then its generated id is replaced by 'farm1' because the rows
    // fillFarm inserts name that id in their farm_id columns.
    Fixture()
        : FarmFixture(std::nullopt)
    {
        Farm farm = db.addFarm(QStringLiteral("Hillside"));
        db.sqlite().exec("UPDATE farms SET id = 'farm1' WHERE id = '" + farm.id.toStdString() + "'");
        fillFarm(db.sqlite());
        // bootstrap runs after the id change and the fill, so the state works on the farm under
        // 'farm1' with all its rows.
        state.bootstrap();
    }

    // A second name for the inherited t; both refer to the same test database.
    TestDatabase &db = t;
};

using Deletion = std::function<bool(Fixture &)>;

} // namespace

// Registers the std::function type with Qt's meta-type system so it can be a QTest data column and
// be read back with QFETCH.
Q_DECLARE_METATYPE(Deletion)

class TestDeletionUndo : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a deletion, made through the list or form a user would use, with the message
    // it must offer, the rows that must be gone and one condition on rows that change without
    // going; an empty condition skips that check.
    void undoPutsBackEveryRowAsStored_data()
    {
        QTest::addColumn<Deletion>("deletion");
        QTest::addColumn<QString>("message");
        // Rows that must be gone after the deletion, as "table:id".
        QTest::addColumn<QStringList>("gone");
        // A condition that holds after the deletion only ("table:where").
        QTest::addColumn<QString>("changed");

        // Clover's three health records go with her while h-daisy stays; the vet expense is kept
        // and only its animal link is cleared.
        QTest::newRow("animal with its health log and its expense link")
            << Deletion([](Fixture &f) {
                   AnimalsListModel list;
                   f.attach(list);
                   AnimalsEditor editor;
                   editor.setFarmState(&f.state);
                   editor.openAnimal(list.recordAt(rowOf(list, QStringLiteral("a-clover"))));
                   return editor.remove();
               })
            << QStringLiteral("“Clover” deleted.") << QStringList{"animals:a-clover", "health_records:h1", "health_records:h2", "health_records:h3"}
            << QStringLiteral("expenses:id = 'exp-vet' AND animal_id IS NULL");
        // The cascade runs two levels, from the crop to p1, p2 and p3 and from them to hv1 to hv5;
        // Kale and p-kale stay, and the seed expense loses only its crop link.
        QTest::newRow("crop with 3 plantings and 5 harvests")
            << Deletion([](Fixture &f) {
                   CropsListModel list;
                   f.attach(list);
                   CropsDetailScreenModel detail;
                   detail.setFarmState(&f.state);
                   detail.setCrop(list.recordAt(rowOf(list, QStringLiteral("crop-beans"))));
                   return detail.deleteCrop();
               })
            << QStringLiteral("“Beans” deleted.")
            << QStringList{"crops:crop-beans", "plantings:p1", "plantings:p2", "plantings:p3", "harvests:hv1",
                           "harvests:hv2", "harvests:hv3", "harvests:hv4", "harvests:hv5"}
            << QStringLiteral("expenses:id = 'exp-seed' AND crop_id IS NULL");
        // The area is the only row that goes; the three plantings on it keep their rows with
        // area_id cleared.
        QTest::newRow("land area and the links of its plantings and soil test")
            << Deletion([](Fixture &f) {
                   PropertyLandListModel list;
                   f.attach(list);
                   return list.deleteArea(rowOf(list, QStringLiteral("area-garden")));
               })
            << QStringLiteral("Land area deleted.") << QStringList{"property_areas:area-garden"}
            << QStringLiteral("plantings:area_id IS NULL AND id IN ('p1', 'p3', 'p-kale')");
        // Nothing else refers to the member, so no condition is given.
        QTest::newRow("family member")
            << Deletion([](Fixture &f) {
                   PropertyFamilyListModel list;
                   f.attach(list);
                   return list.removeMember(rowOf(list, QStringLiteral("fm-ann")));
               })
            << QStringLiteral("“Ann” deleted.") << QStringList{"family_members:fm-ann"} << QString();
        // Both Hay expenses must end up filed under Other; exp-other was there already and is not
        // part of the check.
        QTest::newRow("custom category and the entries it refiled")
            << Deletion([](Fixture &f) {
                   FinancesCategoryListModel list;
                   list.setKind(QStringLiteral("expense"));
                   f.attach(list);
                   // The category is found by its shown name; returning false when no row reads
                   // Hay makes the test fail instead of checking a deletion that never ran.
                   for (int row = 0; row < list.rowCount(); ++row)
                       if (list.nameAt(row) == QLatin1String("Hay"))
                           return list.deleteCategory(row);
                   return false;
               })
            << QStringLiteral("Category “Hay” deleted.") << QStringList{"finance_categories:cat-hay"}
            << QStringLiteral("expenses:category = 'Other' AND id IN ('exp-hay1', 'exp-hay2')");
        // The kind and id are string literals, so the captured pointers stay valid when the
        // deletion runs later in the test function.
        const auto ledgerDeletion = [](const char *kind, const char *id) {
            return Deletion([kind, id](Fixture &f) {
                FinancesLedgerListModel list;
                list.setKind(QLatin1String(kind));
                f.attach(list);
                // The entry is matched on the id its record carries, so the check does not depend
                // on where the ledger places it; false again means nothing was found.
                for (int row = 0; row < list.rowCount(); ++row)
                    if (list.recordAt(row).value(QStringLiteral("id")).toString() == QLatin1String(id))
                        return list.deleteEntry(row);
                return false;
            });
        };
        QTest::newRow("expense") << ledgerDeletion("expense", "exp-hay2") << QStringLiteral("Expense deleted.")
                                 << QStringList{"expenses:exp-hay2"} << QString();
        QTest::newRow("income") << ledgerDeletion("income", "inc1") << QStringLiteral("Income entry deleted.")
                                << QStringList{"income:inc1"} << QString();
        QTest::newRow("chore") << Deletion([](Fixture &f) {
            CalendarChoreListModel list;
            f.attach(list);
            return list.deleteChore(QStringLiteral("task1"));
        }) << QStringLiteral("Chore deleted.") << QStringList{"tasks:task1"} << QString();
        QTest::newRow("event") << Deletion([](Fixture &f) {
            CalendarEventListModel list;
            f.attach(list);
            return list.deleteEvent(QStringLiteral("ev1"));
        }) << QStringLiteral("Event deleted.") << QStringList{"calendar_events:ev1"} << QString();
        QTest::newRow("inventory item") << Deletion([](Fixture &f) {
            InventoryListModel list;
            f.attach(list);
            return list.deleteItem(QStringLiteral("inv1"));
        }) << QStringLiteral("“Layer pellets” deleted.") << QStringList{"inventory_items:inv1"} << QString();
        QTest::newRow("health record") << Deletion([](Fixture &f) {
            AnimalsHealthListModel list;
            // The log is limited to Clover before it is attached, and only h2 goes.
            list.setAnimalId(QStringLiteral("a-clover"));
            f.attach(list);
            return list.deleteRecord(rowOf(list, QStringLiteral("h2")));
        }) << QStringLiteral("Health record deleted.") << QStringList{"health_records:h2"} << QString();
        // Row 0 is the first product in the stored price list, "Eggs (dozen)"; the list lives as
        // JSON in one app_settings row, so no row goes and the check is that the stored value no
        // longer mentions Eggs.
        QTest::newRow("price-list product") << Deletion([](Fixture &f) {
            FinancesPricingListModel list;
            f.attach(list);
            return list.deleteEntry(0);
        }) << QStringLiteral("“Eggs (dozen)” deleted.") << QStringList{}
           << QStringLiteral("app_settings:value NOT LIKE '%Eggs%'");
    }

    void undoPutsBackEveryRowAsStored()
    {
        QFETCH(Deletion, deletion);
        QFETCH(QString, message);
        QFETCH(QStringList, gone);
        QFETCH(QString, changed);

        Fixture f;
        // The dump before the deletion is the exact state the undo must bring back.
        const QByteArray before = dumpAll(f.db.sqlite());
        DeletionUndo *undo = f.state.deletionUndo();
        // Both spies exist before the deletion, so its offer and the undo's change signal are
        // caught.
        QSignalSpy offered(undo, &DeletionUndo::offered);
        QSignalSpy farmChanged(&f.state, &FarmState::changed);

        // Each deletion must report success and make exactly one offer whose first argument is the
        // message shown.
        QVERIFY(deletion(f));
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.first().first().toString(), message);
        QVERIFY(undo->available());
        // Each "table:id" entry is split at its colon and the row counted by id; app_settings
        // never appears here since it has no id column.
        for (const QString &row : gone) {
            const QStringList parts = row.split(QLatin1Char(':'));
            QCOMPARE(f.db.count(parts[0].toUtf8().constData(), QStringLiteral("id = '%1'").arg(parts[1]).toUtf8().constData()),
                     0);
        }
        if (!changed.isEmpty()) {
            // The split is at the first colon only, so the where clause may itself hold colons.
            const qsizetype colon = changed.indexOf(QLatin1Char(':'));
            QVERIFY(f.db.count(changed.left(colon).toUtf8().constData(), changed.mid(colon + 1).toUtf8().constData()) > 0);
        }
        // Guards the byte comparison after the undo: if the deletion had changed nothing, that
        // comparison would pass trivially.
        QVERIFY(dumpAll(f.db.sqlite()) != before);

        // Taken back: the same rows, byte for byte, and the screens are told to read again.
        farmChanged.clear();
        // The deletion's own change signals were cleared first, so exactly one signal is counted
        // for the undo.
        QVERIFY(undo->undo());
        QCOMPARE(dumpAll(f.db.sqlite()), before);
        QVERIFY(!undo->available());
        QCOMPARE(farmChanged.size(), 1);
        // Once only.
        QVERIFY(!undo->undo());
        // A second undo must return false and leave the data as the first undo put it.
        QCOMPARE(dumpAll(f.db.sqlite()), before);
    }

    // Replacing the farm's data ends the offer (see the settings actions); rows that can no longer
    // go back make the undo fail with SQLite's reason and change nothing.
    void anUndoThatNoLongerFitsChangesNothing()
    {
        Fixture f;
        AnimalsHealthListModel log;
        log.setAnimalId(QStringLiteral("a-clover"));
        f.attach(log);
        // Deleting h1 through the log makes the offer that the test then spoils.
        QVERIFY(log.deleteRecord(rowOf(log, QStringLiteral("h1"))));

        // Deleting the animal itself would replace the offer; the test goes around it.
        f.db.sqlite().exec("DELETE FROM animals WHERE id = 'a-clover'");
        // The animal went through plain SQL, bypassing the model so no new offer replaces the
        // health record's; putting h1 back would now point at a missing animal.
        const QByteArray before = dumpAll(f.db.sqlite());
        QSignalSpy failed(f.state.deletionUndo(), &DeletionUndo::failed);
        // The expected warning is declared so it does not count as a stray one; Qt Test also fails
        // the test if it never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Undoing a deletion failed.*"));
        QVERIFY(!f.state.deletionUndo()->undo());
        QCOMPARE(failed.size(), 1);
        // The message is a fixed opening followed by the reason the row was refused.
        QCOMPARE(failed.first().first().toString(), QStringLiteral("The deletion could not be undone: A record refers to another record that does not exist."));
        // The dump must match the one taken after the plain-SQL delete: the failed undo left no
        // row behind.
        QCOMPARE(dumpAll(f.db.sqlite()), before);
        // A failed undo also ends the offer.
        QVERIFY(!f.state.deletionUndo()->available());
    }

    void onlyTheLatestDeletionIsOffered()
    {
        Fixture f;
        CalendarChoreListModel chores;
        f.attach(chores);
        CalendarEventListModel events;
        f.attach(events);
        DeletionUndo *undo = f.state.deletionUndo();
        QSignalSpy offered(undo, &DeletionUndo::offered);

        // Two deletions through two lists make two offers, each carrying the message and, as
        // second argument, the number dismiss takes.
        QVERIFY(chores.deleteChore(QStringLiteral("task1")));
        QVERIFY(events.deleteEvent(QStringLiteral("ev1")));
        QCOMPARE(offered.size(), 2);
        // The first message's time running out does not withdraw the second offer.
        undo->dismiss(offered.at(0).at(1).toInt());
        // The first offer's number no longer matches the current offer, so dismissing it leaves
        // the event's offer in place.
        QVERIFY(undo->available());
        QCOMPARE(undo->message(), QStringLiteral("Event deleted."));
        // Only the event comes back; the chore's deletion was no longer on offer and stays.
        QVERIFY(undo->undo());
        QCOMPARE(f.db.count("calendar_events", "id = 'ev1'"), 1);
        QCOMPARE(f.db.count("tasks", "id = 'task1'"), 0);
        // The lists read the restored rows at once.
        QVERIFY(rowOf(events, QStringLiteral("ev1")) >= 0);

        // Its own message gone, an offer is withdrawn.
        QVERIFY(events.deleteEvent(QStringLiteral("ev1")));
        // Dismissing with the current offer's number withdraws it, so undo returns false and ev1
        // stays deleted.
        undo->dismiss(offered.last().at(1).toInt());
        QVERIFY(!undo->available());
        QVERIFY(!undo->undo());
        QCOMPARE(f.db.count("calendar_events", "id = 'ev1'"), 0);
    }

    void aLinkTheUserChangedSinceIsKept()
    {
        // No dump comparison here, since the data differ on purpose: after the undo Clover and her
        // three health records are back, while the expense keeps the link set after the deletion
        // rather than regaining Clover.
        Fixture f;
        AnimalsListModel list;
        f.attach(list);
        AnimalsEditor editor;
        editor.setFarmState(&f.state);
        editor.openAnimal(list.recordAt(rowOf(list, QStringLiteral("a-clover"))));
        QVERIFY(editor.remove());
        // The vet bill is filed under the other cow before the undo.
        f.db.sqlite().exec("UPDATE expenses SET animal_id = 'a-daisy' WHERE id = 'exp-vet'");
        // The undo must still succeed although one of the links it cleared has since been given
        // another value.
        QVERIFY(f.state.deletionUndo()->undo());
        QCOMPARE(f.db.count("animals", "id = 'a-clover'"), 1);
        QCOMPARE(f.db.count("health_records", "animal_id = 'a-clover'"), 3);
        QCOMPARE(f.db.count("expenses", "id = 'exp-vet' AND animal_id = 'a-daisy'"), 1);
    }
};

TILLORY_TEST_MAIN(TestDeletionUndo)
#include "tst_deletion_undo.moc"
