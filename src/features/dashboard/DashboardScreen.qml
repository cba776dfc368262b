// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQml.Models
import Tillory

// Components of this file are instantiated by a Loader, a StackView or a list of another file,
// which Qt 6.4 refuses for components bound to their file ("pragma ComponentBehavior: Bound"), so
// they reach the file's ids unbound, and the linter is told so.
// qmllint disable unqualified

// The dashboard: the farm's weather and weather alerts, today's and this month's figures, the
// chores that are due and the coming two weeks' events, in one column that can always be pulled
// down (or F5) to read everything again. It only reads; changes are made on the other screens.
Page {
    id: root
    objectName: "dashboardScreen"

    title: dashboardModel.title

    background: Rectangle {
        color: FarmTheme.surface
    }

    header: ToolBar {
        objectName: "screenTitleBar"
        Material.elevation: 0
        Material.foreground: FarmTheme.text
        background: Rectangle {
            implicitHeight: 64
            color: FarmTheme.surface
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ToolButton {
                id: backButton
                objectName: "backButton"
                Layout.leftMargin: 4
                // Only a screen pushed onto the shell's stack has somewhere to go back to.
                visible: root.StackView.index > 0
                Accessible.name: qsTr("Back")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Back")
                contentItem: FarmIcon {
                    name: "arrow_back"
                    color: FarmTheme.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                onClicked: root.StackView.view.pop()
            }
            Label {
                objectName: "screenTitle"
                Layout.fillWidth: true
                // In line with the cards below, which fill the width 16 pixels in.
                Layout.leftMargin: backButton.visible ? 8 : 16
                Layout.rightMargin: 20
                text: root.title
                color: FarmTheme.text
                font: FarmTheme.appBarTitleFont
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: root.title
            }
        }
    }

    DashboardModel {
        id: dashboardModel
        objectName: "dashboardModel"
        farmState: FarmState
        localeController: LocaleController
    }

    // The figures are read once the screen's first frame is on screen, so the window shows at once
    // with the progress indicator; the weather follows on its own once the figures are in.
    property bool _loadAsked: false

    Connections {
        target: root.Window.window
        enabled: !root._loadAsked
        function onFrameSwapped() {
            root._loadAsked = true
            dashboardModel.loadSoon()
        }
    }

    BusyIndicator {
        objectName: "dashboardLoading"
        anchors.centerIn: parent
        visible: dashboardModel.loading
        running: visible
    }

    // A failed read: its message and a way to read again, instead of a spinner that never ends.
    // Built only when a read fails.
    Loader {
        anchors.centerIn: parent
        active: root._errorBuilt
        visible: !dashboardModel.loading && dashboardModel.loadError.length > 0
        sourceComponent: ColumnLayout {
            objectName: "dashboardErrorView"
            width: Math.min(root.width - 64, 480)
            spacing: 16

            FarmIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "error_outline"
                size: 48
                color: FarmTheme.error
            }
            Text {
                objectName: "dashboardError"
                Layout.fillWidth: true
                text: dashboardModel.loadError
                font: FarmTheme.bodyMediumFont
                lineHeight: FarmTheme.bodyLineHeight
                color: FarmTheme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            FarmButton {
                objectName: "dashboardRetry"
                Layout.alignment: Qt.AlignHCenter
                iconName: "refresh"
                text: qsTr("Try again")
                Accessible.name: text
                onClicked: dashboardModel.refresh()
            }
        }
    }

    // The cards are built once the first read has succeeded, so the first frame carries only the
    // progress indicator, and the error view once a read fails; once built, each stays.
    property bool _contentBuilt: false
    property bool _errorBuilt: false

    function _buildWhatIsShown() {
        if (dashboardModel.loading)
            return
        if (dashboardModel.loadError.length > 0)
            root._errorBuilt = true
        else
            root._contentBuilt = true
    }

    Connections {
        target: dashboardModel
        function onLoadingChanged() {
            root._buildWhatIsShown()
        }
        function onLoadErrorChanged() {
            root._buildWhatIsShown()
        }
    }

    Loader {
        anchors.fill: parent
        active: root._contentBuilt
        sourceComponent: RefreshableListView {
            id: page
            objectName: "dashboardList"
            visible: !dashboardModel.loading && dashboardModel.loadError.length === 0
            topMargin: 16
            bottomMargin: 16
            onRefresh: dashboardModel.refresh()

            // The whole page is one item: a handful of cards, no rows of its own.
            model: ObjectModel {
                ColumnLayout {
                    x: 16
                    width: page.width - 32
                    spacing: 16

                    DashboardWeatherCard {
                        Layout.fillWidth: true
                        dashboard: dashboardModel
                    }

                    DashboardAlertsCard {
                        Layout.fillWidth: true
                        dashboard: dashboardModel
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        SectionHeader {
                            objectName: "statusHeader"
                            Layout.fillWidth: true
                            title: qsTr("Today's Farm Status")
                        }
                        DashboardStatGrid {
                            Layout.fillWidth: true
                            dashboard: dashboardModel
                            // The breakpoints are those of the page's whole width, margins included.
                            availableWidth: page.width
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        SectionHeader {
                            objectName: "choresHeader"
                            Layout.fillWidth: true
                            title: qsTr("Today's Chores")
                        }
                        FarmCard {
                            objectName: "choresCard"
                            Layout.fillWidth: true

                            ColumnLayout {
                                spacing: 12

                                Repeater {
                                    model: dashboardModel.chores

                                    delegate: DashboardListRow {
                                        id: chore

                                        required property int index
                                        required property bool completed
                                        // The row's own title and subtitle take the chore's.
                                        required title
                                        required subtitle

                                        objectName: "chore_" + chore.index
                                        Layout.fillWidth: true
                                        iconName: chore.completed ? "check_circle" : "radio_button_unchecked"
                                    }
                                }
                                Text {
                                    objectName: "choresEmpty"
                                    Layout.fillWidth: true
                                    visible: dashboardModel.chores.count === 0
                                    text: qsTr("No chores due. Add family chores from the Calendar tab.")
                                    font: FarmTheme.bodyMediumFont
                                    lineHeight: FarmTheme.bodyLineHeight
                                    color: FarmTheme.mutedText
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        SectionHeader {
                            objectName: "eventsHeader"
                            Layout.fillWidth: true
                            title: qsTr("Upcoming Events")
                        }
                        FarmCard {
                            objectName: "eventsCard"
                            Layout.fillWidth: true

                            ColumnLayout {
                                spacing: 12

                                Repeater {
                                    model: dashboardModel.events

                                    delegate: DashboardListRow {
                                        id: event

                                        required property int index
                                        required property string dateText
                                        required property string categoryLabel
                                        required title

                                        objectName: "event_" + event.index
                                        Layout.fillWidth: true
                                        iconName: "event"
                                        subtitle: event.dateText
                                        trailing: event.categoryLabel
                                    }
                                }
                                Text {
                                    objectName: "eventsEmpty"
                                    Layout.fillWidth: true
                                    visible: dashboardModel.events.count === 0
                                    text: qsTr("No events in the next two weeks.")
                                    font: FarmTheme.bodyMediumFont
                                    lineHeight: FarmTheme.bodyLineHeight
                                    color: FarmTheme.mutedText
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
