// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// A symbol from the Material icon font, chosen by its ligature name ("agriculture", "pets", ...).
Text {
    id: root
    textFormat: Text.PlainText

    property string name
    property real size: 24

    text: root.name
    color: FarmTheme.primary
    font.family: "Material Icons"
    font.pixelSize: root.size
    renderType: Text.QtRendering
    Accessible.ignored: true
}
