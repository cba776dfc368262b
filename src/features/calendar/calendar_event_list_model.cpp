// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/calendar/calendar_event_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "l10n/code_labels.h"
#include "utils/formatters.h"

#include <algorithm>

CalendarEventListModel::CalendarEventListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void CalendarEventListModel::_read(const Farm *farm)
{
    QList<CalendarEvent> events;
    // No farm gives an empty list; the order is the repository's.
    if (farm)
        events = farmState()->repositories().taskCalendar.getEvents(farm->id);
    // The events are replaced inside the reset, so views drop the old rows and read the new ones
    // in one step.
    _resetRows([&] { _events = std::move(events); });
}

QString CalendarEventListModel::subtitleFor(const CalendarEvent &event)
{
    // Gives, e.g., "date · Vet Visit" for category "vet".
    return FarmFormat::date(event.event_date) + QStringLiteral(" · ") + codeLabel(event.category);
}

bool CalendarEventListModel::deleteEvent(const QString &id)
{
    // The id is checked against the loaded events, so an id from a stale view is refused without
    // touching storage.
    const bool known = std::any_of(_events.cbegin(), _events.cend(), [&](const CalendarEvent &e) { return e.id == id; });
    if (!farmState() || !known)
        return false;
    if (!_attemptDeletion(QT_TR_NOOP("The event could not be deleted: {0}"), ::tr("Event deleted."),
                          [&] { return farmState()->repositories().taskCalendar.deleteEvent(id); }))
        return false;
    // The list is read again instead of removing the row, so it matches what is stored.
    load();
    emit farmState()->recordsChanged();
    return true;
}

int CalendarEventListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(_events.size());
}

QVariant CalendarEventListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CalendarEvent &event = _events[index.row()];
    switch (role) {
    case RecordIdRole:
        return event.id;
    case TitleRole:
    case Qt::DisplayRole:
        return event.title;
    case SubtitleRole:
        return subtitleFor(event);
    case IsSampleRole:
        return event.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarEventListModel::roleNames() const
{
    // Qt::DisplayRole is answered in data() but not named here.
    return {{RecordIdRole, "recordId"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {IsSampleRole, "isSample"}};
}
