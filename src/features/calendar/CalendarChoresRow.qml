// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// One chore: the box that marks it done, its title and when it is due, and its delete button.
// The card opens nothing itself.
RecordRow {
    id: root

    required property string recordId
    required property string title
    required property string subtitle
    required property bool completed
    required property bool isSample

    /// The user ticked or cleared the box.
    signal toggleRequested()
    signal deleteRequested()

    cardName: "choreCard_" + root.index
    openable: false
    readout: [root.title, root.subtitle, root.completed ? qsTr("completed") : ""]
    sample: root.isSample
    leftPadding: 4
    topPadding: 8
    bottomPadding: 8
    rightPadding: 4

    RowLayout {
        spacing: 4

        CheckBox {
            id: box
            objectName: "choreCheckBox"
            checked: root.completed
            Accessible.name: root.title
            onClicked: {
                root.toggleRequested()
                // The box shows the stored state: the new one once the list has reloaded,
                // the old one when storing failed.
                box.checked = Qt.binding(() => root.completed)
            }
        }
        RowTitleColumn {
            titleName: "choreTitle"
            badgeName: "choreSampleBadge"
            subtitleName: "choreSubtitle"
            title: root.title
            subtitle: root.subtitle
            sample: root.isSample
            struckThrough: root.completed
            singleLineSubtitle: true
            subtitleLineHeight: 1
        }
        FarmIconButton {
            objectName: "deleteChoreButton"
            iconName: "delete"
            iconColor: FarmTheme.error
            toolTip: qsTr("Delete")
            Accessible.name: qsTr("Delete {0}").split("{0}").join(root.title)
            onClicked: root.deleteRequested()
        }
    }
}
