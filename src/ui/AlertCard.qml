// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A card that warns: a pale error tint, a heading with its icon, then what is declared inside it,
// one item under another.
FarmCard {
    id: root

    /// The heading's icon (a ligature name in the Material icon font) and text.
    property string icon
    property string title
    /// The heading's objectName.
    property string titleName
    /// What follows the heading.
    default property alias details: column.data

    background: Rectangle {
        radius: FarmTheme.cardRadius
        color: Qt.rgba(FarmTheme.errorContainer.r, FarmTheme.errorContainer.g, FarmTheme.errorContainer.b, 0.4)
    }

    body: ColumnLayout {
        id: column
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            FarmIcon {
                name: root.icon
                size: 22
                color: FarmTheme.error
            }
            Text {
                objectName: root.titleName
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.title
                font: FarmTheme.titleMediumFont
                color: FarmTheme.text
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }
}
