// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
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

    delegate: Item {
        id: entry

        required property int index
        required property string recordId
        required property string title
        required property string subtitle
        required property bool isSample

        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            objectName: "eventCard_" + entry.index
            x: root.columnX
            width: root.columnWidth
            topPadding: 12
            bottomPadding: 12
            rightPadding: 4

            RowLayout {
                spacing: 12

                FarmIcon {
                    name: "event"
                    size: 24
                    color: FarmTheme.primary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    TitleWithBadge {
                        Layout.fillWidth: true
                        titleName: "eventTitle"
                        badgeName: "eventSampleBadge"
                        text: entry.title
                        sample: entry.isSample
                    }
                    Text {
                        objectName: "eventSubtitle"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.subtitle
                        font: FarmTheme.bodySmallFont
                        color: FarmTheme.mutedText
                        elide: Text.ElideRight
                    }
                }
                FarmIconButton {
                    objectName: "deleteEventButton"
                    iconName: "delete"
                    iconColor: FarmTheme.error
                    toolTip: qsTr("Delete")
                    onClicked: events.deleteEvent(entry.recordId)
                }
            }
        }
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
