// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_number_field.h"

#include <QByteArray>

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

NumberField inRange(double value, double min, double max)
{
    if (!std::isfinite(value) || value < min || value > max)
        return {NumberField::State::OutOfRange, 0};
    return {NumberField::State::Value, value};
}

/// Whether the C library reads the whole text as a number too large (or infinite) to hold:
/// Qt's reading gives up on "1e999" without telling it from words.
bool overflows(const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    errno = 0;
    char *end = nullptr;
    const double value = std::strtod(bytes.constData(), &end);
    if (end == bytes.constData() || *end != '\0')
        return false;
    return errno == ERANGE ? std::isinf(value) : !std::isfinite(value);
}

} // namespace

NumberField NumberField::decimal(const QString &text, double min, double max)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {State::Empty, 0};
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (ok)
        return inRange(value, min, max);
    return {overflows(trimmed) ? State::OutOfRange : State::Unreadable, 0};
}

NumberField NumberField::whole(const QString &text, double min, double max)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {State::Empty, 0};
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'-' || c == u'+')))
            return {State::Unreadable, 0};
    }
    if (trimmed.size() == 1 && !trimmed[0].isDigit())
        return {State::Unreadable, 0};
    // Many digits read as a large real, which the range then refuses.
    return inRange(trimmed.toDouble(), min, max);
}
