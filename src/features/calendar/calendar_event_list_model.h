// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/task_calendar_models.h"
#include "ui/farm_list_model.h"

/// The events tab's rows: every event of the farm, past and future, earliest first. An event is
/// deleted at once with `deleteEvent`; events are added through `CalendarEventEditor`.
class CalendarEventListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, TitleRole, SubtitleRole, IsSampleRole };

    explicit CalendarEventListModel(QObject *parent = nullptr);

    const QList<CalendarEvent> &events() const { return _events; }

    /// The date in the short form, " · ", and the category's label (an unknown code with blanks
    /// for its underscores).
    static QString subtitleFor(const CalendarEvent &event);

    /// Deletes the event with that id and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteEvent(const QString &id);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    void _read(const Farm *farm) override;

private:
    QList<CalendarEvent> _events;
};
