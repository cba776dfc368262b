// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The price list: a small calculator of selling prices. Each product shows its production cost,
// markup and suggested price, and the user's own price when one is set. Products are added and
// edited through a dialog and deleted at once; the list is stored whole after every change.
RecordListPage {
    id: root
    objectName: "financesPricingTab"

    model: pricing
    // The list in memory is what is stored; there is nothing to refresh.
    refreshable: false
    listName: "priceList"
    loadingName: "pricingLoading"
    emptyName: "pricingEmptyState"
    emptyIcon: "sell"
    emptyTitle: qsTr("No products priced yet")
    emptyMessage: qsTr("Add a product to calculate a suggested selling price.")

    FinancesPricingListModel {
        id: pricing
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    FinancesPricingEditor {
        id: productEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: pricing.load()
    }

    header: ColumnLayout {
        spacing: 8

        Text {
            objectName: "pricingNote"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: qsTr("Enter your recorded production cost and a markup you choose. You can always override the calculated price. Nothing here changes prices automatically.")
            font: FarmTheme.bodySmallFont
            lineHeight: FarmTheme.bodySmallLineHeight
            color: FarmTheme.mutedText
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "pricingReadProblem"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: pricing.readProblem.length > 0
            text: pricing.readProblem
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.error
            wrapMode: Text.Wrap
        }
    }

    delegate: Item {
        id: entry

        required property int index
        required property string product
        required property string costText
        required property string markupText
        required property string suggestedText
        required property string priceText

        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            objectName: "priceCard_" + entry.index
            x: root.columnX
            width: root.columnWidth
            rightPadding: 8

            ColumnLayout {
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Text {
                        objectName: "priceProduct"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.product
                        font: FarmTheme.titleMediumFont
                        color: FarmTheme.text
                        wrapMode: Text.Wrap
                    }
                    FarmIconButton {
                        objectName: "editPriceButton"
                        iconName: "edit"
                        toolTip: qsTr("Edit")
                        onClicked: {
                            productEditor.openEntry(entry.index, pricing.entryAt(entry.index))
                            productDialog.open()
                        }
                    }
                    FarmIconButton {
                        objectName: "deletePriceButton"
                        iconName: "delete"
                        iconColor: FarmTheme.error
                        toolTip: qsTr("Delete")
                        onClicked: pricing.deleteEntry(entry.index)
                    }
                }
                Text {
                    objectName: "priceCost"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.costText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "priceMarkup"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.markupText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    elide: Text.ElideRight
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    Layout.rightMargin: 8
                    implicitHeight: 1
                    color: FarmTheme.border
                }
                Text {
                    objectName: "priceSuggested"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.suggestedText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "priceInUse"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.priceText
                    font: FarmTheme.titleMediumFont
                    color: FarmTheme.primary
                    elide: Text.ElideRight
                }
            }
        }
    }

    // Room below the last card for the add button.
    footer: Item {
        implicitHeight: 40
    }

    FarmButton {
        objectName: "addProductButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        iconName: "add"
        text: qsTr("Add Product")
        onClicked: {
            productEditor.openNew()
            productDialog.open()
        }
    }

    FinancesPricingDialog {
        id: productDialog
        editor: productEditor
    }
}
