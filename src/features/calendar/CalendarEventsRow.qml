// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// One calendar event: its title, when and what kind it is, and its delete button. The card opens
// nothing itself.
IconRecordRow {
    id: root

    required property string recordId
    required property string title
    required property string subtitle
    required property bool isSample

    signal deleteRequested()

    cardName: "eventCard_" + root.index
    openable: false
    readout: [root.title, root.subtitle]
    sample: root.isSample
    icon: "event"

    RowTitleColumn {
        titleName: "eventTitle"
        badgeName: "eventSampleBadge"
        subtitleName: "eventSubtitle"
        title: root.title
        subtitle: root.subtitle
        sample: root.isSample
        singleLineSubtitle: true
        subtitleLineHeight: 1
    }
    FarmIconButton {
        objectName: "deleteEventButton"
        iconName: "delete"
        iconColor: FarmTheme.error
        toolTip: qsTr("Delete")
        Accessible.name: qsTr("Delete {0}").split("{0}").join(root.title)
        onClicked: root.deleteRequested()
    }
}
