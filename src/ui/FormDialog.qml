// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A small form in a dialog: the title, the fields (the dialog's children), and "Cancel" and a
// confirm button at the bottom. Escape, a click outside and "Cancel" close it; the confirm button
// and Enter ask the owner to store (`confirm()` emits `confirmRequested`), who closes it only when
// that succeeded. The dialog's content handles Enter pressed in a field (Keys.onReturnPressed)
// by calling `confirm()`. Once the dialog starts closing it asks no more: a second click on the
// button or Enter while it fades out stores nothing again.
FarmDialog {
    id: root

    /// The confirm button's text.
    property string confirmText

    /// The user asked to store what the dialog holds.
    signal confirmRequested()

    // Set from the moment the dialog starts to close until it opens again.
    property bool _closing: false

    /// Asks the owner to store, unless the dialog is already closing.
    function confirm() {
        if (!root._closing)
            root.confirmRequested()
    }

    /// Closes the dialog when the owner's save succeeded; a failed save keeps it open with what
    /// was typed.
    function closeIfSaved(saved: bool) {
        if (saved)
            root.close()
    }

    onAboutToShow: root._closing = false
    onAboutToHide: root._closing = true

    width: Math.min(440, Overlay.overlay ? Overlay.overlay.width - 32 : 440)
    padding: 24
    topPadding: 20
    bottomPadding: 8

    header: DialogTitle {
        objectName: "dialogTitle"
        text: root.title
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
                objectName: "dialogCancelButton"
                text: qsTr("Cancel")
                onClicked: root.close()
            }
            FarmButton {
                objectName: "dialogConfirmButton"
                text: root.confirmText
                onClicked: root.confirm()
            }
        }
    }
}
