// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_list_model.h"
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
    Q_PROPERTY(ChoiceListModel *repeatOptions READ repeatOptions CONSTANT)
    Q_PROPERTY(int repeatIndex READ repeatIndex WRITE setRepeatIndex NOTIFY repeatChanged)
    /// "Low", "Normal", "High".
    Q_PROPERTY(ChoiceListModel *priorityOptions READ priorityOptions CONSTANT)
    Q_PROPERTY(int priorityIndex READ priorityIndex WRITE setPriorityIndex NOTIFY priorityChanged)
    /// The picked due date (local midnight); invalid while none is set. Once set it can only be
    /// replaced by another date.
    Q_PROPERTY(QDateTime dueDate READ dueDate WRITE setDueDate NOTIFY dueDateChanged)
    /// "Not set" or the due date in the short date form.
    Q_PROPERTY(QString dueDateText READ dueDateText NOTIFY dueDateChanged)
    /// The first and last days the date picker offers: 1 January 2000 and 1 January 2100.
    Q_PROPERTY(QDateTime earliestDate READ earliestDate CONSTANT)
    Q_PROPERTY(QDateTime latestDate READ latestDate CONSTANT)

public:
    explicit CalendarChoreEditor(QObject *parent = nullptr);

    QStringList personOptions() const;
    int personIndex() const { return _personIndex; }
    void setPersonIndex(int row);
    ChoiceListModel *repeatOptions() { return &_repeats; }
    int repeatIndex() const { return _repeats.indexOf(_repeat); }
    void setRepeatIndex(int row);
    ChoiceListModel *priorityOptions() { return &_priorities; }
    int priorityIndex() const { return _priorities.indexOf(_priority); }
    void setPriorityIndex(int row);
    QDateTime dueDate() const;
    void setDueDate(const QDateTime &moment);
    QString dueDateText() const;
    static QDateTime earliestDate();
    static QDateTime latestDate();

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
    void repeatChanged();
    void priorityChanged();
    void dueDateChanged();

protected:
    void _retranslate() override;

private:
    ChoiceListModel _repeats;
    ChoiceListModel _priorities;
    QString _farmId;
    // Picked when the dialog opens and kept until it opens again, so a second Save (or a retry
    // after a failure) writes the same chore again.
    QString _newId;
    QString _title;
    QStringList _members;
    int _personIndex = 0;
    QString _repeat;
    QString _priority;
    std::optional<LocalDateTime> _dueDate;
};
