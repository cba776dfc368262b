// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Row mapping shared by every record. Each record lists its columns once, in table order, as
// (column key, member) pairs; reading a row (from a map or straight from a statement), writing
// a map and binding the values of an insert or update all walk that one list.

#include "utils/local_date_time.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

namespace SQLite {
class Statement;
}

/// A row that cannot become a record: a required value is missing or a date does not parse.
class RecordFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace rec {

/// How a column is read and written besides its C++ type.
enum class Flag {
    None,
    /// A REAL column that holds a text: a number read from it becomes its shortest decimal text
    /// (a whole value with ".0"); a text is taken as it is.
    RealOrText,
    /// A JSON array of texts stored as TEXT; NULL reads as an empty list, writing stores "[]".
    JsonTextList,
};

template<class R>
using Member = std::variant<QString R::*, std::optional<QString> R::*, double R::*, std::optional<double> R::*,
                            int R::*, std::optional<int> R::*, std::optional<qint64> R::*, bool R::*,
                            LocalDateTime R::*, std::optional<LocalDateTime> R::*, QStringList R::*>;

template<class R>
struct Column
{
    const char *name;
    Member<R> member;
    /// What a required text reads as when the column is NULL ("active", "kg", ...).
    const char *nullDefault = nullptr;
    Flag flag = Flag::None;
};

/// A column's value taken out of a map or a statement, in SQLite's own storage classes.
struct Value
{
    enum class Type { Null, Integer, Real, Text } type = Type::Null;
    qint64 i = 0;
    double d = 0;
    QString s;

    static Value fromVariant(const QVariant &v);
    static Value fromStatement(SQLite::Statement &stmt, int index);
};

// Conversions for one value; they throw RecordFormatError where a required value is unusable.
QString readText(const Value &v, const char *column, const char *nullDefault);
std::optional<QString> readOptText(const Value &v, Flag flag);
double readReal(const Value &v);
std::optional<double> readOptReal(const Value &v);
int readInt(const Value &v);
std::optional<int> readOptInt(const Value &v);
std::optional<qint64> readOptInt64(const Value &v);
bool readBool(const Value &v);
LocalDateTime readDate(const Value &v, const char *column);
std::optional<LocalDateTime> readOptDate(const Value &v, const char *column);
QStringList readTextList(const Value &v);
QString textListToJson(const QStringList &list);

// Binding a value to a statement parameter (1-based index).
void bindText(SQLite::Statement &stmt, int index, const QString &text);
void bindNull(SQLite::Statement &stmt, int index);
void bindReal(SQLite::Statement &stmt, int index, double value);
void bindInt(SQLite::Statement &stmt, int index, qint64 value);

template<class R, class Get>
R read(Get &&get)
{
    R r;
    int i = 0;
    for (const Column<R> &c : R::columns()) {
        const Value v = get(i++, c.name);
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(r.*m)>;
                if constexpr (std::is_same_v<T, QString>)
                    r.*m = readText(v, c.name, c.nullDefault);
                else if constexpr (std::is_same_v<T, std::optional<QString>>)
                    r.*m = readOptText(v, c.flag);
                else if constexpr (std::is_same_v<T, double>)
                    r.*m = readReal(v);
                else if constexpr (std::is_same_v<T, std::optional<double>>)
                    r.*m = readOptReal(v);
                else if constexpr (std::is_same_v<T, int>)
                    r.*m = readInt(v);
                else if constexpr (std::is_same_v<T, std::optional<int>>)
                    r.*m = readOptInt(v);
                else if constexpr (std::is_same_v<T, std::optional<qint64>>)
                    r.*m = readOptInt64(v);
                else if constexpr (std::is_same_v<T, bool>)
                    r.*m = readBool(v);
                else if constexpr (std::is_same_v<T, LocalDateTime>)
                    r.*m = readDate(v, c.name);
                else if constexpr (std::is_same_v<T, std::optional<LocalDateTime>>)
                    r.*m = readOptDate(v, c.name);
                else if constexpr (std::is_same_v<T, QStringList>)
                    r.*m = readTextList(v);
            },
            c.member);
    }
    return r;
}

