// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One planting of the crop detail screen: its title and dates, the buttons that record a harvest,
// edit and delete it, and its harvests below, newest first. The card itself opens nothing.
RecordRow {
    id: root

    required property string title
    required property string subtitle
    required property bool canRecordHarvest
    required property var harvests
    required property string editName
    required property string deleteName

    signal recordHarvestRequested()
    signal editRequested()
    signal deleteRequested()
    signal editHarvestRequested(string harvestId)
    signal deleteHarvestRequested(string harvestId)

    cardName: "plantingCard_" + root.index
    rightPadding: 8
    openable: false
    readout: [root.title, root.subtitle]

    ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 2

                Text {
                    objectName: "plantingTitle"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: root.title
                    font: FarmTheme.titleMediumFont
                    color: FarmTheme.text
                    elide: Text.ElideRight
                }
                RowSubtitle {
                    objectName: "plantingSubtitle"
                    text: root.subtitle
                }
            }
            FarmTextButton {
                objectName: "recordHarvestButton"
                visible: root.canRecordHarvest
                small: true
                text: qsTr("Record Harvest")
                Accessible.name: qsTr("Record Harvest")
                onClicked: root.recordHarvestRequested()
            }
            FarmIconButton {
                objectName: "editPlantingButton"
                iconName: "edit"
                toolTip: qsTr("Edit")
                Accessible.name: root.editName
                onClicked: root.editRequested()
            }
            FarmIconButton {
                objectName: "deletePlantingButton"
                iconName: "delete"
                iconColor: FarmTheme.error
                toolTip: qsTr("Delete")
                Accessible.name: root.deleteName
                onClicked: root.deleteRequested()
            }
        }
        // The planting's harvests, newest first, each with its own edit and delete buttons.
        Repeater {
            model: root.harvests

            delegate: CropsHarvestRow {
                id: harvest
                Layout.fillWidth: true
                onEditRequested: root.editHarvestRequested(harvest.modelData.harvestId)
                onDeleteRequested: root.deleteHarvestRequested(harvest.modelData.harvestId)
            }
        }
    }
}
