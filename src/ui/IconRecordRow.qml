// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A record row led by an icon: the icon, then what is declared inside the row, side by side.
RecordRow {
    id: root

    /// The icon's ligature name in the Material icon font, its colour and its objectName.
    property string icon
    property color iconColor: FarmTheme.primary
    property string iconObjectName
    /// What follows the icon.
    default property alias details: line.data

    topPadding: 12
    bottomPadding: 12
    rightPadding: 4

    content: RowLayout {
        id: line
        spacing: 12

        FarmIcon {
            objectName: root.iconObjectName
            name: root.icon
            size: 24
            color: root.iconColor
        }
    }
}
