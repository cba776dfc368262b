// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// The title bar of a screen: the title at the left, where the screen's column of content starts
// (`contentX`), and, on a screen opened on top of another, a back button before it. The screen's
// `actions` sit at its right end.
ToolBar {
    id: root

    property string title
    /// Whether there is a screen to go back to.
    property bool canGoBack: false
    /// Where the screen's content starts: the centred column of cards unless the screen says so.
    property real contentX: FarmTheme.columnX(root.width, FarmTheme.columnMaxWidth)
    /// The screen's actions (icon buttons), at the right end: `actions: [ FarmIconButton { … } ]`.
    property alias actions: actionRow.data

    /// The back button was clicked.
    signal backClicked()

    objectName: "screenTitleBar"
    Material.elevation: 0
    Material.foreground: FarmTheme.text
    background: Rectangle {
        implicitHeight: 64
        color: FarmTheme.surface
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        FarmIconButton {
            id: backButton
            objectName: "backButton"
            Layout.leftMargin: 4
            visible: root.canGoBack
            iconName: "arrow_back"
            iconColor: FarmTheme.text
            toolTip: qsTr("Back")
            onClicked: root.backClicked()
        }
        Label {
            objectName: "screenTitle"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            // On the column's edge; after a back button, 8 pixels after it, unless the edge lies
            // further in (a wide window).
            Layout.leftMargin: backButton.visible
                ? Math.max(8, root.contentX - backButton.Layout.leftMargin - backButton.width)
                : root.contentX
            Layout.rightMargin: actionRow.children.length > 0 ? 8 : 20
            text: root.title
            color: FarmTheme.text
            font: FarmTheme.appBarTitleFont
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        Row {
            id: actionRow
            Layout.rightMargin: 8
            visible: actionRow.children.length > 0
        }
    }
}
