// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/local_date_time.h"

#include <QTimeZone>

#include <chrono>
#include <ctime>

namespace {

// Reads exactly `count` decimal digits starting at `pos` into `out`, e.g. "2026" at 0 with count 4
// gives 2026; fails with `out` untouched when the span runs past the end or holds a non-digit.
bool digits(std::string_view s, size_t pos, size_t count, int &out)
{
    if (pos + count > s.size())
        return false;
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// Writes `value` zero-padded to `width` digits, filling from the right, then moves `p` past them;
// only the lowest `width` digits are written, so 7 at width 2 gives "07".
void put(char *&p, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
    p += width;
}

} // namespace

LocalDateTime LocalDateTime::now()
{
    using namespace std::chrono;
    const auto t = system_clock::now();
    // Seconds and microseconds are split from one clock reading, so the fraction belongs to the
    // same instant that localtime_r turns into wall-clock fields.
    const auto us = duration_cast<microseconds>(t.time_since_epoch()).count();
    const std::time_t secs = static_cast<std::time_t>(us / 1000000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    LocalDateTime r;
    // std::tm counts years from 1900 and months from 0.
    r.year = tm.tm_year + 1900;
    r.month = tm.tm_mon + 1;
    r.day = tm.tm_mday;
    r.hour = tm.tm_hour;
    r.minute = tm.tm_min;
    r.second = tm.tm_sec;
    r.microsecond = static_cast<int>(us % 1000000);
    return r;
}

LocalDateTime LocalDateTime::startOfDay(QDate date)
{
    LocalDateTime r;
    r.year = date.year();
    r.month = date.month();
    r.day = date.day();
    return r;
}

LocalDateTime LocalDateTime::fromQDateTime(const QDateTime &dateTime)
{
    // A QDateTime in UTC or at an offset is moved to local time first: 12:00 UTC becomes 14:00
    // where local time is two hours ahead.
    const QDateTime local = dateTime.timeSpec() == Qt::LocalTime ? dateTime : dateTime.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    LocalDateTime r;
    r.year = d.year();
    r.month = d.month();
    r.day = d.day();
    r.hour = t.hour();
    r.minute = t.minute();
    r.second = t.second();
    // QTime keeps only milliseconds, so the result is always a whole number of milliseconds.
    r.microsecond = t.msec() * 1000;
    return r;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view s)
{
    LocalDateTime r;
    // The size check comes before reading s[4] and s[7], which would otherwise lie past the end of
    // a short text like "20261".
    if (!digits(s, 0, 4, r.year) || s.size() < 10 || s[4] != '-' || !digits(s, 5, 2, r.month)
        || s[7] != '-' || !digits(s, 8, 2, r.day))
        return std::nullopt;
    // Refuses dates that fit the shape but do not exist, such as "2026-02-30".
    if (!QDate::isValid(r.year, r.month, r.day))
        return std::nullopt;
    size_t pos = 10;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        if (!digits(s, pos + 1, 2, r.hour) || pos + 3 >= s.size() || s[pos + 3] != ':'
            || !digits(s, pos + 4, 2, r.minute))
            return std::nullopt;
        pos += 6;
        if (pos < s.size() && s[pos] == ':') {
            if (!digits(s, pos + 1, 2, r.second))
                return std::nullopt;
            pos += 3;
            if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
                ++pos;
                // The first fraction digit counts 100000 microseconds: ".5" gives 500000 and
                // ".123" gives 123000; after six digits the scale is 0, so ".1234567" gives
                // 123456.
                int scale = 100000;
                size_t n = 0;
                while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                    r.microsecond += (s[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                    ++n;
                }
                if (n == 0)
                    return std::nullopt;
            }
        }
        // A bare date skips this check and keeps midnight.
        if (r.hour > 23 || r.minute > 59 || r.second > 59)
            return std::nullopt;
    }
    // With no suffix, the fields are taken as local wall time unchanged.
    if (pos == s.size())
        return r;

    // A zone suffix: the moment is converted to local time.
    int offsetSeconds = 0;
    const std::string_view zone = s.substr(pos);
    // The suffix is at least one character here; "+05", "+0530" and "+05:30" are accepted, and
    // "-05:30" gives -19800 seconds.
    if (zone == "Z" || zone == "z") {
        offsetSeconds = 0;
    } else if ((zone[0] == '+' || zone[0] == '-') && (zone.size() == 3 || zone.size() == 5 || zone.size() == 6)) {
        int h = 0, m = 0;
        if (!digits(zone, 1, 2, h))
            return std::nullopt;
        if (zone.size() == 5 && !digits(zone, 3, 2, m))
            return std::nullopt;
        if (zone.size() == 6 && (zone[3] != ':' || !digits(zone, 4, 2, m)))
            return std::nullopt;
        offsetSeconds = (h * 3600 + m * 60) * (zone[0] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    // The wall time is read at the given offset and then turned into local time, which drops the
    // sub-millisecond part, so the parsed microseconds are put back.
    const QDateTime utc(QDate(r.year, r.month, r.day), QTime(r.hour, r.minute, r.second),
                        QTimeZone(offsetSeconds));
    LocalDateTime local = fromQDateTime(utc.toLocalTime());
    local.microsecond = r.microsecond;
    return local;
}

std::optional<LocalDateTime> LocalDateTime::parse(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Non-ASCII characters become bytes that are not digits, so they fail the checks.
    return parse(std::string_view(utf8.constData(), size_t(utf8.size())));
}

QDateTime LocalDateTime::toQDateTime() const
{
    // Microseconds are cut to milliseconds.
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, microsecond / 1000), Qt::LocalTime);
}

std::string LocalDateTime::toStdString() const
{
    char buf[32];
    char *p = buf;
    // The longest output is 26 characters, so it fits the buffer.
    put(p, year, 4);
    *p++ = '-';
    put(p, month, 2);
    *p++ = '-';
    put(p, day, 2);
    *p++ = 'T';
    put(p, hour, 2);
    *p++ = ':';
    put(p, minute, 2);
    *p++ = ':';
    put(p, second, 2);
    *p++ = '.';
    // 500000 is written as ".500" and 123456 as ".123456".
    if (microsecond % 1000 == 0)
        put(p, microsecond / 1000, 3);
    else
        put(p, microsecond, 6);
    return std::string(buf, size_t(p - buf));
}

QString LocalDateTime::toString() const
{
    return QString::fromLatin1(toStdString());
}

LocalDateTime LocalDateTime::addSecs(qint64 seconds) const
{
    // The shift is made in real seconds of local time, so across a daylight-saving change the wall
    // clock moves by an hour more or less; the microseconds, lost in the round trip, are restored.
    LocalDateTime r = fromQDateTime(toQDateTime().addSecs(seconds));
    r.microsecond = microsecond;
    return r;
}

LocalDateTime LocalDateTime::addDays(int days) const
{
    // For example, 2 days are 172800 seconds.
    return addSecs(qint64(days) * 24 * 3600);
}
