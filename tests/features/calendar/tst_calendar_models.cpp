// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar screen's models against a real database file: the chores list with its switch,
// ticking and deleting, the chore dialog, the events list and its dialog's dates, failed writes,
// and the dashboard following the changes.

#include "support/dashboard_support.h"
#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "features/calendar/calendar_chore_editor.h"
#include "features/calendar/calendar_chore_list_model.h"
#include "features/calendar/calendar_event_editor.h"
#include "features/calendar/calendar_event_list_model.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

/// A stored farm made current, with the two tabs' lists and dialogs wired as the screen wires them.
struct Calendar : FarmFixture
{
    // Wires both lists and both dialogs the way the screen does. A dialog's save shows up in its
    // list without calling load(). The event dialog reads the current moment from the clock field
    // through a lambda, so a test that changes clock later is seen by the next openNew().
    Calendar()
    {
        attach(chores, false);
        attach(events, false);
        attachEditor(choreEditor, &chores);
        attachEditor(eventEditor, &events);
        eventEditor.setClock([this] { return clock; });
    }

    // Stores a chore undated, one-time and not done, unless told otherwise.
    FarmTask addChore(const QString &title, std::optional<LocalDateTime> due = std::nullopt,
                      const QString &repeat = QStringLiteral("none"), bool completed = false)
    {
        return FarmFixture::addChore(title, [&](FarmTask &task) {
            task.due_date = due;
            task.repeat_interval = repeat;
            task.completed = completed;
        });
    }

    // Adds a family member to the current farm straight through the repository, bypassing any
    // dialog, so the chore dialog can offer them.
    void addMember(const QString &name)
    {
        FamilyMember member;
        member.id = newId();
        member.farm_id = farm().id;
        member.name = name;
        t.repos.farms.upsertFamilyMember(member);
    }

    // Reads one role from column 0 of each row, in row order; an empty model gives an empty list.
    static QStringList column(const QAbstractItemModel &model, int role)
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.index(row, 0).data(role).toString();
        return texts;
    }
    QStringList choreTitles() const { return column(chores, CalendarChoreListModel::TitleRole); }
    // What is actually stored, read back from the database rather than from the models.
    QList<FarmTask> storedChores() const { return t.repos.taskCalendar.getTasks(farm().id); }
    QList<CalendarEvent> storedEvents() const { return t.repos.taskCalendar.getEvents(farm().id); }

    CalendarChoreListModel chores;
    CalendarChoreEditor choreEditor;
    CalendarEventListModel events;
    CalendarEventEditor eventEditor;
    // A fixed moment lets saved event dates be compared exactly; eventDialogStoresTheEvent expects
    // event_date to equal it.
    LocalDateTime clock = at(2026, 12, 13, 14, 35, 20, 250000);
};

} // namespace

class TestCalendarModels : public ModelTestCase
{
    Q_OBJECT

private slots:
    // Chores added out of order must come back with dated ones first, by due date (2nd before
    // 5th), then undated ones. The done chore stays hidden.
    void choresComeDatedFirstThenUndated()
    {
        Calendar c;
        c.addChore(QStringLiteral("Undated"));
        c.addChore(QStringLiteral("Due 5th"), at(2026, 12, 5));
        c.addChore(QStringLiteral("Due 2nd"), at(2026, 12, 2));
        c.addChore(QStringLiteral("Done on the 3rd"), at(2026, 12, 3), QStringLiteral("none"), true);
        // The list reports loading until load() has run.
        QVERIFY(c.chores.loading());
        c.chores.load();
        QVERIFY(!c.chores.loading());
        QVERIFY(!c.chores.showCompleted());
        QCOMPARE(c.choreTitles(), (QStringList{"Due 2nd", "Due 5th", "Undated"}));

        // With the switch on, the done chore shows in its place by due date, struck through.
        QSignalSpy count(&c.chores, &FarmListModel::countChanged);
        // Flipping the switch resets the list once, so countChanged fires exactly one time.
        c.chores.setShowCompleted(true);
        QCOMPARE(count.count(), 1);
        // The done chore is dated the 3rd, so it sits between the 2nd and the 5th rather than at
        // the end.
        QCOMPARE(c.choreTitles(), (QStringList{"Due 2nd", "Done on the 3rd", "Due 5th", "Undated"}));
        QVERIFY(c.chores.index(1).data(CalendarChoreListModel::CompletedRole).toBool());
        QVERIFY(!c.chores.index(0).data(CalendarChoreListModel::CompletedRole).toBool());
    }

