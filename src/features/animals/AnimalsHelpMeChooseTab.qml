// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// "Help Me Choose": the farm's land and water at a glance, two answers of the user (family labour
// per day and sturdy fencing), and ten species rated for the farm from them. Nothing is stored.
RecordListPage {
    id: root
    objectName: "adviceTab"

    model: advisor
    listName: "adviceList"
    loadingName: "adviceLoading"
    emptyName: "adviceEmptyState"

    AnimalsAdvisorScreenModel {
        id: advisorAnswers
        localeController: LocaleController
    }

    AnimalsAdvisorListModel {
        id: advisor
        answers: advisorAnswers
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    // The header's height settles only once its texts are laid out at the list's width; the list
    // then starts at its top again instead of keeping the first card in place.
    Connections {
        target: advisor
        function onLoadingChanged() {
            toTop.restart()
        }
    }
    // Once the current events are handled, as the header's layout needs them.
    Timer {
        id: toTop
        interval: 0
        onTriggered: root.list.positionViewAtBeginning()
    }

    header: ColumnLayout {
        spacing: 12

        FarmCard {
            objectName: "propertySnapshot"
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 8

                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("Your Property Snapshot")
                    font: FarmTheme.titleMediumFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "snapshotAcreage"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: advisor.acreageLine
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "snapshotFacilities"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: advisor.facilitiesLine
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
                Text {
                    id: labourCaption
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    text: qsTr("Available family labor per day")
                    font: FarmTheme.bodySmallFont
                    color: FarmTheme.mutedText
                    wrapMode: Text.Wrap
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Slider {
                        id: labourSlider
                        objectName: "labourSlider"
                        Layout.fillWidth: true
                        from: 0
                        to: 16
                        stepSize: 1
                        snapMode: Slider.SnapAlways
                        value: advisorAnswers.labourHours
                        Accessible.name: labourCaption.text
                        onMoved: advisorAnswers.setLabourFromSlider(labourSlider.value)
                    }
                    Text {
                        objectName: "labourValue"
                        textFormat: Text.PlainText
                        Layout.minimumWidth: 48
                        text: advisorAnswers.labourText
                        font: FarmTheme.labelLargeFont
                        color: FarmTheme.text
                        horizontalAlignment: Text.AlignRight
                    }
                }
                CheckBox {
                    id: fencingBox
                    objectName: "fencingCheckBox"
                    Layout.fillWidth: true
                    text: qsTr("I have (or will install) sturdy livestock fencing")
                    checked: advisorAnswers.sturdyFencing
                    onToggled: advisorAnswers.sturdyFencing = fencingBox.checked
                    Accessible.name: fencingBox.text
                    font.family: FarmTheme.fontFamily
                    font.pixelSize: FarmTheme.bodyMedium
                    contentItem: Text {
                        textFormat: Text.PlainText
                        leftPadding: fencingBox.indicator.width + fencingBox.spacing
                        text: fencingBox.text
                        font: fencingBox.font
                        color: FarmTheme.text
                        wrapMode: Text.Wrap
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
        Text {
            objectName: "adviceNote"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.bottomMargin: 4
            text: qsTr("Based on your acreage, pasture, water, buildings and available family labor — not a guarantee. Always confirm local zoning/bylaws before adding livestock.")
            font: FarmTheme.bodySmallFont
            lineHeight: FarmTheme.bodySmallLineHeight
            color: FarmTheme.mutedText
            wrapMode: Text.Wrap
        }
    }

    delegate: AnimalsSuggestionRow {
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
    }
}
