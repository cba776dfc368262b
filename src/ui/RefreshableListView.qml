// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tillory

// A list that reloads when pulled down past its top: drag it down with the mouse (or a finger)
// by `refreshThreshold` and let go, or keep turning the mouse wheel up while it is at the top.
// F5 reaches it through a RefreshShortcut over the window when it is the list on screen. A small
// indicator turns while `refreshing` is true; the screen binds that to its view-model's loading flag.
ListView {
    id: root

    /// The screen is reloading; no new refresh starts meanwhile.
    property bool refreshing: false
    /// False for a list that is never refreshed: pulling, the wheel and F5 then do nothing.
    property bool refreshEnabled: true
    /// How far, in pixels, the list must be pulled beyond its top.
    property real refreshThreshold: 64
    /// The user asked for fresh data.
    signal refresh()

    // How far the current gesture has pulled, 0 to 1.
    readonly property real pullProgress: Math.min(1, Math.max(root._dragPull, root._wheelPull) / root.refreshThreshold)
    readonly property real _dragPull: root.dragging && root.refreshEnabled ? Math.max(0, -root.verticalOvershoot) : 0
    property real _wheelPull: 0
    property bool _armed: false
    // A list the user has not moved away from its start stays there when its header grows (the
    // figures above the rows arrive with the data); otherwise the header's top would end up
    // above the view.
    property bool _keepAtStart: true

    /// Asks for fresh data unless a refresh is already running.
    function requestRefresh() {
        root._armed = false
        root._wheelPull = 0
        if (!root.refreshing && root.refreshEnabled)
            root.refresh()
    }

    boundsBehavior: Flickable.DragOverBounds
    activeFocusOnTab: true

    onVerticalOvershootChanged: {
        if (root.dragging)
            root._armed = root.verticalOvershoot <= -root.refreshThreshold
    }
    onMovementStarted: root._keepAtStart = false
    onMovementEnded: root._keepAtStart = root.atYBeginning
    onOriginYChanged: {
        if (root._keepAtStart)
            root.contentY = root.originY - root.topMargin
    }
    onDraggingChanged: {
        if (!root.dragging && root._armed)
            root.requestRefresh()
    }

    // Wheel turns past the top pull the list; the wheel event itself still scrolls the list.
    MouseArea {
        parent: root
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const up = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 24
            if (up < 0)
                root._keepAtStart = false
            if (up > 0 && root.atYBeginning && !root.refreshing && root.refreshEnabled) {
                root._wheelPull += up
                wheelRelease.restart()
                if (root._wheelPull >= root.refreshThreshold)
                    root.requestRefresh()
            } else {
                root._wheelPull = 0
            }
            wheel.accepted = false
        }
    }

    // A pause in the wheel's turning lets go of the pull.
    Timer {
        id: wheelRelease
        interval: 600
        onTriggered: root._wheelPull = 0
    }

    Rectangle {
        objectName: "refreshIndicator"
        parent: root
        z: 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 36
        height: 36
        radius: 18
        color: FarmTheme.surface
        border.width: 1
        border.color: FarmTheme.border
        visible: root.refreshing || root.pullProgress > 0
        opacity: root.refreshing ? 1 : root.pullProgress

        Accessible.role: Accessible.Indicator
        Accessible.name: qsTr("Refreshing")

        BusyIndicator {
            anchors.centerIn: parent
            width: 28
            height: 28
            visible: root.refreshing
            running: root.refreshing
        }
        FarmIcon {
            anchors.centerIn: parent
            visible: !root.refreshing
            name: "refresh"
            size: 20
            rotation: root.pullProgress * 270
        }
    }
}
