// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/record.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>

// Keeps the two pointers as given rather than copying the text, so both must outlive the error;
// read passes R::table and a name from R::columns(), both static.
RecordFormatError::RecordFormatError(const char *table, const char *column)
    : std::runtime_error(std::string("A value of ") + table + "." + column + " is missing or cannot be read")
    , _table(table)
    , _column(column)
{
}

namespace rec {

Value Value::fromVariant(const QVariant &v)
{
    Value r;
    // An invalid or null variant leaves the default Null value, which every reader treats as
    // absent.
    if (!v.isValid() || v.isNull())
        return r;
    switch (v.typeId()) {
    case QMetaType::ULongLong:
        // Beyond the signed range it is kept as a real, which no integer member reads.
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max())) {
            r.type = Type::Real;
            r.d = v.toDouble();
            break;
        }
        // A ULongLong within the signed range is read like the other integer types.
        [[fallthrough]];
    // A Bool becomes the integer 0 or 1, which toBool reads back as false or true.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        r.type = Type::Integer;
        r.i = v.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        r.type = Type::Real;
        r.d = v.toDouble();
        break;
    // Anything else, such as a date or a string, is taken as its text, and the readers parse it
    // from there.
    default:
        r.type = Type::Text;
        r.s = v.toString();
        break;
    }
    return r;
}

Value Value::fromStatement(SQLite::Statement &stmt, int index)
{
    Value r;
    const SQLite::Column col = stmt.getColumn(index);
    // SQLite's storage class of this value decides the type, not the declared column type, so a
    // REAL column holding a word arrives as Text.
    switch (col.getType()) {
    case SQLITE_INTEGER:
        r.type = Type::Integer;
        r.i = col.getInt64();
        break;
    case SQLITE_FLOAT:
        r.type = Type::Real;
        r.d = col.getDouble();
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        r.type = Type::Text;
        // Decoded by its byte count rather than up to a terminator, so the blob's full length is
        // kept.
        r.s = QString::fromUtf8(static_cast<const char *>(col.getBlob()), col.getBytes());
        break;
    // SQLITE_NULL lands here and keeps the Null default.
    default:
        break;
    }
    return r;
}

Value Value::text(const char *text)
{
    Value r;
    r.type = Type::Text;
    // Latin-1 maps each byte to one character, which is exact for ASCII fallbacks such as
    // "normal".
    r.s = QString::fromLatin1(text);
    return r;
}

namespace {

/// The shortest decimal text that reads back as the same number, with ".0" on whole values.
QString shortestText(double d)
{
    // FloatingPointShortest picks the fewest digits that read back as the same double: 2.5 gives
    // "2.5", 3.0 gives "3", to which the check below adds ".0". Infinity and NaN are left as they
    // are.
    QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(d) && !s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QLatin1String(".0");
    return s;
}

/// A real as a whole number, when it is one and lies in the range of qint64. The bounds are
/// powers of two and so exact as doubles: -2^63 is the smallest qint64, 2^63 lies just beyond
/// the largest, and casting anything outside them would be undefined.
std::optional<qint64> wholeNumber(double d)
{
    constexpr double lowest = -9223372036854775808.0;
    constexpr double beyond = 9223372036854775808.0;
    // NaN fails both comparisons, so the negated test rejects it along with the infinities. 4.5
    // fails the trunc check, and 4.0 gives 4.
    if (!(d >= lowest && d < beyond) || std::trunc(d) != d)
        return std::nullopt;
    return qint64(d);
}

} // namespace

std::optional<QString> toText(const Value &v, Flag flag)
{
    switch (v.type) {
    case Value::Type::Null:
        return std::nullopt;
    case Value::Type::Text:
        return v.s;
    case Value::Type::Integer:
        // Under RealOrText the integer 5 reads as "5.0", the same text a real 5.0 gives, so a REAL
        // column yields one form whichever storage class SQLite chose.
        return QString::number(v.i) + (flag == Flag::RealOrText ? QLatin1String(".0") : QLatin1String());
    case Value::Type::Real:
        return shortestText(v.d);
    }
    // Reached only for a type value outside the enum, which counts as absent.
    return std::nullopt;
}

