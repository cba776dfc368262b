// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Adds or edits an inventory item: its category, name, quantity and unit, low-stock threshold
// and notes, all held by the item editor. A failed save keeps the dialog open with what was typed.
FormDialog {
    id: root

    required property InventoryItemEditor editor

    objectName: "itemDialog"
    title: root.editor.title
    confirmText: qsTr("Save")
    // A short window scrolls the fields.
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)

    onOpened: {
        fields.contentY = 0
        categoryBox.forceActiveFocus()
    }
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    ScrollingDialogFields {
        id: fields
        dialog: root
        anchors.fill: parent

        FormComboBox {
            id: categoryBox
            objectName: "itemCategoryBox"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Category")
            field: root.editor.categoryField
        }
        FarmTextField {
            objectName: "itemNameField"
            Layout.fillWidth: true
            label: qsTr("Item Name")
            text: root.editor.name
            onTextEdited: root.editor.name = text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            FarmTextField {
                objectName: "itemQuantityField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Quantity")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: root.editor.quantityText
                onTextEdited: root.editor.quantityText = text
            }
            FarmTextField {
                objectName: "itemUnitField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTr("Unit")
                text: root.editor.unit
                onTextEdited: root.editor.unit = text
            }
        }
        FarmTextField {
            objectName: "itemThresholdField"
            Layout.fillWidth: true
            label: qsTr("Low Stock Threshold (optional)")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.editor.thresholdText
            onTextEdited: root.editor.thresholdText = text
        }
        FarmTextField {
            objectName: "itemNotesField"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            label: qsTr("Notes")
            text: root.editor.notes
            onTextEdited: root.editor.notes = text
        }
    }
}
