// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One crop plan of the crop list: its name and what it is. The card opens the crop's detail screen.
RecordRow {
    id: root

    required property string name
    required property string subtitle
    required property bool isSample

    /// The user opened the crop.
    signal opened()

    cardName: "cropCard_" + root.index
    readout: [root.name, root.subtitle]
    sample: root.isSample
    onClicked: root.opened()

    RowLayout {
        spacing: 16

        FarmIcon {
            name: "eco"
            size: 28
        }
        RowTitleColumn {
            titleName: "cropName"
            badgeName: "cropSampleBadge"
            subtitleName: "cropSubtitle"
            title: root.name
            subtitle: root.subtitle
            sample: root.isSample
        }
        FarmIcon {
            name: "chevron_right"
            color: FarmTheme.mutedText
        }
    }
}
