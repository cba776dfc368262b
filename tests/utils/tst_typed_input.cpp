// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/typed_input.h"

#include <QtTest>

#include <limits>

// How every form reads a typed number: text that is no number reads as absent, a number no field
// can hold is told apart so that the form can refuse it, and only numbers within range are kept.
class TestTypedInput : public QObject
{
    Q_OBJECT

private slots:
    void boundedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("outOfRange");
        QTest::addColumn<double>("value"); // NaN: no value

        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("blank") << "  " << false << false << none;
        QTest::newRow("decimal with blanks") << " 2.5 " << false << false << 2.5;
        QTest::newRow("exponent") << "1e1" << false << false << 10.0;
        QTest::newRow("decimal comma is no number") << "1,5" << false << false << none;
        QTest::newRow("hex is no number") << "0x10" << false << false << none;
        QTest::newRow("words") << "abc" << false << false << none;
        QTest::newRow("nan") << "nan" << false << true << none;
        QTest::newRow("inf") << "-Infinity" << false << true << none;
        QTest::newRow("overflowing exponent") << "1e400" << false << true << none;
        QTest::newRow("above the range") << "101" << false << true << none;
        QTest::newRow("at the range's ends") << "100" << false << false << 100.0;
        QTest::newRow("whole with a sign") << "+42" << true << false << 42.0;
        QTest::newRow("whole with decimals") << "42.0" << true << false << none;
        QTest::newRow("a sign alone") << "-" << true << false << none;
        QTest::newRow("negative whole") << "-1" << true << true << none;
        QTest::newRow("digits beyond any count") << "99999999999999999999999" << true << true << none;
    }

    void boundedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(bool, outOfRange);
        QFETCH(double, value);
        const BoundedNumber read = whole ? readBoundedWholeNumber(text, 0, 100) : readBoundedNumber(text, 0, 100);
        QCOMPARE(read.outOfRange, outOfRange);
        QCOMPARE(read.value.has_value(), !std::isnan(value));
        if (read.value)
            QCOMPARE(*read.value, value);
        // The check the forms run before reading agrees with the reading.
        if (!whole)
            QCOMPARE(typedNumberWithin(text, 0, 100), !outOfRange);
    }
};

QTEST_GUILESS_MAIN(TestTypedInput)
#include "tst_typed_input.moc"
