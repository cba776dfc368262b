// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dashboard's three lists: the statistic tiles, the chores that are due and the coming
// events. Their texts are built when a view asks for them, in the current language; the
// dashboard calls retranslate() on a language change so that views ask again.

#include "data/models/task_calendar_models.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The dashboard's figures, as its last load computed them.
struct DashboardFigures
{
    int eggsToday = 0;
    int activeAnimals = 0;
    int lowStockItems = 0;
    double expensesThisMonth = 0;
    double incomeThisMonth = 0;

    friend bool operator==(const DashboardFigures &, const DashboardFigures &) = default;
};

/// The five statistic tiles in their fixed order: eggs today, active animals, low-stock items,
/// this month's expenses and income. Each row has a translated label, the value as finished
/// text, an icon (ligature name of the Material icon font) and whether it takes the warning
/// accent (low stock of one item or more).
class DashboardStatModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DashboardModel")
    Q_PROPERTY(int count READ count CONSTANT)

public:
    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, ValueRole, IconNameRole, WarningRole };

    explicit DashboardStatModel(QObject *parent = nullptr);

    int count() const;
    const DashboardFigures &figures() const { return _figures; }
    void setFigures(const DashboardFigures &figures);
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    DashboardFigures _figures;
};

/// The chores the dashboard lists, in repository order. The subtitle joins the person and the
/// repeat label (when the chore repeats) with " · "; the due date and priority are given too,
/// for views that show them.
class DashboardChoreModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DashboardModel")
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

    explicit DashboardChoreModel(QObject *parent = nullptr);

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

/// The events the dashboard lists, earliest first, with the date in the language's medium form.
class DashboardEventModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DashboardModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, DateTextRole, CategoryLabelRole, CompletedRole, IsSampleRole };

    explicit DashboardEventModel(QObject *parent = nullptr);

    int count() const { return int(_events.size()); }
    const QList<CalendarEvent> &events() const { return _events; }
    void setEvents(QList<CalendarEvent> events);
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<CalendarEvent> _events;
};
