// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/task_calendar_models.h"

using rec::Column;

// The name that RecordFormatError and LeftOutRows report for this record.
const char *const FarmTask::table = "tasks";
const std::vector<Column<FarmTask>> &FarmTask::columns()
{
    // The list is built once, on the first call, and its order must match the table's columns,
    // because rec::bind numbers parameters by position.
    static const std::vector<Column<FarmTask>> c{
        {"id", &FarmTask::id},
        {"farm_id", &FarmTask::farm_id},
        {"person", &FarmTask::person},
        {"related_ref", &FarmTask::related_ref},
        {"title", &FarmTask::title},
        {"priority", &FarmTask::priority, "normal"},
        {"due_date", &FarmTask::due_date},
        {"repeat_interval", &FarmTask::repeat_interval, "none"},
        {"completed", &FarmTask::completed},
        {"notes", &FarmTask::notes},
        {"is_sample", &FarmTask::is_sample},
    };
    return c;
}

const char *const CalendarEvent::table = "calendar_events";
const std::vector<Column<CalendarEvent>> &CalendarEvent::columns()
{
    // event_date is a required LocalDateTime without a fallback, so a row whose date cannot be
    // parsed raises RecordFormatError.
    static const std::vector<Column<CalendarEvent>> c{
        {"id", &CalendarEvent::id},
        {"farm_id", &CalendarEvent::farm_id},
        {"title", &CalendarEvent::title},
        {"category", &CalendarEvent::category},
        {"event_date", &CalendarEvent::event_date},
        {"related_ref", &CalendarEvent::related_ref},
        {"notes", &CalendarEvent::notes},
        {"completed", &CalendarEvent::completed},
        {"is_sample", &CalendarEvent::is_sample},
    };
    return c;
}
