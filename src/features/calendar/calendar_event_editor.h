// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_list_model.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>

#include <functional>

/// The add calendar event dialog: the event, its category and its date. Opened with `openNew`,
/// stored with `save`.
class CalendarEventEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _title NOTIFY titleChanged)
    /// The twelve categories (roles code, label).
    Q_PROPERTY(ChoiceListModel *categoryOptions READ categoryOptions CONSTANT)
    Q_PROPERTY(int categoryIndex READ categoryIndex WRITE setCategoryIndex NOTIFY categoryChanged)
    /// The event's moment: when the dialog opened, until a day is picked (that day's midnight).
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    /// The date in the short date form.
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    /// The first and last days the date picker offers: 1 January 2000 and 1 January 2100.
    Q_PROPERTY(QDateTime earliestDate READ earliestDate CONSTANT)
    Q_PROPERTY(QDateTime latestDate READ latestDate CONSTANT)

public:
    /// Gives the moment a new event starts with.
    using Clock = std::function<LocalDateTime()>;

    explicit CalendarEventEditor(QObject *parent = nullptr);

    ChoiceListModel *categoryOptions() { return &_categories; }
    int categoryIndex() const { return _categories.indexOf(_category); }
    void setCategoryIndex(int row);
    QString category() const { return _category; }
    const LocalDateTime &eventDate() const { return _date; }
    QDateTime date() const { return _date.toQDateTime(); }
    /// Takes the calendar day of `moment`, at midnight; an invalid moment changes nothing.
    void setDate(const QDateTime &moment);
    QString dateText() const;
    static QDateTime earliestDate();
    static QDateTime latestDate();
    /// Replaces the clock (LocalDateTime::now by default).
    void setClock(Clock clock);

    /// Empties the dialog: no title, category "other", the date now.
    Q_INVOKABLE void openNew();
    /// Stores a new event of the current farm. An empty title stores nothing and counts as done.
    /// False (with `errorText`) when storing failed; the fields keep what was typed.
    Q_INVOKABLE bool save();

signals:
    void titleChanged();
    void categoryChanged();
    void dateChanged();

protected:
    void _retranslate() override;

private:
    ChoiceListModel _categories;
    Clock _clock;
    QString _farmId;
    // Picked when the dialog opens and kept until it opens again, so a second Save (or a retry
    // after a failure) writes the same event again.
    QString _newId;
    QString _title;
    QString _category;
    LocalDateTime _date;
};
