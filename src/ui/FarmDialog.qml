// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// The program's modal dialog: centred, on the surface colour with rounded corners, over a veil
// that darkens the page in both themes. Escape, a click outside, the back key and the mouse's back
// button close it. `initialFocus` takes the keyboard focus, with its mark, each time it opens.
Dialog {
    id: root

    /// The control focused when the dialog opens (the safe choice of a question); none leaves the
    /// focus with the dialog.
    property Item initialFocus: null

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay

    onOpened: {
        if (root.initialFocus)
            root.initialFocus.forceActiveFocus(Qt.TabFocusReason)
    }

    Overlay.modal: Rectangle {
        color: FarmTheme.scrim
    }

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
}
