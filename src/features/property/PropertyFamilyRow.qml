// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One family member: the initial, the name and the delete button. The card opens nothing itself.
RecordRow {
    id: root

    required property string name
    required property string initial
    required property bool isSample

    signal deleteRequested()

    cardName: "memberCard_" + root.index
    openable: false
    readout: [root.name]
    sample: root.isSample
    topPadding: 8
    bottomPadding: 8
    rightPadding: 8

    RowLayout {
        spacing: 12

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: FarmTheme.primary

            Text {
                objectName: "memberInitial"
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: root.initial
                font: FarmTheme.titleMediumFont
                color: FarmTheme.onFilledButton
            }
        }
        TitleWithBadge {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            titleName: "memberName"
            text: root.name
            sample: root.isSample
        }
        FarmIconButton {
            objectName: "deleteMemberButton"
            iconName: "delete"
            iconColor: FarmTheme.error
            toolTip: qsTr("Delete")
            Accessible.name: qsTr("Delete {0}").split("{0}").join(root.name)
            onClicked: root.deleteRequested()
        }
    }
}
