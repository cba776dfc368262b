// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/task_calendar_models.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

/// The events the dashboard lists, earliest first, with the date in the language's medium form.
class DashboardEventListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by DashboardScreenModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // Roles start above Qt::UserRole so they never clash with Qt's own roles.
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, DateTextRole, CategoryLabelRole, CompletedRole, IsSampleRole };

    explicit DashboardEventListModel(QObject *parent = nullptr);

    // The number of rows; countChanged is emitted only when a new list changes it.
    int count() const { return int(_events.size()); }
    const QList<CalendarEvent> &events() const { return _events; }
    void setEvents(QList<CalendarEvent> events);
    // Tells views to read the date and category texts again after a language change; the rows
    // stay.
    void retranslate();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    // Kept in the order setEvents got them; the row number is the list index.
    QList<CalendarEvent> _events;
};