    // The subtitle joins person, repeat, due date and priority with " · ", leaving out parts that
    // are absent. A repeat of "none" is left out, and the priority always appears ("normal" alone
    // gives "Normal").
    void choreSubtitle_data()
    {
        QTest::addColumn<std::optional<QString>>("person");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<std::optional<LocalDateTime>>("due");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("subtitle");

        const std::optional<LocalDateTime> none;
        QTest::newRow("the default chore") << std::optional<QString>() << "none" << none << "normal" << "Normal";
        QTest::newRow("everything") << std::optional<QString>("Sarah") << "daily"
                                    << std::optional<LocalDateTime>(at(2026, 12, 2)) << "high"
                                    << "Sarah · Daily · Dec 2, 2026 · High";
        QTest::newRow("repeat and priority") << std::optional<QString>() << "monthly" << none << "low"
                                             << "Monthly · Low";
        // The due date shows only the day: the 18:00 time is dropped.
        QTest::newRow("person and date") << std::optional<QString>("Dad") << "none"
                                         << std::optional<LocalDateTime>(at(2027, 1, 31, 18)) << "normal"
                                         << "Dad · Jan 31, 2027 · Normal";
        // Codes with no label are shown as they are, with underscores turned into spaces and no
        // capital letter.
        QTest::newRow("codes of another version") << std::optional<QString>() << "every_other_day" << none
                                                  << "urgent" << "every other day · urgent";
    }

    void choreSubtitle()
    {
        QFETCH(std::optional<QString>, person);
        QFETCH(QString, repeat);
        QFETCH(std::optional<LocalDateTime>, due);
        QFETCH(QString, priority);
        FarmTask task;
        task.person = person;
        task.repeat_interval = repeat;
        task.due_date = due;
        task.priority = priority;
        QTEST(CalendarChoreListModel::subtitleFor(task), "subtitle");
    }

    // Every field of the chore is filled, including is_sample, so any field that ticking changed
    // would show up in the stored comparison.
    void tickingChangesOnlyTheCompletedFlag()
    {
        Calendar c;
        FarmTask daily = c.addChore(QStringLiteral("Collect eggs"), at(2026, 12, 13), QStringLiteral("daily"));
        daily.person = QStringLiteral("Sarah");
        daily.priority = QStringLiteral("high");
        daily.related_ref = QStringLiteral("coop-1");
        daily.notes = QStringLiteral("both nest boxes");
        daily.is_sample = true;
        c.t.repos.taskCalendar.upsertTask(daily);
        c.chores.load();
        QSignalSpy records(&c.state, &FarmState::recordsChanged);

        // A successful toggle returns true and announces the change once through
        // FarmState::recordsChanged.
        QVERIFY(c.chores.toggle(daily.id));
        QCOMPARE(records.count(), 1);
        // Hidden at once, and nothing brings it back: no new chore, no moved date.
        QCOMPARE(c.chores.count(), 0);
        // copyWith(true) is the same chore with only the completed flag set, so every other stored
        // field must be unchanged.
        QCOMPARE(c.storedChores(), QList<FarmTask>{daily.copyWith(true)});
        c.chores.load();
        QCOMPARE(c.chores.count(), 0);

        c.chores.setShowCompleted(true);
        QCOMPARE(c.choreTitles(), QStringList{"Collect eggs"});
        // Ticking again clears the flag, and the stored chore equals the original.
        QVERIFY(c.chores.toggle(daily.id));
        QCOMPARE(c.storedChores(), QList<FarmTask>{daily});
        c.chores.setShowCompleted(false);
        // Turning the switch back off keeps the chore, since it is no longer done.
        QCOMPARE(c.choreTitles(), QStringList{"Collect eggs"});
    }

