// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A form dialog's fields, one under another. Enter pressed in a field that does not use it
// itself asks the dialog to store.
ColumnLayout {
    id: root

    /// The dialog the fields belong to.
    required property FormDialog dialog

    spacing: 16

    Keys.onReturnPressed: root.dialog.confirm()
    Keys.onEnterPressed: root.dialog.confirm()
}
