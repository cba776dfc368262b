// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// The program's button. Filled by default: the primary colour with white text in the light theme
// and black in the dark one. `outlined` gives the outlined variant; `destructive` uses the error
// colour (the fill of a filled button, the label of an outlined one).
Button {
    id: root

    property bool outlined: false
    property bool destructive: false
    /// A symbol of the Material icon font shown before the text (its ligature name), or none.
    property string iconName

    readonly property color fillColor: root.destructive ? FarmTheme.error : FarmTheme.primary
    // The error colour is the same in both themes and dark on its own, so its label stays white.
    readonly property color labelColor: !root.enabled ? Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.38)
        : root.outlined ? root.fillColor
        : root.destructive ? "#FFFFFF" : FarmTheme.onFilledButton

    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    leftPadding: root.iconName.length > 0 ? 12 : 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    spacing: 8
    implicitWidth: Math.max(64, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)

    font.family: FarmTheme.fontFamily
    font.pixelSize: FarmTheme.labelLarge
    font.weight: FarmTheme.semiBold
    font.capitalization: Font.MixedCase
    Material.elevation: 0

    // Enter presses a focused button, as Space does.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    // Spacers on both sides keep the icon and the text centred in a button wider than they are.
    contentItem: RowLayout {
        spacing: 0

        Item {
            Layout.fillWidth: true
        }
        FarmIcon {
            Layout.rightMargin: root.spacing
            visible: root.iconName.length > 0
            name: root.iconName
            size: 18
            color: root.labelColor
        }
        Text {
            objectName: "farmButtonLabel"
            textFormat: Text.PlainText
            text: root.text
            font: root.font
            color: root.labelColor
        }
        Item {
            Layout.fillWidth: true
        }
    }

    background: Rectangle {
        radius: FarmTheme.buttonRadius
        color: root.outlined ? "transparent"
            : root.enabled ? root.fillColor : Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.12)
        border.width: root.outlined ? 1 : 0
        border.color: FarmTheme.border

        // Hover and press tint the button with its label colour; the ring marks keyboard focus.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.labelColor
            opacity: root.down ? 0.16 : root.hovered ? 0.08 : 0
        }
        FocusRing {
            shown: root.visualFocus
            innerRadius: FarmTheme.buttonRadius
        }
    }
}
