// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// One species the livestock advisor rated: how well it fits the farm, and why. The card opens
// nothing.
RecordRow {
    id: root

    required property string label
    required property string fit
    required property string badgeText
    required property string reason

    readonly property color fitColor: root.fit === "good_fit" ? "#3E8E5A"
        : root.fit === "possible" ? "#C97A1E" : FarmTheme.error

    cardName: "suggestionCard_" + root.index
    openable: false
    readout: [root.label, root.badgeText, root.reason]

    ColumnLayout {
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            FarmIcon {
                objectName: "fitIcon"
                name: root.fit === "good_fit" ? "check_circle"
                    : root.fit === "possible" ? "info" : "block"
                color: root.fitColor
            }
            Text {
                objectName: "suggestionSpecies"
                textFormat: Text.PlainText
                text: root.label
                font: FarmTheme.titleMediumFont
                color: FarmTheme.text
            }
            Rectangle {
                objectName: "fitBadge"
                implicitWidth: badgeLabel.implicitWidth + 16
                implicitHeight: badgeLabel.implicitHeight + 6
                radius: height / 2
                color: Qt.rgba(root.fitColor.r, root.fitColor.g, root.fitColor.b, 0.15)

                Text {
                    id: badgeLabel
                    objectName: "fitBadgeText"
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.badgeText
                    font: FarmTheme.labelSmallFont
                    color: root.fitColor
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Text {
            objectName: "suggestionReason"
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: root.reason
            font: FarmTheme.bodyMediumFont
            lineHeight: FarmTheme.bodyLineHeight
            color: FarmTheme.text
            wrapMode: Text.Wrap
        }
    }
}
