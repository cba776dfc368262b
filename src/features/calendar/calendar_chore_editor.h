// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_field.h"
#include "ui/day_field.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

/// The add chore dialog: the chore, whom it is assigned to, how often it repeats, its priority
/// and an optional due date. Opened with `openNew`, stored with `save`.
class CalendarChoreEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)
    /// "Unassigned", then the family members' names in the order read.
    Q_PROPERTY(QStringList personOptions READ personOptions NOTIFY personOptionsChanged)
    /// The row of `personOptions` chosen; 0 is "Unassigned".
    Q_PROPERTY(int personIndex READ personIndex WRITE setPersonIndex NOTIFY personChanged)
    /// "One-time", "Daily", "Weekly", "Monthly" (codes none, daily, weekly, monthly).
    Q_PROPERTY(ChoiceField *repeatField READ repeatField CONSTANT)
    /// "Low", "Normal", "High".
    Q_PROPERTY(ChoiceField *priorityField READ priorityField CONSTANT)
    /// The picked due date (local midnight), "Not set" while none is; picked from 1 January 2000
    /// to 1 January 2100. Once set it can only be replaced by another date.
    Q_PROPERTY(DayField *dueDateField READ dueDateField CONSTANT)

public:
    explicit CalendarChoreEditor(QObject *parent = nullptr);

    QStringList personOptions() const;
    int personIndex() const { return _personIndex; }
    void setPersonIndex(int row);
    ChoiceField *repeatField() { return &_repeat; }
    ChoiceField *priorityField() { return &_priority; }
    DayField *dueDateField() { return &_dueDate; }

    /// Empties the dialog (no title, unassigned, "none", "normal", no due date) and reads the
    /// farm's family members for the person choice. A failed read offers only "Unassigned" and
    /// is reported through `errorOccurred`.
    Q_INVOKABLE void openNew();
    /// Stores a new open chore of the current farm. An empty title stores nothing and counts as
    /// done. False (with `errorText`) when storing failed; the fields keep what was chosen.
    Q_INVOKABLE bool save();

signals:
    void titleChanged();
    void personOptionsChanged();
    void personChanged();

protected:
    void _retranslate() override;

private:
    QString _farmId;
    // Picked when the dialog opens and kept until it opens again, so a second Save (or a retry
    // after a failure) writes the same chore again.
    QString _newId;
    QString _title;
    QStringList _members;
    int _personIndex = 0;
    ChoiceField _repeat;
    ChoiceField _priority;
    DayField _dueDate;
};
