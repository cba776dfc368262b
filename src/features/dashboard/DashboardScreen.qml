// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// The dashboard: the farm's weather and weather alerts, today's and this month's figures, the
// chores that are due and the coming two weeks' events, in one column that can always be pulled
// down (or F5) to read everything again. It only reads; changes are made on the other screens.
FarmScreen {
    id: root
    objectName: "dashboardScreen"

    title: dashboardModel.title

    DashboardScreenModel {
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

    // What a read leaves on screen is built from its own file the first time it is needed and
    // kept from then on: the cards once a read succeeds, the error view once one fails. The first
    // frame carries only the progress indicator and loads none of their types.
    function _buildWhatIsShown() {
        if (dashboardModel.loading)
            return
        const loader = dashboardModel.loadError.length > 0 ? errorView : cards
        if (loader.status === Loader.Null)
            loader.setSource(Qt.resolvedUrl(loader === errorView ? "DashboardErrorView.qml" : "DashboardCards.qml"),
                             { "dashboard": dashboardModel })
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
        id: errorView
        anchors.centerIn: parent
        width: Math.min(root.width - 64, 480)
        visible: !dashboardModel.loading && dashboardModel.loadError.length > 0
    }

    Loader {
        id: cards
        anchors.fill: parent
        visible: !dashboardModel.loading && dashboardModel.loadError.length === 0
    }
}
