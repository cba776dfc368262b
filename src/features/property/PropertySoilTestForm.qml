// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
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

    required property PropertySoilTestEditor editor

    /// The form is done (saved or left); its owner takes it away.
    signal closeRequested()

    title: qsTr("Add Soil Test")

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ScreenTitleBar {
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
                Accessible.name: qsTr("Test Date") + ": " + root.editor.dateText
                onClicked: {
                    datePicker.selectedDate = root.editor.date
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
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: dateRow.text
                            font: FarmTheme.labelSmallFont
                            color: FarmTheme.mutedText
                        }
                        Text {
                            objectName: "testDateText"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: root.editor.dateText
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
                model: root.editor.soilTypeOptions
                textRole: "label"
                valueRole: "code"
                currentIndex: root.editor.soilTypeOptions.indexOf(root.editor.soilType)
                onActivated: index => root.editor.soilType = root.editor.soilTypeOptions.codeAt(index)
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
            FarmButton {
                objectName: "saveSoilTestButton"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTr("Save Soil Test")
                onClicked: {
                    if (root.editor.save())
                        root.closeRequested()
                }
            }
        }
    }

    FarmDatePicker {
        id: datePicker
        objectName: "testDatePicker"
        firstDate: root.editor.earliestDate
        lastDate: root.editor.latestDate
        onPicked: date => root.editor.date = date
    }
}
