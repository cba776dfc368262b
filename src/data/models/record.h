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
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace SQLite {
class Statement;
}

/// A row that cannot become a record: a value it needs is missing or cannot be read. It names the
/// table and the column, never the stored value.
class RecordFormatError : public std::runtime_error
{
public:
    RecordFormatError(const char *table, const char *column);

    const char *table() const { return _table; }
    const char *column() const { return _column; }

private:
    const char *_table;
    const char *_column;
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
    /// A NOT NULL value held in an optional member because the record must load without it (the
    /// farm's creation time): it reads as absent when it cannot be read, and an update that
    /// carries it absent leaves the stored value as it is.
    KeepStoredWhenAbsent,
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
    /// What a value the record needs reads as when the column is NULL or cannot be read, written
    /// as stored text ("active", "kg", "0"). Without it such a value is required: the row cannot
    /// become a record.
    const char *fallback = nullptr;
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
    /// A stored text, such as a column's fallback.
    static Value text(const char *text);
};

// Reading one stored value as a member's type. Each gives nothing when the value is NULL or when
// that type cannot read it (a date column holding "n/a", words in a number column, a real that is
// not finite, a number outside the type's range or with a fraction where a whole one belongs), so
// an unreadable value is always treated like an absent one. They never throw, and no conversion
// from a real to an integer is attempted outside the integer's range.
std::optional<QString> toText(const Value &v, Flag flag);
std::optional<double> toReal(const Value &v);
std::optional<qint64> toInt64(const Value &v);
std::optional<int> toInt(const Value &v);
std::optional<LocalDateTime> toDate(const Value &v);
/// True exactly for the stored number 1.
bool toBool(const Value &v);
/// The texts of a JSON array; NULL and anything else read as an empty list.
QStringList toTextList(const Value &v);
QString textListToJson(const QStringList &list);

template<class T>
std::optional<T> convert(const Value &v, Flag flag)
{
    if constexpr (std::is_same_v<T, QString>)
        return toText(v, flag);
    else if constexpr (std::is_same_v<T, double>)
        return toReal(v);
    else if constexpr (std::is_same_v<T, int>)
        return toInt(v);
    else if constexpr (std::is_same_v<T, qint64>)
        return toInt64(v);
    else if constexpr (std::is_same_v<T, LocalDateTime>)
        return toDate(v);
    else
        static_assert(sizeof(T) == 0, "no conversion for this member type");
}

template<class T>
struct IsOptional : std::false_type
{
};
template<class T>
struct IsOptional<std::optional<T>> : std::true_type
{
};

/// Counts the rows a list leaves out because a value they need cannot be read, and logs them
/// once the list is read: one warning per table and column with the number of rows, never the
/// values themselves.
class LeftOutRows
{
public:
    explicit LeftOutRows(const char *table) : _table(table) {}
    void add(const RecordFormatError &error);
    void report() const;

private:
    const char *_table;
    std::vector<std::pair<const char *, int>> _columns;
};

// Binding a value to a statement parameter (1-based index).
void bindText(SQLite::Statement &stmt, int index, const QString &text);
void bindNull(SQLite::Statement &stmt, int index);
void bindReal(SQLite::Statement &stmt, int index, double value);
void bindInt(SQLite::Statement &stmt, int index, qint64 value);

/// Builds a record from its column values. This is where every stored value meets the one reading
/// rule: an optional member takes a value that is NULL or cannot be read as absent; a member the
/// record needs takes its column's fallback instead, and without one the row cannot become a
/// record (RecordFormatError naming the table and column).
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
                if constexpr (std::is_same_v<T, bool>) {
                    r.*m = toBool(v);
                } else if constexpr (std::is_same_v<T, QStringList>) {
                    r.*m = toTextList(v);
                } else if constexpr (IsOptional<T>::value) {
                    r.*m = convert<typename T::value_type>(v, c.flag);
                } else {
                    std::optional<T> value = convert<T>(v, c.flag);
                    if (!value && c.fallback)
                        value = convert<T>(Value::text(c.fallback), c.flag);
                    if (!value)
                        throw RecordFormatError(R::table, c.name);
                    r.*m = std::move(*value);
                }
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
