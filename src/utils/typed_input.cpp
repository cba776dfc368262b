// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/typed_input.h"

#include "l10n/l10n.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QChar typedDecimalSeparator()
{
    const QString language = L10n::currentLanguage();
    // A language outside the supported ones shows English, and so reads numbers as English does.
    if (!L10n::supportedLanguages().contains(language))
        return {};
    const QString separator = QLocale(language).decimalPoint();
    return separator.size() == 1 && separator != u'.' ? separator.at(0) : QChar();
}

namespace {

// The typed text, trimmed, with the language's decimal separator turned into a point. Only a
// text with one such separator and no point is a decimal of that language: "1.234,5" stays as it
// is, and so is no number.
QString normalised(const QString &text)
{
    QString trimmed = text.trimmed();
    const QChar separator = typedDecimalSeparator();
    if (!separator.isNull() && trimmed.count(separator) == 1 && !trimmed.contains(u'.'))
        trimmed.replace(separator, u'.');
    return trimmed;
}

} // namespace

std::optional<double> readTypedNumber(const QString &text)
{
    bool ok = false;
    const double value = normalised(text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool typedNumberWithin(const QString &text, double lowest, double highest)
{
    return !readBoundedNumber(text, lowest, highest).refused();
}

std::optional<QString> trimmedOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QString editableNumber(double value)
{
    // Fixed notation: a field never shows "1e+05" for 100000 or "5e-04" for 0.0005.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Only plain digits need the decimal; "inf" and "nan" stay as they are.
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

// Blank text is an empty field; anything else that did not read is no number.
BoundedNumber notANumber(const QString &trimmed, bool whole)
{
    BoundedNumber read;
    read.notANumber = !trimmed.isEmpty();
    read.whole = whole;
    return read;
}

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
    const QString trimmed = normalised(text);
    if (infinite.match(trimmed).hasMatch())
        return {std::nullopt, true};
    if (!decimal.match(trimmed).hasMatch())
        return notANumber(trimmed, false);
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
        return notANumber(trimmed, true);
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok);
    BoundedNumber read = ok ? holdToRange(double(value), minimum, maximum) : BoundedNumber{std::nullopt, true};
    read.whole = true;
    return read;
}

const char *numberRefusalText(const BoundedNumber &number, const char *outOfRange)
{
    if (number.outOfRange)
        return outOfRange;
    if (number.notANumber)
        return number.whole ? QT_TR_NOOP("{0}: enter a whole number.") : QT_TR_NOOP("{0}: enter a number.");
    return nullptr;
}

QString numberRefusal(const BoundedNumber &number, const char *label, const char *outOfRange)
{
    const char *text = numberRefusalText(number, outOfRange);
    return text ? trf(QString::fromUtf8(text), ::tr(QString::fromUtf8(label))) : QString();
}