template<class R>
R fromMap(const QVariantMap &map)
{
    return read<R>([&](int, const char *name) { return Value::fromVariant(map.value(QLatin1String(name))); });
}

/// Reads the current row of a statement; `indexes` gives the result column of each record column
/// (-1 when the result lacks it, which reads as NULL).
template<class R>
R fromStatement(SQLite::Statement &stmt, const std::vector<int> &indexes)
{
    return read<R>([&](int i, const char *) {
        const int at = indexes[size_t(i)];
        return at < 0 ? Value{} : Value::fromStatement(stmt, at);
    });
}

template<class R>
QVariantMap toMap(const R &r)
{
    QVariantMap map;
    for (const Column<R> &c : R::columns()) {
        QVariant out;
        std::visit(
            [&](auto m) {
                const auto &v = r.*m;
                using T = std::remove_cvref_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>)
                    out = v ? 1 : 0;
                else if constexpr (std::is_same_v<T, LocalDateTime>)
                    out = v.toString();
                else if constexpr (std::is_same_v<T, std::optional<LocalDateTime>>)
                    out = v ? QVariant(v->toString()) : QVariant();
                else if constexpr (std::is_same_v<T, QStringList>)
                    out = textListToJson(v);
                else if constexpr (std::is_same_v<T, std::optional<QString>> || std::is_same_v<T, std::optional<double>>
                                   || std::is_same_v<T, std::optional<int>> || std::is_same_v<T, std::optional<qint64>>)
                    out = v ? QVariant::fromValue(*v) : QVariant();
                else
                    out = QVariant::fromValue(v);
            },
            c.member);
        map.insert(QLatin1String(c.name), out);
    }
    return map;
}

/// Binds every column of the record, in table order, to parameters first, first + 1, ...
template<class R>
void bind(SQLite::Statement &stmt, const R &r, int first = 1)
{
    int i = first;
    for (const Column<R> &c : R::columns()) {
        std::visit(
            [&](auto m) {
                const auto &v = r.*m;
                using T = std::remove_cvref_t<decltype(v)>;
                if constexpr (std::is_same_v<T, QString>)
                    bindText(stmt, i, v);
                else if constexpr (std::is_same_v<T, std::optional<QString>>)
                    v ? bindText(stmt, i, *v) : bindNull(stmt, i);
                else if constexpr (std::is_same_v<T, double>)
                    bindReal(stmt, i, v);
                else if constexpr (std::is_same_v<T, std::optional<double>>)
                    v ? bindReal(stmt, i, *v) : bindNull(stmt, i);
                else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>)
                    bindInt(stmt, i, qint64(v));
                else if constexpr (std::is_same_v<T, std::optional<int>> || std::is_same_v<T, std::optional<qint64>>)
                    v ? bindInt(stmt, i, qint64(*v)) : bindNull(stmt, i);
                else if constexpr (std::is_same_v<T, LocalDateTime>)
                    bindText(stmt, i, v.toString());
                else if constexpr (std::is_same_v<T, std::optional<LocalDateTime>>)
                    v ? bindText(stmt, i, v->toString()) : bindNull(stmt, i);
                else if constexpr (std::is_same_v<T, QStringList>)
                    bindText(stmt, i, textListToJson(v));
            },
            c.member);
        ++i;
    }
}

} // namespace rec

/// Declares the row mapping of a record type: its table, its columns in table order,
/// `fromMap` and `toMap`.
#define TILLORY_RECORD(Type)                                                                   \
    static const char *const table;                                                            \
    static const std::vector<rec::Column<Type>> &columns();                                    \
    static Type fromMap(const QVariantMap &map) { return rec::fromMap<Type>(map); }             \
    QVariantMap toMap() const { return rec::toMap(*this); }                                    \
    friend bool operator==(const Type &, const Type &) = default;
