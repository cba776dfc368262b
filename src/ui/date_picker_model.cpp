// SPDX-License-Identifier: GPL-3.0-or-later
#include "date_picker_model.h"

#include "utils/formatters.h"

namespace {

// Reduces a day to the 1st of its month, so two days share a month exactly when their results are
// equal; _shownMonth always holds such a 1st.
QDate firstOfMonth(const QDate &day)
{
    return QDate(day.year(), day.month(), 1);
}

// A bound or a selection as QML reads it: that day's local midnight, or null.
QVariant asMidnight(const QDate &day)
{
    return day.isValid() ? QVariant(day.startOfDay()) : QVariant::fromValue(nullptr);
}

} // namespace

// Opens on the clock's current month, since no fixed today can be set yet; the range starts open
// at both ends and no day is chosen.
DatePickerModel::DatePickerModel(QObject *parent)
    : QAbstractListModel(parent)
    , _shownMonth(firstOfMonth(QDate::currentDate()))
{
}

int DatePickerModel::rowCount(const QModelIndex &parent) const
{
    // The grid is a flat list of 42 cells whatever the month, and no cell has children.
    return parent.isValid() ? 0 : cellCount;
}

QVariant DatePickerModel::data(const QModelIndex &index, int role) const
{
    // Rejects rows outside 0 to 41 and indexes with a parent, so dayAt is only asked for grid
    // rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate day = dayAt(index.row());
    const bool inMonth = firstOfMonth(day) == _shownMonth;
    switch (role) {
    case YearRole:
        return day.year();
    case MonthRole:
        return day.month();
    case DayRole:
        return day.day();
    case InMonthRole:
        return inMonth;
    case SelectableRole:
        // Days of the months around the one shown stay unselectable even inside the range, so a
        // click lands only on a day of this month.
        return inMonth && _inRange(day);
    case SelectedRole:
        return inMonth && day == _selected;
    case TodayRole:
        // Unlike the other flags, today is marked in any cell, including those of the neighbouring
        // months.
        return day == _today();
    case LabelRole:
        return _locale.toString(day, QLocale::LongFormat);
    default:
        return {};
    }
}

QHash<int, QByteArray> DatePickerModel::roleNames() const
{
    return {
        {YearRole, "year"},
        {MonthRole, "month"},
        {DayRole, "day"},
        {InMonthRole, "inMonth"},
        {SelectableRole, "selectable"},
        {SelectedRole, "selected"},
        {TodayRole, "today"},
        {LabelRole, "label"},
    };
}

void DatePickerModel::setLanguage(const QString &language)
{
    // Setting the same code again neither rebuilds the locale nor refreshes the grid.
    if (language == _language)
        return;
    _language = language;
    _locale = language.isEmpty() ? QLocale() : QLocale(language);
    // languageChanged updates the weekday names; the refresh then rewrites the labels, title and
    // selection text in the new language.
    emit languageChanged();
    _refresh();
}

QStringList DatePickerModel::weekdayNames() const
{
    return _weekdays(QLocale::NarrowFormat);
}

QStringList DatePickerModel::weekdayLongNames() const
{
    return _weekdays(QLocale::LongFormat);
}

QVariant DatePickerModel::firstDate() const
{
    return asMidnight(_first);
}

void DatePickerModel::setFirstDate(const QVariant &value)
{
    // Both bounds share rangeChanged, and _setDay turns the value into a calendar day through
    // dayOf.
    _setDay(_first, value, &DatePickerModel::rangeChanged);
}

QVariant DatePickerModel::lastDate() const
{
    return asMidnight(_last);
}

void DatePickerModel::setLastDate(const QVariant &value)
{
    _setDay(_last, value, &DatePickerModel::rangeChanged);
}

QVariant DatePickerModel::selectedDate() const
{
    return asMidnight(_selected);
}

void DatePickerModel::setSelectedDate(const QVariant &value)
{
    _setDay(_selected, value, &DatePickerModel::selectionChanged);
}

QString DatePickerModel::title() const
{
    return FarmFormat::monthYear(_shownMonth, _language);
}

QString DatePickerModel::selectionText() const
{
    return _selected.isValid() ? _locale.toString(_selected, QLocale::LongFormat) : QString();
}

bool DatePickerModel::canAccept() const
{
    return _selected.isValid() && _inRange(_selected);
}

bool DatePickerModel::canShowPrevious() const
{
    // Compares month starts: with the first day on the 15th of the month shown, that month is not
    // after the 1st of the first day's month, so going back is refused.
    return !_first.isValid() || _shownMonth > firstOfMonth(_first);
}

bool DatePickerModel::canShowNext() const
{
    return !_last.isValid() || _shownMonth < firstOfMonth(_last);
}

QDate DatePickerModel::dayAt(int row) const
{
    // The grid opens on the first day of the week before the 1st, and always with at least one
    // day of the month before, so a month that starts on that weekday still shows where it begins.
    int lead = (_shownMonth.dayOfWeek() - _locale.firstDayOfWeek() + 7) % 7;
    // For example, a month starting on a Wednesday (3) under a Monday (1) week gives (3 - 1 + 7) %
    // 7 = 2, so row 2 is the 1st. A month starting on a Monday gives 0, raised to 7, so row 7 is
    // the 1st. With a lead of at most 7, even a 31-day month ends by row 37.
    if (lead == 0)
        lead = 7;
    return _shownMonth.addDays(row - lead);
}

