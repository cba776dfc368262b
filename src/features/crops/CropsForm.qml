// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// Adds or edits a crop plan: its name, category and growing notes. "Save Crop" stores it and
// closes the form; an empty name or a failed save keeps the form open with everything typed.
// Going back stores nothing.
FormPage {
    id: root
    objectName: "cropForm"

    required property CropsEditor editor

    /// The form is done: `saved` after a save, false when the user went back.
    signal finished(bool saved)

    title: root.editor.title

    saveText: qsTr("Save Crop")
    saveName: "saveCropButton"
    onBackClicked: root.finished(false)
    onSaveClicked: {
        if (root.editor.save())
            root.finished(true)
    }

    FarmTextField {
        objectName: "cropNameField"
        Layout.fillWidth: true
        label: qsTr("Crop Name")
        text: root.editor.name
        onTextEdited: root.editor.name = text
    }
    FormComboBox {
        objectName: "cropCategoryBox"
        Layout.fillWidth: true
        label: qsTr("Category")
        field: root.editor.categoryField
    }
    CropsTextField {
        objectName: "plantingPeriodField"
        label: qsTr("Planting Period")
        key: "plantingPeriod"
    }
    CropsTextField {
        objectName: "harvestPeriodField"
        label: qsTr("Harvest Period")
        key: "harvestPeriod"
    }
    CropsTextField {
        objectName: "soilPreferenceField"
        label: qsTr("Soil Preference")
        key: "soilPreference"
    }
    CropsTextField {
        objectName: "sunRequirementField"
        label: qsTr("Sun Requirement")
        key: "sunRequirement"
    }
    CropsTextField {
        objectName: "waterRequirementField"
        label: qsTr("Water Requirement")
        key: "waterRequirement"
    }
    CropsTextField {
        objectName: "spacingField"
        label: qsTr("Spacing")
        key: "spacing"
    }
    CropsTextField {
        objectName: "maturityDaysField"
        label: qsTr("Days to Maturity")
        key: "maturityDays"
        inputMethodHints: Qt.ImhDigitsOnly
    }
    CropsTextField {
        objectName: "companionsField"
        label: qsTr("Companion Plants")
        key: "companions"
    }
    CropsTextField {
        objectName: "rotationNotesField"
        label: qsTr("Rotation Notes")
        key: "rotationNotes"
    }
    CropsTextField {
        objectName: "commonProblemsField"
        label: qsTr("Common Problems")
        key: "commonProblems"
    }
    CropsTextField {
        objectName: "storageInfoField"
        label: qsTr("Storage Info")
        key: "storageInfo"
    }
    FarmTextArea {
        objectName: "cropNotesField"
        Layout.fillWidth: true
        label: qsTr("Notes")
        text: root.editor.notes
        onTextChanged: root.editor.notes = text
    }

    // A text field bound to one of the editor's texts, named by `key`.
    component CropsTextField: FarmTextField {
        id: field

        required property string key

        Layout.fillWidth: true
        text: root.editor[field.key]
        onTextEdited: root.editor[field.key] = field.text
    }
}
