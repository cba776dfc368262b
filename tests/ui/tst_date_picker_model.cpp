// SPDX-License-Identifier: GPL-3.0-or-later
// The date picker's model in plain C++: the six-week grid, the range of days that may be chosen,
// stepping through months, the keys, and the dates it takes in and gives back.

#include "support/test_main.h"
#include "ui/date_picker_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// A malformed or empty string yields an invalid QDate, which the helpers below treat as no date.
QDate day(const char *iso)
{
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

// A bound or selection as QML passes it: a date, or nothing.
QVariant orNull(const QDate &date)
{
    // An invalid date becomes a QVariant holding nullptr, the value QML passes for null, and not
    // an empty QVariant.
    return date.isValid() ? QVariant(date) : QVariant::fromValue(nullptr);
}

// Positional brace lists such as {first, last, selected, today} rely on this field order; default
// (invalid) dates stand for no bound and no choice.
struct PickerSetup
{
    QDate first{};
    QDate last{};
    QDate selected{};
    // A fixed today keeps every expected month independent of the clock.
    QDate today = day("2024-06-15");
    QString language = QStringLiteral("en");
};

// A picker as the dialog leaves it right after opening.
std::unique_ptr<DatePickerModel> openPicker(const PickerSetup &setup)
{
    auto picker = std::make_unique<DatePickerModel>();
    picker->setLanguage(setup.language);
    picker->setToday(setup.today);
    picker->setFirstDate(orNull(setup.first));
    picker->setLastDate(orNull(setup.last));
    picker->setSelectedDate(orNull(setup.selected));
    // The month is picked last, once language, today, bounds and selection are all in place, since
    // all of them can decide it.
    picker->showSelectedMonth();
    return picker;
}

QDate shownMonth(const DatePickerModel &picker)
{
    // The month shown, given as its 1st, so it compares with the month columns of the data tables.
    return QDate(picker.year(), picker.month(), 1);
}

QVariant role(const DatePickerModel &picker, int row, DatePickerModel::Role role)
{
    return picker.data(picker.index(row), role);
}

int rowOf(const DatePickerModel &picker, const QDate &date)
{
    // A linear search over the 42 cells; -1 when the date lies outside the grid shown.
    for (int row = 0; row < DatePickerModel::cellCount; ++row) {
        if (picker.dayAt(row) == date)
            return row;
    }
    return -1;
}

} // namespace

class TestDatePickerModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // West of Greenwich a QDate that JavaScript holds as UTC midnight is the evening before in
        // local time: the picker must still count it as its own day.
        qputenv("TZ", "America/New_York");
        // tzset makes the C library read the new TZ value now.
        tzset();
    }

    void readsTheDayAValueStandsFor_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QDate>("expected");

        QTest::newRow("QDate") << QVariant(day("2024-03-15")) << day("2024-03-15");
        QTest::newRow("UTC midnight, as a QDate reaches JavaScript")
            << QVariant(QDateTime(day("2024-03-15"), QTime(0, 0), Qt::UTC)) << day("2024-03-15");
        // UTC midnight of 29 February is 19:00 on the 28th in New York, so a wrong reading would
        // fall on another day, and the month's length would hide nothing.
        QTest::newRow("UTC midnight of a leap day")
            << QVariant(QDateTime(day("2024-02-29"), QTime(0, 0), Qt::UTC)) << day("2024-02-29");
        QTest::newRow("local midnight, as new Date(y, m, d)")
            << QVariant(day("2024-03-15").startOfDay()) << day("2024-03-15");
        // 23:30 local on 31 December is 04:30 UTC on 1 January 2025, yet it must stay the 31st: a
        // local time is read in local time.
        QTest::newRow("late local evening, already the next day in UTC")
            << QVariant(QDateTime(day("2024-12-31"), QTime(23, 30))) << day("2024-12-31");
        QTest::newRow("UTC noon") << QVariant(QDateTime(day("2024-03-15"), QTime(12, 0), Qt::UTC))
                                  << day("2024-03-15");
        QTest::newRow("null") << QVariant::fromValue(nullptr) << QDate();
        QTest::newRow("undefined") << QVariant() << QDate();
        QTest::newRow("invalid date") << QVariant(QDate()) << QDate();
        // A text that looks like a date is not parsed: only date and date-time values count.
        QTest::newRow("text") << QVariant(QStringLiteral("2024-03-15")) << QDate();
    }

    void readsTheDayAValueStandsFor()
    {
        QFETCH(QVariant, value);
        QFETCH(QDate, expected);

        QCOMPARE(DatePickerModel::dayOf(value), expected);

        // Whatever came in reads back as that day's local midnight, or as null.
        DatePickerModel picker;
        // All three take the same value, so no bound can conflict with the selection.
        picker.setSelectedDate(value);
        picker.setFirstDate(value);
        picker.setLastDate(value);
        for (const QVariant &out : {picker.selectedDate(), picker.firstDate(), picker.lastDate()}) {
            if (expected.isValid())
                QCOMPARE(out.toDateTime(), QDateTime(expected, QTime(0, 0)));
            else
                QCOMPARE(out.metaType().id(), int(QMetaType::Nullptr));
        }
    }

    void laysOutSixWeeks_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QDate>("firstCell");
        QTest::addColumn<int>("daysInMonth");
        QTest::addColumn<QString>("firstWeekday");

        // 1 March 2024 is a Friday; English weeks start on Sunday, so the grid begins on 25
        // February with five leading days; the German grid begins on Monday the 26th with four.
        QTest::newRow("en, March 2024 starts on a Friday") << "en" << day("2024-03-01") << day("2024-02-25") << 31 << "Sunday";
        QTest::newRow("de, weeks start on Monday") << "de" << day("2024-03-01") << day("2024-02-26") << 31 << "Montag";
        // When the month starts on the week's first day, the grid still puts a whole week before
        // it: seven leading days, never zero.
        QTest::newRow("en, month starts on the first weekday: a week before it")
            << "en" << day("2024-09-01") << day("2024-08-25") << 30 << "Sunday";
        QTest::newRow("de, month starts on Monday: a week before it")
            << "de" << day("2024-07-01") << day("2024-06-24") << 31 << "Montag";
        // 1 January 2024 is a Monday, so the English grid opens on Sunday 31 December 2023, in the
        // year before.
        QTest::newRow("en, January opens in December") << "en" << day("2024-01-01") << day("2023-12-31") << 31 << "Sunday";
        QTest::newRow("en, February of a leap year") << "en" << day("2024-02-01") << day("2024-01-28") << 29 << "Sunday";
        QTest::newRow("de, February of a common year") << "de" << day("2023-02-01") << day("2023-01-30") << 28 << "Montag";
        QTest::newRow("fr, 2100 is no leap year") << "fr" << day("2100-02-01") << day("2100-01-25") << 28 << "lundi";
        // 2000 is divisible by 400 and so a leap year, while 2100 is divisible by 100 only and is
        // not.
        QTest::newRow("it, 2000 is a leap year") << "it" << day("2000-02-01") << day("2000-01-31") << 29 << "lunedì";
    }

    void laysOutSixWeeks()
    {
        QFETCH(QString, language);
        QFETCH(QDate, month);
        QFETCH(QDate, firstCell);
        QFETCH(int, daysInMonth);
        QFETCH(QString, firstWeekday);

        // The selected day alone decides the month shown, since it is valid and no bounds are set.
        auto picker = openPicker({.selected = month, .language = language});
        // Six weeks of seven days: 42 rows for every month.
        QCOMPARE(picker->rowCount(), 42);
        QCOMPARE(shownMonth(*picker), month);

        // The leading days before the 1st: 5 for English March 2024.
        const int lead = int(firstCell.daysTo(month));
        QVERIFY(lead >= 1 && lead <= 7);
        for (int row = 0; row < DatePickerModel::cellCount; ++row) {
            const QDate date = firstCell.addDays(row);
            QCOMPARE(picker->dayAt(row), date);
            QCOMPARE(role(*picker, row, DatePickerModel::YearRole).toInt(), date.year());
            QCOMPARE(role(*picker, row, DatePickerModel::MonthRole).toInt(), date.month());
            QCOMPARE(role(*picker, row, DatePickerModel::DayRole).toInt(), date.day());
            // For English March 2024, rows 5 to 35 are March 1 to 31, and rows 36 to 41 are April
            // 1 to 6.
            const bool inMonth = row >= lead && row < lead + daysInMonth;
            QCOMPARE(role(*picker, row, DatePickerModel::InMonthRole).toBool(), inMonth);
        }
        // The column headings follow the same week.
        QCOMPARE(picker->weekdayLongNames().size(), 7);
        QCOMPARE(picker->weekdayLongNames().first(), firstWeekday);
        // The first heading must be the name of the first cell's weekday in that language, long
        // form here and narrow form for weekdayNames.
        QCOMPARE(picker->weekdayLongNames().first(), QLocale(language).dayName(firstCell.dayOfWeek()));
        QCOMPARE(picker->weekdayNames().first(), QLocale(language).dayName(firstCell.dayOfWeek(), QLocale::NarrowFormat));
    }

    void opensOnTheMonthToShow_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<bool>("canShowPrevious");
        QTest::addColumn<bool>("canShowNext");

        const QDate none;
        // A chosen day wins over today; either one is clamped into the range, and the month of the
        // result is shown.
        QTest::newRow("the chosen day's month") << day("2024-01-10") << day("2024-12-20") << day("2024-03-15")
                                                << day("2024-06-15") << day("2024-03-01") << true << true;
        QTest::newRow("nothing chosen: today's month") << day("2024-01-10") << day("2024-12-20") << none
                                                       << day("2024-06-15") << day("2024-06-01") << true << true;
        // Today (5 January) lies before the first day (10 March), so March is shown, and there is
        // no earlier month to step to because the range starts in March.
        QTest::newRow("today before the first day: the first day's month")
            << day("2024-03-10") << day("2024-04-20") << none << day("2024-01-05") << day("2024-03-01") << false << true;
        QTest::newRow("today after the last day: the last day's month")
            << day("2023-11-02") << day("2024-02-29") << none << day("2024-06-15") << day("2024-02-01") << true << false;
        QTest::newRow("chosen day before the range: the first day's month")
            << day("2024-03-10") << day("2024-04-20") << day("2024-03-02") << day("2024-06-15") << day("2024-03-01") << false << true;
        QTest::newRow("chosen day after the range: the last day's month")
            << day("2024-03-10") << day("2024-04-20") << day("2025-01-01") << day("2024-06-15") << day("2024-04-01") << true << false;
        QTest::newRow("first day alone: today clamps up to it")
            << day("2030-01-10") << none << none << day("2024-06-15") << day("2030-01-01") << false << true;
        QTest::newRow("last day alone: today clamps down to it")
            << none << day("2023-06-03") << none << day("2024-06-15") << day("2023-06-01") << true << false;
        QTest::newRow("no range") << none << none << none << day("2024-06-15") << day("2024-06-01") << true << true;
        // When first and last days fall in one month, stepping is refused in both directions.
        QTest::newRow("range inside one month") << day("2024-02-03") << day("2024-02-29") << day("2024-02-10")
                                                << day("2024-06-15") << day("2024-02-01") << false << false;
    }

    void opensOnTheMonthToShow()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, selected);
        QFETCH(QDate, today);
        QFETCH(QDate, shown);
        QFETCH(bool, canShowPrevious);
        QFETCH(bool, canShowNext);

        // The positional order is first, last, selected, today; the language stays English.
        auto picker = openPicker({first, last, selected, today});
        QCOMPARE(shownMonth(*picker), shown);
        QCOMPARE(picker->canShowPrevious(), canShowPrevious);
        QCOMPARE(picker->canShowNext(), canShowNext);
        // Opening never changes the choice, even one outside the range; it just cannot be taken.
        QCOMPARE(picker->selectedDay(), selected);
        // An invalid bound leaves that side open; the choice can be accepted only when it is valid
        // and inside both bounds.
        const bool inRange = selected.isValid() && (!first.isValid() || selected >= first)
            && (!last.isValid() || selected <= last);
        QCOMPARE(picker->canAccept(), inRange);
    }

    void stepsThroughMonths_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<int>("refused");

        const QDate none;
        QTest::newRow("back over New Year") << none << none << day("2024-01-20") << "<" << day("2023-12-01") << 0;
        QTest::newRow("forward over New Year") << none << none << day("2023-12-20") << ">" << day("2024-01-01") << 0;
        QTest::newRow("a whole year back") << none << none << day("2024-05-20") << "<<<<<<<<<<<<" << day("2023-05-01") << 0;
        // From January 2024, two steps back reach November 2023, the first day's month, and the
        // last two are refused: 2.
        QTest::newRow("stops at the first day's month")
            << day("2023-11-30") << day("2024-02-29") << day("2024-01-15") << "<<<<" << day("2023-11-01") << 2;
        QTest::newRow("stops at the last day's month")
            << day("2023-11-30") << day("2024-02-29") << day("2023-12-15") << ">>>>>" << day("2024-02-01") << 3;
        // December → January → December → November, then a refused step back, then forward to
        // December: one refusal.
        QTest::newRow("back and forth within the range")
            << day("2023-11-30") << day("2024-02-29") << day("2023-12-15") << "><<<>" << day("2023-12-01") << 1;
    }

    void stepsThroughMonths()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, start);
        QFETCH(QString, steps);
        QFETCH(QDate, shown);
        QFETCH(int, refused);

        // Today keeps its default, so the valid start decides the month that opens.
        auto picker = openPicker({first, last, start});
        int refusals = 0;
        for (QChar step : steps) {
            // Each step reports whether the month changed; a false result counts as a refusal.
            const bool moved = step == u'<' ? picker->showPreviousMonth() : picker->showNextMonth();
            refusals += moved ? 0 : 1;
        }
        QCOMPARE(shownMonth(*picker), shown);
        QCOMPARE(refusals, refused);
        // Stepping shows another month; the choice stays.
        QCOMPARE(picker->selectedDay(), start);
    }

    void keysMoveTheChoice_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<QDate>("shown");
        QTest::addColumn<bool>("lastKeyUsed");

        const QDate none;
        // Keys are kept as plain ints, since the data column is QList<int> and pressKey takes an
        // int.
        const int left = Qt::Key_Left, right = Qt::Key_Right, up = Qt::Key_Up, down = Qt::Key_Down;
        const int pageUp = Qt::Key_PageUp, pageDown = Qt::Key_PageDown;

        QTest::newRow("right into the next month")
            << none << none << day("2024-01-31") << QList<int>{right} << day("2024-02-01") << day("2024-02-01") << true;
        QTest::newRow("left into the last year")
            << none << none << day("2024-01-01") << QList<int>{left} << day("2023-12-31") << day("2023-12-01") << true;
        // 28 December 2023 plus seven days is 4 January 2024, so the month shown follows the
        // choice into the next year.
        QTest::newRow("down into the next year")
            << none << none << day("2023-12-28") << QList<int>{down} << day("2024-01-04") << day("2024-01-01") << true;
        QTest::newRow("up a week") << none << none << day("2024-03-20") << QList<int>{up} << day("2024-03-13")
                                   << day("2024-03-01") << true;
        QTest::newRow("right onto a leap day")
            << none << none << day("2024-02-28") << QList<int>{right} << day("2024-02-29") << day("2024-02-01") << true;
        QTest::newRow("right off a leap day")
            << none << none << day("2024-02-29") << QList<int>{right} << day("2024-03-01") << day("2024-03-01") << true;
        QTest::newRow("right in a common February")
            << none << none << day("2023-02-28") << QList<int>{right} << day("2023-03-01") << day("2023-03-01") << true;
        QTest::newRow("a week up lands on the leap day")
            << none << none << day("2024-03-07") << QList<int>{up} << day("2024-02-29") << day("2024-02-01") << true;
        // 31 March → 1 April → 8 April → 7 April → 31 March: the month shown goes to April and
        // comes back.
        QTest::newRow("around a square back to the start")
            << none << none << day("2024-03-31") << QList<int>{right, down, left, up} << day("2024-03-31")
            << day("2024-03-01") << true;
        // A move the range refuses still returns true, so the key is consumed and not passed on to
        // the dialog.
        QTest::newRow("right on the last day is refused but used")
            << day("2024-03-10") << day("2024-04-20") << day("2024-04-20") << QList<int>{right} << day("2024-04-20")
            << day("2024-04-01") << true;
        // 15 April plus seven days is the 22nd, past the 20 April limit; the choice stays where it
        // was and is not clamped to the last day.
        QTest::newRow("down past the last day is refused")
            << day("2024-03-10") << day("2024-04-20") << day("2024-04-15") << QList<int>{down} << day("2024-04-15")
            << day("2024-04-01") << true;
        QTest::newRow("left from the first day is refused")
            << day("2024-03-10") << day("2024-04-20") << day("2024-03-10") << QList<int>{left} << day("2024-03-10")
            << day("2024-03-01") << true;
        QTest::newRow("up past the first day is refused")
            << day("2024-03-10") << day("2024-04-20") << day("2024-03-16") << QList<int>{up} << day("2024-03-16")
            << day("2024-03-01") << true;
        // 18 → 19 → 20, then the last two presses are refused at the last day.
        QTest::newRow("walking right stops at the last day")
            << day("2024-03-10") << day("2024-04-20") << day("2024-04-18") << QList<int>{right, right, right, right}
            << day("2024-04-20") << day("2024-04-01") << true;
        // With nothing chosen, today's month (June 2024) is shown, and the first arrow chooses 1
        // June instead of moving a day.
        QTest::newRow("nothing chosen: a key chooses the 1st of the month shown")
            << none << none << none << QList<int>{right} << day("2024-06-01") << day("2024-06-01") << true;
        // January 2030 is shown, but its 1st lies before the first day, the 10th, so no day is
        // chosen.
        QTest::newRow("nothing chosen and the 1st out of range: nothing happens")
            << day("2030-01-10") << none << none << QList<int>{right} << none << day("2030-01-01") << true;
        QTest::newRow("page down shows the next month, the choice stays")
            << none << none << day("2024-12-15") << QList<int>{pageDown} << day("2024-12-15") << day("2025-01-01") << true;
        // The English April 2024 grid starts on Sunday 31 March, so the choice appears there as a
        // greyed cell, and the check below expects it not to be marked.
        QTest::newRow("page down leaves the choice greyed in the next month's grid, unmarked")
            << none << none << day("2024-03-31") << QList<int>{pageDown} << day("2024-03-31") << day("2024-04-01") << true;
        QTest::newRow("page up shows the month before")
            << none << none << day("2024-01-15") << QList<int>{pageUp} << day("2024-01-15") << day("2023-12-01") << true;
        QTest::newRow("page up on the first month is left to the dialog")
            << day("2024-03-10") << day("2024-04-20") << day("2024-03-15") << QList<int>{pageUp} << day("2024-03-15")
            << day("2024-03-01") << false;
        // The first Page Down reaches April; the second is refused and returns false, which is the
        // result recorded.
        QTest::newRow("page down on the last month is left to the dialog")
            << day("2024-03-10") << day("2024-04-20") << day("2024-03-15") << QList<int>{pageDown, pageDown}
            << day("2024-03-15") << day("2024-04-01") << false;
        // Paging goes to May, and the arrow moves the choice from 15 to 16 March and brings March
        // back into view.
        QTest::newRow("after paging, an arrow brings back the choice's month")
            << none << none << day("2024-03-15") << QList<int>{pageDown, pageDown, right} << day("2024-03-16")
            << day("2024-03-01") << true;
        QTest::newRow("Escape is left to the dialog")
            << none << none << day("2024-03-15") << QList<int>{int(Qt::Key_Escape)} << day("2024-03-15")
            << day("2024-03-01") << false;
        QTest::newRow("Tab is left to the dialog")
            << none << none << day("2024-03-15") << QList<int>{int(Qt::Key_Tab)} << day("2024-03-15")
            << day("2024-03-01") << false;
    }

    void keysMoveTheChoice()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, selected);
        QFETCH(QList<int>, keys);
        QFETCH(QDate, expected);
        QFETCH(QDate, shown);
        QFETCH(bool, lastKeyUsed);

        auto picker = openPicker({first, last, selected});
        // Moving with keys must never emit picked; only accepting does.
        QSignalSpy picked(picker.get(), &DatePickerModel::picked);
        bool used = false;
        // Only the last key's result is kept and compared.
        for (int key : keys)
            used = picker->pressKey(key);
        QCOMPARE(picker->selectedDay(), expected);
        QCOMPARE(shownMonth(*picker), shown);
        QCOMPARE(used, lastKeyUsed);
        QCOMPARE(picked.count(), 0);

        // The grid marks the choice only while its month is shown.
        const int row = rowOf(*picker, expected);
        int marked = 0;
        for (int r = 0; r < DatePickerModel::cellCount; ++r)
            marked += role(*picker, r, DatePickerModel::SelectedRole).toBool() ? 1 : 0;
        // The choice counts as visible only on a cell of the month shown, never on a greyed cell
        // from a neighbouring month.
        const bool visible = row >= 0 && role(*picker, row, DatePickerModel::InMonthRole).toBool();
        // Exactly one marked cell while the choice is visible, otherwise none.
        QCOMPARE(marked, visible ? 1 : 0);
        if (visible)
            QVERIFY(role(*picker, row, DatePickerModel::SelectedRole).toBool());
    }

    void takesTheChosenDay_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("taken");

        const QDate none;
        QTest::newRow("Return") << none << none << day("2024-02-29") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter on the keypad") << none << none << day("2024-03-10") << int(Qt::Key_Enter) << true;
        QTest::newRow("the last day of the range")
            << day("2024-03-10") << day("2024-04-20") << day("2024-04-20") << int(Qt::Key_Return) << true;
        // 2 March lies before the range's first day, 10 March, so canAccept is false and Return
        // takes nothing.
        QTest::newRow("a choice outside the range is not taken")
            << day("2024-03-10") << day("2024-04-20") << day("2024-03-02") << int(Qt::Key_Return) << false;
        QTest::newRow("nothing chosen") << none << none << none << int(Qt::Key_Return) << false;
    }

    void takesTheChosenDay()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, selected);
        QFETCH(int, key);
        QFETCH(bool, taken);

        auto picker = openPicker({first, last, selected});
        QCOMPARE(picker->canAccept(), taken);
        QSignalSpy picked(picker.get(), &DatePickerModel::picked);
        // Enter always belongs to the grid, whether or not there is a day to take.
        QVERIFY(picker->pressKey(key));
        QCOMPARE(picked.count(), taken ? 1 : 0);
        // accept() gives the same answer as the key did.
        QCOMPARE(picker->accept(), taken);
        if (taken) {
            // The day's local midnight, which QML receives as a Date on that day.
            const QDateTime date = picked.first().first().toDateTime();
            QCOMPARE(date, QDateTime(selected, QTime(0, 0)));
            // Local time, not UTC, so the Date that QML builds falls on the selected day in this
            // time zone too.
            QCOMPARE(date.timeSpec(), Qt::LocalTime);
        }
    }

    void clicksChooseOnlyDaysInRange_data()
    {
        QTest::addColumn<QDate>("clicked");
        QTest::addColumn<QDate>("expected");

        // The range is 10 March to 20 April 2024; March is shown and the 15th chosen.
        QTest::newRow("a day in the range") << day("2024-03-12") << day("2024-03-12");
        QTest::newRow("the first day") << day("2024-03-10") << day("2024-03-10");
        // The English March 2024 grid runs from 25 February to 6 April, so 9 March is shown but
        // lies before the range: the click is ignored and the 15th stays chosen.
        QTest::newRow("a day before the range") << day("2024-03-09") << day("2024-03-15");
        // 2 April is within the range, yet as a trailing greyed cell it cannot be chosen from
        // March's grid.
        QTest::newRow("a day of the month after, shown greyed") << day("2024-04-02") << day("2024-03-15");
        QTest::newRow("a day of the month before, shown greyed") << day("2024-02-29") << day("2024-03-15");
    }

    void clicksChooseOnlyDaysInRange()
    {
        QFETCH(QDate, clicked);
        QFETCH(QDate, expected);

        auto picker = openPicker({day("2024-03-10"), day("2024-04-20"), day("2024-03-15")});
        const int row = rowOf(*picker, clicked);
        QVERIFY(row >= 0);
        // The selectable flag must be true exactly when the click changes the choice to that day.
        QCOMPARE(role(*picker, row, DatePickerModel::SelectableRole).toBool(), clicked == expected);
        picker->select(row);
        QCOMPARE(picker->selectedDay(), expected);
        // A click never changes the month shown, not even onto a greyed cell.
        QCOMPARE(shownMonth(*picker), day("2024-03-01"));
        // Rows outside the grid are ignored.
        picker->select(-1);
        picker->select(DatePickerModel::cellCount);
        QCOMPARE(picker->selectedDay(), expected);
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("firstInitial");

        QTest::newRow("en") << "en" << "March 2024" << "Friday, March 15, 2024" << "S";
        QTest::newRow("de") << "de" << "März 2024" << "Freitag, 15. März 2024" << "M";
        QTest::newRow("es") << "es" << "marzo de 2024" << "viernes, 15 de marzo de 2024" << "L";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, selection);
        QFETCH(QString, firstInitial);

        // Today differs from the choice, so the today mark and the selected cell can be told
        // apart.
        auto picker = openPicker({.selected = day("2024-03-15"), .today = day("2024-03-20")});
        QSignalSpy display(picker.get(), &DatePickerModel::displayChanged);
        QSignalSpy cells(picker.get(), &DatePickerModel::dataChanged);
        picker->setLanguage(language);
        // English is already the language, so setting it again need not signal anything.
        if (language != QLatin1String("en")) {
            // Bindings and cells hear of the change.
            QVERIFY(display.count() > 0);
            QVERIFY(cells.count() > 0);
        }
        QCOMPARE(picker->title(), title);
        QCOMPARE(picker->selectionText(), selection);
        // Spanish and German weeks start on Monday, so their first heading is that day's initial.
        QCOMPARE(picker->weekdayNames().first(), firstInitial);
        const int row = rowOf(*picker, day("2024-03-15"));
        // Each cell's label is the same long date text as the selection.
        QCOMPARE(role(*picker, row, DatePickerModel::LabelRole).toString(), selection);
        QVERIFY(!role(*picker, row, DatePickerModel::TodayRole).toBool());
        QVERIFY(role(*picker, rowOf(*picker, day("2024-03-20")), DatePickerModel::TodayRole).toBool());

        picker->setSelectedDate(QVariant::fromValue(nullptr));
        // Clearing the choice empties the selection text.
        QCOMPARE(picker->selectionText(), QString());
    }

    void announcesEveryChange()
    {
        auto picker = openPicker({.selected = day("2024-03-15")});
        // The tester checks the model's rules after every change below.
        QAbstractItemModelTester tester(picker.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy display(picker.get(), &DatePickerModel::displayChanged);
        QSignalSpy cells(picker.get(), &DatePickerModel::dataChanged);

        // The changes run in order, each on the state the previous one left: after the click on
        // the 21st, Down moves to 28 March, and the two steps return to March.
        const std::vector<std::pair<const char *, std::function<void()>>> changes = {
            {"language", [&] { picker->setLanguage(QStringLiteral("de")); }},
            {"first day", [&] { picker->setFirstDate(day("2024-03-05")); }},
            {"last day", [&] { picker->setLastDate(day("2024-05-31")); }},
            {"chosen day", [&] { picker->setSelectedDate(day("2024-03-20")); }},
            {"click", [&] { picker->select(rowOf(*picker, day("2024-03-21"))); }},
            {"arrow key", [&] { picker->pressKey(Qt::Key_Down); }},
            {"next month", [&] { picker->showNextMonth(); }},
            {"month before", [&] { picker->showPreviousMonth(); }},
        };
        for (const auto &[name, change] : changes) {
            display.clear();
            cells.clear();
            change();
            QVERIFY2(display.count() > 0, name);
            QVERIFY2(cells.count() > 0, name);
        }
        // Setting what is already there says nothing.
        display.clear();
        // UTC midnight of 28 March names the day already chosen, so no signal may follow; the
        // setter must compare days, not raw values.
        picker->setSelectedDate(QDateTime(day("2024-03-28"), QTime(0, 0), Qt::UTC));
        picker->setLanguage(QStringLiteral("de"));
        // Local midnight of 5 March is the first day already set.
        picker->setFirstDate(day("2024-03-05").startOfDay());
        QCOMPARE(display.count(), 0);
        // The grid keeps its 42 rows through every change.
        QCOMPARE(picker->rowCount(), 42);
    }
};

// The class runs under a QCoreApplication, the counterpart of QTEST_GUILESS_MAIN.
TILLORY_TEST_GUILESS_MAIN(TestDatePickerModel)
#include "tst_date_picker_model.moc"
