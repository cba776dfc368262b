// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One entry of an animal's health log: what was done and when, with its delete button. The card
// opens nothing; it gives the entry one name for screen readers.
ClickableCard {
    id: root

    required property int index
    required property string title
    required property string subtitle

    /// The user asked to delete this entry.
    signal deleteRequested()

    objectName: "healthCard_" + root.index
    openable: false
    readout: [root.title, root.subtitle]

    RowLayout {
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowTitle {
                objectName: "healthTitle"
                text: root.title
            }
            RowSubtitle {
                objectName: "healthSubtitle"
                text: root.subtitle
            }
        }
        FarmIconButton {
            objectName: "deleteHealthRecordButton_" + root.index
            Layout.alignment: Qt.AlignTop
            iconName: "delete"
            iconColor: FarmTheme.error
            toolTip: qsTr("Delete health record")
            Accessible.name: qsTr("Delete {0}").split("{0}").join(root.title)
            onClicked: root.deleteRequested()
        }
    }
}
