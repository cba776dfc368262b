// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/task_calendar_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

QList<FarmTask> TaskCalendarRepository::getTasks(const QString &farmId, std::optional<bool> completed) const
{
    // "due_date IS NULL" is 0 for dated chores and 1 for undated ones, so the dated chores sort
    // first, earliest due first.
    const std::string order = " ORDER BY due_date IS NULL, due_date ASC";
    // Only a stored 1 reads as done, so every other value belongs with the open chores.
    if (completed)
        return sql::query<FarmTask>(_db.database(),
                                    std::string("SELECT * FROM tasks WHERE farm_id = ? AND completed ")
                                        + (*completed ? "= 1" : "<> 1") + order,
                                    farmId);
    // With no `completed`, the done and open chores come back together in the same order.
    return sql::query<FarmTask>(_db.database(), "SELECT * FROM tasks WHERE farm_id = ?" + order, farmId);
}

void TaskCalendarRepository::upsertTask(const FarmTask &task) const
{
    // Inserts the chore or overwrites the stored one, as sql::upsert does for the model.
    sql::upsert(_db.database(), task);
}

DeletedRows TaskCalendarRepository::deleteTask(const QString &id) const
{
    // The removed row comes back as DeletedRows so that the caller can offer to put it back.
    return deleteRow(_db.database(), "tasks", id);
}

QList<CalendarEvent> TaskCalendarRepository::getEvents(const QString &farmId, const std::optional<LocalDateTime> &from,
                                                       const std::optional<LocalDateTime> &to) const
{
    SQLite::Database &db = _db.database();
    const std::string base = "SELECT * FROM calendar_events WHERE farm_id = ?";
    const std::string order = " ORDER BY event_date ASC";
    // Each optional bound adds its own condition, which gives four query forms. Both bounds use >=
    // and <=, so an event stamped exactly at `from` or `to` is included.
    if (from && to)
        return sql::query<CalendarEvent>(db, base + " AND event_date >= ? AND event_date <= ?" + order, farmId, *from,
                                         *to);
    if (from)
        return sql::query<CalendarEvent>(db, base + " AND event_date >= ?" + order, farmId, *from);
    if (to)
        return sql::query<CalendarEvent>(db, base + " AND event_date <= ?" + order, farmId, *to);
    // With neither bound, every event of the farm is returned, earliest first.
    return sql::query<CalendarEvent>(db, base + order, farmId);
}

void TaskCalendarRepository::upsertEvent(const CalendarEvent &event) const
{
    sql::upsert(_db.database(), event);
}

DeletedRows TaskCalendarRepository::deleteEvent(const QString &id) const
{
    // Removes the event from calendar_events and returns the removed row as DeletedRows.
    return deleteRow(_db.database(), "calendar_events", id);
}
