// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tillory

// A category breakdown: one row per category, largest first, with its label (two fifths of the
// room), a bar filled to its share of the total (three fifths) and its amount.
FarmCard {
    id: root

    required property FinancesBreakdownListModel rows
    /// Each row is named this followed by its position.
    property string rowName: "breakdownRow_"

    ColumnLayout {
        spacing: 12

        Repeater {
            model: root.rows

            delegate: Item {
                id: row

                required property int index
                required property string label
                required property string amountText
                required property real share

                // What the label and the bar share once the amount has its room.
                readonly property real room: Math.max(0, row.width - amount.width - 2 * 12)

                objectName: root.rowName + row.index
                Layout.fillWidth: true
                implicitHeight: Math.max(labelText.implicitHeight, amount.implicitHeight)
                Accessible.role: Accessible.StaticText
                Accessible.name: row.label + ": " + row.amountText

                Text {
                    id: labelText
                    objectName: "breakdownLabel"
                    textFormat: Text.PlainText
                    width: row.room * 2 / 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.label
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                    elide: Text.ElideRight
                }
                Rectangle {
                    objectName: "breakdownBar"
                    x: labelText.width + 12
                    width: row.room * 3 / 5
                    height: 8
                    radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: FarmTheme.border

                    Rectangle {
                        objectName: "breakdownBarFill"
                        width: parent.width * row.share
                        height: parent.height
                        radius: parent.radius
                        color: FarmTheme.primary
                    }
                }
                Text {
                    id: amount
                    objectName: "breakdownAmount"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.amountText
                    font: FarmTheme.bodyMediumFont
                    color: FarmTheme.text
                }
            }
        }
    }
}
