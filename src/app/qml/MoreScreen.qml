// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Layouts

// The narrow layout's way to the screens the bottom bar has no room for. Choosing an entry asks the
// shell to open that screen on top of it.
FarmScreen {
    id: root

    /// An entry was chosen; `key` names the screen to open ("property", "calendar", ...).
    signal openRequested(string key)

    title: qsTr("More")

    ListView {
        id: entries
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: DestinationListModel {
            kind: DestinationListModel.More
            localeController: LocaleController
        }

        delegate: ItemDelegate {
            id: entry

            required property int index
            required property string key
            required property string label
            required property string subtitle
            required property string iconName

            objectName: "more_" + entry.index
            width: ListView.view.width
            // The entries start in line with the title.
            leftPadding: FarmTheme.columnX(entries.width, FarmTheme.columnMaxWidth)
            rightPadding: 16
            topPadding: 12
            bottomPadding: 12
            text: entry.label
            Accessible.name: entry.label
            Accessible.description: entry.subtitle
            Keys.onReturnPressed: entry.clicked()
            Keys.onEnterPressed: entry.clicked()

            contentItem: RowLayout {
                spacing: 16

                FarmIcon {
                    name: entry.iconName
                    color: FarmTheme.primary
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.label
                        color: FarmTheme.text
                        font.pixelSize: FarmTheme.titleMedium
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: entry.subtitle
                        color: FarmTheme.mutedText
                        font.pixelSize: FarmTheme.bodySmall
                        elide: Text.ElideRight
                    }
                }
                FarmIcon {
                    name: "chevron_right"
                    color: FarmTheme.mutedText
                }
            }

            // Thin dividers between the entries.
            Rectangle {
                visible: entry.index < entries.count - 1
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: entry.leftPadding
                height: 1
                color: FarmTheme.border
            }

            onClicked: root.openRequested(entry.key)
        }
    }
}
