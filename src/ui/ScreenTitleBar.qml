// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// The title bar of a screen: the title at the left and, on a screen opened on top of
// another, a back button before it.
ToolBar {
    id: root

    property string title
    /// Whether there is a screen to go back to.
    property bool canGoBack: false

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
            Layout.fillWidth: true
            Layout.leftMargin: backButton.visible ? 8 : 20
            Layout.rightMargin: 20
            text: root.title
            color: FarmTheme.text
            font: FarmTheme.appBarTitleFont
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: root.title
        }
    }
}
