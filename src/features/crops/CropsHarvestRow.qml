// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One harvest line inside a planting's card, with its edit and delete buttons. The line is one
// element for screen readers, named by its text.
RowLayout {
    id: root

    required property int index
    /// The harvest's line: `text`, `harvestId`, `editName`, `deleteName`.
    required property var modelData

    signal editRequested()
    signal deleteRequested()

    spacing: 6
    Accessible.role: Accessible.ListItem
    Accessible.name: root.modelData.text

    FarmIcon {
        name: "agriculture"
        size: 16
        color: FarmTheme.secondary
    }
    Text {
        objectName: "harvestLine_" + root.index
        Layout.fillWidth: true
        text: root.modelData.text
        textFormat: Text.PlainText
        font: FarmTheme.bodySmallFont
        color: FarmTheme.text
        wrapMode: Text.Wrap
    }
    FarmIconButton {
        objectName: "editHarvestButton_" + root.index
        implicitWidth: 32
        implicitHeight: 32
        padding: 6
        iconName: "edit"
        iconSize: 18
        toolTip: qsTr("Edit")
        Accessible.name: root.modelData.editName
        onClicked: root.editRequested()
    }
    FarmIconButton {
        objectName: "deleteHarvestButton_" + root.index
        implicitWidth: 32
        implicitHeight: 32
        padding: 6
        iconName: "delete"
        iconSize: 18
        iconColor: FarmTheme.error
        toolTip: qsTr("Delete")
        Accessible.name: root.modelData.deleteName
        onClicked: root.deleteRequested()
    }
}
