// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// The soil tab: the farm's known soil type, its soil tests newest first, and a fixed card of
// soil-management advice. New tests are entered on the soil test form.
RecordListPage {
    id: root
    objectName: "soilTab"

    /// The editor the soil test form works with.
    readonly property PropertySoilTestEditor testEditor: editor

    /// The user asked for the soil test form (its fields are already reset).
    signal addTestRequested()

    model: soil
    listName: "soilTestList"
    loadingName: "soilLoading"
    emptyName: "soilEmptyState"
    emptyIcon: "science"
    emptyTitle: qsTr("No soil tests recorded")
    emptyMessage: qsTr("Record lab or DIY soil test results to guide amendments and crop choices.")

    PropertySoilListModel {
        id: soil
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
    }

    PropertySoilTestEditor {
        id: editor
        farmState: FarmState
        localeController: LocaleController
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onSaved: soil.load()
    }

    header: ColumnLayout {
        spacing: 16

        FarmCard {
            objectName: "knownSoilCard"
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 6

                Text {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: qsTr("Known Soil Type")
                    font: FarmTheme.titleMediumFont
                    color: FarmTheme.text
                }
                Text {
                    objectName: "knownSoilText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: soil.knownSoilText
                    font: FarmTheme.bodyMediumFont
                    lineHeight: FarmTheme.bodyLineHeight
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
            }
        }
        SectionHeader {
            objectName: "soilSectionHeader"
            Layout.fillWidth: true
            Layout.topMargin: 8
            title: qsTr("Soil Test Records")
            actionText: qsTr("Add Test")
            onActionTriggered: {
                editor.openNew()
                root.addTestRequested()
            }
        }
    }

    delegate: PropertySoilRow {
        width: root.width
        columnX: root.columnX
        columnWidth: root.columnWidth
    }

    footer: ColumnLayout {
        spacing: 0

        FarmCard {
            objectName: "soilGuidanceCard"
            Layout.fillWidth: true
            Layout.topMargin: 8

            ColumnLayout {
                spacing: 8

                RowLayout {
                    spacing: 8

                    FarmIcon {
                        name: "tips_and_updates"
                        size: 20
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: soil.guidanceTitle
                        font: FarmTheme.titleMediumFont
                        color: FarmTheme.text
                        wrapMode: Text.Wrap
                    }
                }
                Text {
                    objectName: "soilGuidanceText"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: soil.guidanceText
                    font: FarmTheme.bodyMediumFont
                    lineHeight: FarmTheme.bodyLineHeight
                    color: FarmTheme.text
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