    void deletingAChoreActsAtOnce()
    {
        Calendar c;
        const FarmTask first = c.addChore(QStringLiteral("Check water"), at(2026, 12, 1));
        c.addChore(QStringLiteral("Inspect fencing"));
        c.chores.load();
        QVERIFY(c.chores.deleteChore(first.id));
        QCOMPARE(c.choreTitles(), QStringList{"Inspect fencing"});
        // Counts rows in the tasks table: only the second chore remains.
        QCOMPARE(c.t.count("tasks"), 1);
        // A second delete of the same id finds nothing and returns false.
        QVERIFY(!c.chores.deleteChore(first.id));
    }

    // Each row picks a member, repeat and priority by row index, and a date. The expected stored
    // values show the mapping. Member row 0 is "Unassigned". Repeat rows 0, 2 and 3 are none,
    // weekly and monthly. Priority rows 0, 1 and 2 are low, normal and high. Index -1 leaves the
    // defaults.
    void choreDialogStoresWhatWasChosen_data()
    {
        QTest::addColumn<int>("personIndex");
        QTest::addColumn<int>("repeatIndex");
        QTest::addColumn<int>("priorityIndex");
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<std::optional<QString>>("person");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<std::optional<LocalDateTime>>("due");

        QTest::newRow("untouched") << -1 << -1 << -1 << QDateTime() << std::optional<QString>() << "none" << "normal"
                                   << std::optional<LocalDateTime>();
        // A pick late in the day still stores only the day: 23:30 on Feb 14 is saved as at(2027,
        // 2, 14).
        QTest::newRow("second member, weekly, high, picked late in the day")
            << 2 << 2 << 2 << QDateTime(QDate(2027, 2, 14), QTime(23, 30)) << std::optional<QString>("Mom") << "weekly"
            << "high" << std::optional<LocalDateTime>(at(2027, 2, 14));
        QTest::newRow("first member, monthly, low") << 1 << 3 << 0 << QDateTime(QDate(2026, 12, 24), QTime())
                                                    << std::optional<QString>("Sarah") << "monthly" << "low"
                                                    << std::optional<LocalDateTime>(at(2026, 12, 24));
        // Member row 3, repeat row 4 and priority row 3 lie past the ends of their lists (3, 4 and
        // 3 entries), so the defaults stay.
        QTest::newRow("rows outside the lists change nothing") << 3 << 4 << 3 << QDateTime() << std::optional<QString>()
                                                               << "none" << "normal" << std::optional<LocalDateTime>();
    }

    void choreDialogStoresWhatWasChosen()
    {
        QFETCH(int, personIndex);
        QFETCH(int, repeatIndex);
        QFETCH(int, priorityIndex);
        QFETCH(QDateTime, picked);
        Calendar c;
        c.addMember(QStringLiteral("Sarah"));
        c.addMember(QStringLiteral("Mom"));
        c.chores.load();

        // openNew() fills the member choices from the farm's current members, after "Unassigned".
        c.choreEditor.openNew();
        QCOMPARE(c.choreEditor.personOptions(), (QStringList{"Unassigned", "Sarah", "Mom"}));
        QCOMPARE(c.choreEditor.personIndex(), 0);
        QCOMPARE(c.choreEditor.repeatField()->currentIndex(), 0);
        QCOMPARE(c.choreEditor.repeatField()->options()->labelOf(QStringLiteral("none")), QStringLiteral("One-time"));
        QCOMPARE(c.choreEditor.priorityField()->currentIndex(), 1);
        QCOMPARE(c.choreEditor.dueDateField()->text(), QStringLiteral("Not set"));
        // The due-date picker is limited to the years 2000 to 2100.
        QCOMPARE(c.choreEditor.dueDateField()->firstDay().date(), QDate(2000, 1, 1));
        QCOMPARE(c.choreEditor.dueDateField()->lastDay().date(), QDate(2100, 1, 1));

        // The surrounding spaces are trimmed on save, as the stored title shows.
        c.choreEditor.setProperty("title", QStringLiteral("  Clean coop bedding "));
        c.choreEditor.setPersonIndex(personIndex);
        c.choreEditor.repeatField()->setCurrentIndex(repeatIndex);
        c.choreEditor.priorityField()->setCurrentIndex(priorityIndex);
        c.choreEditor.dueDateField()->pick(picked);
        QVERIFY(c.choreEditor.save());

        QCOMPARE(c.choreTitles(), QStringList{"Clean coop bedding"});
        // value(0) yields a default FarmTask if nothing was stored, so the checks fail instead of
        // reading past the end.
        const FarmTask saved = c.storedChores().value(0);
        QCOMPARE(saved.farm_id, c.farm().id);
        QTEST(saved.person, "person");
        QTEST(saved.repeat_interval, "repeat");
        QTEST(saved.priority, "priority");
        QTEST(saved.due_date, "due");
        QVERIFY(!saved.completed);
        QVERIFY(!saved.is_sample);
        // Fields the dialog does not offer are stored empty.
        QCOMPARE(saved.related_ref, std::optional<QString>());
        QCOMPARE(saved.notes, std::optional<QString>());
    }

