// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Records a new planting of the crop, or corrects a stored one: the day planted (today at first,
// from the date picker) and a free description of the amount. Nothing is required. A failed save
// keeps the dialog open.
FormDialog {
    id: root

    required property CropsPlantingEditor editor

    objectName: "plantingDialog"
    title: root.editor.title
    confirmText: qsTr("Save")

    onOpened: quantityField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    DialogFields {
        dialog: root
        anchors.fill: parent

        FarmDateField {
            objectName: "plantedDateField"
            pickerName: "plantedDatePicker"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Planted Date")
            field: root.editor.dateField
        }
        FarmTextField {
            id: quantityField
            objectName: "plantingQuantityField"
            Layout.fillWidth: true
            label: qsTr("Quantity (e.g. 12 plants, 2 rows)")
            text: root.editor.quantity
            onTextEdited: root.editor.quantity = text
        }
    }
}