std::optional<double> toReal(const Value &v)
{
    double d = 0;
    switch (v.type) {
    case Value::Type::Null:
        return std::nullopt;
    case Value::Type::Integer:
        return double(v.i);
    case Value::Type::Real:
        d = v.d;
        break;
    case Value::Type::Text: {
        bool ok = false;
        d = v.s.trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        break;
    }
    }
    // Infinity and NaN are no amount of anything.
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

std::optional<qint64> toInt64(const Value &v)
{
    switch (v.type) {
    case Value::Type::Null:
        return std::nullopt;
    case Value::Type::Integer:
        return v.i;
    case Value::Type::Real:
        return wholeNumber(v.d);
    case Value::Type::Text: {
        bool ok = false;
        // Text must be a plain whole number: "12" reads, but "12.0" and "1e3" give absent.
        const qint64 i = v.s.trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(i) : std::nullopt;
    }
    }
    return std::nullopt;
}

std::optional<int> toInt(const Value &v)
{
    const auto i = toInt64(v);
    // The value is narrowed through qint64 first, so 3000000000 (above 2147483647) gives absent
    // instead of wrapping.
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*i);
}

bool toBool(const Value &v)
{
    // Only 1 and 1.0 give true; 0, 2, the text "1" and NULL all give false.
    return (v.type == Value::Type::Integer && v.i == 1) || (v.type == Value::Type::Real && v.d == 1.0);
}

std::optional<LocalDateTime> toDate(const Value &v)
{
    // A number in a date column gives absent.
    if (v.type != Value::Type::Text)
        return std::nullopt;
    return LocalDateTime::parse(v.s);
}

QStringList toTextList(const Value &v)
{
    QStringList out;
    if (v.type != Value::Type::Text)
        return out;
    // With exceptions off, malformed JSON gives a discarded value, which is_array rejects, so bad
    // text reads as an empty list.
    const nlohmann::json j = nlohmann::json::parse(v.s.toStdString(), nullptr, false);
    if (!j.is_array())
        return out;
    // Elements that are not strings are skipped, so ["a",1,"b"] reads as "a","b".
    for (const auto &e : j)
        if (e.is_string())
            out << QString::fromStdString(e.get<std::string>());
    return out;
}

void LeftOutRows::add(const RecordFormatError &error)
{
    for (auto &[column, count] : _columns) {
        // Names are compared by content, so the same column name from separate literals shares one
        // count.
        if (std::strcmp(column, error.column()) == 0) {
            ++count;
            return;
        }
    }
    _columns.emplace_back(error.column(), 1);
}

void LeftOutRows::report() const
{
    // One warning per column, carrying only the count and the names.
    for (const auto &[column, count] : _columns)
        qWarning("%s: left out %d row(s) whose %s is missing or cannot be read", _table, count, column);
}

QString textListToJson(const QStringList &list)
{
    // Starting from array() makes an empty list dump as "[]" rather than "null".
    nlohmann::json j = nlohmann::json::array();
    for (const QString &s : list)
        j.push_back(s.toStdString());
    return QString::fromStdString(j.dump());
}

void bindText(SQLite::Statement &stmt, int index, const QString &text)
{
    // toStdString gives UTF-8, which is the encoding fromStatement decodes.
    stmt.bind(index, text.toStdString());
}

void bindNull(SQLite::Statement &stmt, int index)
{
    // The index-only overload binds NULL.
    stmt.bind(index);
}

void bindReal(SQLite::Statement &stmt, int index, double value)
{
    stmt.bind(index, value);
}

void bindInt(SQLite::Statement &stmt, int index, qint64 value)
{
    // The cast selects the 64-bit overload, so no value is narrowed to int.
    stmt.bind(index, static_cast<int64_t>(value));
}

} // namespace rec
