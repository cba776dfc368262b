// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/l10n.h"
#include "support/test_main.h"
#include "utils/formatters.h"
#include "utils/local_date_time.h"

#include <QtTest>

#include <ctime>
#include <thread>
#include <vector>

// Checks the FarmFormat functions that turn money, dates, acreage and plain figures into text,
// across the languages L10n supports. L10n holds one current language that most of these
// formatters read, so each test sets it first and cleanup restores English afterwards.
// initTestCase sets the time zone and calls FarmFormat::preload once before any test runs. The
// last test calls FarmFormat::date from four threads and compares the results with a
// single-threaded run.
class TestFormatters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void currency_data();
    void currency();
    void date_data();
    void date();
    void dateIgnoresTimeOfDay();
    void dateFollowsLanguageChange();
    void numericDate_data();
    void numericDate();
    void acres_data();
    void acres();
    void figures_data();
    void figures();
    void monthYear_data();
    void monthYear();
    void datesFromSeveralThreads();
};

void TestFormatters::initTestCase()
{
    // A zone eleven hours behind GMT: a date taken as GMT midnight and shown in local time would
    // fall on the day before.
    qputenv("TZ", "Pacific/Pago_Pago");
    // tzset makes the C library pick up the TZ value just set, so local-time conversions use that
    // zone.
    tzset();
    FarmFormat::preload();
}

void TestFormatters::cleanup()
{
    // Restores English after each test, so a language set by one test does not change the next.
    L10n::setCurrentLanguage(QStringLiteral("en"));
}

void TestFormatters::currency_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("thousands") << 1234.5 << "$1,234.50";
    QTest::newRow("zero") << 0.0 << "$0.00";
    QTest::newRow("negative") << -12.0 << "-$12.00";
    QTest::newRow("negative thousands") << -1234.5 << "-$1,234.50";
    QTest::newRow("millions") << 1234567.891 << "$1,234,567.89";
    QTest::newRow("billions") << 9876543210.0 << "$9,876,543,210.00";
    // 0.125 is exactly representable as a double, so this row checks true half-up rounding: 12.5
    // cents becomes 13.
    QTest::newRow("half cent rounds up") << 0.125 << "$0.13";
    QTest::newRow("below half a cent") << 1.004 << "$1.00";
    // The carry must add a digit and a group separator: 999.995 becomes 1,000.00.
    QTest::newRow("rounding carries") << 999.995 << "$1,000.00";
    QTest::newRow("negative rounding") << -0.125 << "-$0.13";
    QTest::newRow("rounds to zero: no sign") << -0.001 << "$0.00";
    // 0.1 + 0.2 is slightly above 0.3 in double arithmetic, yet the output must still read 0.30.
    QTest::newRow("sum with float error") << 0.1 + 0.2 << "$0.30";
}

void TestFormatters::currency()
{
    QFETCH(double, amount);
    QFETCH(QString, expected);

    // Every supported language must give the same dollar string, so currency output does not
    // follow the current language.
    for (const QString &language : L10n::supportedLanguages()) {
        L10n::setCurrentLanguage(language);
        QVERIFY2(FarmFormat::currency(amount) == expected,
                 qPrintable(language + QStringLiteral(": ") + FarmFormat::currency(amount)));
    }
}

void TestFormatters::date_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en") << "en" << "Dec 13, 2026";
    QTest::newRow("es") << "es" << "13 dic 2026";
    QTest::newRow("it") << "it" << "13 dic 2026";
    QTest::newRow("fr") << "fr" << "13 déc. 2026";
    QTest::newRow("de") << "de" << "13. Dez. 2026";
    QTest::newRow("unsupported language shows English") << "pt" << "Dec 13, 2026";
}

void TestFormatters::date()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);

    L10n::setCurrentLanguage(language);
    QCOMPARE(FarmFormat::date(QDate(2026, 12, 13)), expected);
    // An invalid QDate formats as an empty string.
    QCOMPARE(FarmFormat::date(QDate()), QString());
}

void TestFormatters::dateIgnoresTimeOfDay()
{
    L10n::setCurrentLanguage(QStringLiteral("en"));
    // The first and the last instant of the day give the same date text.
    QCOMPARE(FarmFormat::date(LocalDateTime{2026, 12, 13, 0, 0, 0, 0}), QStringLiteral("Dec 13, 2026"));
    QCOMPARE(FarmFormat::date(LocalDateTime{2026, 12, 13, 23, 59, 59, 999999}), QStringLiteral("Dec 13, 2026"));
    // Days around the turn of the year and a leap day.
    QCOMPARE(FarmFormat::date(QDate(2027, 1, 1)), QStringLiteral("Jan 1, 2027"));
    QCOMPARE(FarmFormat::date(QDate(2028, 2, 29)), QStringLiteral("Feb 29, 2028"));
    QCOMPARE(FarmFormat::date(QDate(1969, 12, 31)), QStringLiteral("Dec 31, 1969"));
}

void TestFormatters::dateFollowsLanguageChange()
{
    const QDate day(2026, 3, 5);
    L10n::setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(FarmFormat::date(day), QStringLiteral("Mar 5, 2026"));
    L10n::setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(FarmFormat::date(day), QStringLiteral("5. März 2026"));
    // Switching back checks that the output follows the language now set, with no German text
    // carried over.
    L10n::setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(FarmFormat::date(day), QStringLiteral("Mar 5, 2026"));
}

