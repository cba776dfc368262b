// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Tillory

// One soil test: when and where it was taken, and what it found. The card opens nothing.
RecordRow {
    id: root

    required property string title
    required property string subtitle
    required property bool isSample

    cardName: "soilTestCard_" + root.index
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
