// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// A form field's label resting on its outline, left-aligned with the value, with a break in the
// outline behind it. Place it as a child of the field.
Item {
    id: root

    /// The label; nothing is drawn when it is empty.
    property string text
    /// Draws the label in the primary colour, as the focused outline.
    property bool focused: false

    x: 16
    y: -caption.height / 2
    width: caption.width
    height: caption.height
    visible: root.text.length > 0

    Rectangle {
        x: -4
        y: caption.height / 2 - 1
        width: caption.width + 8
        height: 2
        color: FarmTheme.surface
    }
    Text {
        id: caption
        textFormat: Text.PlainText
        text: root.text
        font: FarmTheme.labelSmallFont
        color: root.focused ? FarmTheme.primary : FarmTheme.mutedText
        elide: Text.ElideRight
        width: Math.min(implicitWidth, (root.parent ? root.parent.width : implicitWidth) - 32)
    }
}
