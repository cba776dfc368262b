// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Adds a chore: what is to be done, whom it is assigned to, how often it repeats, its priority
// and an optional due date, all held by the chore editor. A failed save keeps the dialog open.
FormDialog {
    id: root

    required property CalendarChoreEditor editor

    objectName: "choreDialog"
    title: qsTr("Add Chore")
    confirmText: qsTr("Save")
    // A short window scrolls the fields.
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)

    onOpened: {
        fields.contentY = 0
        titleField.forceActiveFocus()
    }
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    ScrollingDialogFields {
        id: fields
        dialog: root
        anchors.fill: parent

        FarmTextField {
            id: titleField
            objectName: "choreTitleField"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Chore")
            text: root.editor.title
            onTextEdited: root.editor.title = text
        }
        FormComboBox {
            objectName: "chorePersonBox"
            Layout.fillWidth: true
            label: qsTr("Assigned to")
            model: root.editor.personOptions
            currentIndex: root.editor.personIndex
            onActivated: index => root.editor.personIndex = index
        }
        FormComboBox {
            objectName: "choreRepeatBox"
            Layout.fillWidth: true
            label: qsTr("Repeat")
            field: root.editor.repeatField
        }
        FormComboBox {
            objectName: "chorePriorityBox"
            Layout.fillWidth: true
            label: qsTr("Priority")
            field: root.editor.priorityField
        }
        FarmDateField {
            objectName: "choreDueDateButton"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            label: qsTr("Due Date (optional)")
            valueName: "choreDueDateText"
            pickerName: "choreDatePicker"
            field: root.editor.dueDateField
            // The picker opens on today; a date once set can only be replaced.
            date: new Date()
        }
    }
}
