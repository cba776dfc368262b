// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Asks before something is deleted or erased. `finished` arrives exactly once per opening: true
// for the confirm button (or Enter), false for Cancel and any other way of closing (Escape, a
// click outside, the back key). The caller translates title, message and confirmLabel.
//
// Declare one and open() it, or call FarmDialogs.confirm(screen, { … }, confirmed => …), which
// makes one for a single answer.
Dialog {
    id: root

    property string message
    /// The confirm button's text; empty reads "Delete".
    property string confirmLabel
    /// Fills the confirm button with the error colour; otherwise it has the ordinary filled look.
    property bool destructive: true

    signal finished(bool confirmed)

    property bool _answered: false

    function _answer(confirmed: bool) {
        if (root._answered)
            return
        root._answered = true
        // Closing first leaves nothing to do here once a caller reacts to the answer.
        root.close()
        root.finished(confirmed)
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 48 : 420)
    padding: 24
    topPadding: 16
    bottomPadding: 8

    onAboutToShow: root._answered = false
    onClosed: root._answer(false)

    // The back key and the mouse's back button dismiss the dialog like Escape.
    Shortcut {
        sequences: ["Back", "Alt+Left"]
        enabled: root.opened
        onActivated: root.close()
    }

    background: Rectangle {
        color: FarmTheme.surface
        radius: FarmTheme.cardRadius
        border.width: 1
        border.color: FarmTheme.border

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.BackButton
            onClicked: root.close()
        }
    }

    header: Label {
        objectName: "confirmDialogTitle"
        visible: root.title.length > 0
        text: root.title
        font: FarmTheme.titleLargeFont
        color: FarmTheme.text
        wrapMode: Text.Wrap
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
    }

    contentItem: Label {
        objectName: "confirmDialogMessage"
        text: root.message
        font: FarmTheme.bodyMediumFont
        lineHeight: FarmTheme.bodyLineHeight
        color: FarmTheme.mutedText
        wrapMode: Text.Wrap
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        implicitWidth: buttons.implicitWidth + 32

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8

            FarmTextButton {
                objectName: "confirmDialogCancel"
                text: qsTr("Cancel")
                onClicked: root._answer(false)
                Keys.onReturnPressed: root._answer(false)
                Keys.onEnterPressed: root._answer(false)
            }
            FarmButton {
                objectName: "confirmDialogConfirm"
                focus: true
                text: root.confirmLabel.length > 0 ? root.confirmLabel : qsTr("Delete")
                destructive: root.destructive
                onClicked: root._answer(true)
                Keys.onReturnPressed: root._answer(true)
                Keys.onEnterPressed: root._answer(true)
            }
        }
    }
}
