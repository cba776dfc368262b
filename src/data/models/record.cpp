// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/record.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace rec {

Value Value::fromVariant(const QVariant &v)
{
    Value r;
    if (!v.isValid() || v.isNull())
        return r;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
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
        r.s = QString::fromUtf8(static_cast<const char *>(col.getBlob()), col.getBytes());
        break;
    default:
        break;
    }
    return r;
}

namespace {

[[noreturn]] void missing(const char *column)
{
    throw RecordFormatError(std::string("Missing value for column ") + column);
}

/// The shortest decimal text that reads back as the same number, with ".0" on whole values.
QString shortestText(double d)
{
    QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
    if (std::isfinite(d) && !s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QLatin1String(".0");
    return s;
}

} // namespace

QString readText(const Value &v, const char *column, const char *nullDefault)
{
    switch (v.type) {
    case Value::Type::Null:
        if (nullDefault)
            return QString::fromLatin1(nullDefault);
        missing(column);
    case Value::Type::Text:
        return v.s;
    case Value::Type::Integer:
        return QString::number(v.i);
    case Value::Type::Real:
        return shortestText(v.d);
    }
    return {};
}

std::optional<QString> readOptText(const Value &v, Flag)
{
    switch (v.type) {
    case Value::Type::Null:
        return std::nullopt;
    case Value::Type::Text:
        return v.s;
    case Value::Type::Integer:
        return QString::number(v.i) + (QLatin1String(".0"));
    case Value::Type::Real:
        return shortestText(v.d);
    }
    return std::nullopt;
}

double readReal(const Value &v)
{
    return readOptReal(v).value_or(0.0);
}

std::optional<double> readOptReal(const Value &v)
{
    switch (v.type) {
    case Value::Type::Integer:
        return double(v.i);
    case Value::Type::Real:
        return v.d;
    case Value::Type::Text: {
        bool ok = false;
        const double d = v.s.trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    case Value::Type::Null:
        break;
    }
    return std::nullopt;
}

std::optional<qint64> readOptInt64(const Value &v)
{
    switch (v.type) {
    case Value::Type::Integer:
        return v.i;
    case Value::Type::Real:
        return qint64(v.d);
    case Value::Type::Text: {
        bool ok = false;
        const qint64 i = v.s.trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(i) : std::nullopt;
    }
    case Value::Type::Null:
        break;
    }
    return std::nullopt;
}

std::optional<int> readOptInt(const Value &v)
{
    const auto i = readOptInt64(v);
    return i ? std::optional<int>(int(*i)) : std::nullopt;
}

int readInt(const Value &v)
{
    return readOptInt(v).value_or(0);
}

bool readBool(const Value &v)
{
    return (v.type == Value::Type::Integer && v.i == 1) || (v.type == Value::Type::Real && v.d == 1.0);
}

std::optional<LocalDateTime> readOptDate(const Value &v, const char *column)
{
    if (v.type == Value::Type::Null)
        return std::nullopt;
    if (v.type != Value::Type::Text)
        throw RecordFormatError(std::string("Not a date in column ") + column);
    const auto d = LocalDateTime::parse(v.s);
    if (!d)
        throw RecordFormatError(std::string("Not a date in column ") + column + ": " + v.s.toStdString());
    return d;
}

LocalDateTime readDate(const Value &v, const char *column)
{
    const auto d = readOptDate(v, column);
    if (!d)
        missing(column);
    return *d;
}

QStringList readTextList(const Value &v)
{
    QStringList out;
    if (v.type != Value::Type::Text)
        return out;
    const nlohmann::json j = nlohmann::json::parse(v.s.toStdString(), nullptr, false);
    if (!j.is_array())
        return out;
    for (const auto &e : j)
        if (e.is_string())
            out << QString::fromStdString(e.get<std::string>());
    return out;
}

QString textListToJson(const QStringList &list)
{
    nlohmann::json j = nlohmann::json::array();
    for (const QString &s : list)
        j.push_back(s.toStdString());
    return QString::fromStdString(j.dump());
}

void bindText(SQLite::Statement &stmt, int index, const QString &text)
{
    stmt.bind(index, text.toStdString());
}

void bindNull(SQLite::Statement &stmt, int index)
{
    stmt.bind(index);
}

void bindReal(SQLite::Statement &stmt, int index, double value)
{
    stmt.bind(index, value);
}

void bindInt(SQLite::Statement &stmt, int index, qint64 value)
{
    stmt.bind(index, static_cast<int64_t>(value));
}

} // namespace rec
