// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/typed_input.h"

#include "l10n/l10n.h"
#include "support/test_main.h"

#include <QtTest>

#include <limits>

// How every form reads a typed number: an empty field is no value, a number within range is
// kept, and anything else is refused — text that is no number as well as a number no field can
// hold — so that the form can say which field is wrong. Decimals take a point in every language
// and the interface language's own separator besides.
class TestTypedInput : public QObject
{
    Q_OBJECT

private slots:
    // Puts the language back to English after each test, so a language set by one row or by the
    // German checks does not change how later text is read.
    void cleanup() { L10n::setCurrentLanguage(QStringLiteral("en")); }

    // Each row reads its text against the range 0 to 100, as a decimal or, when whole is set, as a
    // whole number; outOfRange and notANumber say which refusal the form would report.
    void boundedNumbers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("outOfRange");
        QTest::addColumn<bool>("notANumber");
        QTest::addColumn<double>("value"); // NaN: no value

        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("blank") << "en" << "  " << false << false << false << none;
        QTest::newRow("decimal with blanks") << "en" << " 2.5 " << false << false << false << 2.5;
        QTest::newRow("exponent") << "en" << "1e1" << false << false << false << 10.0;
        // In English the comma is not a decimal separator, so "1,5" is refused as no number and
        // gives no value.
        QTest::newRow("English comma is no number") << "en" << "1,5" << false << false << true << none;
        QTest::newRow("German comma") << "de" << "4,50" << false << false << false << 4.5;
        // The point is accepted in every language, here alongside the German comma.
        QTest::newRow("German point") << "de" << "4.50" << false << false << false << 4.5;
        QTest::newRow("French comma") << "fr" << " 0,5 " << false << false << false << 0.5;
        // "-2,25" reads as a number but lies below 0, so it is refused as out of range, not as
        // text.
        QTest::newRow("Spanish comma") << "es" << "-2,25" << false << true << false << none;
        QTest::newRow("Italian comma") << "it" << "99,9" << false << false << false << 99.9;
        // Grouping separators are not accepted: a point and a comma together make no number.
        QTest::newRow("two separators") << "de" << "1.234,5" << false << false << true << none;
        QTest::newRow("two commas") << "de" << "1,2,3" << false << false << true << none;
        QTest::newRow("hex is no number") << "en" << "0x10" << false << false << true << none;
        QTest::newRow("words") << "de" << "abc" << false << false << true << none;
        // NaN, the infinities and an exponent too large for a double all count as out of range
        // rather than as no number.
        QTest::newRow("nan") << "en" << "nan" << false << true << false << none;
        QTest::newRow("inf") << "en" << "-Infinity" << false << true << false << none;
        QTest::newRow("overflowing exponent") << "en" << "1e400" << false << true << false << none;
        QTest::newRow("above the range") << "en" << "101" << false << true << false << none;
        // Both ends of the range are inclusive, so 100 is kept while 101 is refused.
        QTest::newRow("at the range's ends") << "en" << "100" << false << false << false << 100.0;
        QTest::newRow("whole with a sign") << "en" << "+42" << true << false << false << 42.0;
        // A whole-number field refuses any decimal part, even ".0", as no number.
        QTest::newRow("whole with decimals") << "en" << "42.0" << true << false << true << none;
        QTest::newRow("whole with a German comma") << "de" << "4,5" << true << false << true << none;
        QTest::newRow("a sign alone") << "en" << "-" << true << false << true << none;
        // An empty field gives neither a value nor a refusal, for whole numbers as for decimals.
        QTest::newRow("empty whole") << "de" << "" << true << false << false << none;
        QTest::newRow("negative whole") << "en" << "-1" << true << true << false << none;
        // More digits than any integer holds is out of range rather than no number.
        QTest::newRow("digits beyond any count") << "en" << "99999999999999999999999" << true << true << false << none;
    }

    void boundedNumbers()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(bool, outOfRange);
        QFETCH(bool, notANumber);
        QFETCH(double, value);
        L10n::setCurrentLanguage(language);
        const BoundedNumber read = whole ? readBoundedWholeNumber(text, 0, 100) : readBoundedNumber(text, 0, 100);
        QCOMPARE(read.outOfRange, outOfRange);
        QCOMPARE(read.notANumber, notANumber);
        // A NaN in the value column stands for no value, so has_value must be its opposite.
        QCOMPARE(read.value.has_value(), !std::isnan(value));
        if (read.value)
            QCOMPARE(*read.value, value);
        // The check the forms run before reading agrees with the reading.
        if (!whole) {
            // typedNumberWithin must be true exactly when the reading is not refused, and
            // readTypedNumber, which takes no bounds, must give the same value.
            QCOMPARE(typedNumberWithin(text, 0, 100), !read.refused());
            if (read.value)
                QCOMPARE(readTypedNumber(text), read.value);
        }
    }

    // The message that refuses a field names it, in the current language.
    void refusalsNameTheField()
    {
        // QT_TR_NOOP only marks the out-of-range message for translation; numberRefusal puts the
        // field name in place of {0}.
        const char *tooLarge = QT_TR_NOOP("{0}: that number is out of range.");
        // Text that is no number gets a built-in message, worded for a whole number when the
        // whole-number reader refused it; only an out-of-range value uses the caller's message.
        QCOMPARE(numberRefusal(readBoundedNumber(QStringLiteral("abc"), 0, 10), "Price", tooLarge),
                 QStringLiteral("Price: enter a number."));
        QCOMPARE(numberRefusal(readBoundedWholeNumber(QStringLiteral("2.5"), 0, 10), "Quantity", tooLarge),
                 QStringLiteral("Quantity: enter a whole number."));
        QCOMPARE(numberRefusal(readBoundedNumber(QStringLiteral("11"), 0, 10), "Price", tooLarge),
                 QStringLiteral("Price: that number is out of range."));
        // A blank field is no refusal, so the message is empty.
        QVERIFY(numberRefusal(readBoundedNumber(QString(), 0, 10), "Price", tooLarge).isEmpty());
        // After switching to German, both the message and the field name come out translated.
        L10n::setCurrentLanguage(QStringLiteral("de"));
        QCOMPARE(numberRefusal(readBoundedNumber(QStringLiteral("viel"), 0, 10), "Price", tooLarge),
                 QStringLiteral("Preis: gib eine Zahl ein."));
    }

    // A number put back into a field reads back as itself and never takes an exponent.
    void editableNumbers_data()
    {
        // Values are written in fixed notation with a point: whole values keep ".0", and neither
        // 1e9 nor 1e-7 turns into an exponent form.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 40.0 << "40.0";
        QTest::newRow("decimal") << 12.25 << "12.25";
        QTest::newRow("hundred thousand") << 100000.0 << "100000.0";
        QTest::newRow("small") << 0.0005 << "0.0005";
        QTest::newRow("negative") << -3.5 << "-3.5";
        QTest::newRow("a billion") << 1e9 << "1000000000.0";
        QTest::newRow("tiny") << 1e-7 << "0.0000001";
    }

    void editableNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(editableNumber(value), text);
        // What editableNumber writes must read back to exactly the same double.
        QCOMPARE(readTypedNumber(editableNumber(value)), std::optional<double>(value));
        L10n::setCurrentLanguage(QStringLiteral("de"));
        // It must also read back under German, which works because the point is accepted in every
        // language.
        QCOMPARE(readTypedNumber(editableNumber(value)), std::optional<double>(value));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestTypedInput)
#include "tst_typed_input.moc"
