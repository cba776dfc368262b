// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One animal or group of the herd list: its avatar, name, species and breed. The card opens the
// animal's form.
RecordRow {
    id: root

    required property string name
    required property string subtitle
    required property string avatarIcon
    required property bool avatarOutlined
    required property bool isSample

    /// The user opened the animal.
    signal opened()

    objectName: "animalCard_" + root.index

    cardName: "animalOpenButton"
    topPadding: 12
    bottomPadding: 12
    readout: [root.name, root.subtitle]
    sample: root.isSample
    onClicked: root.opened()

    RowLayout {
        spacing: 16

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.15)

            FarmIcon {
                objectName: "animalAvatar"
                anchors.centerIn: parent
                name: root.avatarIcon
                size: 22
                // An outline symbol: only the glyph's edge is drawn.
                color: root.avatarOutlined ? "transparent" : FarmTheme.primary
                style: root.avatarOutlined ? Text.Outline : Text.Normal
                styleColor: FarmTheme.primary
            }
        }
        RowTitleColumn {
            titleName: "animalName"
            badgeName: "animalSampleBadge"
            subtitleName: "animalSubtitle"
            title: root.name
            subtitle: root.subtitle
            sample: root.isSample
            hideEmptySubtitle: true
        }
    }
}
