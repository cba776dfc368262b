// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// What a screen shows instead of an empty list: an icon, a title and a short message, centred.
// It has no button; a screen that offers an action places it elsewhere. Texts come translated.
Item {
    id: root

    /// The icon's ligature name in the Material icon font.
    property string icon
    property string title
    property string message

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 64, 480)
        spacing: 0

        FarmIcon {
            Layout.alignment: Qt.AlignHCenter
            name: root.icon
            size: 48
            color: FarmTheme.mutedText
            visible: root.icon.length > 0
        }
        Text {
            objectName: "emptyStateTitle"
            textFormat: Text.PlainText
            Layout.topMargin: 16
            Layout.fillWidth: true
            text: root.title
            font: FarmTheme.titleMediumFont
            color: FarmTheme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "emptyStateMessage"
            textFormat: Text.PlainText
            Layout.topMargin: 4
            Layout.fillWidth: true
            visible: root.message.length > 0
            text: root.message
            font: FarmTheme.bodySmallFont
            lineHeight: FarmTheme.bodySmallLineHeight
            color: FarmTheme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
