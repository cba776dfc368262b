// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A failed read in place of what could not be read: the error mark, the message and "Try again",
// centred in a column. The owner reads again on `retryRequested`.
ColumnLayout {
    id: root

    property string message
    /// The objectNames of the message and the button.
    property string messageName
    property string retryName

    /// The user asked to read again.
    signal retryRequested()

    spacing: 16

    FarmIcon {
        Layout.alignment: Qt.AlignHCenter
        name: "error_outline"
        size: 48
        color: FarmTheme.error
    }
    Text {
        objectName: root.messageName
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: root.message
        font: FarmTheme.bodyMediumFont
        lineHeight: FarmTheme.bodyLineHeight
        color: FarmTheme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    FarmButton {
        id: retry
        objectName: root.retryName
        Layout.alignment: Qt.AlignHCenter
        iconName: "refresh"
        text: qsTr("Try again")
        Accessible.name: retry.text
        onClicked: root.retryRequested()
    }
}
