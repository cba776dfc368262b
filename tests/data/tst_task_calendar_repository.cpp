// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include "data/db/sql.h"
#include "utils/id_gen.h"

#include <QTest>

namespace {

// Builds a minimal task, leaving every other field at its FarmTask default. The title is derived
// from the id so that rows can be told apart.
FarmTask makeTask(const QString &farmId, const QString &id, const std::optional<LocalDateTime> &due,
                  bool completed = false)
{
    FarmTask t;
    t.id = id;
    t.farm_id = farmId;
    t.title = "Chore " + id;
    t.due_date = due;
    t.completed = completed;
    return t;
}

// Every event made here has category "vet". completed keeps its default, which the edit test later
// changes.
CalendarEvent makeEvent(const QString &farmId, const QString &id, const LocalDateTime &date)
{
    CalendarEvent e;
    e.id = id;
    e.farm_id = farmId;
    e.title = "Event " + id;
    e.category = "vet";
    e.event_date = date;
    return e;
}

// Each item gets a fresh newId, so every upsert of a new item adds a row. quantity, unit and
// updated_at are fixed, so only category and name set the order.
InventoryItem makeItem(const QString &farmId, const QString &category, const QString &name)
{
    InventoryItem i;
    i.id = newId();
    i.farm_id = farmId;
    i.category = category;
    i.name = name;
    i.quantity = 3;
    i.unit = "bag";
    i.updated_at = at(2024, 5, 1, 12, 0);
    return i;
}

// Collects ids in the order the repository returned them, so a comparison checks ordering as well
// as membership. It works for any row type that has an id member.
template<class R>
QStringList idsOf(const QList<R> &rows)
{
    QStringList ids;
    for (const R &r : rows)
        ids << r.id;
    return ids;
}

} // namespace

class TestTaskCalendarRepository : public QObject
{
    Q_OBJECT

private slots:
    // Tasks with a due date come first, earliest first, and the time of day counts: on 2 June,
    // 07:00 precedes 18:00. The task with no date comes last. Rows are inserted out of order so
    // that the order must come from the query.
    void tasksWithDueDateComeFirstEarliestFirst()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const TaskCalendarRepository &repo = t.repos.taskCalendar;
        repo.upsertTask(makeTask(farm.id, "fifth", at(2024, 6, 5)));
        repo.upsertTask(makeTask(farm.id, "none", std::nullopt));
        repo.upsertTask(makeTask(farm.id, "second-evening", at(2024, 6, 2, 18, 0)));
        repo.upsertTask(makeTask(farm.id, "second-morning", at(2024, 6, 2, 7, 0)));

