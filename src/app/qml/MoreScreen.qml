// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The narrow layout's way to the screens the bottom bar has no room for. Choosing an entry asks the
// shell to open that screen on top of it.
Page {
    id: root

    /// An entry was chosen; `key` names the screen to open ("property", "calendar", ...).
    signal openRequested(string key)

    title: qsTr("More")

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ToolBar {
        objectName: "screenTitleBar"
        Material.elevation: 0
        background: Rectangle {
            implicitHeight: 64
            color: FarmTheme.surface
        }

        Label {
            objectName: "screenTitle"
            textFormat: Text.PlainText
            anchors.fill: parent
            leftPadding: 20
            rightPadding: 20
            verticalAlignment: Text.AlignVCenter
            text: root.title
            color: FarmTheme.text
            font.pixelSize: FarmTheme.appBarTitle
            font.bold: true
            elide: Text.ElideRight
        }
    }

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
            leftPadding: 20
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
                anchors.leftMargin: 20
                height: 1
                color: FarmTheme.border
            }

            onClicked: root.openRequested(entry.key)
        }
    }
}
