// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One crop plan: its growing notes and its plantings, newest first, each with its harvests.
// Plantings and harvests are recorded and corrected through dialogs and deleted by their bins (a
// planting after asking, as it takes its harvests; undo is offered for both); the pencil in the
// title bar edits the crop through the crop form, its bin deletes the crop with its whole history
// after asking.
FarmScreen {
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

    canGoBack: true
    // The crops screen closes this page itself when asked.
    backStack: null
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

    RecordListPage {
        id: list
        anchors.fill: parent
        model: detail
        listName: "plantingList"
        loadingName: "cropDetailLoading"
        emptyName: "plantingsEmptyState"
        bottomSpace: FarmTheme.addButtonClearance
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

        delegate: CropsPlantingRow {
            id: planting
            width: list.width
            columnX: list.columnX
            columnWidth: list.columnWidth
            onRecordHarvestRequested: {
                harvestEditor.openFor(detail.plantingAt(planting.index))
                harvestDialog.open()
            }
            onEditRequested: {
                plantingEditor.openPlanting(cropDetail.crop, detail.plantingAt(planting.index))
                plantingDialog.open()
            }
            onDeleteRequested: FarmDialogs.confirm(root, {
                title: qsTr("Delete Planting"),
                message: detail.plantingDeletionMessage(planting.index)
            }, confirmed => {
                if (confirmed)
                    detail.deletePlanting(planting.index)
            })
            onEditHarvestRequested: harvestId => {
                harvestEditor.openHarvest(detail.plantingAt(planting.index), detail.harvestAt(planting.index, harvestId))
                harvestDialog.open()
            }
            onDeleteHarvestRequested: harvestId => detail.deleteHarvest(planting.index, harvestId)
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
