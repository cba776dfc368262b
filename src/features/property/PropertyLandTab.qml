// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The land tab: how the farm's total acreage divides into land areas, and the list of areas,
// each of which can be edited or removed.
RecordListPage {
    id: root
    objectName: "landTab"

    model: land
    listName: "areaList"
    loadingName: "landLoading"
    emptyName: "landEmptyState"
    emptyIcon: "landscape"
    emptyTitle: qsTr("No land allocated yet")
    emptyMessage: qsTr("Add areas like pasture, garden or barn to plan your property.")

    PropertyLandListModel {
        id: land
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    PropertyLandEditor {
        id: areaEditor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: land.load()
    }

    header: ColumnLayout {
        spacing: 16

        FarmCard {
            objectName: "landSummary"
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 12

                Text {
                    objectName: "landTotalText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: land.totalText
                    font: FarmTheme.titleMediumFont
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
                Rectangle {
                    objectName: "landBar"
                    Layout.fillWidth: true
                    implicitHeight: 10
                    radius: 5
                    color: FarmTheme.border
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: land.usedText

                    Rectangle {
                        objectName: "landBarFill"
                        width: parent.width * land.barFraction
                        height: parent.height
                        radius: parent.radius
                        color: land.overAllocated ? FarmTheme.error : FarmTheme.primary
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Text {
                        objectName: "landUsedText"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: land.usedText
                        font: FarmTheme.labelLargeFont
                        color: FarmTheme.mutedText
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "landAvailableText"
                        textFormat: Text.PlainText
                        text: land.availableText
                        font: FarmTheme.labelLargeFont
                        color: FarmTheme.mutedText
                    }
                }
                Text {
                    objectName: "landWarning"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: land.overAllocated
                    text: land.warningText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.error
                    wrapMode: Text.Wrap
                }
            }
        }
        SectionHeader {
            objectName: "landSectionHeader"
            Layout.fillWidth: true
            Layout.topMargin: 8
            title: qsTr("Land Allocation")
            actionText: qsTr("Add Area")
            onActionTriggered: {
                areaEditor.openNew()
                areaDialog.open()
            }
        }
    }

    /// Opens the dialog of a stored area, given as its columns.
    function openArea(record: var) {
        areaEditor.openArea(record)
        areaDialog.open()
    }

    delegate: Item {
        id: area

        required property int index
        required property string label
        required property string notes
        required property string acresText
        required property bool isSample

        width: root.width
        implicitHeight: card.implicitHeight

        FarmCard {
            id: card
            objectName: "areaCard_" + area.index
            x: root.columnX
            width: root.columnWidth
            rightPadding: 8

            RowLayout {
                spacing: 8

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2

                    TitleWithBadge {
                        Layout.fillWidth: true
                        titleName: "areaTitle"
                        badgeName: "areaSampleBadge"
                        text: area.label
                        sample: area.isSample
                    }
                    Text {
                        objectName: "areaNotes"
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        visible: area.notes.length > 0
                        text: area.notes
                        font: FarmTheme.bodySmallFont
                        lineHeight: FarmTheme.bodySmallLineHeight
                        color: FarmTheme.mutedText
                        wrapMode: Text.Wrap
                    }
                }
                // A stored acreage of any size stays on its side of the buttons: at most a third
                // of the row, elided beyond.
                Text {
                    objectName: "areaAcres"
                    textFormat: Text.PlainText
                    Layout.maximumWidth: card.availableWidth / 3
                    text: area.acresText
                    font: FarmTheme.titleMediumFont
                    color: FarmTheme.text
                    elide: Text.ElideRight
                }
                FarmIconButton {
                    objectName: "editAreaButton"
                    iconName: "edit"
                    toolTip: qsTr("Edit")
                    onClicked: {
                        areaEditor.openArea(land.recordAt(area.index))
                        areaDialog.open()
                    }
                }
                FarmIconButton {
                    objectName: "deleteAreaButton"
                    iconName: "delete"
                    iconColor: FarmTheme.error
                    toolTip: qsTr("Delete")
                    onClicked: FarmDialogs.confirm(root, {
                        title: qsTr("Remove area"),
                        message: land.removalMessage(area.index)
                    }, confirmed => {
                        if (confirmed)
                            land.deleteArea(area.index)
                    })
                }
            }
        }
    }

    PropertyAreaDialog {
        id: areaDialog
        editor: areaEditor
    }
}
