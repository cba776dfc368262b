// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A chip: a short label in a rounded outline on the card colour. A selectable chip toggles and
// shows a check mark while selected; a plain one only shows its label. A selectable chip keeps the
// room of its check mark while unselected (its label centred in it), so selecting it moves nothing.
AbstractButton {
    id: root

    /// Whether clicking toggles the chip; a plain chip takes no focus and no clicks.
    property bool selectable: true

    checkable: root.selectable
    focusPolicy: root.selectable ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: root.selectable
    leftPadding: root.selectable ? 8 : 12
    rightPadding: 12
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: root.selectable ? Accessible.CheckBox : Accessible.StaticText
    Accessible.name: root.text
    Accessible.checkable: root.selectable
    Accessible.checked: root.checked

    // Enter toggles a focused chip, as Space does.
    Keys.onReturnPressed: root._press()
    Keys.onEnterPressed: root._press()

    function _press() {
        if (!root.selectable)
            return
        root.toggle()
        root.toggled()
        root.clicked()
    }

    // The label's size, measured outside the content (which may hold no ids of its own).
    TextMetrics {
        id: labelMetrics
        font: FarmTheme.bodyMediumFont
        text: root.text
    }

    contentItem: Item {
        implicitWidth: (root.selectable ? 24 : 0) + Math.ceil(labelMetrics.advanceWidth)
        implicitHeight: Math.max(18, Math.ceil(labelMetrics.height))

        FarmIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.checked
            name: "check"
            size: 18
            color: FarmTheme.primary
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            // Beside the check mark while selected, else centred in the room the chip keeps for it.
            x: root.checked ? 24 : (parent.width - width) / 2
            text: root.text
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.text
        }
    }

    background: Rectangle {
        radius: 8
        color: root.checked ? Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.18) : FarmTheme.card
        border.width: 1
        border.color: root.checked ? FarmTheme.primary : FarmTheme.border

        // Hover and press tint the chip.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: FarmTheme.text
            opacity: root.down ? 0.12 : root.hovered ? 0.06 : 0
        }
        FocusRing {
            shown: root.visualFocus
            innerRadius: 8
        }
    }
}
