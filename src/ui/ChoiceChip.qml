// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A chip: a short label in a rounded outline on the card colour. A selectable chip toggles and
// shows a check mark while selected; a plain one only shows its label.
AbstractButton {
    id: root

    /// Whether clicking toggles the chip; a plain chip takes no focus and no clicks.
    property bool selectable: true

    checkable: root.selectable
    focusPolicy: root.selectable ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: root.selectable
    leftPadding: root.checked ? 8 : 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: root.selectable ? Accessible.CheckBox : Accessible.StaticText
    Accessible.name: root.text
    Accessible.checkable: root.selectable
    Accessible.checked: root.checked

    contentItem: RowLayout {
        spacing: 6

        FarmIcon {
            visible: root.checked
            name: "check"
            size: 18
            color: FarmTheme.primary
        }
        Text {
            text: root.text
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.text
        }
    }

    background: Rectangle {
        radius: 8
        color: root.checked ? Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.18) : FarmTheme.card
        border.width: root.visualFocus ? 2 : 1
        border.color: root.checked || root.visualFocus ? FarmTheme.primary : FarmTheme.border

        // Hover and press tint the chip.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: FarmTheme.text
            opacity: root.down ? 0.12 : root.hovered ? 0.06 : 0
        }
    }
}
