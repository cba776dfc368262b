// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/record.h"

/// A chore.
struct FarmTask
{
    QString id;
    QString farm_id;
    /// The family member the chore is assigned to.
    std::optional<QString> person;
    std::optional<QString> related_ref;
    QString title;
    /// "low", "normal" or "high".
    QString priority = QStringLiteral("normal");
    std::optional<LocalDateTime> due_date;
    /// "none", "daily", "weekly" or "monthly".
    QString repeat_interval = QStringLiteral("none");
    bool completed = false;
    std::optional<QString> notes;
    bool is_sample = false;

    FarmTask copyWith(bool completed_) const
    {
        FarmTask t = *this;
        t.completed = completed_;
        return t;
    }

    TILLORY_RECORD(FarmTask)
};

struct CalendarEvent
{
    QString id;
    QString farm_id;
    QString title;
    /// An event category code such as "harvest" or "coop_clean".
    QString category;
    LocalDateTime event_date;
    std::optional<QString> related_ref;
    std::optional<QString> notes;
    bool completed = false;
    bool is_sample = false;

    TILLORY_RECORD(CalendarEvent)
};
