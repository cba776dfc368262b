// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One line of an opened breed card: a characteristic as text, or a rating from one to five dots.
Item {
    id: root

    required property int index
    required property var modelData

    objectName: "breedRow_" + root.index
    implicitHeight: root.modelData.isRating ? ratingRow.implicitHeight : textRow.implicitHeight

    Text {
        id: textRow
        objectName: "breedRowText"
        width: parent.width
        visible: !root.modelData.isRating
        // Styled on purpose: the model escapes the breed text and adds only the bold label.
        text: root.modelData.styledText
        textFormat: Text.StyledText
        font: FarmTheme.bodyMediumFont
        lineHeight: FarmTheme.bodyLineHeight
        color: FarmTheme.text
        wrapMode: Text.Wrap
    }
    RowLayout {
        id: ratingRow
        width: parent.width
        visible: root.modelData.isRating
        spacing: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: root.modelData.label + ": " + root.modelData.rating + "/5"

        Text {
            objectName: "breedRatingLabel"
            textFormat: Text.PlainText
            Layout.preferredWidth: 180
            text: root.modelData.label
            font.family: FarmTheme.fontFamily
            font.pixelSize: FarmTheme.bodyMedium
            font.bold: true
            color: FarmTheme.text
            elide: Text.ElideRight
        }
        Row {
            objectName: "breedRatingDots"
            spacing: 4

            Repeater {
                model: 5

                delegate: Rectangle {
                    id: dot

                    required property int index

                    // Filled up to the rating, hollow after it.
                    readonly property bool filled: root.modelData.rating >= dot.index + 1

                    width: 12
                    height: 12
                    radius: 6
                    color: dot.filled ? FarmTheme.primary : "transparent"
                    border.width: 1.5
                    border.color: FarmTheme.primary
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
    }
}
