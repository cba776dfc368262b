// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One of the farm's own categories in the category dialog, with its rename and delete buttons.
// The row is one element for screen readers, named by the category.
RowLayout {
    id: root

    required property int index
    required property string name

    signal renameRequested()
    signal deleteRequested()

    objectName: "categoryRow_" + root.index
    spacing: 0
    Accessible.role: Accessible.ListItem
    Accessible.name: root.name

    Text {
        objectName: "categoryName"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.name
        font: FarmTheme.bodyLargeFont
        color: FarmTheme.text
        elide: Text.ElideRight
    }
    FarmIconButton {
        objectName: "renameCategoryButton"
        iconName: "edit"
        toolTip: qsTr("Rename")
        Accessible.name: qsTr("Rename {0}").split("{0}").join(root.name)
        onClicked: root.renameRequested()
    }
    FarmIconButton {
        objectName: "deleteCategoryButton"
        iconName: "delete"
        iconColor: FarmTheme.error
        toolTip: qsTr("Delete")
        Accessible.name: qsTr("Delete {0}").split("{0}").join(root.name)
        onClicked: root.deleteRequested()
    }
}
