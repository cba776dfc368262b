// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Logs a purchase of one feed: quantity, price, supplier and date. Quantity and price must read
// as numbers; otherwise, or when the save fails, the dialog stays open with what was typed and
// says why.
FormDialog {
    id: root

    required property FinancesFeedPurchaseEditor editor

    objectName: "purchaseDialog"
    title: root.editor.title
    confirmText: qsTr("Save")
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)

    onOpened: quantityField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        DialogFields {
            dialog: root
            width: scroller.availableWidth

            NumberField {
                id: quantityField
                objectName: "purchaseQuantityField"
                Layout.topMargin: 8
                label: root.editor.quantityLabel
                text: root.editor.quantityText
                onTextEdited: root.editor.quantityText = text
            }
            NumberField {
                objectName: "purchasePriceField"
                label: qsTr("Price")
                text: root.editor.priceText
                onTextEdited: root.editor.priceText = text
            }
            FarmTextField {
                objectName: "purchaseSupplierField"
                Layout.fillWidth: true
                label: qsTr("Supplier")
                text: root.editor.supplierText
                onTextEdited: root.editor.supplierText = text
            }
            FarmDateField {
                objectName: "purchaseDateButton"
                Layout.fillWidth: true
                label: qsTr("Date")
                field: root.editor.dateField
                valueName: "purchaseDateText"
                pickerName: "purchaseDatePicker"
            }
            Text {
                objectName: "purchaseInputError"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: root.editor.inputError.length > 0
                text: root.editor.inputError
                font: FarmTheme.bodyMediumFont
                color: FarmTheme.error
                wrapMode: Text.Wrap
            }
        }
    }


    // A field for a decimal number.
    component NumberField: FarmTextField {
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
}
