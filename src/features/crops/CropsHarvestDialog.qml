// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Records a harvest of one planting, or corrects a stored one: how much, and in what unit ("lb" at
// first). A quantity that is empty, zero or negative closes the dialog without storing anything;
// text that is no number, one no harvest can have, or a failed save keeps it open with what was
// typed.
FormDialog {
    id: root

    required property CropsHarvestEditor editor

    objectName: "harvestDialog"
    title: root.editor.title
    confirmText: qsTr("Save")

    onOpened: quantityField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    RowLayout {
        anchors.fill: parent
        spacing: 12

        Keys.onReturnPressed: root.confirm()
        Keys.onEnterPressed: root.confirm()

        FarmTextField {
            id: quantityField
            objectName: "harvestQuantityField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.topMargin: 8
            label: qsTr("Quantity")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.editor.quantity
            onTextEdited: root.editor.quantity = text
        }
        FarmTextField {
            objectName: "harvestUnitField"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.topMargin: 8
            label: qsTr("Unit")
            text: root.editor.unit
            onTextEdited: root.editor.unit = text
        }
    }
}
