// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One day of the egg log: the eggs collected and what became of them. The card opens the record
// for correcting; the bin deletes it at once.
RecordRow {
    id: root

    required property string title
    required property string subtitle
    required property bool isSample
    required property string deleteName

    /// The user opened the record.
    signal opened()
    /// The user asked to delete the record.
    signal deleteRequested()

    cardName: "eggCard_" + root.index
    rightPadding: 8
    readout: [root.title, root.subtitle]
    sample: root.isSample
    onClicked: root.opened()

    RowLayout {
        spacing: 8

        RowTitleColumn {
            titleName: "eggTitle"
            badgeName: "eggSampleBadge"
            subtitleName: "eggSubtitle"
            title: root.title
            subtitle: root.subtitle
            sample: root.isSample
        }
        FarmIconButton {
            objectName: "deleteEggButton"
            iconName: "delete"
            iconColor: FarmTheme.error
            toolTip: qsTr("Delete")
            Accessible.name: root.deleteName
            onClicked: root.deleteRequested()
        }
    }
}
