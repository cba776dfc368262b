// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/// What the shared date picker (FarmDatePicker.qml) shows and does: the month on screen as six
/// weeks of days (one row per day), the chosen day, the range of days that may be chosen, and what
/// the arrow, page and Enter keys do. The dialog only draws it and forwards clicks and keys.
///
/// Dates come in as whatever QML holds (a JavaScript Date, or a QDate or QDateTime from C++) and
/// count by their calendar day; they go out as that day's local midnight (a Date in QML).
class DatePickerModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The language code (as LocaleController.language) whose month and day names and first day of
    /// the week are used; empty means the default locale.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    /// The first and last days that may be chosen; null leaves that end open.
    Q_PROPERTY(QVariant firstDate READ firstDate WRITE setFirstDate NOTIFY rangeChanged)
    Q_PROPERTY(QVariant lastDate READ lastDate WRITE setLastDate NOTIFY rangeChanged)
    /// The chosen day; null before one is chosen. It may lie outside the range when it was set so.
    Q_PROPERTY(QVariant selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    /// The month shown (1-12) and its year.
    Q_PROPERTY(int month READ month NOTIFY shownMonthChanged)
    Q_PROPERTY(int year READ year NOTIFY shownMonthChanged)

    // Figures derived from the above, refreshed whenever any of it changes.
    /// The weekdays' initials and full names in the grid's column order.
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY languageChanged)
    Q_PROPERTY(QStringList weekdayLongNames READ weekdayLongNames NOTIFY languageChanged)
    /// The month shown with its year, e.g. "March 2024".
    Q_PROPERTY(QString title READ title NOTIFY displayChanged)
    /// The chosen day written out in full; empty when none is chosen.
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY displayChanged)
    /// Whether a day is chosen and lies in the range, so that it may be taken.
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY displayChanged)
    /// Whether the month before (after) the one shown holds a day of the range.
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY displayChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY displayChanged)

public:
    enum Role {
        YearRole = Qt::UserRole + 1,
        MonthRole, ///< 1-12
        DayRole,
        /// The day belongs to the month shown (the grid also holds days of the months around it).
        InMonthRole,
        /// The day belongs to the month shown and lies in the range.
        SelectableRole,
        /// The day belongs to the month shown and is the chosen one.
        SelectedRole,
        TodayRole,
        /// The day written out in full, e.g. "Friday, March 15, 2024".
        LabelRole,
    };
    Q_ENUM(Role)

    /// Six weeks: enough for any month wherever its first day falls.
    static constexpr int cellCount = 42;

    explicit DatePickerModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString language() const { return _language; }
    void setLanguage(const QString &language);
    QStringList weekdayNames() const;
    QStringList weekdayLongNames() const;
    QVariant firstDate() const;
    void setFirstDate(const QVariant &value);
    QVariant lastDate() const;
    void setLastDate(const QVariant &value);
    QVariant selectedDate() const;
    void setSelectedDate(const QVariant &value);
    int month() const { return _shownMonth.month(); }
    int year() const { return _shownMonth.year(); }

    QString title() const;
    QString selectionText() const;
    bool canAccept() const;
    bool canShowPrevious() const;
    bool canShowNext() const;

    /// The chosen day; invalid when none is chosen.
    QDate selectedDay() const { return _selected; }
    /// The day of the grid's row `row` (0 is the top left cell).
    QDate dayAt(int row) const;
    /// Stands in for the clock's date (for tests); an invalid date follows the clock again.
    void setToday(const QDate &today);

    /// The calendar day `value` stands for; invalid for null and anything that is not a date.
    /// A QDate reaches JavaScript as UTC midnight, which west of Greenwich is the evening before in
    /// local time: such a value counts by its UTC date, any other by its local date.
    static QDate dayOf(const QVariant &value);

    /// Shows the month of the chosen day, or of today when none is chosen, moved into the range.
    /// The dialog calls it each time it opens.
    Q_INVOKABLE void showSelectedMonth();
    /// Shows the month before (after) the one shown; false when it holds no day of the range.
    Q_INVOKABLE bool showPreviousMonth();
    Q_INVOKABLE bool showNextMonth();
    /// Chooses the day of grid row `row` when it may be chosen (a click on that day).
    Q_INVOKABLE void select(int row);
    /// Moves the chosen day by `days` and shows its month; a move out of the range is refused
    /// (false). With no day chosen yet, any move chooses the 1st of the month shown.
    bool moveSelection(int days);
    /// Takes the chosen day: emits picked() and returns true when there is one in the range.
    Q_INVOKABLE bool accept();
    /// Acts on a key pressed over the grid (a Qt::Key): the arrows move the chosen day by a day or a
    /// week, Page Up and Page Down show the month before and after, Enter and Return take the day.
    /// Returns whether the key was used; an unused key goes on to the dialog (Escape closes it).
    Q_INVOKABLE bool pressKey(int key);

signals:
    void languageChanged();
    void rangeChanged();
    void selectionChanged();
    void shownMonthChanged();
    void displayChanged();
    /// The user took `date` (that day's local midnight).
    void picked(const QDateTime &date);

private:
    QDate _today() const;
    bool _inRange(const QDate &day) const;
    QStringList _weekdays(QLocale::FormatType format) const;
    /// Sets `target` to the day `value` stands for and announces a change with `changed`.
    void _setDay(QDate &target, const QVariant &value, void (DatePickerModel::*changed)());
    /// Shows the month that holds `day`.
    void _showMonthOf(const QDate &day);
    /// Tells the views that every cell and every derived figure may have changed.
    void _refresh();

    QString _language;
    QLocale _locale;
    QDate _first;
    QDate _last;
    QDate _selected;
    /// The 1st of the month shown.
    QDate _shownMonth;
    QDate _fixedToday;
};
