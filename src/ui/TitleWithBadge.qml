// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// A list row's title followed by the "SAMPLE DATA" badge when the record is sample data. A long
// title gives way (it is cut short) before the badge does.
Item {
    id: root

    property string text
    property bool sample: false
    /// Draws a line through the title (a done chore).
    property bool struckThrough: false
    /// The objectNames of the title and the badge.
    property string titleName
    property string badgeName

    implicitWidth: title.implicitWidth + (root.sample ? badge.implicitWidth + 8 : 0)
    implicitHeight: Math.max(title.implicitHeight, root.sample ? badge.implicitHeight : 0)

    Text {
        id: title
        objectName: root.titleName
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width - (root.sample ? badge.width + 8 : 0))
        text: root.text
        font.family: FarmTheme.fontFamily
        font.pixelSize: FarmTheme.titleMedium
        font.weight: FarmTheme.semiBold
        font.strikeout: root.struckThrough
        color: FarmTheme.text
        elide: Text.ElideRight
    }
    SampleBadge {
        id: badge
        objectName: root.badgeName
        x: title.width + 8
        anchors.verticalCenter: parent.verticalCenter
        visible: root.sample
    }
}
