// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One line of a dashboard card: a symbol, a title with an optional subtitle under it and an
// optional short text at the right end. It does not react to clicks; a screen reader reads the
// whole line as one element.
RowLayout {
    id: root

    /// The symbol's ligature name in the Material icon font.
    property string iconName
    property string title
    /// Shown under the title; empty shows nothing.
    property string subtitle
    /// Shown at the right end of the row; empty shows nothing.
    property string trailing
    /// A word for the state its symbol shows ("completed"); read, not shown.
    property string status

    spacing: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: {
        const parts = [root.title, root.subtitle, root.trailing, root.status]
        return parts.filter(part => part.length > 0).join(", ")
    }

    FarmIcon {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 1
        name: root.iconName
        size: 22
        color: FarmTheme.primary
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Text {
            objectName: "rowTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.title
            font: FarmTheme.bodyLargeFont
            color: FarmTheme.text
            wrapMode: Text.Wrap
        }
        RowSubtitle {
            objectName: "rowSubtitle"
            visible: root.subtitle.length > 0
            text: root.subtitle
        }
    }
    Text {
        objectName: "rowTrailing"
        textFormat: Text.PlainText
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        visible: root.trailing.length > 0
        text: root.trailing
        font: FarmTheme.labelSmallFont
        color: FarmTheme.mutedText
    }
}
