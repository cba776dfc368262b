// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One article of the library: its icon, title and category on a card that opens (and closes
// again) to show the article's text.
Item {
    id: root

    required property int index
    required property string title
    required property string category
    required property string iconName
    required property string body
    required property bool expanded

    /// Where the list's column lies in the row.
    property real columnX
    property real columnWidth

    /// The user opened or closed the card.
    signal toggled()

    objectName: "articleCard_" + root.index
    implicitHeight: card.implicitHeight

    ClickableCard {
        id: card
        objectName: "articleToggle"
        x: root.columnX
        width: root.columnWidth
        padding: 0
        readout: [root.title, root.category]
        // An open card reads as a pressed toggle.
        Accessible.checkable: true
        Accessible.checked: root.expanded
        onClicked: root.toggled()

        ColumnLayout {
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 16

                FarmIcon {
                    objectName: "articleIcon"
                    Layout.alignment: Qt.AlignVCenter
                    name: root.iconName
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    RowTitle {
                        objectName: "articleTitle"
                        text: root.title
                    }
                    RowSubtitle {
                        objectName: "articleCategory"
                        text: root.category
                        lineHeight: 1
                    }
                }
                FarmIcon {
                    Layout.alignment: Qt.AlignVCenter
                    name: "expand_more"
                    color: FarmTheme.mutedText
                    rotation: root.expanded ? 180 : 0
                }
            }
            Text {
                objectName: "articleBody"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: root.expanded
                leftPadding: 16
                rightPadding: 16
                bottomPadding: 16
                text: root.body
                font: FarmTheme.bodyMediumFont
                lineHeight: FarmTheme.bodyLineHeight
                color: FarmTheme.text
                wrapMode: Text.Wrap
            }
        }
    }
}
