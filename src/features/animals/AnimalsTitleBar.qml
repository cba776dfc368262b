// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// The title bar of the animal screens: the title at the left, a back button before it on a
// screen opened on top of another, and an optional icon action at the right end.
ToolBar {
    id: root

    property string title
    /// Whether there is a screen to go back to.
    property bool canGoBack: false
    /// The action's icon (a Material icon name) and tooltip; no icon shows no action.
    property string actionIcon
    property string actionToolTip
    property color actionColor: FarmTheme.error

    /// The back button was clicked.
    signal backClicked()
    /// The action button was clicked.
    signal actionClicked()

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
            Layout.fillWidth: true
            Layout.leftMargin: backButton.visible ? 8 : 20
            Layout.rightMargin: actionButton.visible ? 4 : 20
            text: root.title
            color: FarmTheme.text
            font: FarmTheme.appBarTitleFont
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
        FarmIconButton {
            id: actionButton
            objectName: "titleBarAction"
            Layout.rightMargin: 8
            visible: root.actionIcon.length > 0
            iconName: root.actionIcon
            iconColor: root.actionColor
            toolTip: root.actionToolTip
            onClicked: root.actionClicked()
        }
    }
}
