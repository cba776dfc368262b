// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// The household's chores and the farm's dated events, in two tabs that the tab bar or a sideways
// swipe switches between. It opens on the chores.
Page {
    id: root
    objectName: "calendarScreen"

    title: qsTr("Calendar")

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ScreenTitleBar {
        title: root.title
        // Only a screen pushed onto the shell's stack has somewhere to go back to.
        canGoBack: root.StackView.index > 0
        onBackClicked: root.StackView.view.pop()
    }

    /// Shows a record the search found on its tab: chores or events.
    function openRecord(kind: string, id: string, record: var) {
        tabs.setCurrentIndex(kind === "event" ? 1 : 0)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: tabs
            objectName: "calendarTabs"
            Layout.fillWidth: true
            Material.background: FarmTheme.surface
            Material.accent: FarmTheme.primary
            Material.elevation: 0
            currentIndex: pages.currentIndex

            FarmTabButton {
                objectName: "choresTabButton"
                text: qsTr("Chores")
            }
            FarmTabButton {
                objectName: "eventsTabButton"
                text: qsTr("Events")
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: FarmTheme.border
        }
        SwipeView {
            id: pages
            objectName: "calendarPages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            currentIndex: tabs.currentIndex

            CalendarChoresTab {}
            CalendarEventsTab {}
        }
    }

    FarmSnackBar {
        objectName: "calendarSnackBar"
    }
}
