// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Asks before something is deleted or erased. `finished` arrives exactly once per opening: true
// for the confirm button, false for Cancel and any other way of closing (Escape, a click outside,
// the back key). A destructive question opens with the focus on Cancel, so Enter pressed at once
// keeps the data; otherwise the confirm button has it. The caller translates title, message and
// confirmLabel.
//
// Declare one and open() it, or call FarmDialogs.confirm(screen, { … }, confirmed => …), which
// makes one for a single answer.
FarmDialog {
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

    initialFocus: root.destructive ? cancelButton : confirmButton
    width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 48 : 420)
    padding: 24
    topPadding: 16
    bottomPadding: 8

    onAboutToShow: root._answered = false
    onClosed: root._answer(false)

    header: DialogTitle {
        objectName: "confirmDialogTitle"
        visible: root.title.length > 0
        text: root.title
    }

    contentItem: Label {
        objectName: "confirmDialogMessage"
        textFormat: Text.PlainText
        text: root.message
        font: FarmTheme.bodyMediumFont
        lineHeight: FarmTheme.bodyLineHeight
        color: FarmTheme.mutedText
        wrapMode: Text.Wrap
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        implicitWidth: buttons.implicitWidth + 48

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            spacing: 8

            FarmTextButton {
                id: cancelButton
                objectName: "confirmDialogCancel"
                text: qsTr("Cancel")
                onClicked: root._answer(false)
            }
            FarmButton {
                id: confirmButton
                objectName: "confirmDialogConfirm"
                text: root.confirmLabel.length > 0 ? root.confirmLabel : qsTr("Delete")
                destructive: root.destructive
                onClicked: root._answer(true)
            }
        }
    }
}
