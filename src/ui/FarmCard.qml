// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A card: the card colour, corners of radius 12, a one-pixel border and no shadow. The one child
// (or `contentItem`) sits inside `padding`; the card's implicit size follows it. A plain Control,
// not a Pane, so that clicks and the mouse wheel still reach what lies beneath (list delegates,
// scrolling views).
Control {
    id: root

    /// What the card shows.
    default property Item body

    padding: 16
    contentItem: root.body

    background: Rectangle {
        color: FarmTheme.card
        radius: FarmTheme.cardRadius
        border.width: 1
        border.color: FarmTheme.border
    }
}
