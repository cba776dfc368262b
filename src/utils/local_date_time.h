// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// A local wall-clock moment with microsecond precision, as stored in the database:
/// "YYYY-MM-DDTHH:MM:SS.mmm", or six fraction digits when the microseconds are not whole
/// milliseconds. No zone is stored; the text sorts in time order, so the database compares it
/// as text. Parsing and formatting are done by hand: lists of thousands of rows read fast.
struct LocalDateTime
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    /// The current local time, with microseconds.
    static LocalDateTime now();
    /// Local midnight at the start of the given day.
    static LocalDateTime startOfDay(QDate date);
    static LocalDateTime fromQDateTime(const QDateTime &dateTime);
    /// Reads the stored form; also accepts a bare date, minutes without seconds, a blank instead
    /// of the "T", any number of fraction digits, and a zone suffix (converted to local time).
    static std::optional<LocalDateTime> parse(std::string_view text);
    static std::optional<LocalDateTime> parse(const QString &text);

    QDate date() const { return QDate(year, month, day); }
    QDateTime toQDateTime() const;
    QString toString() const;
    std::string toStdString() const;

    /// Whole days later (negative: earlier), each counted as 24 hours of real time.
    LocalDateTime addDays(int days) const;
    LocalDateTime addSecs(qint64 seconds) const;

    friend auto operator<=>(const LocalDateTime &, const LocalDateTime &) = default;
    friend bool operator==(const LocalDateTime &, const LocalDateTime &) = default;
};
