// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// A day in a form, shown by its editor's day field: a row in the look of the text fields, with
// its label on the outline, the chosen day and a calendar symbol. Clicking it (or Space, Enter)
// opens the date picker at `date` within the field's range; a picked day goes to the field,
// which decides what it changes; a cancelled picker changes nothing.
AbstractButton {
    id: root

    /// The editor's field: the chosen day, its text and the range the picker offers.
    required property DayField field
    /// The field's name, shown on the outline and given to assistive technology.
    property string label
    /// The day the picker opens at: the chosen day, or today while none is chosen.
    property date date: root.field.pickerStart
    /// The object names of the picker and of the shown date, for tests.
    property alias pickerName: picker.objectName
    property string valueName: "dateFieldText"

    implicitHeight: FarmTheme.fieldHeight
    topPadding: 8
    bottomPadding: 8
    leftPadding: 16
    rightPadding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    text: root.label
    Accessible.name: root.label + ": " + root.field.text
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    onClicked: {
        picker.selectedDate = root.date
        picker.open()
    }

    background: Rectangle {
        implicitWidth: 200
        radius: FarmTheme.fieldRadius
        color: root.down || root.hovered ? FarmTheme.card : FarmTheme.surface
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? FarmTheme.primary : FarmTheme.border
    }
    contentItem: RowLayout {
        spacing: 12

        Text {
            objectName: root.valueName
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignVCenter
            text: root.field.text
            font: FarmTheme.bodyLargeFont
            color: FarmTheme.text
            elide: Text.ElideRight
        }
        FarmIcon {
            Layout.preferredWidth: 24
            horizontalAlignment: Text.AlignHCenter
            name: "calendar_today"
            size: 22
        }
    }

    FieldOutlineLabel {
        text: root.label
        focused: root.visualFocus
    }

    FarmDatePicker {
        id: picker
        firstDate: root.field.firstDay
        lastDate: root.field.lastDay
        onPicked: day => root.field.pick(day)
    }
}