void DatePickerModel::setToday(const QDate &today)
{
    _fixedToday = today;
    // Only the today flags change, so only TodayRole is announced and no derived figure is
    // touched.
    emit dataChanged(index(0), index(cellCount - 1), {TodayRole});
}

QDate DatePickerModel::dayOf(const QVariant &value)
{
    // A JavaScript Date arrives as a QDateTime; anything else but a QDate yields an invalid day,
    // which clears the bound or selection it is stored into.
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate();
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        if (!moment.isValid())
            return {};
        const QDateTime utc = moment.toUTC();
        // For example, a QDate for the 15th reaches QML as UTC midnight, which is 19:00 on the
        // 14th in a zone five hours behind. The UTC date is therefore taken, giving the 15th back,
        // while a local midnight east of Greenwich is not UTC midnight and counts by its local
        // date.
        return utc.time() == QTime(0, 0) ? utc.date() : moment.toLocalTime().date();
    }
    default:
        return {};
    }
}

void DatePickerModel::showSelectedMonth()
{
    // Clamps the starting day into the range first, so the dialog never opens on a month the
    // navigation could not reach.
    QDate shown = _selected.isValid() ? _selected : _today();
    if (_first.isValid() && shown < _first)
        shown = _first;
    else if (_last.isValid() && shown > _last)
        shown = _last;
    _showMonthOf(shown);
}

bool DatePickerModel::showPreviousMonth()
{
    if (!canShowPrevious())
        return false;
    _showMonthOf(_shownMonth.addMonths(-1));
    return true;
}

bool DatePickerModel::showNextMonth()
{
    if (!canShowNext())
        return false;
    _showMonthOf(_shownMonth.addMonths(1));
    return true;
}

void DatePickerModel::select(int row)
{
    // The selectable flag applies the same rule the grid shows: only a day of the month shown that
    // lies in the range.
    if (row < 0 || row >= cellCount || !data(index(row), SelectableRole).toBool())
        return;
    setSelectedDate(dayAt(row));
}

bool DatePickerModel::moveSelection(int days)
{
    // With nothing chosen, `days` is ignored and the 1st of the month shown is tried. That try is
    // refused too when the 1st lies outside the range.
    const QDate target = _selected.isValid() ? _selected.addDays(days) : _shownMonth;
    if (!_inRange(target))
        return false;
    setSelectedDate(target);
    // Moving across a month edge scrolls the grid: Right on the 31st chooses the next month's 1st
    // and shows that month.
    _showMonthOf(target);
    return true;
}

bool DatePickerModel::accept()
{
    if (!canAccept())
        return false;
    emit picked(_selected.startOfDay());
    return true;
}

bool DatePickerModel::pressKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        // Arrow keys count as used even when the move is refused, so they never reach the dialog,
        // whereas Page keys report whether the month changed.
        moveSelection(-1);
        return true;
    case Qt::Key_Right:
        moveSelection(1);
        return true;
    case Qt::Key_Up:
        moveSelection(-7);
        return true;
    case Qt::Key_Down:
        moveSelection(7);
        return true;
    case Qt::Key_PageUp:
        return showPreviousMonth();
    case Qt::Key_PageDown:
        return showNextMonth();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed even when nothing can be taken, so it never triggers a dialog default.
        accept();
        return true;
    default:
        return false;
    }
}

QDate DatePickerModel::_today() const
{
    return _fixedToday.isValid() ? _fixedToday : QDate::currentDate();
}

bool DatePickerModel::_inRange(const QDate &day) const
{
    // An invalid bound leaves that side open, and both bounds are inclusive.
    return (!_first.isValid() || day >= _first) && (!_last.isValid() || day <= _last);
}

QStringList DatePickerModel::_weekdays(QLocale::FormatType format) const
{
    QStringList names;
    for (int column = 0; column < 7; ++column)
        names << _locale.dayName((_locale.firstDayOfWeek() - 1 + column) % 7 + 1, format);
    return names;
}

void DatePickerModel::_setDay(QDate &target, const QVariant &value, void (DatePickerModel::*changed)())
{
    const QDate day = dayOf(value);
    // Compares after conversion, so a new value that falls on the same calendar day (another time,
    // or null over null) emits nothing.
    if (day == target)
        return;
    target = day;
    // The member-function pointer lets one helper announce either rangeChanged or
    // selectionChanged.
    emit (this->*changed)();
    _refresh();
}

void DatePickerModel::_showMonthOf(const QDate &day)
{
    const QDate month = firstOfMonth(day);
    if (month == _shownMonth)
        return;
    _shownMonth = month;
    emit shownMonthChanged();
    _refresh();
}

void DatePickerModel::_refresh()
{
    // With no roles given, every role of all 42 cells counts as changed. This runs after any
    // change of language, range, selection or shown month.
    emit dataChanged(index(0), index(cellCount - 1));
    emit displayChanged();
}
