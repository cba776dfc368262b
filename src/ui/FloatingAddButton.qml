// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The floating, extended add button of a list screen: a plus symbol and its label on the primary
// colour, the same size on every screen. It anchors itself to the bottom right corner of its
// parent; a list under it keeps FarmTheme.addButtonClearance free after its last card.
FarmButton {
    id: root

    iconName: "add"
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: FarmTheme.addButtonMargin
    z: 10
    implicitHeight: FarmTheme.addButtonHeight
    leftPadding: 16
    rightPadding: 20
    Accessible.name: root.text
}
