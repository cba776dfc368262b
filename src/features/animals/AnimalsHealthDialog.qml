// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// "Add Health Record": the type, a description and an optional cost. "Save" (or Enter) stores
// the record and closes; an empty description closes without storing anything. A failed save
// keeps the dialog open with what was typed. "Cancel", Escape and a click outside store nothing.
FormDialog {
    id: root

    required property AnimalsHealthEditor editor

    objectName: "healthDialog"
    title: qsTr("Add Health Record")
    confirmText: qsTr("Save")
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    onOpened: typeBox.forceActiveFocus()

    DialogFields {
        dialog: root
        anchors.fill: parent

        FormComboBox {
            id: typeBox
            objectName: "healthTypeBox"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Type")
            field: root.editor.typeField
        }
        FarmTextField {
            objectName: "healthDescriptionField"
            Layout.fillWidth: true
            label: qsTr("Description")
            text: root.editor.descriptionText
            onTextEdited: root.editor.descriptionText = text
        }
        FarmTextField {
            id: costField
            objectName: "healthCostField"
            Layout.fillWidth: true
            label: qsTr("Cost (optional)")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.editor.costText
            onTextEdited: root.editor.costText = text
        }
    }
}
