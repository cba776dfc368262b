// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One land area: its use, notes and acreage, with its edit and delete buttons. The card opens
// nothing itself.
RecordRow {
    id: root

    required property string label
    required property string notes
    required property string acresText
    required property bool isSample

    signal editRequested()
    signal deleteRequested()

    cardName: "areaCard_" + root.index
    openable: false
    readout: [root.label, root.notes, root.acresText]
    sample: root.isSample
    rightPadding: 8

    RowLayout {
        spacing: 8

        RowTitleColumn {
            titleName: "areaTitle"
            badgeName: "areaSampleBadge"
            subtitleName: "areaNotes"
            title: root.label
            subtitle: root.notes
            sample: root.isSample
            hideEmptySubtitle: true
        }
        // A stored acreage of any size stays on its side of the buttons: at most a third
        // of the row, elided beyond.
        Text {
            objectName: "areaAcres"
            textFormat: Text.PlainText
            Layout.maximumWidth: root.availableWidth / 3
            text: root.acresText
            font: FarmTheme.titleMediumFont
            color: FarmTheme.text
            elide: Text.ElideRight
        }
        FarmIconButton {
            objectName: "editAreaButton"
            iconName: "edit"
            toolTip: qsTr("Edit")
            Accessible.name: qsTr("Edit {0}").split("{0}").join(root.label)
            onClicked: root.editRequested()
        }
        FarmIconButton {
            objectName: "deleteAreaButton"
            iconName: "delete"
            iconColor: FarmTheme.error
            toolTip: qsTr("Delete")
            Accessible.name: qsTr("Delete {0}").split("{0}").join(root.label)
            onClicked: root.deleteRequested()
        }
    }
}
