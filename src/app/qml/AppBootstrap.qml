// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The start-up gate: the splash until the records store is ready, then the onboarding flow when no
// farm is stored, else the shell.
Item {
    id: root

    AppBootstrapModel {
        id: bootstrapModel
        farmState: FarmState
    }

    Loader {
        id: content
        objectName: "gateContent"
        anchors.fill: parent
        active: bootstrapModel.stage === AppBootstrapModel.Ready
        // By file, not by type: a type named here would be compiled with this file at start-up,
        // the wizard's pages too when a farm is stored and only the shell is wanted.
        source: bootstrapModel.hasFarm ? "MainShell.qml" : "OnboardingFlow.qml"
    }

    Rectangle {
        id: splash
        objectName: "splash"
        anchors.fill: parent
        visible: bootstrapModel.stage !== AppBootstrapModel.Ready
        color: "#1B3A2A"

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 480)
            spacing: 16

            FarmIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "agriculture"
                size: 72
                color: "#F7F1E3"
            }
            Label {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignHCenter
                text: "Tillory"
                color: "#F7F1E3"
                font.pixelSize: FarmTheme.headlineSmall
                font.bold: true
            }
            BusyIndicator {
                Layout.alignment: Qt.AlignHCenter
                visible: bootstrapModel.stage === AppBootstrapModel.Starting
                running: visible
                Material.accent: "#D9A441"
            }
            // The failure's message and the retry are built only when a start fails.
            Loader {
                id: failure
                Layout.fillWidth: true
                visible: bootstrapModel.stage === AppBootstrapModel.Failed
            }
        }
    }

    Connections {
        target: bootstrapModel
        function onStageChanged() {
            if (bootstrapModel.stage === AppBootstrapModel.Failed && failure.status === Loader.Null)
                failure.setSource(Qt.resolvedUrl("StartFailureView.qml"), { "gate": bootstrapModel })
        }
    }

    // Once the first screen after the splash is drawn, the rest is prepared.
    property bool _warmedUp: false

    Connections {
        target: root.Window.window
        enabled: bootstrapModel.stage === AppBootstrapModel.Ready && !root._warmedUp
        function onFrameSwapped() {
            root._warmedUp = true
            bootstrapModel.warmUpSoon()
        }
    }

    // Start once the splash has been drawn.
    Connections {
        target: root.Window.window
        enabled: bootstrapModel.stage === AppBootstrapModel.Starting
        function onFrameSwapped() {
            bootstrapModel.startSoon()
        }
    }
}
