// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A form's date as a row shaped like a text field: the label small above the date, a calendar
// icon at the end. Clicking it (or Space and Enter while it has the focus) emits `clicked`, on
// which the form opens its FarmDatePicker. Assistive technology reads the label and the date.
AbstractButton {
    id: root

    /// The field's name ("Date").
    property string label
    /// The date as shown, already formatted.
    property string dateText
    /// The objectName of the date's text, for tests.
    property string valueName: "formDateText"

    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: root.label
    Accessible.name: root.label + ": " + root.dateText

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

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
                text: root.label
                font: FarmTheme.labelSmallFont
                color: FarmTheme.mutedText
                elide: Text.ElideRight
            }
            Text {
                objectName: root.valueName
                Layout.fillWidth: true
                text: root.dateText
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
