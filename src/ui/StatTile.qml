// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One figure on a card: the icon, the value (finished text: a count, a formatted amount) and its
// label, stacked at the top left. It does not react to clicks.
FarmCard {
    id: root

    property string label
    property string value
    /// The icon's ligature name in the Material icon font.
    property string icon
    /// The icon's colour; unset means the primary colour.
    property color color: "transparent"

    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ": " + root.value

    ColumnLayout {
        spacing: 0

        FarmIcon {
            objectName: "statTileIcon"
            name: root.icon
            size: 24
            color: root.color.a > 0 ? root.color : FarmTheme.primary
            visible: root.icon.length > 0
        }
        Text {
            objectName: "statTileValue"
            textFormat: Text.PlainText
            Layout.topMargin: root.icon.length > 0 ? 8 : 0
            Layout.fillWidth: true
            text: root.value
            font: FarmTheme.titleLargeFont
            color: FarmTheme.text
            elide: Text.ElideRight
        }
        Text {
            objectName: "statTileLabel"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.label
            font: FarmTheme.bodySmallFont
            lineHeight: FarmTheme.bodySmallLineHeight
            color: FarmTheme.mutedText
            wrapMode: Text.Wrap
        }
        // Stacked from the top, so the values of a row stay on one line when a label wraps.
        Item {
            Layout.fillHeight: true
        }
    }
}
