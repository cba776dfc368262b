// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The farm's supplies by category: a warning card naming every item at or below its low-stock
// threshold, chips that limit the list to one category, and a card per item to edit or delete it.
FarmScreen {
    id: root
    objectName: "inventoryScreen"

    title: qsTr("Inventory")

    InventoryListModel {
        id: inventory
        objectName: "inventoryModel"
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    InventoryItemEditor {
        id: itemEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: inventory.load()
    }

    /// Shows a supply the search found in its dialog.
    function openRecord(kind: string, id: string, record: var) {
        itemEditor.openItem(record)
        itemDialog.open()
    }

    RecordListPage {
        id: page
        anchors.fill: parent

        model: inventory
        listName: "inventoryList"
        loadingName: "inventoryLoading"
        emptyName: "inventoryEmptyState"
        // A category without items left shows an empty list under its chip, not the empty state.
        empty: !inventory.hasItems
        bottomSpace: FarmTheme.addButtonClearance
        emptyIcon: "inventory_2"
        emptyTitle: qsTr("No inventory items yet")
        emptyMessage: qsTr("Track feed, seed, tools, medicine and other farm supplies.")

        header: ColumnLayout {
            spacing: 12

            AlertCard {
                objectName: "lowStockCard"
                Layout.fillWidth: true
                visible: inventory.lowStockNames.length > 0
                icon: "warning"
                title: qsTr("Low Stock")
                titleName: "lowStockHeading"

                Text {
                    objectName: "lowStockNames"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: inventory.lowStockNames
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
            }

            // The category chips scroll sideways when they do not fit.
            ChipRow {
                objectName: "categoryChips"
                Layout.fillWidth: true
                visible: inventory.hasItems

                ChoiceChip {
                    objectName: "categoryChipAll"
                    text: qsTr("All")
                    // Tapping a chip sets the filter; the filter alone decides what is selected.
                    checkable: false
                    checked: inventory.filter.length === 0
                    onClicked: inventory.filter = ""
                }
                Repeater {
                    model: inventory.categories

                    delegate: ChoiceChip {
                        id: chip

                        required property int index
                        required property string modelData

                        objectName: "categoryChip_" + chip.index
                        text: inventory.categoryLabels[chip.index] ?? chip.modelData
                        checkable: false
                        checked: inventory.filter === chip.modelData
                        onClicked: inventory.filter = chip.modelData
                    }
                }
            }
        }

        delegate: InventoryRow {
            id: item
            width: page.width
            columnX: page.columnX
            columnWidth: page.columnWidth
            onEditRequested: {
                itemEditor.openItem(inventory.recordOf(item.recordId))
                itemDialog.open()
            }
            onDeleteRequested: {
                const itemId = item.recordId
                FarmDialogs.confirm(root, {
                    title: qsTr("Delete Item"),
                    message: inventory.deletionMessage(itemId)
                }, confirmed => {
                    if (confirmed)
                        inventory.deleteItem(itemId)
                })
            }
        }
    }

    FloatingAddButton {
        objectName: "addItemButton"
        visible: !inventory.loading
        text: qsTr("Add Item")
        onClicked: {
            itemEditor.openNew()
            itemDialog.open()
        }
    }

    InventoryItemDialog {
        id: itemDialog
        editor: itemEditor
    }

    FarmSnackBar {
        objectName: "inventorySnackBar"
    }
}
