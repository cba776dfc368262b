// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// One row of the settings list: a symbol, the title with a subtitle under it, and at the right
// either a chevron (a row that opens something) or the row's own control (a drop-down, a switch).
// A row with a control of its own does nothing when clicked elsewhere.
ItemDelegate {
    id: root

    property string iconName
    property color iconColor: FarmTheme.primary
    property string title
    property string subtitle
    /// Shows a chevron at the right.
    property bool chevron: false
    /// The control at the right; the row then only shows it.
    default property alias trailing: trailingSlot.data

    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    hoverEnabled: root.activeFocusOnTab
    activeFocusOnTab: trailingSlot.children.length === 0
    focusPolicy: root.activeFocusOnTab ? Qt.StrongFocus : Qt.NoFocus
    text: root.title
    Accessible.name: root.title
    Accessible.description: root.subtitle
    Accessible.role: root.activeFocusOnTab ? Accessible.Button : Accessible.ListItem
    background: Rectangle {
        color: root.down ? Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.10)
             : root.hovered || root.visualFocus ? Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.05)
             : "transparent"
    }

    // The row's own parts and the trailing slot live in the content item from the start: the slot
    // is named so that children declared on the row go into it, which makes the assignment
    // immediate, as intended here (the linter is told so for this line only).
    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 16

        FarmIcon {
            objectName: root.objectName + "_icon"
            Layout.alignment: Qt.AlignVCenter
            name: root.iconName
            color: root.iconColor
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            Label {
                objectName: root.objectName + "_title"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.title
                color: FarmTheme.text
                font: FarmTheme.bodyLargeFont
                wrapMode: Text.Wrap
            }
            Label {
                objectName: root.objectName + "_subtitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.subtitle
                color: FarmTheme.mutedText
                font: FarmTheme.bodySmallFont
                wrapMode: Text.Wrap
            }
        }
        Item {
            id: trailingSlot
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            visible: children.length > 0
        }
        FarmIcon {
            Layout.alignment: Qt.AlignVCenter
            visible: root.chevron
            name: "chevron_right"
            color: FarmTheme.mutedText
        }
    }
}
