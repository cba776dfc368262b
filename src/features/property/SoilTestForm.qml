// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Records a soil test: its day, the soil type and what the test measured. Nothing is required.
// Saving closes the form; a failed save keeps it open with everything typed. Going back stores
// nothing.
Page {
    id: root
    objectName: "soilTestForm"

    required property SoilTestsModel soil

    /// The form is done (saved or left); its owner takes it away.
    signal closeRequested()

    title: qsTr("Add Soil Test")

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: PropertyTitleBar {
        title: root.title
        canGoBack: true
        onBackClicked: root.closeRequested()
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

            AbstractButton {
                id: dateRow
                objectName: "testDateButton"
                Layout.fillWidth: true
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                bottomPadding: 8
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                text: qsTr("Test Date")
                Accessible.name: qsTr("Test Date") + ": " + root.soil.formDateText
                onClicked: {
                    datePicker.selectedDate = root.soil.formDate
                    datePicker.open()
                }

                background: Rectangle {
                    radius: FarmTheme.fieldRadius
                    color: dateRow.down || dateRow.hovered ? FarmTheme.card : FarmTheme.surface
                    border.width: dateRow.visualFocus ? 2 : 1
                    border.color: dateRow.visualFocus ? FarmTheme.primary : FarmTheme.border
                }
                contentItem: RowLayout {
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            Layout.fillWidth: true
                            text: dateRow.text
                            font: FarmTheme.labelSmallFont
                            color: FarmTheme.mutedText
                        }
                        Text {
                            objectName: "testDateText"
                            Layout.fillWidth: true
                            text: root.soil.formDateText
                            font: FarmTheme.bodyLargeFont
                            color: FarmTheme.text
                        }
                    }
                    FarmIcon {
                        Layout.preferredWidth: 24
                        horizontalAlignment: Text.AlignHCenter
                        name: "calendar_today"
                        size: 22
                    }
                }
            }

            FormComboBox {
                objectName: "testSoilTypeBox"
                Layout.fillWidth: true
                label: qsTr("Soil Type")
                model: root.soil.soilTypeOptions
                textRole: "label"
                valueRole: "code"
                currentIndex: root.soil.soilTypeOptions.indexOf(root.soil.formSoilType)
                onActivated: index => root.soil.formSoilType = root.soil.soilTypeOptions.codeAt(index)
            }
            FarmTextField {
                objectName: "phField"
                Layout.fillWidth: true
                label: qsTr("pH")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: root.soil.formPh
                onTextEdited: root.soil.formPh = text
            }
            FarmTextField {
                objectName: "organicMatterField"
                Layout.fillWidth: true
                label: qsTr("Organic Matter (%)")
                text: root.soil.formOrganicMatter
                onTextEdited: root.soil.formOrganicMatter = text
            }
            FarmTextField {
                objectName: "nitrogenField"
                Layout.fillWidth: true
                label: qsTr("Nitrogen")
                text: root.soil.formNitrogen
                onTextEdited: root.soil.formNitrogen = text
            }
            FarmTextField {
                objectName: "phosphorusField"
                Layout.fillWidth: true
                label: qsTr("Phosphorus")
                text: root.soil.formPhosphorus
                onTextEdited: root.soil.formPhosphorus = text
            }
            FarmTextField {
                objectName: "potassiumField"
                Layout.fillWidth: true
                label: qsTr("Potassium")
                text: root.soil.formPotassium
                onTextEdited: root.soil.formPotassium = text
            }
            NotesArea {
                objectName: "testNotesField"
                Layout.fillWidth: true
                label: qsTr("Notes")
                text: root.soil.formNotes
                onTextChanged: root.soil.formNotes = text
            }
            FarmButton {
                objectName: "saveSoilTestButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("Save Soil Test")
                onClicked: {
                    if (root.soil.saveTest())
                        root.closeRequested()
                }
            }
        }
    }

    FarmDatePicker {
        id: datePicker
        objectName: "testDatePicker"
        firstDate: root.soil.earliestTestDate
        lastDate: root.soil.latestTestDate
        onPicked: date => root.soil.formDate = date
    }
}
