// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One search result: the kind's icon, the title, where it belongs and the words around the match,
// the matched words in bold. A flat row rather than a raised card, marked while the arrow keys
// have chosen it; a click, Enter or Space opens the record.
ClickableCard {
    id: root

    required property int index
    required property string kindLabel
    required property string kindIcon
    required property string title
    required property string subtitle
    required property string excerpt
    required property string titleMarkup
    required property string subtitleMarkup
    required property string excerptMarkup

    readonly property bool chosen: root.ListView.isCurrentItem

    objectName: "searchResult_" + root.index
    x: FarmTheme.columnX(root.ListView.view.width, FarmTheme.columnMaxWidth)
    width: Math.min(root.ListView.view.width - 32, FarmTheme.columnMaxWidth)
    leftPadding: 12
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    readout: [root.title, root.kindLabel, root.subtitle, root.excerpt]

    background: Rectangle {
        radius: FarmTheme.cardRadius
        color: root.chosen ? Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.14) : "transparent"
        border.width: root.chosen ? 2 : 0
        border.color: FarmTheme.primary
    }

    RowLayout {
        spacing: 16

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.15)

            FarmIcon {
                anchors.centerIn: parent
                name: root.kindIcon
                size: 22
                color: FarmTheme.primary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 2

            Text {
                objectName: "searchResultTitle"
                Layout.fillWidth: true
                // Styled on purpose: the model escapes every piece of record text and adds only
                // the highlight of the matched words (the same holds for the two texts below).
                text: root.titleMarkup
                textFormat: Text.StyledText
                font: FarmTheme.titleMediumFont
                color: FarmTheme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "searchResultSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                text: root.subtitleMarkup
                textFormat: Text.StyledText
                font: FarmTheme.bodySmallFont
                color: FarmTheme.mutedText
                elide: Text.ElideRight
            }
            Text {
                objectName: "searchResultExcerpt"
                Layout.fillWidth: true
                visible: root.excerpt.length > 0
                text: root.excerptMarkup
                textFormat: Text.StyledText
                font: FarmTheme.bodySmallFont
                lineHeight: FarmTheme.bodySmallLineHeight
                color: FarmTheme.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
