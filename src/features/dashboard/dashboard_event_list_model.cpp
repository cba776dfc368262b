// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/dashboard/dashboard_event_list_model.h"

#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

DashboardEventListModel::DashboardEventListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// Replaces all events with a model reset; the count is read first, while _events still holds the
// old list, so countChanged fires only when the number of rows differs.
void DashboardEventListModel::setEvents(QList<CalendarEvent> events)
{
    const int before = count();
    beginResetModel();
    _events = std::move(events);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

// Only the date and category texts depend on the language; titles are stored as entered.
void DashboardEventListModel::retranslate()
{
    // The texts are built on request: views ask again.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {DateTextRole, CategoryLabelRole});
}

int DashboardEventListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DashboardEventListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign, out-of-range or child indexes, so the row lies within _events.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CalendarEvent &event = _events[index.row()];
    switch (role) {
    case IdRole:
        return event.id;
    // Display and title give the same text.
    case Qt::DisplayRole:
    case TitleRole:
        return event.title;
    case DateTextRole:
        return FarmFormat::date(event.event_date);
    case CategoryLabelRole:
        return codeLabel(event.category);
    case CompletedRole:
        return event.completed;
    case IsSampleRole:
        return event.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardEventListModel::roleNames() const
{
    // These names replace Qt's defaults, so QML delegates read "eventId" and "title", not
    // "display".
    return {{IdRole, "eventId"},
            {TitleRole, "title"},
            {DateTextRole, "dateText"},
            {CategoryLabelRole, "categoryLabel"},
            {CompletedRole, "completed"},
            {IsSampleRole, "isSample"}};
}
