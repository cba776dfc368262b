// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/calendar/calendar_chore_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "ui/farm_action.h"
#include "utils/id_gen.h"

namespace {

// Repeat code of a chore that happens once; the constructor makes it the default choice and
// openNew restores it, as it does normalPriority.
const QString noRepeat = QStringLiteral("none");
const QString normalPriority = QStringLiteral("normal");

} // namespace

// The labels are only marked for translation here. Each field is given its default code (one-time,
// normal), and the due date starts unset, shown as "Not set".
CalendarChoreEditor::CalendarChoreEditor(QObject *parent)
    : FarmEditor(parent)
    , _repeat({{noRepeat, QStringLiteral(QT_TR_NOOP("One-time"))},
                {QStringLiteral("daily"), QStringLiteral(QT_TR_NOOP("Daily"))},
                {QStringLiteral("weekly"), QStringLiteral(QT_TR_NOOP("Weekly"))},
                {QStringLiteral("monthly"), QStringLiteral(QT_TR_NOOP("Monthly"))}},
              noRepeat, this)
    , _priority({{QStringLiteral("low"), QStringLiteral(QT_TR_NOOP("Low"))},
                 {normalPriority, QStringLiteral(QT_TR_NOOP("Normal"))},
                 {QStringLiteral("high"), QStringLiteral(QT_TR_NOOP("High"))}},
                normalPriority, this)
    , _dueDate(QDate(2000, 1, 1), QDate(2100, 1, 1), QT_TR_NOOP("Not set"), this)
{
}

// The only program text this editor builds itself is "Unassigned" in personOptions, so re-emitting
// that signal makes the view read the list again in the new language.
void CalendarChoreEditor::_retranslate()
{
    emit personOptionsChanged();
}

QStringList CalendarChoreEditor::personOptions() const
{
    // Names are shown as typed; only the first entry is a text of the program.
    return QStringList{::tr("Unassigned")} + _members;
}

void CalendarChoreEditor::setPersonIndex(int row)
{
    // Rows run from 0 ("Unassigned") to _members.size(), one past the last member index because of
    // the leading entry: with three members, 3 is the last valid row. Choosing the current row
    // again emits nothing.
    if (row < 0 || row > _members.size() || row == _personIndex)
        return;
    _personIndex = row;
    emit personChanged();
}

void CalendarChoreEditor::openNew()
{
    const Farm *farm = _farm();
    // The farm id is fixed when the dialog opens, so save stores the chore on that farm even if
    // another one becomes current meanwhile.
    _farmId = farm ? farm->id : QString();
    _newId = newId();
    _title.clear();
    _members.clear();
    _personIndex = 0;
    _repeat.setCode(noRepeat);
    _priority.setCode(normalPriority);
    _dueDate.set(std::nullopt);
    // With no current farm the member list stays empty, and save later refuses because _farmId is
    // empty.
    if (farm) {
        const std::optional<QString> failure =
            failureOf(QT_TR_NOOP("The family members could not be read: {0}"), [&] {
                for (const FamilyMember &member : farmState()->repositories().farms.getFamilyMembers(farm->id))
                    _members.append(member.name);
            });
        if (failure) {
            // Members appended before the failure are dropped, so the person choice never shows a
            // partial list.
            _members.clear();
            emit errorOccurred(*failure);
        }
    }
    // All three signals go out even when nothing changed, so a reopened dialog always refreshes
    // its title, options and selection.
    emit titleChanged();
    emit personOptionsChanged();
    emit personChanged();
}

bool CalendarChoreEditor::save()
{
    const QString title = _title.trimmed();
    // Trimming first means a title of only blanks also stores nothing.
    if (title.isEmpty())
        return true;
    if (!farmState() || _farmId.isEmpty())
        return false;
    FarmTask task;
    task.id = _newId;
    task.farm_id = _farmId;
    // Row 0 leaves person unset. Row n stores member n-1, so row 2 stores the second member's
    // name.
    if (_personIndex > 0)
        task.person = _members.value(_personIndex - 1);
    task.title = title;
    task.priority = _priority.code();
    task.due_date = _dueDate.moment();
    task.repeat_interval = _repeat.code();
    task.completed = false;
    task.is_sample = false;
    if (!_store(QT_TR_NOOP("The chore could not be saved: {0}"),
                [&] { farmState()->repositories().taskCalendar.upsertTask(task); }))
        return false;
    // Reached only after the store succeeded, so listeners reload only for a written chore.
    emit farmState()->recordsChanged();
    return true;
}
