// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The events tab: every dated event of the farm, past ones included, oldest first; each deleted
// at once, and a dialog to add one.
RecordListPage {
    id: root
    objectName: "eventsTab"

    model: events
    listName: "eventList"
    loadingName: "eventsLoading"
    emptyName: "eventsEmptyState"
    bottomSpace: FarmTheme.addButtonClearance
    emptyIcon: "event"
    emptyTitle: qsTr("No events yet")
    emptyMessage: qsTr("Track plantings, breeding, vet visits and more on your farm calendar.")

    CalendarEventListModel {
        id: events
        objectName: "eventModel"
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    CalendarEventEditor {
        id: eventEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: events.load()
    }

    delegate: CalendarEventsRow {
        id: entry
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onDeleteRequested: events.deleteEvent(entry.recordId)
    }

    FloatingAddButton {
        objectName: "addEventButton"
        visible: !events.loading
        text: qsTr("Add Event")
        onClicked: {
            eventEditor.openNew()
            eventDialog.open()
        }
    }

    CalendarEventDialog {
        id: eventDialog
        editor: eventEditor
    }
}
