// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/task_calendar_models.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The chores the dashboard lists, in repository order. The subtitle joins the person and the
/// repeat label (when the chore repeats) with " · "; the due date and priority are given too,
/// for views that show them.
class DashboardChoreListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DashboardScreenModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        SubtitleRole,
        PersonRole,
        RepeatLabelRole,
        DueTextRole,
        PriorityLabelRole,
        CompletedRole,
        IsSampleRole,
    };

    explicit DashboardChoreListModel(QObject *parent = nullptr);

    int count() const { return int(_tasks.size()); }
    const QList<FarmTask> &tasks() const { return _tasks; }
    void setTasks(QList<FarmTask> tasks);
    void retranslate();

    /// The person and the repeat label (unless it is "none") joined with " · ".
    static QString subtitleFor(const FarmTask &task);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<FarmTask> _tasks;
};
