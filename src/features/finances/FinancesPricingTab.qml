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
    bottomSpace: FarmTheme.addButtonClearance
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

    delegate: FinancesPricingRow {
        id: entry
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onEditRequested: {
            productEditor.openEntry(entry.index, pricing.entryAt(entry.index))
            productDialog.open()
        }
        onDeleteRequested: pricing.deleteEntry(entry.index)
    }

    FloatingAddButton {
        objectName: "addProductButton"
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
