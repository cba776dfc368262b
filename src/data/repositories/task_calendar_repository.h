// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include "data/models/task_calendar_models.h"

class AppDatabase;

/// Chores and calendar events.
class TaskCalendarRepository
{
public:
    explicit TaskCalendarRepository(AppDatabase &db) : _db(db) {}

    /// Dated chores first, earliest due first, then those without a date. With `completed`,
    /// only the done (true) or open (false) ones.
    QList<FarmTask> getTasks(const QString &farmId, std::optional<bool> completed = std::nullopt) const;
    void upsertTask(const FarmTask &task) const;
    DeletedRows deleteTask(const QString &id) const;

    /// Earliest first; each bound includes the moment itself.
    QList<CalendarEvent> getEvents(const QString &farmId, const std::optional<LocalDateTime> &from = std::nullopt,
                                   const std::optional<LocalDateTime> &to = std::nullopt) const;
    void upsertEvent(const CalendarEvent &event) const;
    DeletedRows deleteEvent(const QString &id) const;

private:
    AppDatabase &_db;
};
