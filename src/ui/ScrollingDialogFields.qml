// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A form dialog's fields in a column that scrolls when the window is too short for them all.
// It is as tall as the fields; the dialog caps its own height.
Flickable {
    id: root

    /// The dialog the fields belong to.
    required property FormDialog dialog
    /// The fields.
    default property alias fields: column.data
    /// Room above the first field, inside the scrolled area.
    property real topSpace: 0

    implicitHeight: column.implicitHeight + root.topSpace
    contentWidth: width
    contentHeight: column.implicitHeight + root.topSpace
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {}

    DialogFields {
        id: column
        y: root.topSpace
        width: root.width
        dialog: root.dialog
    }
}