    // Blank titles, re-picking dates, renamed members and reopening the dialog.
    void choreDialogEdgeCases()
    {
        Calendar c;
        c.addMember(QStringLiteral("Sarah"));
        c.choreEditor.openNew();
        QSignalSpy saved(&c.choreEditor, &FarmEditor::saved);

        // An empty title closes the dialog without storing anything or saying so.
        c.choreEditor.setProperty("title", QStringLiteral("   "));
        // A blank title still makes save() report success, so the dialog closes. But saved is not
        // emitted and no row is written.
        QVERIFY(c.choreEditor.save());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(c.t.count("tasks"), 0);

        // A due date once set is only replaced; nothing picked leaves it.
        c.choreEditor.dueDateField()->pick(QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
        // The field shows only the date of the 08:00 pick.
        QCOMPARE(c.choreEditor.dueDateField()->text(), FarmFormat::date(QDate(2026, 12, 20)));
        // An invalid QDateTime is ignored, and the earlier pick stays as the start of its day.
        c.choreEditor.dueDateField()->pick(QDateTime());
        QCOMPARE(c.choreEditor.dueDateField()->date(), QDate(2026, 12, 20).startOfDay());

        // The chore keeps the name it was given when the member is renamed later.
        c.choreEditor.setPersonIndex(1);
        c.choreEditor.setProperty("title", QStringLiteral("Feed pigs"));
        QVERIFY(c.choreEditor.save());
        FamilyMember member = c.t.repos.farms.getFamilyMembers(c.farm().id).value(0);
        member.name = QStringLiteral("Sally");
        c.t.repos.farms.upsertFamilyMember(member);
        c.chores.load();
        // The chore stored the member's name as text, not a link to the member, so the subtitle
        // still says "Sarah" after the rename.
        QCOMPARE(c.chores.index(0).data(CalendarChoreListModel::SubtitleRole).toString(),
                 QStringLiteral("Sarah · ") + FarmFormat::date(QDate(2026, 12, 20)) + QStringLiteral(" · Normal"));

        // Opening again starts over.
        c.choreEditor.openNew();
        // Title and date are cleared, and the member list is read again, now showing the new name.
        QCOMPARE(c.choreEditor.property("title").toString(), QString());
        QCOMPARE(c.choreEditor.personOptions(), (QStringList{"Unassigned", "Sally"}));
        QCOMPARE(c.choreEditor.dueDateField()->date(), QDateTime());
    }

    // Events are sorted by full date and time, so the two June 1 events come out by hour (08:00
    // before 15:00).
    void eventsListOldestFirstWithTheirLabels()
    {
        Calendar c;
        c.addEvent(QStringLiteral("Hay delivery"), at(2027, 3, 1, 9), QStringLiteral("hay_delivery_run"));
        c.addEvent(QStringLiteral("Vet for the ewes"), at(2020, 5, 4), QStringLiteral("vet"));
        c.addEvent(QStringLiteral("Same day, later"), at(2026, 6, 1, 15), QStringLiteral("coop_clean"));
        c.addEvent(QStringLiteral("Same day, earlier"), at(2026, 6, 1, 8), QStringLiteral("market"));
        c.events.load();

        QCOMPARE(Calendar::column(c.events, CalendarEventListModel::TitleRole),
                 (QStringList{"Vet for the ewes", "Same day, earlier", "Same day, later", "Hay delivery"}));
        // Known categories get a label, such as "vet" becoming "Vet Visit". An unknown code has
        // its underscores shown as spaces.
        QCOMPARE(Calendar::column(c.events, CalendarEventListModel::SubtitleRole),
                 (QStringList{"May 4, 2020 · Vet Visit", "Jun 1, 2026 · Market", "Jun 1, 2026 · Coop Cleaning",
                              "Mar 1, 2027 · hay delivery run"}));
        // After switching the language, the same row reads its label and date in German with no
        // reload.
        L10n::setCurrentLanguage(QStringLiteral("de"));
        QCOMPARE(c.events.index(0).data(CalendarEventListModel::SubtitleRole).toString(),
                 FarmFormat::date(at(2020, 5, 4)) + QStringLiteral(" · Tierarztbesuch"));

        // The first row's record id deletes the 2020 event from both the list and the table.
        QVERIFY(c.events.deleteEvent(c.events.index(0).data(CalendarEventListModel::RecordIdRole).toString()));
        QCOMPARE(c.events.count(), 3);
        QCOMPARE(c.t.count("calendar_events"), 3);
    }

    // An event saved without touching the date carries the moment the dialog opened.
    void eventDialogStoresTheEvent()
    {
        Calendar c;
        c.events.load();
        c.eventEditor.openNew();
        // A new event starts in the "other" category, with 12 categories on offer.
        QCOMPARE(c.eventEditor.category(), QStringLiteral("other"));
        QCOMPARE(c.eventEditor.categoryField()->options()->count(), 12);
        // The date field starts at the clock's moment, read when the dialog opened.
        QCOMPARE(c.eventEditor.dateField()->text(), FarmFormat::date(c.clock));
        c.eventEditor.setProperty("title", QStringLiteral(" Farrowing due "));
        // The row is found by category code, so the test does not depend on where "birth" sits in
        // the list.
        c.eventEditor.categoryField()->setCurrentIndex(c.eventEditor.categoryField()->options()->indexOf(QStringLiteral("birth")));
        QSignalSpy records(&c.state, &FarmState::recordsChanged);
        QVERIFY(c.eventEditor.save());
        // One save announces one change.
        QCOMPARE(records.count(), 1);

        QCOMPARE(c.events.count(), 1);
        const CalendarEvent saved = c.storedEvents().value(0);
        QCOMPARE(saved.title, QStringLiteral("Farrowing due"));
        QCOMPARE(saved.category, QStringLiteral("birth"));
        // The stored date keeps the clock's full time, not only the day, because the date was
        // never touched.
        QCOMPARE(saved.event_date, c.clock);
        QVERIFY(!saved.completed);
        QVERIFY(!saved.is_sample);
        QCOMPARE(saved.related_ref, std::optional<QString>());
    }

    void eventWithoutTitleIsNotStored()
    {
        Calendar c;
        c.eventEditor.openNew();
        c.eventEditor.setProperty("title", QStringLiteral("  "));
        // As with chores, a blank title reports success but stores nothing.
        QVERIFY(c.eventEditor.save());
        QCOMPARE(c.t.count("calendar_events"), 0);
    }

    // Each row refuses writes to one table, runs one action, and names the prefix its error
    // message must start with.
    void failedWritesKeepEverything_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");

        QTest::newRow("tick") << "tasks" << "tick" << "The chore could not be updated: ";
        QTest::newRow("delete chore") << "tasks" << "delete chore" << "The chore could not be deleted: ";
        QTest::newRow("add chore") << "tasks" << "add chore" << "The chore could not be saved: ";
        QTest::newRow("add event") << "calendar_events" << "add event" << "The event could not be saved: ";
        QTest::newRow("delete event") << "calendar_events" << "delete event" << "The event could not be deleted: ";
    }

