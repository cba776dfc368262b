// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A tab as wide as its whole label, which is shown as written ("&" is no shortcut mark here) and
// never cut short: a tab bar too narrow for its tabs scrolls instead.
TabButton {
    id: root

    width: implicitWidth
    leftPadding: FarmTheme.tabLabelInset
    rightPadding: FarmTheme.tabLabelInset
    Accessible.name: root.text

    contentItem: Text {
        objectName: "tabLabel"
        textFormat: Text.PlainText
        text: root.text
        font: FarmTheme.labelLargeFont
        color: root.checked ? FarmTheme.primary : FarmTheme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
