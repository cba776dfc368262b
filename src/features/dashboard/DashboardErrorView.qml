// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// A failed read of the dashboard: its message and a way to read again, instead of a spinner that
// never ends. The screen builds it from this file when a read first fails.
ErrorView {
    id: view

    required property DashboardScreenModel dashboard

    objectName: "dashboardErrorView"
    message: view.dashboard.loadError
    messageName: "dashboardError"
    retryName: "dashboardRetry"
    onRetryRequested: view.dashboard.refresh()
}
