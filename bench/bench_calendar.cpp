// SPDX-License-Identifier: GPL-3.0-or-later

// Times the calendar screen's first load on the ten-year farm, one figure per tab: the chores
// list model reading every chore and keeping the open ones, and the events list model reading
// every event. Beside each, in the same run and taking turns with it, the baseline: the same
// query through the plain sqlite3 C API, read into plain structs, with the same filter. Only the
// ratio carries over between machines.
//
// Usage: bench_calendar [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "features/calendar/calendar_chore_list_model.h"
#include "features/calendar/calendar_event_list_model.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

int run(int runs)
{
    LargeFarm large(LocalDateTime::now());

    // Chores: the tab shows the open ones and reads the completed ones only when asked to show them.
    std::unique_ptr<CalendarChoreListModel> chores;
    Side choresApp{
        [&] {
            chores = std::make_unique<CalendarChoreListModel>();
            chores->setFarmState(&large.state);
        },
        [&] { chores->load(); },
        {},
    };
    std::vector<RawTask> openTasks;
    Side choresBase{{},
                    [&] {
                        openTasks = rawQuery<RawTask>(large.raw.get(),
                                                      "SELECT * FROM tasks WHERE farm_id = ? AND completed <> 1 "
                                                      "ORDER BY due_date IS NULL, due_date ASC",
                                                      large.farmId);
                    },
                    {}};

    std::unique_ptr<CalendarEventListModel> events;
    Side eventsApp{
        [&] {
            events = std::make_unique<CalendarEventListModel>();
            events->setFarmState(&large.state);
        },
        [&] { events->load(); },
        {},
    };
    std::vector<RawEvent> allEvents;
    Side eventsBase{{},
                    [&] {
                        allEvents = rawQuery<RawEvent>(
                            large.raw.get(), "SELECT * FROM calendar_events WHERE farm_id = ? ORDER BY event_date ASC",
                            large.farmId);
                    },
                    {}};

    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);
    const Timings choreTimes = measureInTurns(runs, choresApp, choresBase);
    const Timings eventTimes = measureInTurns(runs, eventsApp, eventsBase);

    // A benchmark of different work means nothing: both sides must have seen the same.
    if (chores->count() != int(openTasks.size()) || events->count() != int(allEvents.size()))
        fail("the two sides differ");

    std::printf("Calendar benchmark: %d runs per side (median), large farm of %d years\n", runs, largefarm::kYears);
    std::printf("First loads read %d chores (%d open) and %d events\n", int(chores->tasks().size()), chores->count(),
                events->count());
    printFigures({judged("calendar_chores_first_load", choreTimes, readGoal),
                  judged("calendar_events_first_load", eventTimes, readGoal)},
                 28);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
