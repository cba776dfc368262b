// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// One step of the first-run wizard: a scrolling column with 24 pixels of margin, kept to a
// readable width and centred on wide windows. The step's content goes inside.
Flickable {
    id: root

    required property OnboardingScreenModel wizard
    /// The step's heading.
    property string heading
    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: (root.width - width) / 2
        y: 24
        width: Math.min(root.width - 48, 640)
        spacing: 12

        Text {
            objectName: "stepHeading"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: root.heading.length > 0
            text: root.heading
            font: FarmTheme.headlineSmallFont
            color: FarmTheme.text
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: root.heading
        }
    }
}