    void failedWritesKeepEverything()
    {
        QFETCH(QString, table);
        QFETCH(QString, action);
        QFETCH(QString, message);
        Calendar c;
        const FarmTask chore = c.addChore(QStringLiteral("Check water"));
        const CalendarEvent event = c.addEvent(QStringLiteral("Market day"), at(2026, 12, 19), QStringLiteral("market"));
        c.chores.load();
        c.events.load();
        c.choreEditor.openNew();
        c.eventEditor.openNew();
        c.choreEditor.setProperty("title", QStringLiteral("Feed pigs"));
        c.eventEditor.setProperty("title", QStringLiteral("Shearing"));
        QSignalSpy records(&c.state, &FarmState::recordsChanged);
        // From here, every write to the chosen table fails.
        c.t.refuseWrites({table});

        QString error;
        // The final else handles the "delete event" row.
        if (action == QLatin1String("tick")) {
            QVERIFY(!c.chores.toggle(chore.id));
            error = c.chores.errorText();
        } else if (action == QLatin1String("delete chore")) {
            QVERIFY(!c.chores.deleteChore(chore.id));
            error = c.chores.errorText();
        } else if (action == QLatin1String("add chore")) {
            QVERIFY(!c.choreEditor.save());
            error = c.choreEditor.errorText();
            // A failed save keeps the typed title so the user can try again.
            QCOMPARE(c.choreEditor.property("title").toString(), QStringLiteral("Feed pigs"));
        } else if (action == QLatin1String("add event")) {
            QVERIFY(!c.eventEditor.save());
            error = c.eventEditor.errorText();
            QCOMPARE(c.eventEditor.property("title").toString(), QStringLiteral("Shearing"));
        } else {
            QVERIFY(!c.events.deleteEvent(event.id));
            error = c.events.errorText();
        }
        // The error joins the action's prefix and the database's refusal text. QVERIFY2 prints the
        // actual text if either part is missing.
        QVERIFY2(error.startsWith(message) && error.contains(TestDatabase::refusedWriteText), qPrintable(error));
        // No change is announced, stored records equal what the fixture wrote, and both lists
        // still show their one item.
        QCOMPARE(records.count(), 0);
        QCOMPARE(c.storedChores(), QList<FarmTask>{chore});
        QCOMPARE(c.storedEvents(), QList<CalendarEvent>{event});
        QCOMPARE(c.chores.count(), 1);
        QCOMPARE(c.events.count(), 1);

        // Trying again once the cause is gone works, and stores a new record once.
        c.t.allowWrites();
        // Only the add actions are retried. The count of 2 (the fixture's record plus the new one)
        // shows that the failed try left no row and the retry wrote exactly one.
        if (action.startsWith(QLatin1String("add"))) {
            QVERIFY(action == QLatin1String("add chore") ? c.choreEditor.save() : c.eventEditor.save());
            QCOMPARE(c.t.count(table.toUtf8().constData()), 2);
        }
    }

