// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The short message at the bottom of a window or screen. Place one as a direct child of the
// window's or the screen's root item; it floats above the content. Screens show a message with
// FarmDialogs.showSnackBar(root, text), which finds the nearest snack bar and shows nothing for a
// screen that has gone; show(text) on the item itself works too. A new message replaces the one on
// screen. showWithAction(text, label) adds a text button (such as "Undo") that stays for longer.
Item {
    id: root

    /// How long a message stays, in milliseconds.
    property alias duration: host.duration
    /// The message shown last.
    readonly property alias text: host.text
    /// Whether a message is on screen now.
    readonly property alias shown: host.shown
    /// The label of the action button of the message on screen; empty when it has none.
    readonly property alias actionText: host.actionText

    /// The action button was pressed (the message has gone).
    signal actionTriggered()
    /// A message with an action went without the action pressed.
    signal actionExpired()

    function show(text: string) {
        host.show(text)
    }
    function showWithAction(text: string, label: string) {
        host.showWithAction(text, label)
    }
    function hide() {
        host.hide()
    }
    /// Presses the action of the message on screen, as its button does.
    function triggerAction() {
        host.triggerAction()
    }

    onActionTextChanged: {
        if (root.actionText !== "" && action.status === Loader.Null)
            action.setSource(Qt.resolvedUrl("SnackBarAction.qml"), { "bar": root })
    }

    z: 1000
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    height: bubble.height + 16

    SnackBarHost {
        id: host
        onActionTriggered: root.actionTriggered()
        onActionExpired: root.actionExpired()
    }

    Rectangle {
        id: bubble
        objectName: "farmSnackBar"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: Math.min(root.width - 32,
                        Math.max(Math.min(344, root.width - 32), message.implicitWidth + 32 + bubble.actionWidth), 640)
        height: Math.max(48, message.implicitHeight + 28)

        readonly property real actionWidth: action.visible ? action.implicitWidth + 8 : 0
        radius: 8
        color: FarmTheme.text

        opacity: root.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }

        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.text

        Text {
            id: message
            objectName: "farmSnackBarText"
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: action.visible ? action.left : parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: action.visible ? 8 : 16
            text: root.text
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.surface
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        // The action's button is built with the first message that has one, and kept.
        Loader {
            id: action
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 8
            visible: root.actionText !== ""
        }
    }
}
