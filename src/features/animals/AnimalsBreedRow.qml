// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One breed of the breed database: its name and summary on a card that opens (and closes again)
// to show the breed's characteristics and ratings.
Item {
    id: root

    required property int index
    required property string name
    required property string summary
    required property var detailRows

    /// Where the list's column lies in the row.
    property real columnX
    property real columnWidth
    property bool expanded: false

    implicitHeight: card.implicitHeight

    ClickableCard {
        id: card
        objectName: "breedCard_" + root.index
        x: root.columnX
        width: root.columnWidth
        padding: 0
        readout: [root.name, root.summary]
        // An open card reads as a pressed toggle.
        Accessible.checkable: true
        Accessible.checked: root.expanded
        onClicked: root.expanded = !root.expanded

        ColumnLayout {
            spacing: 0

            RowLayout {
                objectName: "breedCardToggle"
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    RowTitle {
                        objectName: "breedName"
                        text: root.name
                    }
                    RowSubtitle {
                        objectName: "breedSummary"
                        visible: root.summary.length > 0
                        text: root.summary
                    }
                }
                FarmIcon {
                    name: root.expanded ? "expand_less" : "expand_more"
                    color: FarmTheme.mutedText
                }
            }

            ColumnLayout {
                objectName: "breedDetails"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 16
                visible: root.expanded
                spacing: 6

                Repeater {
                    model: root.expanded ? root.detailRows : []

                    delegate: AnimalsBreedDetailRow {
                        Layout.fillWidth: true
                    }
                }
                RowSubtitle {
                    objectName: "breedSmallPrint"
                    Layout.topMargin: 6
                    text: qsTr("Typical range based on general breed characteristics — actual results vary with nutrition, health, climate and management.")
                    lineHeight: 1
                }
            }
        }
    }
}
