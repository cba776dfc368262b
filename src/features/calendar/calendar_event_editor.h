// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_field.h"
#include "ui/day_field.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>

#include <functional>

/// The add calendar event dialog: the event, its category and its date. Opened with `openNew`,
/// stored with `save`.
class CalendarEventEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)
    /// One of the twelve categories.
    Q_PROPERTY(ChoiceField *categoryField READ categoryField CONSTANT)
    /// The event's moment: when the dialog opened, until another day is picked (that day's
    /// midnight); picked from 1 January 2000 to 1 January 2100.
    Q_PROPERTY(DayField *dateField READ dateField CONSTANT)

public:
    /// Gives the moment a new event starts with.
    using Clock = std::function<LocalDateTime()>;

    explicit CalendarEventEditor(QObject *parent = nullptr);

    ChoiceField *categoryField() { return &_category; }
    QString category() const { return _category.code(); }
    DayField *dateField() { return &_date; }
    LocalDateTime eventDate() const { return _date.value(); }
    /// Replaces the clock (LocalDateTime::now by default).
    void setClock(Clock clock);

    /// Empties the dialog: no title, category "other", the date now.
    Q_INVOKABLE void openNew();
    /// Stores a new event of the current farm. An empty title stores nothing and counts as done.
    /// False (with `errorText`) when storing failed; the fields keep what was typed.
    Q_INVOKABLE bool save();

signals:
    void titleChanged();

private:
    Clock _clock;
    QString _farmId;
    // Picked when the dialog opens and kept until it opens again, so a second Save (or a retry
    // after a failure) writes the same event again.
    QString _newId;
    QString _title;
    ChoiceField _category;
    DayField _date;
};
