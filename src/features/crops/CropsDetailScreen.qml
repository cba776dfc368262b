// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// One crop plan: its growing notes and its plantings, newest first, each with its harvests.
// Plantings and harvests are recorded and corrected through dialogs and deleted by their bins (a
// planting after asking, as it takes its harvests; undo is offered for both); the pencil in the
// title bar edits the crop through the crop form, its bin deletes the crop with its whole history
// after asking.
Page {
    id: root
    objectName: "cropDetailScreen"

    /// The crop shown, as its stored columns.
    property alias crop: cropDetail.crop

    /// The user asked to edit the crop shown (`record`: its stored columns).
    signal editRequested(var record)
    /// The screen is done (the crop was deleted, or the user went back).
    signal closeRequested()

    /// The crop form saved the crop: show the stored version.
    function cropEdited() {
        cropDetail.refreshCrop()
    }

    title: cropDetail.title

    background: Rectangle {
        color: FarmTheme.surface
    }

    CropsDetailScreenModel {
        id: cropDetail
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    CropsPlantingListModel {
        id: detail
        objectName: "cropPlantingListModel"
        cropId: cropDetail.cropId
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    CropsPlantingEditor {
        id: plantingEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: detail.load()
    }

    CropsHarvestEditor {
        id: harvestEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: detail.load()
    }

    header: ScreenTitleBar {
        title: root.title
        canGoBack: true
        onBackClicked: root.closeRequested()
        actions: [
            FarmIconButton {
                objectName: "editCropButton"
                iconName: "edit"
                iconColor: FarmTheme.text
                toolTip: qsTr("Edit")
                onClicked: root.editRequested(cropDetail.crop)
            },
            FarmIconButton {
                objectName: "deleteCropButton"
                iconName: "delete"
                iconColor: FarmTheme.error
                toolTip: qsTr("Delete")
                onClicked: FarmDialogs.confirm(root, {
                    title: qsTr("Delete Crop"),
                    message: cropDetail.deletionMessage
                }, confirmed => {
                    if (confirmed && cropDetail.deleteCrop())
                        root.closeRequested()
                })
            }
        ]
    }

    RecordListPage {
        id: list
        anchors.fill: parent
        model: detail
        listName: "plantingList"
        loadingName: "cropDetailLoading"
        emptyName: "plantingsEmptyState"
        bottomSpace: 88
        emptyIcon: "grass"
        emptyTitle: qsTr("No plantings yet")
        emptyMessage: qsTr("Record a planting to track growth and harvest.")

        header: ColumnLayout {
            spacing: 16

            // One line per stored growing note; a crop without any shows the card empty.
            FarmCard {
                objectName: "growingCard"
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 6

                    Repeater {
                        model: cropDetail.growingLines

                        delegate: Text {
                            id: line
                            textFormat: Text.PlainText

                            required property int index
                            required property string modelData

                            objectName: "growingLine_" + line.index
                            Layout.fillWidth: true
                            text: line.modelData
                            font: FarmTheme.bodyMediumFont
                            lineHeight: FarmTheme.bodyLineHeight
                            color: FarmTheme.text
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
            SectionHeader {
                objectName: "plantingsHeader"
                Layout.fillWidth: true
                Layout.topMargin: 8
                title: qsTr("Plantings")
            }
        }

        delegate: Item {
            id: planting

            required property int index
            required property string title
            required property string subtitle
            required property bool canRecordHarvest
            required property var harvests
            required property string editName
            required property string deleteName

            width: list.width
            implicitHeight: card.implicitHeight

            FarmCard {
                id: card
                objectName: "plantingCard_" + planting.index
                x: list.columnX
                width: list.columnWidth
                rightPadding: 8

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
                                text: planting.title
                                font: FarmTheme.titleMediumFont
                                color: FarmTheme.text
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: "plantingSubtitle"
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: planting.subtitle
                                font: FarmTheme.bodySmallFont
                                lineHeight: FarmTheme.bodySmallLineHeight
                                color: FarmTheme.mutedText
                                wrapMode: Text.Wrap
                            }
                        }
                        FarmTextButton {
                            objectName: "recordHarvestButton"
                            visible: planting.canRecordHarvest
                            small: true
                            text: qsTr("Record Harvest")
                            Accessible.name: qsTr("Record Harvest")
                            onClicked: {
                                harvestEditor.openFor(detail.plantingAt(planting.index))
                                harvestDialog.open()
                            }
                        }
                        FarmIconButton {
                            objectName: "editPlantingButton"
                            iconName: "edit"
                            toolTip: qsTr("Edit")
                            Accessible.name: planting.editName
                            onClicked: {
                                plantingEditor.openPlanting(cropDetail.crop, detail.plantingAt(planting.index))
                                plantingDialog.open()
                            }
                        }
                        FarmIconButton {
                            objectName: "deletePlantingButton"
                            iconName: "delete"
                            iconColor: FarmTheme.error
                            toolTip: qsTr("Delete")
                            Accessible.name: planting.deleteName
                            onClicked: FarmDialogs.confirm(root, {
                                title: qsTr("Delete Planting"),
                                message: detail.plantingDeletionMessage(planting.index)
                            }, confirmed => {
                                if (confirmed)
                                    detail.deletePlanting(planting.index)
                            })
                        }
                    }
                    // The planting's harvests, newest first, each with its own edit and delete
                    // buttons; a harvest goes at once (the snack bar offers to undo it).
                    Repeater {
                        model: planting.harvests

                        delegate: RowLayout {
                            id: harvest

                            required property int index
                            required property var modelData

                            Layout.fillWidth: true
                            spacing: 6

                            FarmIcon {
                                name: "agriculture"
                                size: 16
                                color: FarmTheme.secondary
                            }
                            Text {
                                objectName: "harvestLine_" + harvest.index
                                Layout.fillWidth: true
                                text: harvest.modelData.text
                                textFormat: Text.PlainText
                                font: FarmTheme.bodySmallFont
                                color: FarmTheme.text
                                wrapMode: Text.Wrap
                            }
                            FarmIconButton {
                                objectName: "editHarvestButton_" + harvest.index
                                implicitWidth: 32
                                implicitHeight: 32
                                padding: 6
                                iconName: "edit"
                                iconSize: 18
                                toolTip: qsTr("Edit")
                                Accessible.name: harvest.modelData.editName
                                onClicked: {
                                    harvestEditor.openHarvest(detail.plantingAt(planting.index),
                                                              detail.harvestAt(planting.index, harvest.modelData.harvestId))
                                    harvestDialog.open()
                                }
                            }
                            FarmIconButton {
                                objectName: "deleteHarvestButton_" + harvest.index
                                implicitWidth: 32
                                implicitHeight: 32
                                padding: 6
                                iconName: "delete"
                                iconSize: 18
                                iconColor: FarmTheme.error
                                toolTip: qsTr("Delete")
                                Accessible.name: harvest.modelData.deleteName
                                onClicked: detail.deleteHarvest(planting.index, harvest.modelData.harvestId)
                            }
                        }
                    }
                }
            }
        }
    }

    FloatingAddButton {
        objectName: "newPlantingButton"
        text: qsTr("New Planting")
        onClicked: {
            plantingEditor.openNew(cropDetail.crop)
            plantingDialog.open()
        }
    }

    CropsPlantingDialog {
        id: plantingDialog
        editor: plantingEditor
    }

    CropsHarvestDialog {
        id: harvestDialog
        editor: harvestEditor
    }
}
