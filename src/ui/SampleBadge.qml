// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// "SAMPLE DATA", placed after the title of a list row whose record is sample data. Rows bind
// `visible` to the record's sample flag.
Rectangle {
    id: root

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 6
    color: Qt.rgba(FarmTheme.secondary.r, FarmTheme.secondary.g, FarmTheme.secondary.b, 0.18)
    border.width: 1
    border.color: Qt.rgba(FarmTheme.secondary.r, FarmTheme.secondary.g, FarmTheme.secondary.b, 0.5)

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Text {
        id: label
        objectName: "sampleBadgeText"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: qsTr("SAMPLE DATA")
        color: FarmTheme.secondary
        font.family: FarmTheme.fontFamily
        font.pixelSize: 10
        font.bold: true
        font.letterSpacing: 0.4
    }
}
