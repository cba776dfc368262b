// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Adds or edits a crop plan: its name, category and growing notes. "Save Crop" stores it and
// closes the form; an empty name or a failed save keeps the form open with everything typed.
// Going back stores nothing.
Page {
    id: root
    objectName: "cropForm"

    required property CropsEditor editor

    /// The form is done: `saved` after a save, false when the user went back.
    signal finished(bool saved)

    title: root.editor.title

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ScreenTitleBar {
        title: root.title
        canGoBack: true
        onBackClicked: root.finished(false)
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, 640)
            spacing: 16

            FarmTextField {
                objectName: "cropNameField"
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: qsTr("Crop Name")
                text: root.editor.name
                onTextEdited: root.editor.name = text
            }
            FormComboBox {
                objectName: "cropCategoryBox"
                Layout.fillWidth: true
                label: qsTr("Category")
                model: root.editor.categoryOptions
                textRole: "label"
                valueRole: "code"
                // -1 for a crop whose code the list lacks: nothing is shown as chosen.
                currentIndex: root.editor.categoryIndex
                onActivated: index => root.editor.categoryIndex = index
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
            FarmButton {
                objectName: "saveCropButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("Save Crop")
                onClicked: {
                    if (root.editor.save())
                        root.finished(true)
                }
            }
        }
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
