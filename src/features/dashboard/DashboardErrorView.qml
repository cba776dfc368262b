// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A failed read of the dashboard: its message and a way to read again, instead of a spinner that
// never ends. The screen builds it from this file when a read first fails.
ColumnLayout {
    id: view

    required property DashboardScreenModel dashboard

    objectName: "dashboardErrorView"
    spacing: 16

    FarmIcon {
        Layout.alignment: Qt.AlignHCenter
        name: "error_outline"
        size: 48
        color: FarmTheme.error
    }
    Text {
        objectName: "dashboardError"
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: view.dashboard.loadError
        font: FarmTheme.bodyMediumFont
        lineHeight: FarmTheme.bodyLineHeight
        color: FarmTheme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    FarmButton {
        id: retry
        objectName: "dashboardRetry"
        Layout.alignment: Qt.AlignHCenter
        iconName: "refresh"
        text: qsTr("Try again")
        Accessible.name: retry.text
        onClicked: view.dashboard.refresh()
    }
}
