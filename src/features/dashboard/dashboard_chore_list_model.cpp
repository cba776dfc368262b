// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/dashboard/dashboard_chore_list_model.h"

#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

DashboardChoreListModel::DashboardChoreListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// Replaces the whole list with a model reset; the parameter is taken by value so callers can move
// a list in.
void DashboardChoreListModel::setTasks(QList<FarmTask> tasks)
{
    // Read before the reset, while _tasks still holds the old list: 3 chores replaced by 3 others
    // emit the reset but no countChanged.
    const int before = count();
    beginResetModel();
    _tasks = std::move(tasks);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

// Title, person and the flags are stored as entered, so only the roles that include code labels or
// formatted dates are reported.
void DashboardChoreListModel::retranslate()
{
    // The texts are built on request: views ask again.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {SubtitleRole, RepeatLabelRole, DueTextRole, PriorityLabelRole});
}

QString DashboardChoreListModel::subtitleFor(const FarmTask &task)
{
    // No person and a "none" repeat give an empty subtitle; a person alone gives just that text,
    // with no separator.
    QStringList parts;
    if (task.person)
        parts << *task.person;
    if (task.repeat_interval != QLatin1String("none"))
        parts << codeLabel(task.repeat_interval);
    return parts.join(QStringLiteral(" · "));
}

int DashboardChoreListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DashboardChoreListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign, out-of-range or child indexes, so the row lies within _tasks.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FarmTask &task = _tasks[index.row()];
    switch (role) {
    case IdRole:
        return task.id;
    case Qt::DisplayRole:
    case TitleRole:
        return task.title;
    case SubtitleRole:
        return subtitleFor(task);
    case PersonRole:
        return task.person.value_or(QString());
    case RepeatLabelRole:
        return codeLabel(task.repeat_interval);
    // Undated chores give an empty due text.
    case DueTextRole:
        return task.due_date ? FarmFormat::date(*task.due_date) : QString();
    case PriorityLabelRole:
        return codeLabel(task.priority);
    case CompletedRole:
        return task.completed;
    case IsSampleRole:
        return task.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardChoreListModel::roleNames() const
{
    // Replaces Qt's default names, so QML delegates read "title", not "display"; the id is exposed
    // as "choreId".
    return {{IdRole, "choreId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {PersonRole, "person"},
            {RepeatLabelRole, "repeatLabel"},
            {DueTextRole, "dueText"},
            {PriorityLabelRole, "priorityLabel"},
            {CompletedRole, "completed"},
            {IsSampleRole, "isSample"}};
}
