// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Adds a calendar event: its title, category and date, all held by the event editor. The date
// starts as the moment the dialog opened; a picked day replaces it.
FormDialog {
    id: root

    required property CalendarEventEditor editor

    objectName: "eventDialog"
    title: qsTr("Add Calendar Event")
    confirmText: qsTr("Save")

    onOpened: titleField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    DialogFields {
        dialog: root
        anchors.fill: parent

        FarmTextField {
            id: titleField
            objectName: "eventTitleField"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Event")
            text: root.editor.title
            onTextEdited: root.editor.title = text
        }
        FormComboBox {
            objectName: "eventCategoryBox"
            Layout.fillWidth: true
            label: qsTr("Category")
            field: root.editor.categoryField
        }
        FarmDateField {
            objectName: "eventDateButton"
            Layout.fillWidth: true
            label: qsTr("Date")
            valueName: "eventDateText"
            pickerName: "eventDatePicker"
            field: root.editor.dateField
        }
    }
}