        QCOMPARE(idsOf(repo.getTasks(farm.id)), (QStringList{"second-morning", "second-evening", "fifth", "none"}));
    }

    // Completion does not group the rows. Every list keeps due-date order, with the undated done
    // task last, and a filter only drops rows from that order.
    void tasksFilteredByCompletion_data()
    {
        QTest::addColumn<int>("filter"); // -1: no filter, 0: open, 1: done
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("all") << -1 << QStringList{"open-early", "odd-two", "open-mid", "done-late", "done-undated"};
        QTest::newRow("open only") << 0 << QStringList{"open-early", "odd-two", "open-mid"};
        QTest::newRow("done only") << 1 << QStringList{"done-late", "done-undated"};
    }

    void tasksFilteredByCompletion()
    {
        QFETCH(int, filter);
        QFETCH(QStringList, expected);

        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        const TaskCalendarRepository &repo = t.repos.taskCalendar;
        // The neighbouring farm has both open and done tasks, so every filter also has to exclude
        // other farms.
        repo.upsertTask(makeTask(farm.id, "done-undated", std::nullopt, true));
        repo.upsertTask(makeTask(farm.id, "done-late", at(2024, 6, 9), true));
        repo.upsertTask(makeTask(farm.id, "open-mid", at(2024, 6, 5)));
        repo.upsertTask(makeTask(farm.id, "open-early", at(2024, 6, 1)));
        repo.upsertTask(makeTask(other.id, "other-farm", at(2024, 6, 1)));
        repo.upsertTask(makeTask(other.id, "other-farm-done", at(2024, 6, 1), true));
        // Only a stored 1 reads as done, so a chore holding 2 is an open one in every list.
        repo.upsertTask(makeTask(farm.id, "odd-two", at(2024, 6, 3)));
        // The value is written with raw SQL because upsertTask only stores a bool.
        t.sqlite().exec("UPDATE tasks SET completed = 2 WHERE id = 'odd-two'");

        // Maps the data column to the repository's filter: -1 gives nullopt (no filter), 0 gives
        // false (open), and 1 gives true (done).
        const std::optional<bool> completed = filter < 0 ? std::nullopt : std::optional<bool>(filter == 1);
        QCOMPARE(idsOf(repo.getTasks(farm.id, completed)), expected);
    }

    void missingPriorityAndRepeatReadAsDefaults()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // The columns are NOT NULL with defaults: a row written without them reads "normal" and "none" ...
        SQLite::Statement insert(t.sqlite(), "INSERT INTO tasks (id, farm_id, title) VALUES ('t1', ?, 'Muck out')");
        insert.bind(1, farm.id.toStdString());
        insert.exec();
        const QList<FarmTask> tasks = t.repos.taskCalendar.getTasks(farm.id);
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(tasks[0].priority, QStringLiteral("normal"));
        QCOMPARE(tasks[0].repeat_interval, QStringLiteral("none"));
        // Columns that were never written read as not completed, with no due date and no person.
        QVERIFY(!tasks[0].completed);
        QVERIFY(!tasks[0].due_date.has_value());
        QVERIFY(!tasks[0].person.has_value());

        // ... and so do NULL values, whether read from a result or from a restored map.
        const auto nullRow = sql::queryOne<FarmTask>(
            t.sqlite(), "SELECT id, farm_id, title, NULL AS priority, NULL AS repeat_interval FROM tasks");
        // The ad hoc SELECT names only five columns, yet it still yields a FarmTask, whose NULL
        // priority and repeat_interval fall back to the defaults.
        QVERIFY(nullRow.has_value());
        QCOMPARE(nullRow->priority, QStringLiteral("normal"));
        QCOMPARE(nullRow->repeat_interval, QStringLiteral("none"));

        // Builds a task from a map in which priority and repeat_interval hold null QVariants, so
        // the same fallback applies.
        const FarmTask fromMap = FarmTask::fromMap({{"id", "t2"}, {"farm_id", farm.id}, {"title", "Water"},
                                                    {"priority", QVariant()}, {"repeat_interval", QVariant()}});
        QCOMPARE(fromMap.priority, QStringLiteral("normal"));
        QCOMPARE(fromMap.repeat_interval, QStringLiteral("none"));
    }

    // copyWith(true) must change only completed. Every other field, including a due time with
    // 250000 µs, must survive both the copy and a second upsert of that copy.
    void tickingAChoreChangesOnlyCompleted()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        FarmTask task = makeTask(farm.id, newId(), at(2024, 6, 2, 7, 15, 0, 250000));
        task.person = "Sam";
        task.related_ref = "animal:42";
        task.priority = "high";
        task.repeat_interval = "weekly";
        task.notes = "Both coops";
        task.is_sample = true;
        t.repos.taskCalendar.upsertTask(task);

        // value(0) yields a default FarmTask when the list is empty, so a missing row makes the
        // comparison fail instead of crashing.
        const FarmTask done = t.repos.taskCalendar.getTasks(farm.id).value(0).copyWith(true);
        FarmTask expected = task;
        expected.completed = true;
        QCOMPARE(done, expected);

        t.repos.taskCalendar.upsertTask(done);
        // Upserting the ticked copy under the same id updates the row in place, so the list still
        // holds exactly one task.
        QCOMPARE(t.repos.taskCalendar.getTasks(farm.id), QList<FarmTask>{expected});
        // copyWith(false) undoes the tick and gives back the task as it was first stored.
        QCOMPARE(t.repos.taskCalendar.getTasks(farm.id)[0].copyWith(false), task);
    }

    // The from and to columns hold labels that refer to the dates map in eventsWithinBounds, and
    // an empty label means no bound. Both bounds are inclusive, so when from is later than to
    // nothing matches.
    void eventsWithinBounds_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no bounds")
            << "" << "" << QStringList{"jun-01", "jun-05", "jun-10", "jun-14", "jun-14-late", "jun-20"};
        QTest::newRow("from only")
            << "jun-05" << "" << QStringList{"jun-05", "jun-10", "jun-14", "jun-14-late", "jun-20"};
        // The upper bound is a moment, not a day: jun-14 at 09:00 excludes jun-14-late at 17:30.
        QTest::newRow("to only") << "" << "jun-14" << QStringList{"jun-01", "jun-05", "jun-10", "jun-14"};
        QTest::newRow("both, inclusive") << "jun-05" << "jun-14" << QStringList{"jun-05", "jun-10", "jun-14"};
        // A start one microsecond after jun-05 at 09:00 excludes that event, so bound comparisons
        // keep microsecond precision.
        QTest::newRow("from a microsecond after an event")
            << "jun-05-us-after" << "jun-14" << QStringList{"jun-10", "jun-14"};
        QTest::newRow("both the same moment") << "jun-10" << "jun-10" << QStringList{"jun-10"};
        QTest::newRow("empty range") << "jun-14" << "jun-05" << QStringList{};
    }

    void eventsWithinBounds()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);

        const QMap<QString, LocalDateTime> dates{
            {"jun-01", at(2024, 6, 1)},
            {"jun-05", at(2024, 6, 5, 9, 0)},
            {"jun-05-us-after", at(2024, 6, 5, 9, 0, 0, 1)},
            {"jun-10", at(2024, 6, 10, 12, 0)},
            {"jun-14", at(2024, 6, 14, 9, 0)},
            {"jun-14-late", at(2024, 6, 14, 17, 30)},
            {"jun-20", at(2024, 6, 20)},
        };

        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        // Stored out of order, so the order comes from the query.
        for (const QString id : {"jun-14-late", "jun-01", "jun-20", "jun-10", "jun-14", "jun-05"})
            t.repos.taskCalendar.upsertEvent(makeEvent(farm.id, id, dates[id]));
        // The neighbour's event falls on 10 June, inside every range, so it appears only if the
        // farm filter fails.
        t.repos.taskCalendar.upsertEvent(makeEvent(other.id, "other-farm", at(2024, 6, 10)));

        // Turns a label into an optional bound, where an empty label gives nullopt.
        const auto bound = [&](const QString &label) {
            return label.isEmpty() ? std::nullopt : std::optional<LocalDateTime>(dates[label]);
        };
        QCOMPARE(idsOf(t.repos.taskCalendar.getEvents(farm.id, bound(from), bound(to))), expected);
    }

    // An event with a 5 µs fraction has to round-trip unchanged. Upserting it again under the same
    // id edits that row, and resetting notes to nullopt must clear the stored notes.
    void eventRoundTripAndEditInPlace()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        CalendarEvent e = makeEvent(farm.id, newId(), at(2024, 6, 3, 14, 45, 10, 5));
        e.related_ref = "crop:7";
        e.notes = "Bring the trailer";
        e.is_sample = true;
        t.repos.taskCalendar.upsertEvent(e);
        QCOMPARE(t.repos.taskCalendar.getEvents(farm.id), QList<CalendarEvent>{e});

        e.completed = true;
        e.notes.reset();
        e.category = "market";
        t.repos.taskCalendar.upsertEvent(e);
        QCOMPARE(t.repos.taskCalendar.getEvents(farm.id), QList<CalendarEvent>{e});
    }

    // Tasks and events share the ids "keep" and "gone". Deleting a task must leave the event with
    // the same id untouched, and deleting an unknown event id is silently a no-op.
    void deleteRemovesOnlyThatRow()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const TaskCalendarRepository &repo = t.repos.taskCalendar;
        repo.upsertTask(makeTask(farm.id, "keep", at(2024, 6, 1)));
        repo.upsertTask(makeTask(farm.id, "gone", at(2024, 6, 2)));
        repo.upsertEvent(makeEvent(farm.id, "keep", at(2024, 6, 1)));
        repo.upsertEvent(makeEvent(farm.id, "gone", at(2024, 6, 2)));

        repo.deleteTask("gone");
        QCOMPARE(idsOf(repo.getTasks(farm.id)), QStringList{"keep"});
        // Events come back in date order, "keep" on 1 June before "gone" on 2 June.
        QCOMPARE(idsOf(repo.getEvents(farm.id)), (QStringList{"keep", "gone"}));

        repo.deleteEvent("gone");
        repo.deleteEvent("no-such-id");
        QCOMPARE(idsOf(repo.getEvents(farm.id)), QStringList{"keep"});
        QCOMPARE(idsOf(repo.getTasks(farm.id)), QStringList{"keep"});
    }

    // Sorting is by category, then name, and is case-sensitive for both. The category "feed"
    // therefore sorts after "Tools".
    void inventoryGroupedByCategoryThenName()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        // Names compare byte by byte: upper-case letters sort before lower-case ones.
        for (const auto &[category, name] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"Tools", "hammer"},
                 {"Feed", "grit"},
                 {"feed", "Oats"},
                 {"Feed", "Layer pellets"},
                 {"Tools", "Hoe"},
                 {"Feed", "Corn"},
             })
            t.repos.inventory.upsert(makeItem(farm.id, category, name));
        // The neighbour's Barley would sort first within Feed, so listing it would reveal a
        // missing farm filter.
        t.repos.inventory.upsert(makeItem(other.id, "Feed", "Barley"));

        QStringList listed;
        for (const InventoryItem &i : t.repos.inventory.getAll(farm.id))
            listed << i.category + "/" + i.name;
        // Within Feed: 'C' < 'L' < 'g', giving Corn, Layer pellets, grit. Within Tools: 'H' < 'h',
        // giving Hoe before hammer.
        QCOMPARE(listed, (QStringList{"Feed/Corn", "Feed/Layer pellets", "Feed/grit", "Tools/Hoe", "Tools/hammer",
                                      "feed/Oats"}));
    }

    // Edits the item in place: the quantity becomes fractional (1.5), the threshold is cleared to
    // nullopt, and updated_at gains milliseconds. The row count of 2 shows that the upsert
    // replaced the row rather than adding one.
    void inventoryItemEditedInPlaceAndDeleted()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        InventoryItem item = makeItem(farm.id, "Feed", "Layer pellets");
        item.low_stock_threshold = 2;
        item.notes = "Top shelf";
        const InventoryItem kept = makeItem(farm.id, "Tools", "Hoe");
        t.repos.inventory.upsert(item);
        t.repos.inventory.upsert(kept);
        // item (Feed) precedes kept (Tools) because the category sort applies, not insertion
        // order.
        QCOMPARE(t.repos.inventory.getAll(farm.id), (QList<InventoryItem>{item, kept}));

        item.quantity = 1.5;
        item.low_stock_threshold.reset();
        item.updated_at = at(2024, 5, 9, 8, 0, 0, 123000);
        t.repos.inventory.upsert(item);
        QCOMPARE(t.repos.inventory.getAll(farm.id), (QList<InventoryItem>{item, kept}));
        QCOMPARE(t.count("inventory_items"), 2);

        // remove deletes only the row with this id, so kept stays.
        t.repos.inventory.remove(item.id);
        QCOMPARE(t.repos.inventory.getAll(farm.id), QList<InventoryItem>{kept});
    }
};

// Defines the test entry point for this class, and the .moc include after it serves the Q_OBJECT
// class declared in this file.
TILLORY_TEST_GUILESS_MAIN(TestTaskCalendarRepository)
#include "tst_task_calendar_repository.moc"
