// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/formatters.h"

#include "l10n/l10n.h"
#include "utils/local_date_time.h"

#include <QMutex>
#include <QMutexLocker>

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <array>
#include <cmath>
#include <memory>

namespace {

QString toQString(const icu::UnicodeString &text)
{
    // Both use 16-bit UTF-16 units, so ICU's buffer is copied over with its length unchanged.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

const icu::number::LocalizedNumberFormatter &currencyFormatter()
{
    // A LocalizedNumberFormatter is immutable and may be shared between threads.
    static const icu::number::LocalizedNumberFormatter formatter = [] {
        UErrorCode status = U_ZERO_ERROR;
        // Fixed to US English and dollars whatever the interface language; half-up rounding makes
        // 1.125 show as $1.13 where half-even would give $1.12.
        return icu::number::NumberFormatter::withLocale(icu::Locale("en_US"))
            .unit(icu::CurrencyUnit(u"USD", status))
            .precision(icu::number::Precision::fixedFraction(2))
            .roundingMode(UNUM_ROUND_HALFUP)
            // An amount that rounds to zero shows no minus sign ("$0.00", not "-$0.00").
            .sign(UNUM_SIGN_NEGATIVE);
    }();
    return formatter;
}

// Date formatters of one language. A SimpleDateFormat changes its calendar while formatting,
// so all use goes through the mutex below.
struct DateFormatters
{
    std::unique_ptr<icu::SimpleDateFormat> medium;  // "yMMMd"
    std::unique_ptr<icu::SimpleDateFormat> numeric; // "yMd"
};

// Guards dateFormatters both while building and while formatting, since a format's calendar
// changes during each call.
QMutex dateMutex;
// One slot per supported language, empty until first use; a language index must stay below 5.
std::array<DateFormatters, 5> dateFormatters; // indexed like L10n::supportedLanguages()

std::unique_ptr<icu::SimpleDateFormat> buildDateFormat(icu::DateTimePatternGenerator &generator,
                                                       const icu::Locale &locale, const char16_t *skeleton)
{
    UErrorCode status = U_ZERO_ERROR;
    // The generator turns the skeleton into the locale's own field order and separators.
    const icu::UnicodeString pattern = generator.getBestPattern(icu::UnicodeString(skeleton), status);
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    // A failed format gives nullptr, and formatDate then falls back to ISO text.
    if (U_FAILURE(status)) {
        qWarning("Cannot build the %s date format: %s", locale.getName(), u_errorName(status));
        return nullptr;
    }
    // Dates are calendar days, formatted at GMT midnight so no zone can move them to another
    // day; the calendar is Gregorian for all days, as QDate's is.
    auto calendar = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), locale, status);
    if (U_SUCCESS(status)) {
        // A change date this far back puts every day under Gregorian rules, with no switch to
        // Julian ones.
        calendar->setGregorianChange(-1.0e17, status);
        // adoptCalendar takes ownership, hence the release; if the calendar could not be built the
        // format keeps its own.
        format->adoptCalendar(calendar.release());
    }
    return format;
}

DateFormatters &formattersLocked(qsizetype language)
{
    DateFormatters &formatters = dateFormatters[static_cast<std::size_t>(language)];
    // If either format is missing both are built again, so a language whose build failed is
    // retried on every call.
    if (!formatters.medium || !formatters.numeric) {
        const icu::Locale locale(L10n::supportedLanguages()[language].toLatin1().constData());
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        if (U_FAILURE(status)) {
            qWarning("Cannot build the %s date patterns: %s", locale.getName(), u_errorName(status));
            return formatters;
        }
        formatters.medium = buildDateFormat(*generator, locale, u"yMMMd");
        formatters.numeric = buildDateFormat(*generator, locale, u"yMd");
    }
    return formatters;
}

qsizetype currentLanguageIndex()
{
    // A language outside the supported list shows English texts, so dates follow suit.
    const qsizetype index = L10n::supportedLanguages().indexOf(L10n::currentLanguage());
    // indexOf gives -1 for an unsupported language, which maps to index 0.
    return index < 0 ? 0 : index;
}

QString formatDate(QDate date, std::unique_ptr<icu::SimpleDateFormat> DateFormatters::*which)
{
    if (!date.isValid())
        return {};
    constexpr qint64 unixEpochJulianDay = 2440588;
    constexpr double millisecondsPerDay = 86400000.0;
    // Julian day 2440588 is the Unix epoch, so the day count times 86400000 ms is GMT midnight of
    // the date; the day after the epoch gives 86400000.
    const UDate moment = static_cast<double>(date.toJulianDay() - unixEpochJulianDay) * millisecondsPerDay;

    // The lock is held through formatting, not only the lookup, because formatting changes the
    // format's calendar.
    QMutexLocker lock(&dateMutex);
    // The member pointer picks the medium or numeric format of the current language.
    const auto &format = formattersLocked(currentLanguageIndex()).*which;
    if (!format)
        return date.toString(Qt::ISODate);
    icu::UnicodeString text;
    format->format(moment, text);
    return toQString(text);
}

} // namespace

QString FarmFormat::currency(double amount)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = currencyFormatter().formatDouble(amount, status).toString(status);
    // If ICU fails, a plain form is built instead: 12.5 gives "$12.50".
    if (U_FAILURE(status))
        return QStringLiteral("$") + QString::number(amount, 'f', 2);
    return toQString(text);
}

QString FarmFormat::date(QDate date)
{
    return formatDate(date, &DateFormatters::medium);
}

QString FarmFormat::date(const LocalDateTime &dateTime)
{
    // Only the calendar day is formatted; the time of day is dropped.
    return date(dateTime.date());
}

QString FarmFormat::numericDate(QDate date)
{
    return formatDate(date, &DateFormatters::numeric);
}

QString FarmFormat::acres(double value)
{
    const QLatin1StringView unit(" ac");
    // -0.0 compares equal to 0.0, so it lands here instead of printing as "-0".
    if (value == 0.0)
        return u'0' + unit; // also for -0.0
    // Whole values show no decimals, 12.0 as "12 ac"; others get two, 2.5 as "2.50 ac".
    if (std::trunc(value) == value)
        return QString::number(value, 'f', 0) + unit;
    return QString::number(value, 'f', 2) + unit;
}

void FarmFormat::preload()
{
    QMutexLocker lock(&dateMutex);
    // Building every language up front spares the first formatted date of each language the setup
    // cost.
    for (qsizetype language = 0; language < L10n::supportedLanguages().size(); ++language)
        formattersLocked(language);
    // The first call constructs the shared currency formatter.
    currencyFormatter();
}
