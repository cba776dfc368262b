// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A date in a form: a row in the look of the text fields with the label above the chosen day and
// a calendar symbol. Clicking it (or Space) opens the date picker at that day; a picked day is
// handed on through `picked`, a cancelled picker changes nothing.
AbstractButton {
    id: root

    /// The field's name, shown above the date and given to assistive technology.
    property string label
    /// The chosen day as the form shows it.
    property string dateText
    /// The chosen day the picker opens at.
    property var date
    /// The range the picker offers.
    property alias firstDate: picker.firstDate
    property alias lastDate: picker.lastDate
    /// The object names of the picker and of the shown date, for tests.
    property alias pickerName: picker.objectName
    property string valueName: "dateFieldText"

    /// A day was picked: `day` is that day's local midnight.
    signal picked(date day)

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
    onClicked: {
        picker.selectedDate = root.date
        picker.open()
    }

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
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: root.label
                font: FarmTheme.labelSmallFont
                color: FarmTheme.mutedText
                elide: Text.ElideRight
            }
            Text {
                objectName: root.valueName
                textFormat: Text.PlainText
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

    FarmDatePicker {
        id: picker
        onPicked: day => root.picked(day)
    }
}
