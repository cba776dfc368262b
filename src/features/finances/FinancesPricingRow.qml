// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One product of the price list: its cost, markup, suggested price and the price in use, with
// its edit and delete buttons. The card opens nothing itself.
RecordRow {
    id: root

    required property string product
    required property string costText
    required property string markupText
    required property string suggestedText
    required property string priceText

    signal editRequested()
    signal deleteRequested()

    cardName: "priceCard_" + root.index
    rightPadding: 8
    openable: false
    readout: [root.product, root.costText, root.markupText, root.suggestedText, root.priceText]

    ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 4

            RowTitle {
                objectName: "priceProduct"
                text: root.product
            }
            FarmIconButton {
                objectName: "editPriceButton"
                iconName: "edit"
                toolTip: qsTr("Edit")
                Accessible.name: qsTr("Edit {0}").split("{0}").join(root.product)
                onClicked: root.editRequested()
            }
            FarmIconButton {
                objectName: "deletePriceButton"
                iconName: "delete"
                iconColor: FarmTheme.error
                toolTip: qsTr("Delete")
                Accessible.name: qsTr("Delete {0}").split("{0}").join(root.product)
                onClicked: root.deleteRequested()
            }
        }
        Text {
            objectName: "priceCost"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.costText
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.text
            elide: Text.ElideRight
        }
        Text {
            objectName: "priceMarkup"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.markupText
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
            text: root.suggestedText
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.text
            elide: Text.ElideRight
        }
        Text {
            objectName: "priceInUse"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.priceText
            font: FarmTheme.titleMediumFont
            color: FarmTheme.primary
            elide: Text.ElideRight
        }
    }
}
