// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Today's weather for the farm: a loading line while the first answer is on its way, then the
// temperature and condition, the day's figures and the place; the unavailable text when the
// weather could not be had. A refresh keeps the last weather shown until the new one arrives.
FarmCard {
    id: root
    objectName: "weatherCard"

    required property DashboardScreenModel dashboard

    readonly property bool waiting: root.dashboard.weatherLoading && !root.dashboard.weatherAvailable

    RowLayout {
        spacing: 16

        FarmIcon {
            objectName: "weatherIcon"
            Layout.alignment: Qt.AlignTop
            visible: !root.waiting
            name: root.dashboard.weatherAvailable ? "wb_sunny" : "cloud_off"
            size: 36
            color: FarmTheme.primary
        }
        BusyIndicator {
            objectName: "weatherLoading"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            visible: root.waiting
            running: root.waiting
        }

        Text {
            objectName: "weatherLoadingText"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            visible: root.waiting
            text: qsTr("Loading weather…")
            font: FarmTheme.bodyMediumFont
            color: FarmTheme.mutedText
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: !root.waiting && root.dashboard.weatherAvailable
            spacing: 4

            Text {
                objectName: "weatherSummary"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.dashboard.weatherSummary
                font: FarmTheme.titleLargeFont
                color: FarmTheme.text
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "weatherDetails"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.dashboard.weatherDetails
                font: FarmTheme.bodyMediumFont
                lineHeight: FarmTheme.bodyLineHeight
                color: FarmTheme.text
                wrapMode: Text.Wrap
            }
            RowSubtitle {
                objectName: "weatherLocation"
                text: root.dashboard.weatherLocation
            }
        }

        Text {
            objectName: "weatherUnavailable"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            visible: !root.waiting && !root.dashboard.weatherAvailable
            text: qsTr("Weather unavailable right now. The rest of your farm data still works offline.")
            font: FarmTheme.bodyMediumFont
            lineHeight: FarmTheme.bodyLineHeight
            color: FarmTheme.text
            wrapMode: Text.Wrap
        }
    }
}
