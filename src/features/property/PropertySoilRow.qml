// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One soil test: when and where it was taken, and what it found. The card opens nothing.
Item {
    id: root

    required property int index
    required property string title
    required property string subtitle
    required property bool isSample

    /// Where the list's column lies in the row.
    property real columnX
    property real columnWidth

    implicitHeight: card.implicitHeight

    ClickableCard {
        id: card
        objectName: "soilTestCard_" + root.index
        x: root.columnX
        width: root.columnWidth
        openable: false
        readout: [root.title, root.subtitle]
        sample: root.isSample

        RowTitleColumn {
            titleName: "soilTestTitle"
            subtitleName: "soilTestSubtitle"
            title: root.title
            subtitle: root.subtitle
            sample: root.isSample
        }
    }
}
