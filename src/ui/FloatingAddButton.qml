// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The floating, extended add button of a list: a plus and a label on the primary container
// colour, in the bottom right corner of its parent, above the list. Lists end with blank space
// so that their last row can scroll out from under it.
AbstractButton {
    id: root

    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: 16
    z: 10
    leftPadding: 16
    rightPadding: 20
    topPadding: 16
    bottomPadding: 16
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 56
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    contentItem: RowLayout {
        spacing: 12

        FarmIcon {
            name: "add"
            size: 24
            color: FarmTheme.onPrimaryContainer
        }
        Text {
            objectName: "floatingButtonLabel"
            text: root.text
            font: FarmTheme.labelLargeFont
            color: FarmTheme.onPrimaryContainer
        }
    }

    background: Rectangle {
        radius: 16
        color: FarmTheme.primaryContainer
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? FarmTheme.primary : Qt.rgba(0, 0, 0, 0.12)

        // Hover and press tint the button with its label colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: FarmTheme.onPrimaryContainer
            opacity: root.down ? 0.16 : root.hovered ? 0.08 : 0
        }
    }
}
