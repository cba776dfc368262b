// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The household's chores and the farm's dated events, in two tabs that the tab bar or a sideways
// swipe switches between. It opens on the chores.
TabbedScreen {
    id: root
    objectName: "calendarScreen"

    title: qsTr("Calendar")
    tabBarName: "calendarTabs"
    pagesName: "calendarPages"

    /// Shows a record the search found on its tab: chores or events.
    function openRecord(kind: string, id: string, record: var) {
        root.showTab(kind === "event" ? 1 : 0)
    }

    tabs: [
        FarmTabButton {
            objectName: "choresTabButton"
            text: qsTr("Chores")
        },
        FarmTabButton {
            objectName: "eventsTabButton"
            text: qsTr("Events")
        }
    ]

    pages: [
        CalendarChoresTab {},
        CalendarEventsTab {}
    ]

    FarmSnackBar {
        objectName: "calendarSnackBar"
    }
}
