// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Records a soil test: its day, the soil type and what the test measured. Nothing is required.
// Saving closes the form; a failed save keeps it open with everything typed. Going back stores
// nothing.
FormPage {
    id: root
    objectName: "soilTestForm"

    required property PropertySoilTestEditor editor

    /// The form is done (saved or left); its owner takes it away.
    signal closeRequested()

    title: qsTr("Add Soil Test")

    saveText: qsTr("Save Soil Test")
    saveName: "saveSoilTestButton"
    onBackClicked: root.closeRequested()
    onSaveClicked: {
        if (root.editor.save())
            root.closeRequested()
    }

    FarmDateField {
        objectName: "testDateButton"
        Layout.fillWidth: true
        label: qsTr("Test Date")
        field: root.editor.dateField
        valueName: "testDateText"
        pickerName: "testDatePicker"
    }
    FormComboBox {
        objectName: "testSoilTypeBox"
        Layout.fillWidth: true
        label: qsTr("Soil Type")
        field: root.editor.soilTypeField
    }
    FarmTextField {
        objectName: "phField"
        Layout.fillWidth: true
        label: qsTr("pH")
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: root.editor.ph
        onTextEdited: root.editor.ph = text
    }
    FarmTextField {
        objectName: "organicMatterField"
        Layout.fillWidth: true
        label: qsTr("Organic Matter (%)")
        text: root.editor.organicMatter
        onTextEdited: root.editor.organicMatter = text
    }
    FarmTextField {
        objectName: "nitrogenField"
        Layout.fillWidth: true
        label: qsTr("Nitrogen")
        text: root.editor.nitrogen
        onTextEdited: root.editor.nitrogen = text
    }
    FarmTextField {
        objectName: "phosphorusField"
        Layout.fillWidth: true
        label: qsTr("Phosphorus")
        text: root.editor.phosphorus
        onTextEdited: root.editor.phosphorus = text
    }
    FarmTextField {
        objectName: "potassiumField"
        Layout.fillWidth: true
        label: qsTr("Potassium")
        text: root.editor.potassium
        onTextEdited: root.editor.potassium = text
    }
    FarmTextArea {
        objectName: "testNotesField"
        Layout.fillWidth: true
        label: qsTr("Notes")
        text: root.editor.notes
        onTextChanged: root.editor.notes = text
    }
}
