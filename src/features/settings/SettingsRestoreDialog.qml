// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The first question of "Restore Farm": what a restore does, the automatic backups to restore
// from, newest first, and "Choose Backup File" for any other file. `chosen(path)` gives an
// automatic backup, `browse()` asks for a file; either closes the dialog.
FarmDialog {
    id: root
    objectName: "restoreDialog"

    required property SettingsAutoBackupListModel backups

    signal chosen(string path)
    signal browse()

    title: qsTr("Restore Farm")
    initialFocus: root.backups.count > 0 ? backupList as Item : chooseButton as Item
    width: Math.min(460, Overlay.overlay ? Overlay.overlay.width - 48 : 460)
    padding: 24
    topPadding: 16
    bottomPadding: 8

    onAboutToShow: root.backups.reload()

    header: DialogTitle {
        text: root.title
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    // The list and the button are named for the first focus: the content is built with the dialog.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 12

        Label {
            objectName: "restoreDialogMessage"
            Layout.fillWidth: true
            text: qsTr("Restoring will replace your current farm data with the contents of a backup file. A safety copy of your current data will be made first. Continue?")
            textFormat: Text.PlainText
            font: FarmTheme.bodyMediumFont
            lineHeight: FarmTheme.bodyLineHeight
            color: FarmTheme.mutedText
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: root.backups.count > 0
            text: qsTr("Automatic Backups")
            textFormat: Text.PlainText
            font: FarmTheme.labelLargeFont
            color: FarmTheme.primary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ListView {
            id: backupList
            objectName: "restoreBackupList"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, 48 * 4)
            visible: root.backups.count > 0
            clip: true
            model: root.backups
            keyNavigationEnabled: true
            activeFocusOnTab: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Automatic Backups")

            delegate: ItemDelegate {
                id: row

                required property int index
                required property string path
                required property string label
                required property string accessibleName

                objectName: "restoreBackup_" + row.index
                width: ListView.view.width
                height: 48
                highlighted: ListView.isCurrentItem && backupList.activeFocus
                text: row.label
                font: FarmTheme.bodyLargeFont
                Accessible.name: row.accessibleName
                Keys.onReturnPressed: row.clicked()
                Keys.onEnterPressed: row.clicked()
                Keys.onSpacePressed: row.clicked()
                onClicked: {
                    root.close()
                    root.chosen(row.path)
                }

                contentItem: RowLayout {
                    spacing: 16
                    FarmIcon {
                        name: "history"
                        color: FarmTheme.primary
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.label
                        textFormat: Text.PlainText
                        color: FarmTheme.text
                        font: FarmTheme.bodyLargeFont
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24
        implicitWidth: buttons.implicitWidth + 48

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 24
            anchors.top: parent.top
            spacing: 8

            FarmTextButton {
                objectName: "restoreDialogCancel"
                text: qsTr("Cancel")
                onClicked: root.close()
            }
            FarmButton {
                id: chooseButton
                objectName: "restoreDialogChoose"
                text: qsTr("Choose Backup File")
                onClicked: {
                    root.close()
                    root.browse()
                }
            }
        }
    }
}
