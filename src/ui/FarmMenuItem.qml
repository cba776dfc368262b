// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A row of a drop-down's list, its label shown exactly as written. The style's own menu row reads
// "&" as a shortcut mark and would show a category "Hay & Straw" as "Hay _Straw".
MenuItem {
    id: root

    contentItem: Text {
        objectName: "farmMenuItemLabel"
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root.enabled ? root.Material.foreground : root.Material.hintTextColor
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
