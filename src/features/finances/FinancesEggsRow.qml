// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One day of the egg log: the eggs collected and what became of them. The card opens the record
// for correcting; the bin deletes it at once.
Item {
    id: root

    required property int index
    required property string title
    required property string subtitle
    required property bool isSample
    required property string deleteName

    /// Where the list's column lies in the row.
    property real columnX
    property real columnWidth

    /// The user opened the record.
    signal opened()
    /// The user asked to delete the record.
    signal deleteRequested()

    implicitHeight: card.implicitHeight

    ClickableCard {
        id: card
        objectName: "eggCard_" + root.index
        x: root.columnX
        width: root.columnWidth
        rightPadding: 8
        readout: [root.title, root.subtitle]
        sample: root.isSample
        onClicked: root.opened()

        RowLayout {
            spacing: 8

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 2

                TitleWithBadge {
                    Layout.fillWidth: true
                    titleName: "eggTitle"
                    badgeName: "eggSampleBadge"
                    text: root.title
                    sample: root.isSample
                }
                Text {
                    objectName: "eggSubtitle"
                    Layout.fillWidth: true
                    text: root.subtitle
                    textFormat: Text.PlainText
                    font: FarmTheme.bodySmallFont
                    lineHeight: FarmTheme.bodySmallLineHeight
                    color: FarmTheme.mutedText
                    wrapMode: Text.Wrap
                }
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
}
