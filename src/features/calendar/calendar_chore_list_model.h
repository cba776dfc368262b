// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/task_calendar_models.h"
#include "ui/farm_list_model.h"

/// The chores tab's rows: the farm's chores as the repository orders them (dated ones first,
/// earliest due first, then undated), without the completed ones unless `showCompleted` is set.
/// A chore is ticked off or on with `toggle` and deleted at once with `deleteChore`; chores are
/// added through `CalendarChoreEditor`.
class CalendarChoreListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether completed chores are listed too; off at first. It changes the view only.
    Q_PROPERTY(bool showCompleted READ showCompleted WRITE setShowCompleted NOTIFY showCompletedChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, TitleRole, SubtitleRole, CompletedRole, IsSampleRole };

    explicit CalendarChoreListModel(QObject *parent = nullptr);

    /// Every chore of the farm, shown or not, in list order.
    const QList<FarmTask> &tasks() const { return _tasks; }
    bool showCompleted() const { return _showCompleted; }
    void setShowCompleted(bool show);

    /// The person, the repeat label (unless "none"), the due date and the priority label, those
    /// present, joined by " · ".
    static QString subtitleFor(const FarmTask &task);

    /// Stores the chore with that id with its completed flag inverted and nothing else changed,
    /// then reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool toggle(const QString &id);
    /// Deletes the chore with that id and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteChore(const QString &id);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void showCompletedChanged();

protected:
    void _read(const Farm *farm) override;

private:
    const FarmTask *_find(const QString &id) const;
    void _applyFilter();
    /// Reloads and tells the rest of the program that chores changed.
    void _changed();

    QList<FarmTask> _tasks;
    QList<qsizetype> _shown;
    bool _showCompleted = false;
};
