// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Adds or edits a land area: its category, acres and notes, all held by the land area editor.
// A failed save keeps the dialog open with what was typed.
FormDialog {
    id: root

    required property PropertyLandEditor editor

    objectName: "areaDialog"
    title: root.editor.title
    confirmText: qsTr("Save")

    onOpened: categoryBox.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    DialogFields {
        dialog: root
        anchors.fill: parent

        FormComboBox {
            id: categoryBox
            objectName: "areaCategoryBox"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Category")
            field: root.editor.categoryField
        }
        FarmTextField {
            objectName: "areaAcresField"
            Layout.fillWidth: true
            label: qsTr("Acres")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.editor.acresText
            onTextEdited: root.editor.acresText = text
        }
        FarmTextField {
            objectName: "areaNotesField"
            Layout.fillWidth: true
            label: qsTr("Notes (optional)")
            text: root.editor.notesText
            onTextEdited: root.editor.notesText = text
        }
    }
}
