// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// What today's weather means for the animals and crops: a heading with a bell, then one bulleted
// line per alert, in their stored order, on a pale error tint.
AlertCard {
    id: root
    objectName: "alertsCard"
    visible: root.dashboard.weatherAlerts.length > 0

    required property DashboardScreenModel dashboard

    icon: "notifications"
    title: qsTr("Farm Alerts")
    titleName: "alertsTitle"

    Repeater {
        model: root.dashboard.weatherAlerts

        delegate: RowLayout {
            id: alert

            required property string modelData
            required property int index

            objectName: "alert_" + alert.index
            Layout.fillWidth: true
            spacing: 8

            Text {
                textFormat: Text.PlainText
                Layout.alignment: Qt.AlignTop
                text: "•"
                font: FarmTheme.bodyMediumFont
                color: FarmTheme.text
                Accessible.ignored: true
            }
            Text {
                objectName: "alertText"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: alert.modelData
                font: FarmTheme.bodyMediumFont
                lineHeight: FarmTheme.bodyLineHeight
                color: FarmTheme.text
                wrapMode: Text.Wrap
            }
        }
    }
}
