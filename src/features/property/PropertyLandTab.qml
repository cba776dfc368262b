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

    delegate: PropertyLandRow {
        id: area
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
        onEditRequested: {
            areaEditor.openArea(land.recordAt(area.index))
            areaDialog.open()
        }
        onDeleteRequested: FarmDialogs.confirm(root, {
            title: qsTr("Remove area"),
            message: land.removalMessage(area.index)
        }, confirmed => {
            if (confirmed)
                land.deleteArea(area.index)
        })
    }

    PropertyAreaDialog {
        id: areaDialog
        editor: areaEditor
    }
}
