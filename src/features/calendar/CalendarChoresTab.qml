// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The chores tab: the open chores (all of them with the switch on), each ticked off with its
// check box or deleted at once, and a dialog to add one. A ticked chore stays done: repeating
// is a label only.
RecordListPage {
    id: root
    objectName: "choresTab"

    model: chores
    listName: "choreList"
    loadingName: "choresLoading"
    emptyName: "choresEmptyState"
    bottomSpace: FarmTheme.addButtonClearance
    emptyIcon: "checklist"
    emptyTitle: qsTr("No chores")
    emptyMessage: qsTr("Add family chores like collecting eggs or checking water.")

    CalendarChoreListModel {
        id: chores
        objectName: "choreModel"
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    CalendarChoreEditor {
        id: choreEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: chores.load()
    }

    header: Item {
        implicitHeight: switchRow.implicitHeight + 8

        RowLayout {
            id: switchRow
            width: parent.width
            spacing: 12

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Show completed chores")
                font: FarmTheme.bodyLargeFont
                color: FarmTheme.text
                wrapMode: Text.Wrap
            }
            Switch {
                objectName: "showCompletedSwitch"
                checked: chores.showCompleted
                onToggled: chores.showCompleted = checked
                Accessible.name: qsTr("Show completed chores")
            }
        }
    }

    delegate: CalendarChoresRow {
        id: chore
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onToggleRequested: chores.toggle(chore.recordId)
        onDeleteRequested: chores.deleteChore(chore.recordId)
    }

    FloatingAddButton {
        objectName: "addChoreButton"
        visible: !chores.loading
        text: qsTr("Add Chore")
        onClicked: {
            choreEditor.openNew()
            choreDialog.open()
        }
    }

    CalendarChoreDialog {
        id: choreDialog
        editor: choreEditor
    }
}
