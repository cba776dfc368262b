// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/main_shell_model.h"

#include "l10n/l10n.h"
#include "utils/source_binding.h"

#include <QSettings>

namespace {

using Entry = DestinationListModel::Entry;

// Icons are ligature names of the Material icon font: the outline form, then the selected form.
const Entry dashboard{"dashboard", QT_TR_NOOP("Dashboard"), nullptr, "home", "home"};
// Entries with a subtitle carry it as the third field; those with nullptr get an empty subtitle
// from translated().
const Entry myFarm{"property", QT_TR_NOOP("My Farm"), QT_TR_NOOP("Property, soil, family & profile"),
                     "landscape", "landscape"};
const Entry animals{"animals", QT_TR_NOOP("Animals"), nullptr, "pets", "pets"};
const Entry crops{"crops", QT_TR_NOOP("Crops"), nullptr, "eco", "eco"};
const Entry calendar{"calendar", QT_TR_NOOP("Calendar"), QT_TR_NOOP("Chores and farm events"), "calendar_today",
                     "calendar_month"};
const Entry finances{"finances", QT_TR_NOOP("Finances"), nullptr, "payments", "payments"};
const Entry inventory{"inventory", QT_TR_NOOP("Inventory"), QT_TR_NOOP("Supplies and low-stock warnings"),
                      "inventory_2", "inventory_2"};
const Entry learn{"learn", QT_TR_NOOP("Learn"), QT_TR_NOOP("Farm knowledge library"), "menu_book", "auto_stories"};
const Entry settings{"settings", QT_TR_NOOP("Settings"), QT_TR_NOOP("Preferences, language and backup"), "settings",
                     "settings"};
const Entry more{"more", QT_TR_NOOP("More"), nullptr, "more_horiz", "more_horiz"};

// Texts are kept as untranslated keys and translated on each read, so a language change needs only
// a dataChanged; null gives an empty string.
QString translated(const char *text)
{
    return text ? L10n::translate(QString::fromUtf8(text)) : QString();
}

} // namespace

DestinationListModel::DestinationListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QList<DestinationListModel::Entry> DestinationListModel::entries(Kind kind)
{
    switch (kind) {
    case Wide:
        // Nine screens wide; narrow keeps four plus "more", and the More list holds the five it
        // leaves out, so the two together cover all nine.
        return {dashboard, myFarm, animals, crops, calendar, finances, inventory, learn, settings};
    case Narrow:
        return {dashboard, animals, crops, finances, more};
    case More:
        return {myFarm, calendar, inventory, learn, settings};
    // None is chosen while the width is zero or below, giving an empty list.
    case None:
        break;
    }
    return {};
}

void DestinationListModel::setKind(Kind kind)
{
    if (_kind == kind)
        return;
    // Counted before the reset so countChanged fires only on a real change: Narrow to Wide (5 to
    // 9) emits it, Narrow to More (5 to 5) does not.
    const int before = count();
    // A reset, not a row-by-row change: views build the new list's screens afresh.
    beginResetModel();
    _kind = kind;
    _entries = entries(kind);
    endResetModel();
    emit kindChanged();
    if (count() != before)
        emit countChanged();
}

void DestinationListModel::setLocaleController(LocaleController *locale)
{
    if (!rebindSource(this, _locale, locale, &LocaleController::languageChanged, &DestinationListModel::_retranslate))
        return;
    emit localeControllerChanged();
    _retranslate();
}

QString DestinationListModel::keyAt(int row) const
{
    // Out-of-range rows give an empty key.
    return row >= 0 && row < count() ? QString::fromLatin1(_entries[row].key) : QString();
}

int DestinationListModel::rowOf(const QString &key) const
{
    // A linear scan of the current list; -1 when the key is absent, as "calendar" is from the
    // narrow list.
    for (int row = 0; row < count(); ++row)
        if (key == QLatin1String(_entries[row].key))
            return row;
    return -1;
}

int DestinationListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DestinationListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = _entries[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case LabelRole:
        return translated(entry.label);
    case KeyRole:
        return QString::fromLatin1(entry.key);
    case SubtitleRole:
        return translated(entry.subtitle);
    case IconNameRole:
        return QString::fromLatin1(entry.iconName);
    case SelectedIconNameRole:
        return QString::fromLatin1(entry.selectedIconName);
    default:
        return {};
    }
}

