// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Picks one day from a month grid. Days before `firstDate` or after `lastDate` cannot be chosen,
// and the month arrows stop at the months that hold them. OK (or Enter) emits `picked` with the
// day's local midnight; Cancel, Escape and a click outside close without a choice. Month and
// weekday names follow the current language. DatePickerModel works out the grid, the range,
// the month shown and what the keys do; this file draws them and forwards clicks and key presses.
//
//   FarmDatePicker { id: picker; lastDate: new Date(); onPicked: date => form.date = date }
//   picker.selectedDate = form.date; picker.open()
FarmDialog {
    id: root

    /// The chosen day (a Date, or a C++ QDate); unset before the user picks one. open() shows its
    /// month, else the current month clamped into the range. Reads back as the day's local midnight.
    property alias selectedDate: days.selectedDate
    /// The first and last selectable days; unset means no bound.
    property alias firstDate: days.firstDate
    property alias lastDate: days.lastDate

    /// OK was pressed with `date` chosen, a Date at that day's local midnight.
    signal picked(date date)

    padding: 16
    topPadding: 8
    bottomPadding: 0

    onAboutToShow: days.showSelectedMonth()

    DatePickerModel {
        id: days
        language: LocaleController.language
        onPicked: date => {
            root.picked(date)
            root.accept()
        }
    }

    header: ColumnLayout {
        spacing: 4

        Text {
            textFormat: Text.PlainText
            Layout.topMargin: 20
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: qsTr("Select date")
            font: FarmTheme.labelSmallFont
            color: FarmTheme.mutedText
        }
        Text {
            objectName: "datePickerSelection"
            textFormat: Text.PlainText
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            // A space keeps the line's height while no day is chosen.
            text: days.selectionText || " "
            font: FarmTheme.titleLargeFont
            color: FarmTheme.text
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Text {
                objectName: "datePickerMonth"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.leftMargin: 8
                text: days.title
                font: FarmTheme.titleMediumFont
                color: FarmTheme.text
            }
            FarmIconButton {
                objectName: "datePickerPrevious"
                iconName: "chevron_left"
                toolTip: qsTr("Previous month")
                enabled: days.canShowPrevious
                onClicked: days.showPreviousMonth()
            }
            FarmIconButton {
                objectName: "datePickerNext"
                iconName: "chevron_right"
                toolTip: qsTr("Next month")
                enabled: days.canShowNext
                onClicked: days.showNextMonth()
            }
        }

        // The weekdays' initials over the grid's columns.
        Row {
            id: weekdays

            Layout.fillWidth: true
            topPadding: 6
            bottomPadding: 6

            Repeater {
                model: days.weekdayNames

                Text {
                    id: weekday
                    textFormat: Text.PlainText

                    required property int index
                    required property string modelData

                    width: weekdays.width / 7
                    text: weekday.modelData
                    font: FarmTheme.labelSmallFont
                    color: FarmTheme.mutedText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.name: days.weekdayLongNames[weekday.index]
                }
            }
        }

        // Six weeks of days from the picker's model, sharing the width and height evenly.
        Item {
            id: grid
            objectName: "datePickerGrid"

            readonly property real cellSize: 40

            Layout.fillWidth: true
            implicitWidth: 7 * grid.cellSize
            implicitHeight: 6 * grid.cellSize
            activeFocusOnTab: true
            focus: true

            Keys.onPressed: event => {
                event.accepted = days.pressKey(event.key)
            }

            Grid {
                columns: 7

                Repeater {
                    model: days

                    AbstractButton {
                        id: cell

                        required property int index
                        required property int year
                        required property int month
                        required property int day
                        required property bool inMonth
                        required property bool selectable
                        required property bool selected
                        required property bool today
                        required property string label

                        objectName: "datePickerDay_" + cell.year + "-" + cell.month + "-" + cell.day
                        width: grid.width / 7
                        height: grid.height / 6
                        enabled: cell.selectable
                        opacity: cell.inMonth ? 1 : 0
                        focusPolicy: Qt.NoFocus
                        text: cell.label
                        Accessible.name: cell.text

                        onClicked: days.select(cell.index)
                        onDoubleClicked: days.accept()

                        background: Rectangle {
                            anchors.centerIn: parent
                            width: 36
                            height: 36
                            radius: 18
                            color: cell.selected ? FarmTheme.primary
                                : cell.hovered ? Qt.rgba(FarmTheme.primary.r, FarmTheme.primary.g, FarmTheme.primary.b, 0.08)
                                : "transparent"
                            border.width: cell.today && !cell.selected ? 1 : 0
                            border.color: FarmTheme.primary
                        }
                        contentItem: Text {
                            textFormat: Text.PlainText
                            text: cell.day
                            font: FarmTheme.bodyMediumFont
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: cell.selected ? FarmTheme.onFilledButton
                                : cell.selectable ? FarmTheme.text
                                : Qt.rgba(FarmTheme.text.r, FarmTheme.text.g, FarmTheme.text.b, 0.38)
                        }
                    }
                }
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 16
        implicitWidth: buttons.implicitWidth + 32

        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8

            FarmTextButton {
                objectName: "datePickerCancel"
                text: qsTr("Cancel")
                onClicked: root.reject()
            }
            FarmTextButton {
                objectName: "datePickerOk"
                text: qsTr("OK")
                enabled: days.canAccept
                onClicked: days.accept()
            }
        }
    }
}
