// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The action button of a snack bar's message ("Undo"). The snack bar builds it from this file with
// its first message that has an action, so a window that never shows one loads no button for it.
FarmTextButton {
    id: button

    required property FarmSnackBar bar

    objectName: "farmSnackBarAction"
    visible: button.bar.actionText !== ""
    enabled: button.bar.shown
    text: button.bar.actionText
    labelColor: FarmTheme.inversePrimary
    Accessible.name: button.bar.actionText
    onClicked: button.bar.triggerAction()
}