QHash<int, QByteArray> DestinationListModel::roleNames() const
{
    return {{KeyRole, "key"},
            {LabelRole, "label"},
            {SubtitleRole, "subtitle"},
            {IconNameRole, "iconName"},
            {SelectedIconNameRole, "selectedIconName"}};
}

void DestinationListModel::_retranslate()
{
    // Keys and icons do not depend on the language, so only the texts are named; with no rows
    // there is no range to report.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {Qt::DisplayRole, LabelRole, SubtitleRole});
}

MainShellModel::MainShellModel(QObject *parent)
    : QObject(parent)
{
    // The locale controller is held by the inner list; the shell only forwards its change signal.
    connect(&_destinations, &DestinationListModel::localeControllerChanged, this,
            &MainShellModel::localeControllerChanged);
}

MainShellModel::Layout MainShellModel::layoutForWidth(qreal width)
{
    // Widths below railBreakpoint use the bottom bar, those below extendedRailBreakpoint the rail,
    // and wider ones the extended rail.
    if (width < railBreakpoint)
        return BottomBar;
    return width < extendedRailBreakpoint ? Rail : ExtendedRail;
}

void MainShellModel::setWidth(qreal width)
{
    if (qFuzzyCompare(_width, width))
        return;
    // currentIndex clamps to the list, so shrinking can change what is shown without changing the
    // selected position: position 7 (Learn in the wide list) shows row 0 in the five-row narrow
    // list.
    const int shownBefore = currentIndex();
    _width = width;
    emit widthChanged();

    const Layout layout = layoutForWidth(width);
    if (layout != _layout) {
        _layout = layout;
        emit layoutChanged();
    }
    // Only the 600 breakpoint changes the list; the rail keeps its nine screens when it extends.
    _destinations.setKind(width <= 0                 ? DestinationListModel::None
                          : layout == BottomBar ? DestinationListModel::Narrow
                                                : DestinationListModel::Wide);
    if (currentIndex() != shownBefore)
        emit currentIndexChanged();
    // Called on every width change, but it acts only the first time a list exists.
    _restoreDestination();
}

void MainShellModel::setLocaleController(LocaleController *locale)
{
    _destinations.setLocaleController(locale);
}

int MainShellModel::currentIndex() const
{
    // The selected position is kept past the end so that widening brings it back; the position,
    // not the screen, is kept: 2 is Crops in the narrow list and Animals in the wide one.
    return _selected < _destinations.count() ? _selected : 0;
}

void MainShellModel::select(int position)
{
    // Reselecting the current position, or one outside the list, does nothing and stores nothing.
    if (position < 0 || position >= _destinations.count() || position == _selected)
        return;
    const int shownBefore = currentIndex();
    _selected = position;
    emit selectedPositionChanged();
    if (currentIndex() != shownBefore)
        emit currentIndexChanged();
    // The key of the row is stored, "more" included when the narrow list's overflow entry is
    // picked.
    if (_remembers)
        QSettings().setValue(QLatin1String(destinationKey), _destinations.keyAt(position));
}

void MainShellModel::setRemembersDestination(bool remembers)
{
    if (_remembers == remembers)
        return;
    _remembers = remembers;
    emit remembersDestinationChanged();
    // Turning remembering on after a list exists restores at once; turning it off leaves the
    // selection alone.
    _restoreDestination();
}

int MainShellModel::positionFor(const QString &key) const
{
    // Nothing stored reads back as an empty string and selects nothing.
    if (key.isEmpty())
        return -1;
    const int own = _destinations.rowOf(key);
    if (own >= 0)
        return own;
    // A screen that the narrow list hides behind "More" maps to that entry: a stored "calendar"
    // gives row 4 there, while in the wide list rowOf finds it directly.
    for (const DestinationListModel::Entry &entry : DestinationListModel::entries(DestinationListModel::More))
        if (key == QLatin1String(entry.key))
            return _destinations.rowOf(QStringLiteral("more"));
    return -1;
}

void MainShellModel::_restoreDestination()
{
    // Once, as soon as there is a list to choose from.
    if (!_remembers || _restored || _destinations.count() == 0)
        return;
    // Marked before reading, so a stored key that matches nothing still counts as the one restore.
    _restored = true;
    const int position = positionFor(QSettings().value(QLatin1String(destinationKey)).toString());
    if (position >= 0) {
        // Chosen again without storing: "More" stands in for its screen and must not replace it.
        const int shownBefore = currentIndex();
        _selected = position;
        emit selectedPositionChanged();
        if (currentIndex() != shownBefore)
            emit currentIndexChanged();
    }
}
