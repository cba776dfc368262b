// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/typed_input.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

std::optional<double> readTypedNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool typedNumberWithin(const QString &text, double lowest, double highest)
{
    return !readBoundedNumber(text, lowest, highest).outOfRange;
}

std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QString editableNumber(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only plain digits need the decimal; "1e+21", "inf" and "nan" stay as they are.
    const bool plainInteger = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit() || c == u'-'; });
    if (plainInteger)
        text += QStringLiteral(".0");
    return text;
}

QString oneDecimal(double value)
{
    return QString::number(value == 0.0 ? 0.0 : value, 'f', 1); // no "-0.0"
}

namespace {

BoundedNumber holdToRange(double value, double minimum, double maximum)
{
    if (!std::isfinite(value) || value < minimum || value > maximum)
        return {std::nullopt, true};
    return {value, false};
}

} // namespace

BoundedNumber readBoundedNumber(const QString &text, double minimum, double maximum)
{
    // The shape is checked first, so that "1,5" stays no number while "1e999" and "inf", which
    // are numbers no field can hold, are told apart from it.
    static const QRegularExpression decimal(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    static const QRegularExpression infinite(QStringLiteral(R"(^[+-]?(inf|infinity|nan)$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = text.trimmed();
    if (infinite.match(trimmed).hasMatch())
        return {std::nullopt, true};
    if (!decimal.match(trimmed).hasMatch())
        return {};
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    // A conversion that overflows gives no usable value: the number is too large.
    return ok ? holdToRange(value, minimum, maximum) : BoundedNumber{std::nullopt, true};
}

BoundedNumber readBoundedWholeNumber(const QString &text, double minimum, double maximum)
{
    static const QRegularExpression whole(QStringLiteral(R"(^[+-]?\d+$)"));
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return {};
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    return ok ? holdToRange(double(value), minimum, maximum) : BoundedNumber{std::nullopt, true};
}
