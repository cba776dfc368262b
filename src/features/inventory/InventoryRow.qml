// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One supply of the inventory: its name, category, quantity and the low-stock mark, with its edit
// and delete buttons. The card opens nothing itself.
IconRecordRow {
    id: root

    required property string recordId
    required property string name
    required property string subtitle
    required property string quantityText
    required property bool isLow
    required property bool isSample

    signal editRequested()
    signal deleteRequested()

    cardName: "itemCard_" + root.index
    openable: false
    readout: [root.name, root.subtitle, root.quantityText, root.isLow ? qsTr("low stock") : ""]
    sample: root.isSample
    icon: root.isLow ? "warning" : "inventory_2"
    iconColor: root.isLow ? FarmTheme.error : FarmTheme.primary
    iconObjectName: "itemIcon"

    RowTitleColumn {
        titleName: "itemName"
        badgeName: "itemSampleBadge"
        subtitleName: "itemSubtitle"
        title: root.name
        subtitle: root.subtitle
        sample: root.isSample
        singleLineSubtitle: true
        subtitleLineHeight: 1
    }
    Text {
        objectName: "itemQuantity"
        textFormat: Text.PlainText
        Layout.maximumWidth: 120
        text: root.quantityText
        font: FarmTheme.titleMediumFont
        color: FarmTheme.text
        elide: Text.ElideRight
    }
    FarmIconButton {
        objectName: "editItemButton"
        iconName: "edit"
        toolTip: qsTr("Edit")
        Accessible.name: qsTr("Edit {0}").split("{0}").join(root.name)
        onClicked: root.editRequested()
    }
    FarmIconButton {
        objectName: "deleteItemButton"
        iconName: "delete"
        iconColor: FarmTheme.error
        toolTip: qsTr("Delete")
        Accessible.name: qsTr("Delete {0}").split("{0}").join(root.name)
        onClicked: root.deleteRequested()
    }
}
