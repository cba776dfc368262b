// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// The chores tab: the open chores (all of them with the switch on), each ticked off with its
// check box or deleted at once, and a dialog to add one. A ticked chore stays done: repeating
// is a label only.
RecordListPage {
    id: root
    objectName: "choresTab"

    model: chores
    listName: "choreList"
    loadingName: "choresLoading"
    emptyName: "choresEmptyState"
    emptyIcon: "checklist"
    emptyTitle: qsTr("No chores")
    emptyMessage: qsTr("Add family chores like collecting eggs or checking water.")

    CalendarChoreListModel {
        id: chores
        objectName: "choreModel"
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    CalendarChoreEditor {
        id: choreEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: chores.load()
    }

    header: Item {
        implicitHeight: switchRow.implicitHeight + 8

        RowLayout {
            id: switchRow
            width: parent.width
            spacing: 12

            Text {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: qsTr("Show completed chores")
                font: FarmTheme.bodyLargeFont
                color: FarmTheme.text
                wrapMode: Text.Wrap
            }
            Switch {
                objectName: "showCompletedSwitch"
                checked: chores.showCompleted
                onToggled: chores.showCompleted = checked
                Accessible.name: qsTr("Show completed chores")
            }
        }
    }

    delegate: Item {
        id: chore

        required property int index
        required property string recordId
        required property string title
        required property string subtitle
        required property bool completed
        required property bool isSample

        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            objectName: "choreCard_" + chore.index
            x: root.columnX
            width: root.columnWidth
            leftPadding: 4
            topPadding: 8
            bottomPadding: 8
            rightPadding: 4

            RowLayout {
                spacing: 4

                CheckBox {
                    id: box
                    objectName: "choreCheckBox"
                    checked: chore.completed
                    Accessible.name: chore.title
                    onClicked: {
                        // On success the list reloads; on failure the box shows the stored state again.
                        if (!chores.toggle(chore.recordId))
                            box.checked = Qt.binding(() => chore.completed)
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    TitleWithBadge {
                        id: titleRow
                        Layout.fillWidth: true
                        titleName: "choreTitle"
                        badgeName: "choreSampleBadge"
                        text: chore.title
                        sample: chore.isSample
                        struckThrough: chore.completed
                    }
                    Text {
                        objectName: "choreSubtitle"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: chore.subtitle
                        font: FarmTheme.bodySmallFont
                        color: FarmTheme.mutedText
                        elide: Text.ElideRight
                    }
                }
                FarmIconButton {
                    objectName: "deleteChoreButton"
                    iconName: "delete"
                    iconColor: FarmTheme.error
                    toolTip: qsTr("Delete")
                    onClicked: chores.deleteChore(chore.recordId)
                }
            }
        }
    }

    // Room for the last card to scroll out from under the add button.
    footer: Item {
        implicitHeight: 56
    }

    FloatingAddButton {
        objectName: "addChoreButton"
        visible: !chores.loading
        text: qsTr("Add Chore")
        onClicked: {
            choreEditor.openNew()
            choreDialog.open()
        }
    }

    CalendarChoreDialog {
        id: choreDialog
        editor: choreEditor
    }
}
