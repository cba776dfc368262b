// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Tillory

// Adds or edits a land area: its category, acres and notes, all held by the land tab's model.
// A failed save keeps the dialog open with what was typed.
PropertyDialog {
    id: root

    required property LandModel land

    objectName: "areaDialog"
    title: root.land.areaDialogTitle
    confirmText: qsTr("Save")

    onOpened: categoryBox.forceActiveFocus()
    onConfirmRequested: {
        if (root.land.saveArea())
            root.close()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 16

        Keys.onReturnPressed: root.confirmRequested()
        Keys.onEnterPressed: root.confirmRequested()

        FormComboBox {
            id: categoryBox
            objectName: "areaCategoryBox"
            Layout.fillWidth: true
            Layout.topMargin: 8
            label: qsTr("Category")
            model: root.land.categoryOptions
            textRole: "label"
            valueRole: "code"
            // -1 for an area whose code the list lacks: nothing is shown as chosen.
            currentIndex: root.land.areaCategoryIndex
            onActivated: index => root.land.areaCategoryIndex = index
        }
        FarmTextField {
            objectName: "areaAcresField"
            Layout.fillWidth: true
            label: qsTr("Acres")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.land.areaAcresText
            onTextEdited: root.land.areaAcresText = text
        }
        FarmTextField {
            objectName: "areaNotesField"
            Layout.fillWidth: true
            label: qsTr("Notes (optional)")
            text: root.land.areaNotesText
            onTextEdited: root.land.areaNotesText = text
        }
    }
}
