// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/calendar/calendar_chore_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "l10n/code_labels.h"
#include "utils/formatters.h"

CalendarChoreListModel::CalendarChoreListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void CalendarChoreListModel::_read(const Farm *farm)
{
    // Completed chores are read only while they are shown: on a farm of many years they are most
    // of the rows, and the first load would spend its time on rows nobody sees.
    QList<FarmTask> tasks;
    // With no farm the list empties. nullopt reads every chore, while false reads only the open
    // ones.
    if (farm)
        tasks = farmState()->repositories().taskCalendar.getTasks(
            farm->id, _showCompleted ? std::nullopt : std::optional<bool>(false));
    // The new tasks and their filter are set inside one reset, so a view never pairs the new rows
    // with the old _shown.
    _resetRows([&] {
        _tasks = std::move(tasks);
        _applyFilter();
    });
}

// _shown holds indexes into _tasks, not copies. With tasks open, done, open and completed chores
// hidden, _shown is 0, 2 and view row 1 is _tasks[2].
void CalendarChoreListModel::_applyFilter()
{
    _shown.clear();
    for (qsizetype i = 0; i < _tasks.size(); ++i)
        if (_showCompleted || !_tasks[i].completed)
            _shown.append(i);
}

void CalendarChoreListModel::setShowCompleted(bool show)
{
    if (show == _showCompleted)
        return;
    // The count is taken before any change, so countChanged goes out only when the number of
    // visible rows really moves.
    const int before = count();
    // Showing completed chores needs rows that were never read, so a full reload takes the place
    // of filtering. While a load is already running, the rows present are filtered again instead.
    if (show && !loading()) {
        // The completed chores were not read: read the list again with them.
        _showCompleted = true;
        emit showCompletedChanged();
        load();
        return;
    }
    // Hiding completed chores needs no read: the loaded rows are filtered again in place.
    _resetRows([&] {
        _showCompleted = show;
        _applyFilter();
    });
    emit showCompletedChanged();
    if (count() != before)
        emit countChanged();
}

QString CalendarChoreListModel::subtitleFor(const FarmTask &task)
{
    QStringList parts;
    // An empty person and a one-time repeat are left out, and the priority always comes last, e.g.
    // "person · Weekly · date · High".
    if (task.person && !task.person->isEmpty())
        parts.append(*task.person);
    if (task.repeat_interval != QLatin1String("none"))
        parts.append(codeLabel(task.repeat_interval));
    if (task.due_date)
        parts.append(FarmFormat::date(*task.due_date));
    parts.append(codeLabel(task.priority));
    return parts.join(QStringLiteral(" · "));
}

const FarmTask *CalendarChoreListModel::_find(const QString &id) const
{
    // Searches every loaded chore, hidden ones included. The pointer stays valid only until a
    // reload replaces _tasks.
    for (const FarmTask &task : _tasks)
        if (task.id == id)
            return &task;
    return nullptr;
}

void CalendarChoreListModel::_changed()
{
    // Reloading, rather than patching one row, keeps the repository's order and the filter, since
    // a ticked chore may move or leave the view.
    load();
    emit farmState()->recordsChanged();
}

bool CalendarChoreListModel::toggle(const QString &id)
{
    const FarmTask *task = _find(id);
    // An id not among the loaded chores is refused before anything is written.
    if (!farmState() || !task)
        return false;
    // The flipped copy is a value, so it stays intact when the reload in _changed replaces _tasks
    // and with it the row task points into.
    const FarmTask flipped = task->copyWith(!task->completed);
    if (!_attempt(QT_TR_NOOP("The chore could not be updated: {0}"),
                  [&] { farmState()->repositories().taskCalendar.upsertTask(flipped); }))
        return false;
    _changed();
    return true;
}

bool CalendarChoreListModel::deleteChore(const QString &id)
{
    if (!farmState() || !_find(id))
        return false;
    // Only a deletion that _attemptDeletion reports as done goes on to reload.
    if (!_attemptDeletion(QT_TR_NOOP("The chore could not be deleted: {0}"), ::tr("Chore deleted."),
                          [&] { return farmState()->repositories().taskCalendar.deleteTask(id); }))
        return false;
    _changed();
    return true;
}

int CalendarChoreListModel::rowCount(const QModelIndex &parent) const
{
    // The filtered rows are counted, not all of _tasks; a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(_shown.size());
}

QVariant CalendarChoreListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FarmTask &task = _tasks[_shown[index.row()]];
    switch (role) {
    case RecordIdRole:
        return task.id;
    case TitleRole:
    case Qt::DisplayRole:
        return task.title;
    case SubtitleRole:
        return subtitleFor(task);
    case CompletedRole:
        return task.completed;
    case IsSampleRole:
        return task.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarChoreListModel::roleNames() const
{
    // Qt::DisplayRole is answered in data() but gets no name here, so QML reads the title as
    // "title".
    return {{RecordIdRole, "recordId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {CompletedRole, "completed"},
            {IsSampleRole, "isSample"}};
}
