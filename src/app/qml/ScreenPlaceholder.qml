// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// Stands in for a screen that is not built yet: only its title bar, with its title. Opened as a full
// screen on top of the shell it offers the way back.
Page {
    id: root

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ToolBar {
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

            ToolButton {
                id: backButton
                objectName: "backButton"
                Layout.leftMargin: 4
                // Only a screen pushed onto the shell's stack has somewhere to go back to.
                visible: root.StackView.index > 0
                Accessible.name: qsTr("Back")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Back")
                contentItem: FarmIcon {
                    name: "arrow_back"
                    color: FarmTheme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.StackView.view.pop()
            }
            Label {
                objectName: "screenTitle"
                Layout.fillWidth: true
                Layout.leftMargin: backButton.visible ? 8 : 20
                Layout.rightMargin: 20
                text: root.title
                color: FarmTheme.text
                font.pixelSize: FarmTheme.appBarTitle
                font.bold: true
                elide: Text.ElideRight
            }
        }
    }
}
