// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A tab as wide as its label, which is shown as written ("&" is no shortcut mark here).
TabButton {
    id: root

    width: implicitWidth
    Accessible.name: root.text

    contentItem: Text {
        textFormat: Text.PlainText
        text: root.text
        font: FarmTheme.labelLargeFont
        color: root.checked ? FarmTheme.primary : FarmTheme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
