// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tillory

// Picks one day from a month grid. Days before `firstDate` or after `lastDate` cannot be chosen,
// and the month arrows stop at the months that hold them. OK (or Enter) emits `picked` with the
// day's local midnight; Cancel, Escape and a click outside close without a choice. Month and
// weekday names follow the current language.
//
//   FarmDatePicker { id: picker; lastDate: new Date(); onPicked: date => form.date = date }
//   picker.selectedDate = form.date; picker.open()
Dialog {
    id: root

    /// The chosen day (a Date, or a C++ QDate); unset before the user picks one. open() shows its
    /// month, else the current month clamped into the range.
    property var selectedDate: null
    /// The first and last selectable days; unset means no bound.
    property var firstDate: null
    property var lastDate: null

    /// The month shown (0-11) and its year.
    property int month: 0
    property int year: 2000

    /// OK was pressed with `date` chosen, a Date at that day's local midnight.
    signal picked(date date)

    // A day as a sortable number, independent of time of day and time zone offsets.
    function _key(y: int, m: int, d: int): int {
        return y * 10000 + m * 100 + d
    }
    // The calendar day a value stands for. A QDate from C++ reaches QML as UTC midnight, which west
    // of Greenwich is the evening before in local time: such a value counts by its UTC date.
    function _day(value): date {
        const utcMidnight = value.getUTCHours() === 0 && value.getUTCMinutes() === 0
            && value.getUTCSeconds() === 0 && value.getUTCMilliseconds() === 0
        return utcMidnight ? new Date(value.getUTCFullYear(), value.getUTCMonth(), value.getUTCDate())
                           : new Date(value.getFullYear(), value.getMonth(), value.getDate())
    }
    function _dateKey(value): int {
        if (!value)
            return -1
        const day = root._day(value)
        return root._key(day.getFullYear(), day.getMonth(), day.getDate())
    }
    function _inRange(y: int, m: int, d: int): bool {
        const key = root._key(y, m, d)
        return (!root.firstDate || key >= root._dateKey(root.firstDate))
            && (!root.lastDate || key <= root._dateKey(root.lastDate))
    }
    function _showMonthOf(value) {
        root.month = value.getMonth()
        root.year = value.getFullYear()
    }
    function _moveMonth(step: int) {
        const target = new Date(root.year, root.month + step, 1)
        root._showMonthOf(target)
    }
    // Moves the selection by `days`; a move that would leave the range is ignored.
    function _moveSelection(days: int) {
        const from = root.selectedDate ? root._day(root.selectedDate) : new Date(root.year, root.month, 1)
        const to = new Date(from.getFullYear(), from.getMonth(), from.getDate() + (root.selectedDate ? days : 0))
        if (!root._inRange(to.getFullYear(), to.getMonth(), to.getDate()))
            return
        root.selectedDate = to
        root._showMonthOf(to)
    }
    function _accept() {
        if (!root.selectedDate)
            return
        const chosen = root._day(root.selectedDate)
        root.selectedDate = chosen
        root.picked(chosen)
        root.accept()
    }

    readonly property bool _canGoBack: !root.firstDate
        || root.year * 12 + root.month > root._day(root.firstDate).getFullYear() * 12 + root._day(root.firstDate).getMonth()
    readonly property bool _canGoForward: !root.lastDate
        || root.year * 12 + root.month < root._day(root.lastDate).getFullYear() * 12 + root._day(root.lastDate).getMonth()

    locale: Qt.locale(LocaleController.language)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    anchors.centerIn: Overlay.overlay
    padding: 16
    topPadding: 8
    bottomPadding: 0

    onAboutToShow: {
        if (root.selectedDate)
            root.selectedDate = root._day(root.selectedDate)
        let shown = root.selectedDate ? root._day(root.selectedDate) : new Date()
        if (root.firstDate && root._dateKey(shown) < root._dateKey(root.firstDate))
            shown = root._day(root.firstDate)
        else if (root.lastDate && root._dateKey(shown) > root._dateKey(root.lastDate))
            shown = root._day(root.lastDate)
        root._showMonthOf(shown)
    }

    background: Rectangle {
        color: FarmTheme.surface
        radius: FarmTheme.cardRadius
        border.width: 1
        border.color: FarmTheme.border
    }

    header: ColumnLayout {
        spacing: 4

        Text {
            Layout.topMargin: 20
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: qsTr("Select date")
            font: FarmTheme.labelSmallFont
            color: FarmTheme.mutedText
        }
        Text {
            objectName: "datePickerSelection"
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: root.selectedDate ? root._day(root.selectedDate).toLocaleDateString(root.locale, Locale.LongFormat) : " "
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
                Layout.fillWidth: true
                Layout.leftMargin: 8
                text: root.locale.standaloneMonthName(root.month, Locale.LongFormat) + " " + root.year
                font: FarmTheme.titleMediumFont
                color: FarmTheme.text
            }
            FarmIconButton {
                objectName: "datePickerPrevious"
                iconName: "chevron_left"
                toolTip: qsTr("Previous month")
                enabled: root._canGoBack
                onClicked: root._moveMonth(-1)
            }
            FarmIconButton {
                objectName: "datePickerNext"
                iconName: "chevron_right"
                toolTip: qsTr("Next month")
                enabled: root._canGoForward
                onClicked: root._moveMonth(1)
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: root.locale
            spacing: 0
            delegate: Text {
                id: weekday

                required property string narrowName
                required property string longName

                text: weekday.narrowName
                font: FarmTheme.labelSmallFont
                color: FarmTheme.mutedText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.name: weekday.longName
            }
        }

        MonthGrid {
            objectName: "datePickerGrid"

            Layout.fillWidth: true
            month: root.month
            year: root.year
            locale: root.locale
            spacing: 0
            activeFocusOnTab: true
            focus: true

            Keys.onLeftPressed: root._moveSelection(-1)
            Keys.onRightPressed: root._moveSelection(1)
            Keys.onUpPressed: root._moveSelection(-7)
            Keys.onDownPressed: root._moveSelection(7)
            Keys.onReturnPressed: root._accept()
            Keys.onEnterPressed: root._accept()
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp && root._canGoBack) {
                    root._moveMonth(-1)
                    event.accepted = true
                } else if (event.key === Qt.Key_PageDown && root._canGoForward) {
                    root._moveMonth(1)
                    event.accepted = true
                }
            }

            delegate: AbstractButton {
                id: cell

                required property int year
                required property int month
                required property int day
                required property bool today

                readonly property bool inShownMonth: cell.month === root.month
                readonly property bool selectable: cell.inShownMonth && root._inRange(cell.year, cell.month, cell.day)
                readonly property bool selected: cell.inShownMonth
                    && root._dateKey(root.selectedDate) === root._key(cell.year, cell.month, cell.day)

                objectName: "datePickerDay_" + cell.year + "-" + (cell.month + 1) + "-" + cell.day
                implicitWidth: 40
                implicitHeight: 40
                enabled: cell.selectable
                opacity: cell.inShownMonth ? 1 : 0
                focusPolicy: Qt.NoFocus
                text: new Date(cell.year, cell.month, cell.day).toLocaleDateString(root.locale, Locale.LongFormat)
                Accessible.name: cell.text

                onClicked: root.selectedDate = new Date(cell.year, cell.month, cell.day)
                onDoubleClicked: root._accept()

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
                enabled: root.selectedDate ? root._inRange(root._day(root.selectedDate).getFullYear(), root._day(root.selectedDate).getMonth(), root._day(root.selectedDate).getDate()) : false
                onClicked: root._accept()
            }
        }
    }
}
