// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Layouts

// Shown while no farm is stored: for now it offers the sample farm, which leads to the shell.
Page {
    id: root

    required property AppBootstrapModel gate

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 16

        FarmIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "agriculture"
            size: 64
            color: FarmTheme.primary
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Welcome to Tillory")
            font.pixelSize: FarmTheme.headlineSmall
            font.bold: true
        }
        Button {
            objectName: "exploreSampleFarmButton"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Explore with a sample farm first")
            highlighted: true
            onClicked: {
                if (!root.gate.loadDemoFarm())
                    failure.visible = true
            }
        }
        Label {
            id: failure
            Layout.fillWidth: true
            visible: false
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: FarmTheme.error
            text: qsTr("The sample farm could not be created: {0}").replace("{0}", root.gate.errorDetail)
        }
    }
}
