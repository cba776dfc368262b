// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The family tab: a short card of the farm's profile, and the household's members, to whom
// chores can be assigned. Members are added through a dialog and removed at once.
RecordListPage {
    id: root
    objectName: "familyTab"

    model: family
    listName: "memberList"
    loadingName: "familyLoading"
    emptyName: "familyEmptyState"
    emptyIcon: "group"
    emptyTitle: qsTr("No family members yet")
    emptyMessage: qsTr("Add family members to assign farm chores to them.")

    PropertyFamilyListModel {
        id: family
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    PropertyFamilyScreenModel {
        id: profile
        farmState: FarmState
        localeController: LocaleController
    }

    PropertyMemberEditor {
        id: memberEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: family.load()
    }

    header: ColumnLayout {
        spacing: 16

        FarmCard {
            objectName: "profileCard"
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 4

                Text {
                    objectName: "profileFarmName"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: profile.farmName
                    font: FarmTheme.titleLargeFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "profileLocation"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: profile.locationLine.length > 0
                    text: profile.locationLine
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.mutedText
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "profileAcreage"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: profile.acreageText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.mutedText
                }
                Flow {
                    objectName: "profileGoals"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: profile.goalChips.length > 0
                    spacing: 8

                    Repeater {
                        model: profile.goalChips

                        delegate: ChoiceChip {
                            id: goal

                            required property string modelData

                            selectable: false
                            text: goal.modelData
                        }
                    }
                }
            }
        }
        SectionHeader {
            objectName: "familySectionHeader"
            Layout.fillWidth: true
            Layout.topMargin: 8
            title: qsTr("Family Members")
            actionText: qsTr("Add")
            onActionTriggered: {
                memberEditor.openNew()
                memberDialog.open()
            }
        }
    }

    delegate: PropertyFamilyRow {
        id: member
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onDeleteRequested: family.removeMember(member.index)
    }

    PropertyMemberDialog {
        id: memberDialog
        editor: memberEditor
    }
}
