// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQml.Models
import Tillory

// The dashboard's cards in one column that can always be pulled down (or F5) to read everything
// again: the weather and its alerts, today's figures, the chores that are due and the coming two
// weeks' events. The screen builds it from this file once its first read has succeeded, so none
// of these types is loaded for the screen's first frame.
RefreshableListView {
    id: page

    required property DashboardScreenModel dashboard

    objectName: "dashboardList"
    topMargin: 16
    bottomMargin: 16
    onRefresh: page.dashboard.refresh()

    // The whole page is one item: a handful of cards, no rows of its own.
    model: ObjectModel {
        // The screen's centred column, in line with the title.
        ColumnLayout {
            x: FarmTheme.columnX(page.width, FarmTheme.columnMaxWidth)
            width: FarmTheme.columnWidth(page.width, FarmTheme.columnMaxWidth)
            spacing: 16

            DashboardWeatherCard {
                Layout.fillWidth: true
                dashboard: page.dashboard
            }

            DashboardAlertsCard {
                Layout.fillWidth: true
                dashboard: page.dashboard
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
                    dashboard: page.dashboard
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
                            model: page.dashboard.chores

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
                                status: chore.completed ? qsTr("completed") : ""
                            }
                        }
                        Text {
                            objectName: "choresEmpty"
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            visible: page.dashboard.chores.count === 0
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
                            model: page.dashboard.events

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
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            visible: page.dashboard.events.count === 0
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
