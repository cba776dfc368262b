// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// Why the start failed, on the splash, and a way to try again. The gate builds it from this file
// only when a start fails, so a normal start loads none of its types.
ColumnLayout {
    id: view

    required property AppBootstrapModel gate

    spacing: 16

    Label {
        objectName: "startFailedMessage"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "#F7F1E3"
        text: view.gate.failure === AppBootstrapModel.ReadFailed
            ? qsTr("Tillory opened your farm file but could not read the records in it. Try again; if this keeps happening, keep a copy of the file before changing anything.")
            : qsTr("Tillory could not open your farm records. Check that your Documents folder exists and can be written to, then try again.")
    }
    Label {
        objectName: "startFailedDetail"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: "#C7C1AE"
        font.pixelSize: 13
        text: view.gate.errorDetail
    }
    Button {
        objectName: "tryAgainButton"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Try again")
        highlighted: true
        Material.accent: "#D9A441"
        onClicked: view.gate.start()
        Keys.onReturnPressed: view.gate.start()
        Keys.onEnterPressed: view.gate.start()
    }
}