    // The dashboard works from the real current date (the event below is picked for tomorrow), so
    // the fixture clock is moved to now as well.
    void theDashboardFollowsWithoutARefresh()
    {
        Calendar c;
        c.clock = LocalDateTime::now();
        const FarmTask chore = c.addChore(QStringLiteral("Collect eggs"), std::nullopt, QStringLiteral("daily"));
        c.chores.load();
        c.events.load();
        // The dashboard is built over the same FarmState the lists and dialogs report to.
        const auto dashboard = loadedDashboard(c.state);
        // The undated daily chore counts on the dashboard; the empty calendar has no events.
        QCOMPARE(dashboard->chores()->count(), 1);
        QCOMPARE(dashboard->events()->count(), 0);

        QVERIFY(c.chores.toggle(chore.id));
        // The ticked chore drops off the dashboard with no load() call.
        QCOMPARE(dashboard->chores()->count(), 0);

        c.choreEditor.openNew();
        c.choreEditor.setProperty("title", QStringLiteral("Check water"));
        QVERIFY(c.choreEditor.save());
        QCOMPARE(dashboard->chores()->count(), 1);

        // Picked for tomorrow: within the coming two weeks.
        c.eventEditor.openNew();
        c.eventEditor.setProperty("title", QStringLiteral("Shearing"));
        c.eventEditor.dateField()->pick(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
        QVERIFY(c.eventEditor.save());
        // A dated event saved through the dialog appears on the dashboard, and deleting it through
        // the list removes it again.
        QCOMPARE(dashboard->events()->count(), 1);
        QVERIFY(c.events.deleteEvent(c.storedEvents().value(0).id));
        QCOMPARE(dashboard->events()->count(), 0);
    }
};

// Entry point without a GUI, since only models and dialogs are exercised here.
TILLORY_TEST_GUILESS_MAIN(TestCalendarModels)
#include "tst_calendar_models.moc"
