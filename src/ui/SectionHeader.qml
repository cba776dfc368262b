// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The heading above a group on a scrolling screen: the title at the left and, when `actionText` is
// set, a small text button at the right end; 8 pixels of space below.
Item {
    id: root

    property string title
    /// The action button's text; empty shows no button.
    property string actionText

    /// The action button was clicked.
    signal actionTriggered()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 8

    RowLayout {
        id: row
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 8

        Text {
            objectName: "sectionHeaderTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.title
            font: FarmTheme.titleLargeFont
            color: FarmTheme.text
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        FarmTextButton {
            objectName: "sectionHeaderAction"
            visible: root.actionText.length > 0
            small: true
            text: root.actionText
            onClicked: root.actionTriggered()
        }
    }
}
