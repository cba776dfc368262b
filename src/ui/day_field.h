// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/local_date_time.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// A day a form picks through the date picker, as its editor exposes it to the date field: the
/// chosen moment, its shown text, and the range the picker offers.
///
/// A picked day replaces the moment with that day's local midnight, since a picker carries no
/// time of day. Picking the day already chosen changes nothing, so a moment taken from the clock
/// or from the stored record keeps its time of day. A day outside the range, or no day at all (a
/// cancelled picker), changes nothing either.
class DayField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Day fields belong to an editor.")
    /// The chosen moment; invalid while none is set.
    Q_PROPERTY(QDateTime date READ date NOTIFY changed)
    /// The chosen day as the program shows dates, or the unset text while none is set.
    Q_PROPERTY(QString text READ text NOTIFY changed)
    /// The day the picker opens at: the chosen one, or today while none is set.
    Q_PROPERTY(QDateTime pickerStart READ pickerStart NOTIFY changed)
    /// The first and last days the picker offers (at midnight).
    Q_PROPERTY(QDateTime firstDay READ firstDay NOTIFY rangeChanged)
    Q_PROPERTY(QDateTime lastDay READ lastDay NOTIFY rangeChanged)

public:
    /// `unsetText` is shown while no day is chosen (a translation key; null for none).
    DayField(QDate firstDay, QDate lastDay, const char *unsetText = nullptr, QObject *parent = nullptr);

    QDateTime date() const { return _moment ? _moment->toQDateTime() : QDateTime(); }
    QString text() const;
    QDateTime pickerStart() const;
    QDateTime firstDay() const { return _first.startOfDay(); }
    QDateTime lastDay() const { return _last.startOfDay(); }

    /// The chosen moment as stored, if any.
    const std::optional<LocalDateTime> &moment() const { return _moment; }
    /// The chosen moment; the start of 1970 while none is set.
    LocalDateTime value() const { return _moment.value_or(LocalDateTime{}); }
    /// Sets the moment as the form opens on it (a stored one, or now), whatever its day.
    void set(std::optional<LocalDateTime> moment);
    /// Moves the last day the picker offers (a form whose range ends relative to now).
    void setLastDay(QDate day);

    /// Takes a picked day by the rule above. Gives whether the moment changed.
    Q_INVOKABLE bool pick(const QDateTime &day);
    /// Whether the picker offers `day`.
    bool offers(QDate day) const { return day.isValid() && day >= _first && day <= _last; }

    /// Tells views that the shown text changed (the language did).
    void retranslate() { emit changed(); }

signals:
    void changed();
    void rangeChanged();

private:
    std::optional<LocalDateTime> _moment;
    QDate _first;
    QDate _last;
    const char *_unsetText;
};
