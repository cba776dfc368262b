// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/day_field.h"

#include "l10n/l10n.h"
#include "utils/formatters.h"

DayField::DayField(QDate firstDay, QDate lastDay, const char *unsetText, QObject *parent)
    : QObject(parent)
    , _first(firstDay)
    , _last(lastDay)
    , _unsetText(unsetText)
{
}

QString DayField::text() const
{
    if (_moment)
        return FarmFormat::date(*_moment);
    // The key is translated on each read, so retranslate() is enough to show it in a new language;
    // without a key the text is empty.
    return _unsetText ? ::tr(QString::fromUtf8(_unsetText)) : QString();
}

QDateTime DayField::pickerStart() const
{
    // Drops the chosen moment's time of day; with nothing chosen it falls back to the clock's
    // date.
    return _moment ? _moment->date().startOfDay() : QDate::currentDate().startOfDay();
}

void DayField::set(std::optional<LocalDateTime> moment)
{
    if (_moment == moment)
        return;
    _moment = moment;
    emit changed();
}

void DayField::setLastDay(QDate day)
{
    if (_last == day)
        return;
    _last = day;
    emit rangeChanged();
}

bool DayField::pick(const QDateTime &day)
{
    const QDate date = day.date();
    // A cancelled picker's invalid QDateTime yields an invalid date, which offers() rejects before
    // any comparison with the chosen day.
    if (!offers(date) || (_moment && _moment->date() == date))
        return false;
    _moment = LocalDateTime::startOfDay(date);
    emit changed();
    return true;
}
