// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A round button that shows only an icon. Its tooltip names the action, and assistive technology
// reads the same name.
ToolButton {
    id: root

    /// The icon's ligature name in the Material icon font.
    property string iconName
    /// What the button does, shown on hover and read by screen readers.
    property string toolTip
    property color iconColor: FarmTheme.primary
    property real iconSize: 24

    implicitWidth: 40
    implicitHeight: 40
    padding: 8

    // Enter presses a focused button, as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: FarmIcon {
        name: root.iconName
        size: root.iconSize
        color: root.enabled ? root.iconColor : Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.38)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    ToolTip.visible: root.hovered && root.toolTip.length > 0
    ToolTip.text: root.toolTip
    ToolTip.delay: 600
    Accessible.name: root.toolTip

    FocusRing {
        shown: root.visualFocus
        innerRadius: root.width / 2
        anchors.margins: 0
    }
}
