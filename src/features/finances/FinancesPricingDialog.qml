// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Adds or edits a product of the price list: its name, production cost, markup and an optional
// own price, all held by the pricing editor. A refused or failed save keeps the dialog open with
// what was typed and says why.
FormDialog {
    id: root

    required property FinancesPricingEditor editor

    objectName: "productDialog"
    title: root.editor.title
    confirmText: qsTr("Save")
    // The fields scroll when the window is too low for all of them.
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 32 : implicitHeight)

    onOpened: productField.forceActiveFocus()
    onConfirmRequested: root.closeIfSaved(root.editor.save())

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        DialogFields {
            dialog: root
            width: scroller.availableWidth

            FarmTextField {
                id: productField
                objectName: "productNameField"
                Layout.fillWidth: true
                Layout.topMargin: 8
                label: qsTr("Product (e.g. Eggs/dozen, Pork/lb)")
                text: root.editor.productText
                onTextEdited: root.editor.productText = text
            }
            NumberField {
                objectName: "productCostField"
                label: qsTr("Production Cost")
                text: root.editor.costText
                onTextEdited: root.editor.costText = text
            }
            NumberField {
                objectName: "productMarkupField"
                label: qsTr("Markup %")
                text: root.editor.markupText
                onTextEdited: root.editor.markupText = text
            }
            NumberField {
                objectName: "productOverrideField"
                label: qsTr("Override Price (optional)")
                text: root.editor.overrideText
                onTextEdited: root.editor.overrideText = text
            }
            Text {
                objectName: "productInputError"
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

    // A field for a number (the shared text field selects it on focus, so typing replaces it).
    component NumberField: FarmTextField {
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }
}
