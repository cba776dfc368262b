// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A titled group of settings rows: the title in the small title style and the primary colour,
// then the rows, then a thin divider.
ColumnLayout {
    id: root

    property string title
    /// The rows of the section.
    default property alias rows: rowColumn.data

    spacing: 0

    Label {
        objectName: root.objectName + "_title"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 16
        Layout.bottomMargin: 4
        text: root.title
        color: FarmTheme.primary
        font: FarmTheme.labelLargeFont
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }
    ColumnLayout {
        id: rowColumn
        Layout.fillWidth: true
        spacing: 0
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: 1
        color: FarmTheme.border
    }
}
