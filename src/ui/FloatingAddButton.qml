// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The floating, extended add button of a list screen: a plus symbol and its label on the primary
// colour. It anchors itself to the bottom right corner of its parent.
FarmButton {
    id: root

    iconName: "add"
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.margins: 16
    z: 10
    implicitHeight: 56
    leftPadding: 16
    rightPadding: 20
    Accessible.name: root.text
}
