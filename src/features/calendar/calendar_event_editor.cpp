// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/calendar/calendar_event_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"

namespace {

// Category of a new event, restored by openNew.
const QString otherCategory = QStringLiteral("other");

// The labels are the code labels of these codes, keys of the translation table.
QList<ChoiceListModel::Choice> categoryChoices()
{
    return {
        {QStringLiteral("planting"), QStringLiteral(QT_TR_NOOP("Planting"))},
        {QStringLiteral("harvest"), QStringLiteral(QT_TR_NOOP("Harvest"))},
        {QStringLiteral("breeding"), QStringLiteral(QT_TR_NOOP("Breeding"))},
        {QStringLiteral("birth"), QStringLiteral(QT_TR_NOOP("Birth"))},
        {QStringLiteral("vet"), QStringLiteral(QT_TR_NOOP("Vet Visit"))},
        {QStringLiteral("coop_clean"), QStringLiteral(QT_TR_NOOP("Coop Cleaning"))},
        {QStringLiteral("feed_purchase"), QStringLiteral(QT_TR_NOOP("Feed Purchase"))},
        {QStringLiteral("fence"), QStringLiteral(QT_TR_NOOP("Fencing"))},
        {QStringLiteral("equipment"), QStringLiteral(QT_TR_NOOP("Equipment"))},
        {QStringLiteral("soil_test"), QStringLiteral(QT_TR_NOOP("Soil Test"))},
        {QStringLiteral("market"), QStringLiteral(QT_TR_NOOP("Market"))},
        {otherCategory, QStringLiteral(QT_TR_NOOP("Other"))},
    };
}

} // namespace

// The date field gets no label for an unset value and is filled at once, so it never starts empty.
// The system clock is used directly because no other clock can have been set yet.
CalendarEventEditor::CalendarEventEditor(QObject *parent)
    : FarmEditor(parent)
    , _clock(&LocalDateTime::now)
    , _category(categoryChoices(), otherCategory, this)
    , _date(QDate(2000, 1, 1), QDate(2100, 1, 1), nullptr, this)
{
    _date.set(LocalDateTime::now());
}

void CalendarEventEditor::setClock(Clock clock)
{
    // An empty function falls back to LocalDateTime::now, so openNew can always call _clock.
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

void CalendarEventEditor::openNew()
{
    const Farm *farm = _farm();
    // The farm is fixed when the dialog opens, so save writes to that farm even if another one
    // becomes current.
    _farmId = farm ? farm->id : QString();
    _newId = newId();
    _title.clear();
    _category.setCode(otherCategory);
    // The opening moment comes from _clock, so a replaced clock decides the date a new event
    // starts with.
    _date.set(_clock());
    emit titleChanged();
}

bool CalendarEventEditor::save()
{
    const QString title = _title.trimmed();
    if (title.isEmpty())
        return true;
    // With no farm at opening, _farmId is empty and save returns false before building the event.
    if (!farmState() || _farmId.isEmpty())
        return false;
    CalendarEvent event;
    event.id = _newId;
    event.farm_id = _farmId;
    event.title = title;
    event.category = _category.code();
    // The full moment is stored, time of day included, unless a day was picked.
    event.event_date = _date.value();
    event.completed = false;
    event.is_sample = false;
    if (!_store(QT_TR_NOOP("The event could not be saved: {0}"),
                [&] { farmState()->repositories().taskCalendar.upsertEvent(event); }))
        return false;
    // Reached only after a successful store, so other models reload only for a written event.
    emit farmState()->recordsChanged();
    return true;
}
