// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// "Crops & Garden": the farm's crop plans, narrowed by a row of category chips. A crop opens its
// detail screen, where plantings and harvests are recorded; "Add Crop" opens the crop form. Both
// open over the list and return to it: the list reloads whenever the detail screen closes, and
// after the form saved.
Item {
    id: root
    objectName: "cropsScreen"

    /// Opens the crop form: for a new crop (`record` empty) or for the crop of `record`.
    function openForm(record) {
        if (record && Object.keys(record).length > 0)
            cropEditor.openCrop(record)
        else
            cropEditor.openNew()
        pages.open(formPage)
    }

    /// Opens the detail screen of the crop of `record`.
    function openDetail(record) {
        pages.open(detailPage, { crop: record })
    }

    /// Shows a record the search found: a crop, or the crop of a planting or harvest, on its
    /// detail screen.
    function openRecord(kind: string, id: string, record: var) {
        pages.pop(null, StackView.Immediate)
        root.openDetail(record)
    }

    /// The form is done. A crop saved from the list shows there at once; one edited from its
    /// detail screen shows there (the detail screen follows the editor), and in the list once that
    /// screen closes.
    function formFinished(saved: bool) {
        pages.closeTop()
        if (saved && pages.depth === 1)
            crops.load()
    }

    CropsListModel {
        id: crops
        objectName: "cropListModel"
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    CropsEditor {
        id: cropEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    ScreenPageStack {
        id: pages
        objectName: "cropsPages"
        anchors.fill: parent
        initialItem: listPage
    }

    FarmScreen {
        id: listPage

        title: qsTr("Crops & Garden")
        // While the first load runs, only the progress indicator shows.
        titleBarVisible: !crops.loading
        // Only a screen pushed onto the shell's stack has somewhere to go back to.
        canGoBack: root.StackView.index > 0
        backStack: root.StackView.view

        RecordListPage {
            id: list
            anchors.fill: parent
            model: crops
            listName: "cropList"
            loadingName: "cropsLoading"
            emptyName: "cropsEmptyState"
            empty: crops.totalCount === 0
            bottomSpace: FarmTheme.addButtonClearance
            emptyIcon: "eco"
            emptyTitle: qsTr("No crops planned yet")
            emptyMessage: qsTr("Add vegetables, herbs, fruit or pasture crops to start planning your garden.")

            // Every category, whatever crops exist; a category without crops shows no cards.
            header: ChipRow {
                objectName: "cropChipRow"
                visible: crops.totalCount > 0

                CropsFilterChip {
                    objectName: "cropChip_all"
                    text: qsTr("All")
                    code: ""
                }
                Repeater {
                    model: crops.categoryOptions

                    delegate: CropsFilterChip {
                        id: categoryChip

                        required property string label

                        objectName: "cropChip_" + categoryChip.code
                        text: categoryChip.label
                    }
                }
            }

            delegate: CropsRow {
                id: crop
                width: list.width
                columnX: list.columnX
                columnWidth: list.columnWidth
                onOpened: root.openDetail(crops.recordAt(crop.index))
            }
        }

        FloatingAddButton {
            objectName: "addCropButton"
            visible: !crops.loading
            text: qsTr("Add Crop")
            onClicked: root.openForm({})
        }
    }

    Component {
        id: detailPage

        CropsDetailScreen {
            id: detailScreen

            onEditRequested: record => root.openForm(record)
            onCloseRequested: pages.closeTop()
            // However it was closed, the list shows what is stored now.
            StackView.onRemoved: crops.load()

            Connections {
                target: cropEditor

                function onSaved() {
                    detailScreen.cropEdited()
                }
            }
        }
    }

    Component {
        id: formPage

        CropsForm {
            editor: cropEditor
            onFinished: saved => root.formFinished(saved)
        }
    }

    FarmSnackBar {
        objectName: "cropsSnackBar"
    }

    // A category chip: selected while the list shows that category ("All": no category). Clicking
    // chooses it; clicking the chosen one keeps it chosen.
    component CropsFilterChip: ChoiceChip {
        id: chip

        required property string code

        checkable: false
        checked: crops.filter === chip.code
        onClicked: {
            crops.filter = chip.code
            // Enter toggles the chip itself; the filter decides what it shows.
            chip.checked = Qt.binding(() => crops.filter === chip.code)
        }
    }
}