void TestFormatters::numericDate_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en") << "en" << "12/13/2026";
    QTest::newRow("es") << "es" << "13/12/2026";
    QTest::newRow("fr") << "fr" << "13/12/2026";
    QTest::newRow("de") << "de" << "13.12.2026";
}

void TestFormatters::numericDate()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);

    L10n::setCurrentLanguage(language);
    QCOMPARE(FarmFormat::numericDate(QDate(2026, 12, 13)), expected);
}

void TestFormatters::acres_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 40.0 << "40 ac";
    QTest::newRow("small whole") << 12.0 << "12 ac";
    QTest::newRow("zero") << 0.0 << "0 ac";
    // Negative zero prints without a minus sign.
    QTest::newRow("negative zero") << -0.0 << "0 ac";
    QTest::newRow("half") << 2.5 << "2.50 ac";
    QTest::newRow("third") << 0.333 << "0.33 ac";
    QTest::newRow("rounds up") << 0.336 << "0.34 ac";
    QTest::newRow("third decimal") << 40.005 << "40.01 ac";
    QTest::newRow("exact half rounds up") << 0.125 << "0.13 ac";
    QTest::newRow("fraction that rounds to whole") << 0.999 << "1.00 ac";
    // Acres never take a group separator, even above a thousand.
    QTest::newRow("no grouping") << 1234.5 << "1234.50 ac";
    QTest::newRow("large whole") << 250000.0 << "250000 ac";
}

void TestFormatters::acres()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    // A comma decimal separator in some languages must not leak in.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}) {
        L10n::setCurrentLanguage(language);
        QCOMPARE(FarmFormat::acres(value), expected);
    }
}

// Figures inside translated sentences take the language's decimal separator and no grouping.
void TestFormatters::figures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("oneDecimal");
    QTest::addColumn<QString>("shortest");

    QTest::newRow("en") << "en" << 55.0 << "55.0" << "55.0";
    QTest::newRow("en fraction") << "en" << 2.25 << "2.3" << "2.25";
    QTest::newRow("es") << "es" << 2.25 << "2,3" << "2,25";
    QTest::newRow("it") << "it" << 0.5 << "0,5" << "0,5";
    QTest::newRow("fr no grouping") << "fr" << 12345.5 << "12345,5" << "12345,5";
    QTest::newRow("de whole") << "de" << 55.0 << "55,0" << "55,0";
    QTest::newRow("de negative") << "de" << -1.5 << "-1,5" << "-1,5";
    QTest::newRow("de negative zero") << "de" << -0.0 << "0,0" << "0,0";
    // decimal rounds -0.04 to one place and drops the sign, while shortestDecimal keeps the full
    // value and its sign.
    QTest::newRow("de rounds to zero") << "de" << -0.04 << "0,0" << "-0,04";
    // The one-place form writes all 23 digits of 1e22, while the shortest form switches to
    // exponent notation.
    QTest::newRow("de huge") << "de" << 1e22 << "10000000000000000000000,0" << "1e+22";
    QTest::newRow("unsupported language") << "pt" << 2.5 << "2.5" << "2.5";
}

void TestFormatters::figures()
{
    QFETCH(QString, language);
    QFETCH(double, value);
    QFETCH(QString, oneDecimal);
    QFETCH(QString, shortest);

    L10n::setCurrentLanguage(language);
    QCOMPARE(FarmFormat::decimal(value, 1), oneDecimal);
    QCOMPARE(FarmFormat::shortestDecimal(value), shortest);
}

void TestFormatters::monthYear_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en") << "en" << "March 2024";
    QTest::newRow("es") << "es" << "marzo de 2024";
    QTest::newRow("it") << "it" << "marzo 2024";
    QTest::newRow("fr") << "fr" << "mars 2024";
    QTest::newRow("de") << "de" << "März 2024";
}

void TestFormatters::monthYear()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);

    // The language given wins over the current one; none means the current one.
    L10n::setCurrentLanguage(QStringLiteral("de"));
    // The German current language is overridden by the language passed in; the second call, with
    // no language, uses the current one.
    QCOMPARE(FarmFormat::monthYear(QDate(2024, 3, 15), language), expected);
    L10n::setCurrentLanguage(language);
    QCOMPARE(FarmFormat::monthYear(QDate(2024, 3, 15)), expected);
    QCOMPARE(FarmFormat::monthYear(QDate()), QString());
}

void TestFormatters::datesFromSeveralThreads()
{
    // German is set on the main thread before the workers start, so every thread formats in that
    // language.
    L10n::setCurrentLanguage(QStringLiteral("de"));
    const QDate first(2026, 1, 1);
    QStringList expected;
    for (int day = 0; day < 365; ++day)
        expected << FarmFormat::date(first.addDays(day));

    // There is one result list per thread, and each thread captures only its own list by
    // reference, so no list is written by two threads.
    std::vector<QStringList> results(4);
    std::vector<std::thread> threads;
    for (QStringList &result : results) {
        threads.emplace_back([&result, first] {
            for (int day = 0; day < 365; ++day)
                result << FarmFormat::date(first.addDays(day));
        });
    }
    // Joining every thread before comparing makes each list complete when it is read.
    for (std::thread &thread : threads)
        thread.join();
    for (const QStringList &result : results)
        QCOMPARE(result, expected);
    // Offset 58 from 1 January is 28 February, since January's 31 days bring day 31 to 1 February,
    // which fixes the German abbreviated month form.
    QCOMPARE(expected.at(58), QStringLiteral("28. Feb. 2026"));
}

TILLORY_TEST_GUILESS_MAIN(TestFormatters)
#include "tst_formatters.moc"
