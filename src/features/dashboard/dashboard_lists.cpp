// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/dashboard/dashboard_lists.h"

#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

namespace {

// One statistic tile's fixed texts: the key views identify it by, an untranslated label and the
// icon's name.
struct StatTile
{
    const char *key;
    const char *label;
    const char *iconName;
};

// QT_TR_NOOP only marks the labels for translation tools; they are translated when data() is
// asked. The order is the row order, and data() picks each value and the warning by row number, so
// moving an entry here needs the same change there.
constexpr StatTile statTiles[] = {
    {"eggsToday", QT_TR_NOOP("Eggs Today"), "egg"},
    {"activeAnimals", QT_TR_NOOP("Active Animals"), "pets"},
    {"lowStockItems", QT_TR_NOOP("Low Stock Items"), "inventory_2"},
    {"expensesThisMonth", QT_TR_NOOP("Expenses This Month"), "trending_down"},
    {"incomeThisMonth", QT_TR_NOOP("Income This Month"), "trending_up"},
};
// Five, taken from the table's size.
constexpr int statTileCount = int(std::size(statTiles));

/// Tells views that every row's texts may read differently now.
void textsChanged(QAbstractListModel &model, const QList<int> &roles)
{
    // Every row from the first to the last is reported; with zero rows there is no valid range, so
    // nothing is emitted.
    const int rows = model.rowCount();
    if (rows > 0)
        emit model.dataChanged(model.index(0), model.index(rows - 1), roles);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// DashboardStatModel

DashboardStatModel::DashboardStatModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DashboardStatModel::count() const
{
    // Constant, as the count property declares: the tiles are fixed, whatever the figures.
    return statTileCount;
}

void DashboardStatModel::setFigures(const DashboardFigures &figures)
{
    // Identical figures emit nothing, so views don't redraw; new figures change only values and
    // the warning, never labels or icons.
    if (_figures == figures)
        return;
    _figures = figures;
    textsChanged(*this, {ValueRole, WarningRole});
}

void DashboardStatModel::retranslate()
{
    // The values are included because they are finished text; the warning flag does not depend on
    // the language.
    textsChanged(*this, {LabelRole, ValueRole});
}

int DashboardStatModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: child indexes have no rows.
    return parent.isValid() ? 0 : statTileCount;
}

QVariant DashboardStatModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign, out-of-range or child indexes, so row picks one of the five
    // statTiles entries.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const StatTile &tile = statTiles[row];
    switch (role) {
    case KeyRole:
        return QString::fromLatin1(tile.key);
    case Qt::DisplayRole:
    case LabelRole:
        return ::tr(QString::fromUtf8(tile.label));
    case ValueRole:
        // Counts become plain numbers and money goes through FarmFormat::currency: row 1 with 12
        // active animals gives "12"; row 4 falls to the default and shows income.
        switch (row) {
        case 0:
            return QString::number(_figures.eggsToday);
        case 1:
            return QString::number(_figures.activeAnimals);
        case 2:
            return QString::number(_figures.lowStockItems);
        case 3:
            return FarmFormat::currency(_figures.expensesThisMonth);
        default:
            return FarmFormat::currency(_figures.incomeThisMonth);
        }
    case IconNameRole:
        return QString::fromLatin1(tile.iconName);
    case WarningRole:
        // Only the low-stock tile warns, and only with one item or more: lowStockItems 0 gives
        // false, 2 gives true; every other row is false.
        return row == 2 && _figures.lowStockItems >= 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> DashboardStatModel::roleNames() const
{
    // These names replace Qt's defaults, so QML reads "label" rather than "display".
    return {{KeyRole, "key"}, {LabelRole, "label"}, {ValueRole, "value"}, {IconNameRole, "iconName"},
            {WarningRole, "warning"}};
}

// ---------------------------------------------------------------------------------------------
// DashboardChoreModel

DashboardChoreModel::DashboardChoreModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// The count is read before the reset, while _tasks still holds the old list; countChanged fires
// only when the row number changes.
void DashboardChoreModel::setTasks(QList<FarmTask> tasks)
{
    const int before = count();
    beginResetModel();
    _tasks = std::move(tasks);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void DashboardChoreModel::retranslate()
{
    // Title, person and flags are stored as entered and stay out of the roles.
    textsChanged(*this, {SubtitleRole, RepeatLabelRole, DueTextRole, PriorityLabelRole});
}

// With no person and a "none" repeat the subtitle is empty; a person alone gives just that text,
// with no separator.
QString DashboardChoreModel::subtitleFor(const FarmTask &task)
{
    QStringList parts;
    if (task.person)
        parts << *task.person;
    if (task.repeat_interval != QLatin1String("none"))
        parts << codeLabel(task.repeat_interval);
    return parts.join(QStringLiteral(" · "));
}

int DashboardChoreModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DashboardChoreModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid, foreign, out-of-range or child indexes before _tasks is indexed.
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

QHash<int, QByteArray> DashboardChoreModel::roleNames() const
{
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

// ---------------------------------------------------------------------------------------------
// DashboardEventModel

DashboardEventModel::DashboardEventModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// The old count is read before the reset, so countChanged fires only on a change in size.
void DashboardEventModel::setEvents(QList<CalendarEvent> events)
{
    const int before = count();
    beginResetModel();
    _events = std::move(events);
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void DashboardEventModel::retranslate()
{
    // Only the date and category texts depend on the language.
    textsChanged(*this, {DateTextRole, CategoryLabelRole});
}

int DashboardEventModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DashboardEventModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CalendarEvent &event = _events[index.row()];
    switch (role) {
    case IdRole:
        return event.id;
    // The display role gives the title.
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

QHash<int, QByteArray> DashboardEventModel::roleNames() const
{
    // The id is exposed as "eventId", where the chore list uses "choreId".
    return {{IdRole, "eventId"},
            {TitleRole, "title"},
            {DateTextRole, "dateText"},
            {CategoryLabelRole, "categoryLabel"},
            {CompletedRole, "completed"},
            {IsSampleRole, "isSample"}};
}
