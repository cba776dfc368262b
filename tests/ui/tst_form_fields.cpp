// SPDX-License-Identifier: GPL-3.0-or-later
// The day and choice fields every form's editor shows through its date fields and drop-downs:
// the days a field takes, what it shows, a stored code the options lack, options replaced while
// a form is open, and texts that follow the language of the editor that owns them.

#include "support/test_main.h"
#include "support/test_support.h"

#include "app/core/locale_controller.h"
#include "features/calendar/calendar_chore_editor.h"
#include "ui/choice_field.h"
#include "ui/day_field.h"
#include "utils/formatters.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

QList<ChoiceListModel::Choice> sexes()
{
    return {{QString(), QStringLiteral("Not specified")},
            {QStringLiteral("female"), QStringLiteral("Female")},
            {QStringLiteral("male"), QStringLiteral("Male")}};
}

} // namespace

class TestFormFields : public ModelTestCase
{
    Q_OBJECT

private slots:
    void dayFieldTakesOnlyOfferedDays_data()
    {
        QTest::addColumn<QDateTime>("picked");
        QTest::addColumn<bool>("taken");

        QTest::newRow("the first day") << QDateTime(QDate(2000, 1, 1), QTime(12, 0)) << true;
        QTest::newRow("the last day") << QDateTime(QDate(2100, 1, 1), QTime(23, 59)) << true;
        QTest::newRow("the day before the first") << QDateTime(QDate(1999, 12, 31), QTime(23, 59)) << false;
        QTest::newRow("the day after the last") << QDate(2100, 1, 2).startOfDay() << false;
        QTest::newRow("no day (a cancelled picker)") << QDateTime() << false;
    }

    // An unset field takes any offered day at its midnight; the range includes both its ends.
    void dayFieldTakesOnlyOfferedDays()
    {
        QFETCH(QDateTime, picked);
        QFETCH(bool, taken);
        DayField field(QDate(2000, 1, 1), QDate(2100, 1, 1), QT_TR_NOOP("Not set"));
        QSignalSpy changed(&field, &DayField::changed);

        QCOMPARE(field.pick(picked), taken);
        QCOMPARE(changed.size(), taken ? 1 : 0);
        QCOMPARE(field.moment(), taken ? std::optional(LocalDateTime::startOfDay(picked.date())) : std::nullopt);
        QCOMPARE(field.date(), taken ? picked.date().startOfDay() : QDateTime());
        QCOMPARE(field.text(), taken ? FarmFormat::date(picked.date()) : QStringLiteral("Not set"));
    }

    // The picker opens at the chosen day, or today while none is; a stored moment outside the
    // range is still shown and kept as it is.
    void dayFieldShowsWhatItHolds()
    {
        DayField field(QDate(2000, 1, 1), QDate(2100, 1, 1));
        QCOMPARE(field.text(), QString());
        QCOMPARE(field.pickerStart(), QDate::currentDate().startOfDay());

        field.set(at(1987, 7, 14, 16, 45));
        QCOMPARE(field.text(), FarmFormat::date(QDate(1987, 7, 14)));
        QCOMPARE(field.pickerStart(), QDate(1987, 7, 14).startOfDay());
        QCOMPARE(field.value(), at(1987, 7, 14, 16, 45));

        QSignalSpy range(&field, &DayField::rangeChanged);
        field.setLastDay(QDate(2030, 6, 1));
        field.setLastDay(QDate(2030, 6, 1));
        QCOMPARE(range.size(), 1);
        QVERIFY(!field.pick(QDate(2030, 6, 2).startOfDay()));
        QVERIFY(field.pick(QDate(2030, 6, 1).startOfDay()));
    }

    // A code the options lack (an older program's, a renamed category) stays chosen, with no row
    // shown, until the user picks a row; rows outside the options change nothing, and an empty
    // code is an option of its own.
    void choiceFieldKeepsAStoredCodeItLacks()
    {
        ChoiceField field(sexes(), QStringLiteral("capon"));
        watchModel(field.options());
        QSignalSpy changed(&field, &ChoiceField::changed);
        QCOMPARE(field.currentIndex(), -1);
        QCOMPARE(field.label(), QString());

        for (int row : {-1, 3, 99})
            field.setCurrentIndex(row);
        QCOMPARE(field.code(), QStringLiteral("capon"));
        QCOMPARE(changed.size(), 0);

        field.setCurrentIndex(0);
        QCOMPARE(field.code(), QString());
        QCOMPARE(field.currentIndex(), 0);
        QCOMPARE(field.label(), QStringLiteral("Not specified"));
        field.setCurrentIndex(0);
        field.setCurrentIndex(2);
        QCOMPARE(field.code(), QStringLiteral("male"));
        QCOMPARE(changed.size(), 2);
    }

    // Options built from records are replaced while the field keeps its code; its row follows,
    // and selected codes the new rows lack leave the selection.
    void choiceFieldOptionsReplaced()
    {
        ChoiceField field({{QStringLiteral("Feed"), QStringLiteral("Feed")}, {QStringLiteral("Vet"), QStringLiteral("Vet")}},
                          QStringLiteral("Vet"));
        watchModel(field.options());
        field.options()->setSelected(QStringLiteral("Feed"), true);
        QSignalSpy changed(&field, &ChoiceField::changed);
        QSignalSpy count(field.options(), &ChoiceListModel::countChanged);
        QSignalSpy selection(field.options(), &ChoiceListModel::selectionChanged);

        field.setChoices({{QStringLiteral("Vet"), QStringLiteral("Vet")}});
        QCOMPARE(field.currentIndex(), 0);
        QCOMPARE(field.code(), QStringLiteral("Vet"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(count.size(), 1);
        QCOMPARE(field.options()->selection(), QStringList());
        QCOMPARE(selection.size(), 1);

        field.setChoices({{QStringLiteral("Seed"), QStringLiteral("Seed")}});
        QCOMPARE(field.currentIndex(), -1);
        QCOMPARE(field.code(), QStringLiteral("Vet"));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(count.size(), 1);
    }

    // An editor's fields follow its language: the day's text and the options' labels change
    // with it, and views are told.
    void fieldsFollowTheEditorsLanguage()
    {
        TestDatabase t;
        FarmState state(t.repos);
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        CalendarChoreEditor editor;
        editor.setFarmState(&state);
        editor.setLocaleController(&locale);
        editor.openNew();
        QVERIFY(editor.dueDateField()->pick(QDate(2026, 12, 13).startOfDay()));
        QSignalSpy day(editor.dueDateField(), &DayField::changed);
        QSignalSpy labels(editor.repeatField()->options(), &QAbstractItemModel::dataChanged);

        locale.setLanguage(QStringLiteral("de"));
        QCOMPARE(day.size(), 1);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(editor.dueDateField()->text(), FarmFormat::date(QDate(2026, 12, 13)));
        QVERIFY(editor.dueDateField()->text().contains(QStringLiteral("Dez")));
        QCOMPARE(editor.repeatField()->label(), QStringLiteral("Einmalig"));
    }
};

TILLORY_TEST_MAIN(TestFormFields)
#include "tst_form_fields.moc"
