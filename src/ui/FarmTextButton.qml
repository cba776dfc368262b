// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A flat text button: a label in the primary colour (or `labelColor`) with no fill until hovered,
// pressed or focused. Used for dismissive dialog buttons and small actions beside headings.
Button {
    id: root

    /// A 36-pixel-high variant for rows where a full 48-pixel button would stretch the row.
    property bool small: false
    property color labelColor: FarmTheme.primary

    readonly property color _shownColor: root.enabled ? root.labelColor
        : Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.38)

    flat: true
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: root.small ? 8 : 12
    rightPadding: root.small ? 8 : 12
    topPadding: 6
    bottomPadding: 6
    implicitWidth: Math.max(root.small ? 48 : 64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(root.small ? 36 : 48, implicitContentHeight + topPadding + bottomPadding)

    font.family: FarmTheme.fontFamily
    font.pixelSize: FarmTheme.labelLarge
    font.weight: FarmTheme.semiBold
    font.capitalization: Font.MixedCase

    // Enter presses a focused button, as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    contentItem: Text {
        textFormat: Text.PlainText
        text: root.text
        font: root.font
        color: root._shownColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: FarmTheme.buttonRadius
            color: root._shownColor
            opacity: root.down ? 0.16 : root.hovered ? 0.08 : 0
        }
        FocusRing {
            shown: root.visualFocus
            innerRadius: FarmTheme.buttonRadius
        }
    }
}
