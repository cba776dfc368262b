// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar screen in a real window over a real database: the demo farm's chores, ticking one
// off and showing the completed ones, adding a chore and an event through their dialogs, the
// events tab, deleting at once, and a failed save keeping the dialog with its input.

#include "support/item_tree.h"
#include "support/screen_harness.h"

#include "utils/formatters.h"

#include <QFont>
#include <QtTest>

namespace {

// QML source for the screen under test: it imports the Tillory module and creates a bare
// CalendarScreen. Every slot below goes through Screen::load, which hands this same scene to the
// harness.
const QByteArray scene = "import Tillory\nCalendarScreen {}\n";

// Calendar-specific helpers over ScreenHarness. load opens the scene and waits for the chores tab,
// openEvents switches to the events tab, and snackBarText reads the calendar's own snack bar. Each
// slot builds its own Screen, so no state carries over between slots through this object.
struct Screen : ScreenHarness
{
    Screen()
        : ScreenHarness({.settleAfterClick = 100})
    {
    }

    /// The demo farm (or a plain farm without chores and events) made current before the screen opens.
    bool load(bool demo = true)
    {
        // The && short-circuits, so nothing is awaited if start fails. Otherwise load is true only
        // once, within qWaitFor's default timeout, the loading indicator is gone and the chore
        // list is shown. Card counts read straight after load rely on that wait.
        return start(scene, 1000, 900, demo)
               && QTest::qWaitFor([&] { return !shown(QStringLiteral("choresLoading")) && shown(QStringLiteral("choreList")); });
    }

    // The tab is not ready when the click returns. The helper waits until eventList is shown, then
    // settles for a further 300 before callers read event cards.
    void openEvents() const
    {
        click(QStringLiteral("eventsTabButton"));
        QVERIFY(waitShown(QStringLiteral("eventList")));
        env.settle(300);
    }
    // The qualified call is needed because this one-argument-free overload hides the base class's
    // snackBarText of the same name. An unqualified call with an argument would not compile.
    QString snackBarText() const { return ScreenHarness::snackBarText(QStringLiteral("calendarSnackBar")); }
};

} // namespace

