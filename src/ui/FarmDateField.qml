// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A form row that shows a date under its label, in the outline of the text fields; clicking it
// (or Enter and Space while it has the focus) asks the form to open a date picker.
AbstractButton {
    id: root

    /// The date as shown, or what stands for none ("Not set").
    property string valueText
    /// The objectName of the shown date, for tests.
    property string valueName: "dateFieldValue"

    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: root.text + ": " + root.valueText

    background: Rectangle {
        radius: FarmTheme.fieldRadius
        color: root.down || root.hovered ? FarmTheme.card : FarmTheme.surface
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? FarmTheme.primary : FarmTheme.border
    }
    contentItem: RowLayout {
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.text
                font: FarmTheme.labelSmallFont
                color: FarmTheme.mutedText
                elide: Text.ElideRight
            }
            Text {
                objectName: root.valueName
                Layout.fillWidth: true
                text: root.valueText
                font: FarmTheme.bodyLargeFont
                color: FarmTheme.text
                elide: Text.ElideRight
            }
        }
        FarmIcon {
            Layout.preferredWidth: 24
            horizontalAlignment: Text.AlignHCenter
            name: "calendar_today"
            size: 22
        }
    }
}
