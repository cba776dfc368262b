// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// The mark of the control that has the keyboard focus: a 2-pixel outline in the primary colour
// just outside the control's background. Put it in the background and bind `shown` to the
// control's visualFocus (true when the focus came from the keyboard or a dialog opening).
Rectangle {
    property bool shown: false
    /// The corner radius of the background it surrounds.
    property real innerRadius: 0

    anchors.fill: parent
    anchors.margins: -3
    radius: innerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: FarmTheme.primary
    visible: shown
}