// Each slot creates a fresh Screen and loads the scene itself. The slots can therefore run in any
// order.
class TestCalendarScreen : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void demoChoresAndTickingOneOff()
    {
        Screen s;
        QVERIFY(s.load());
        QCOMPARE(s.text(QStringLiteral("screenTitle")), QStringLiteral("Calendar"));
        QCOMPARE(s.text(QStringLiteral("choresTabButton")), QStringLiteral("Chores"));
        QCOMPARE(s.text(QStringLiteral("eventsTabButton")), QStringLiteral("Events"));
        // The switch starts off. That is why ticking a chore below makes it leave the list instead
        // of staying in place.
        QVERIFY(!readProperty(s.item(QStringLiteral("showCompletedSwitch")), "checked").toBool());
        QCOMPARE(readProperty(s.item(QStringLiteral("showCompletedSwitch")), "Accessible.name").toString(),
                 QStringLiteral("Show completed chores"));

        // Earliest due first: the chore five days overdue leads.
        QCOMPARE(s.cards(QStringLiteral("choreCard_")), 4);
        // Only the first two titles are pinned. mid(0, 2) leaves the order of the other two demo
        // chores unchecked.
        QCOMPARE(s.cardTexts(QStringLiteral("choreCard_"), QStringLiteral("choreTitle")).mid(0, 2),
                 (QStringList{"Clean coop bedding", "Inspect fencing"}));
        // Subtitle parts are person, repeat, due date and priority, joined by " · ". The date goes
        // through the same FarmFormat::date the screen uses, counted from today, so the
        // expectation follows the real clock.
        QCOMPARE(s.text(QStringLiteral("choreSubtitle"), QStringLiteral("choreCard_0")),
                 QStringLiteral("Mom · Weekly · ") + FarmFormat::date(QDate::currentDate().addDays(-5))
                     + QStringLiteral(" · Normal"));
        // Demo chores carry the sample badge. The chore added in the next slot must not.
        QVERIFY(s.item(QStringLiteral("choreSampleBadge"), QStringLiteral("choreCard_0"))->isVisible());
        // The checkbox's accessible name is the chore's title. Screen readers announce which chore
        // the box ticks.
        QCOMPARE(readProperty(s.item(QStringLiteral("choreCheckBox"), QStringLiteral("choreCard_0")), "Accessible.name")
                     .toString(),
                 QStringLiteral("Clean coop bedding"));

        // Ticked off, it leaves the list; with the switch on it shows struck through in its place.
        s.click(QStringLiteral("choreCheckBox"), QStringLiteral("choreCard_0"));
        // The card count changes only after the click is processed. QTRY_COMPARE retries until it
        // matches or times out.
        QTRY_COMPARE(s.cards(QStringLiteral("choreCard_")), 3);
        // Cards are named by row, so choreCard_0 now holds the next chore in due order.
        QCOMPARE(s.text(QStringLiteral("choreTitle"), QStringLiteral("choreCard_0")), QStringLiteral("Inspect fencing"));
        s.click(QStringLiteral("showCompletedSwitch"));
        QTRY_COMPARE(s.cards(QStringLiteral("choreCard_")), 4);
        // Shown again with the switch on, the ticked chore returns to row 0, the place its due
        // date gives it.
        QCOMPARE(s.text(QStringLiteral("choreTitle"), QStringLiteral("choreCard_0")), QStringLiteral("Clean coop bedding"));
        QVERIFY(readProperty(s.item(QStringLiteral("choreCheckBox"), QStringLiteral("choreCard_0")), "checked").toBool());
        QVERIFY(readProperty(s.item(QStringLiteral("choreTitle"), QStringLiteral("choreCard_0")), "font").value<QFont>().strikeOut());
        // Only the completed chore is struck through. Card 1 is still open.
        QVERIFY(!readProperty(s.item(QStringLiteral("choreTitle"), QStringLiteral("choreCard_1")), "font").value<QFont>().strikeOut());

        // Deleting asks nothing.
        s.click(QStringLiteral("deleteChoreButton"), QStringLiteral("choreCard_0"));
        QTRY_COMPARE(s.cards(QStringLiteral("choreCard_")), 3);
        // Four chores were listed with the switch on and three remain. The delete removed the row
        // from the tasks table, not just the card.
        QCOMPARE(s.env.database.count("tasks"), 3);
        QVERIFY(!s.shown(QStringLiteral("confirmDialogConfirm")));
    }

    void addingAChoreThroughTheDialog()
    {
        Screen s;
        QVERIFY(s.load());
        s.click(QStringLiteral("addChoreButton"));
        QVERIFY(s.popupOpen(QStringLiteral("choreDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Chore"));
        QCOMPARE(readProperty(s.item(QStringLiteral("chorePersonBox")), "displayText").toString(), QStringLiteral("Unassigned"));
        // The person box offers five entries, starting from Unassigned.
        QCOMPARE(readProperty(s.item(QStringLiteral("chorePersonBox")), "count").toInt(), 5);
        QCOMPARE(readProperty(s.item(QStringLiteral("choreRepeatBox")), "displayText").toString(), QStringLiteral("One-time"));
        QCOMPARE(readProperty(s.item(QStringLiteral("chorePriorityBox")), "displayText").toString(), QStringLiteral("Normal"));
        QCOMPARE(s.text(QStringLiteral("choreDueDateText")), QStringLiteral("Not set"));

        s.env.typeInto(s.item(QStringLiteral("choreTitleField")), QStringLiteral("Water the garden"));
        // Each box is moved with chooseWithKeys(…, 2). The person result is checked at once, and
        // repeat (Weekly) and priority (High) are checked in the subtitle after saving.
        s.env.chooseWithKeys(s.item(QStringLiteral("chorePersonBox")), 2);
        s.env.chooseWithKeys(s.item(QStringLiteral("choreRepeatBox")), 2);
        s.env.chooseWithKeys(s.item(QStringLiteral("chorePriorityBox")), 2);
        QCOMPARE(readProperty(s.item(QStringLiteral("chorePersonBox")), "displayText").toString(), QStringLiteral("John"));

        // The picker opens on today; taking it sets the due date.
        s.click(QStringLiteral("choreDueDateButton"));
        // The picker opens on today. Confirming it without changing anything gives today's date.
        QVERIFY(s.popupOpen(QStringLiteral("choreDatePicker"), true));
        s.click(QStringLiteral("datePickerOk"));
        QVERIFY(s.popupOpen(QStringLiteral("choreDatePicker"), false));
        QCOMPARE(s.text(QStringLiteral("choreDueDateText")), FarmFormat::date(QDate::currentDate()));

        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("choreDialog"), false));
        // The four demo chores plus the one just added make five cards.
        QTRY_COMPARE(s.cards(QStringLiteral("choreCard_")), 5);
        const QStringList titles = s.cardTexts(QStringLiteral("choreCard_"), QStringLiteral("choreTitle"));
        // The new chore's row is looked up rather than assumed. Only its lower bound is fixed: at
        // least two demo chores sort ahead of one due today.
        const int row = int(titles.indexOf(QStringLiteral("Water the garden")));
        QVERIFY(row >= 2);
        QCOMPARE(s.text(QStringLiteral("choreSubtitle"), QStringLiteral("choreCard_%1").arg(row)),
                 QStringLiteral("John · Weekly · ") + FarmFormat::date(QDate::currentDate()) + QStringLiteral(" · High"));
        // A chore the user adds is not a sample, so it has no badge.
        QVERIFY(!s.item(QStringLiteral("choreSampleBadge"), QStringLiteral("choreCard_%1").arg(row))->isVisible());
    }

    void eventsTabAndAddingAnEvent()
    {
        Screen s;
        QVERIFY(s.load());
        s.openEvents();
        // The demo farm's four events, in the order the list shows them.
        QCOMPARE(s.cardTexts(QStringLiteral("eventCard_"), QStringLiteral("eventTitle")),
                 (QStringList{"Tomato harvest window begins", "Soil test follow-up", "Fall coop deep-clean",
                              "Pig processing appointment"}));
        // The last demo event lies 60 days ahead, with its category label after the date.
        QCOMPARE(s.text(QStringLiteral("eventSubtitle"), QStringLiteral("eventCard_3")),
                 FarmFormat::date(QDate::currentDate().addDays(60)) + QStringLiteral(" · Processing"));

        s.click(QStringLiteral("addEventButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eventDialog"), true));
        QCOMPARE(s.text(QStringLiteral("dialogTitle")), QStringLiteral("Add Calendar Event"));
        QCOMPARE(readProperty(s.item(QStringLiteral("eventCategoryBox")), "displayText").toString(), QStringLiteral("Other"));
        // The category box offers twelve entries and defaults to Other.
        QCOMPARE(readProperty(s.item(QStringLiteral("eventCategoryBox")), "count").toInt(), 12);
        QCOMPARE(s.text(QStringLiteral("eventDateText")), FarmFormat::date(QDate::currentDate()));
        s.env.typeInto(s.item(QStringLiteral("eventTitleField")), QStringLiteral("Shearing"));
        // The box shows the label Vet Visit, while the stored category checked below is the code
        // "vet".
        s.env.chooseWithKeys(s.item(QStringLiteral("eventCategoryBox")), 4);
        QCOMPARE(readProperty(s.item(QStringLiteral("eventCategoryBox")), "displayText").toString(), QStringLiteral("Vet Visit"));
        // The timestamp is taken just before confirming. The stored event date must fall in the
        // minute before it.
        const LocalDateTime before = LocalDateTime::now();
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(QStringLiteral("eventDialog"), false));

        // Dated now, it comes before the demo farm's coming events.
        QTRY_COMPARE(s.cards(QStringLiteral("eventCard_")), 5);
        QCOMPARE(s.text(QStringLiteral("eventTitle"), QStringLiteral("eventCard_0")), QStringLiteral("Shearing"));
        QCOMPARE(s.text(QStringLiteral("eventSubtitle"), QStringLiteral("eventCard_0")),
                 FarmFormat::date(QDate::currentDate()) + QStringLiteral(" · Vet Visit"));
        // The repository's first event is taken as the new one, matching the screen showing it on
        // card 0.
        const CalendarEvent stored = s.env.database.repos.taskCalendar.getEvents(s.farm().id).first();
        QCOMPARE(stored.category, QStringLiteral("vet"));
        // The dialog opened before `before`, within the same minute.
        QVERIFY(stored.event_date <= before && stored.event_date >= before.addSecs(-60));

        s.click(QStringLiteral("deleteEventButton"), QStringLiteral("eventCard_0"));
        QTRY_COMPARE(s.cards(QStringLiteral("eventCard_")), 4);
        // The delete went straight to the calendar_events table, bringing it back to the demo
        // farm's four.
        QCOMPARE(s.env.database.count("calendar_events"), 4);
    }

    void farmWithoutChoresOrEventsShowsTheEmptyStates()
    {
        Screen s;
        // Loads the plain farm, which has no chores and no events.
        QVERIFY(s.load(false));
        QVERIFY(s.shown(QStringLiteral("choresEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("choresEmptyState")), QStringLiteral("No chores"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("choresEmptyState")),
                 QStringLiteral("Add family chores like collecting eggs or checking water."));
        // The completed-chores switch stays visible even when there is nothing to list.
        QVERIFY(s.shown(QStringLiteral("showCompletedSwitch")));
        s.openEvents();
        QVERIFY(s.shown(QStringLiteral("eventsEmptyState")));
        QCOMPARE(s.text(QStringLiteral("emptyStateTitle"), QStringLiteral("eventsEmptyState")), QStringLiteral("No events yet"));
        QCOMPARE(s.text(QStringLiteral("emptyStateMessage"), QStringLiteral("eventsEmptyState")),
                 QStringLiteral("Track plantings, breeding, vet visits and more on your farm calendar."));
    }

    void failedSavesKeepWhatWasTyped_data()
    {
        // events opens the events tab first. button opens the dialog, field is typed into, and
        // table is the one refused and counted.
        QTest::addColumn<bool>("events");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("table");

        QTest::newRow("chore") << false << "addChoreButton" << "choreDialog" << "choreTitleField" << QByteArray("tasks");
        QTest::newRow("event") << true << "addEventButton" << "eventDialog" << "eventTitleField"
                               << QByteArray("calendar_events");
    }

    void failedSavesKeepWhatWasTyped()
    {
        QFETCH(bool, events);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QByteArray, table);
        Screen s;
        QVERIFY(s.load());
        if (events)
            s.openEvents();
        // The row count is read before the dialog opens. The checks below compare against it.
        const int before = s.env.database.count(table.constData());
        s.click(button);
        QVERIFY(s.popupOpen(dialog, true));
        s.env.typeInto(s.item(field), QStringLiteral("Shearing"));
        // Writes are refused only after the dialog has opened and the text is typed. Only the
        // confirm click meets the refused table.
        s.env.database.refuseWrites({QLatin1String(table)});
        s.click(QStringLiteral("dialogConfirmButton"));

        // QVERIFY2 prints the actual snack bar text if it lacks the refused-write message.
        QVERIFY2(s.snackBarText().contains(TestDatabase::refusedWriteText), qPrintable(s.snackBarText()));
        // The dialog's visible property is read directly to show that the failed save left it
        // open.
        QVERIFY(readProperty(s.env.findObject(dialog), "visible").toBool());
        QCOMPARE(s.text(field), QStringLiteral("Shearing"));
        // A refused save adds no row.
        QCOMPARE(s.env.database.count(table.constData()), before);

        s.env.database.allowWrites();
        s.click(QStringLiteral("dialogConfirmButton"));
        QVERIFY(s.popupOpen(dialog, false));
        // Confirming again from the same dialog, with its kept text, stores exactly one row.
        QCOMPARE(s.env.database.count(table.constData()), before + 1);
    }
};

TILLORY_TEST_MAIN(TestCalendarScreen)
#include "tst_calendar_screen.moc"
