// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/locale_controller.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// One list of places the user can go: the nine destinations of the rail, the five of the bottom
/// bar, or the five entries of the More screen. Each row has a key naming its screen ("dashboard",
/// "animals", ..., "more"), a translated label (and subtitle), and an icon pair from the Material
/// icon font. Labels follow language changes of the locale controller.
class DestinationListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    /// `None` is the empty list, used while the shell has no size yet.
    enum Kind { None, Wide, Narrow, More };
    Q_ENUM(Kind)

    enum Role { KeyRole = Qt::UserRole + 1, LabelRole, SubtitleRole, IconNameRole, SelectedIconNameRole };

    struct Entry
    {
        const char *key;
        const char *label;
        const char *subtitle;
        const char *iconName;
        const char *selectedIconName;
    };

    explicit DestinationListModel(QObject *parent = nullptr);

    /// The rows of a kind of list, in their fixed order (labels untranslated).
    static QList<Entry> entries(Kind kind);

    Kind kind() const { return _kind; }
    void setKind(Kind kind);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    int count() const { return static_cast<int>(_entries.size()); }
    /// The key of a row, or an empty text outside the list.
    Q_INVOKABLE QString keyAt(int row) const;
    /// The row of the destination with that key, or -1 when the list lacks it.
    Q_INVOKABLE int rowOf(const QString &key) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void kindChanged();
    void localeControllerChanged();
    void countChanged();

private:
    void _retranslate();

    Kind _kind = None;
    QList<Entry> _entries;
    QPointer<LocaleController> _locale;
};

/// The navigation shell's state: which layout the window width calls for, the active destination
/// list, and the selected position. The position is a plain number shared by both lists; when it
/// lies beyond the active list the dashboard (position 0) is shown instead, and the stored number
/// stays until the user chooses again.
class MainShellModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The shell's width in logical pixels; 0 or less means "not laid out yet" (no destinations).
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(Layout layout READ layout NOTIFY layoutChanged)
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    /// The active destination list: the narrow one for the bottom bar, the wide one for the rail.
    Q_PROPERTY(DestinationListModel *destinations READ destinations CONSTANT)
    /// The position the user chose last (0 at start).
    Q_PROPERTY(int selectedPosition READ selectedPosition NOTIFY selectedPositionChanged)
    /// The position shown and highlighted in the active list.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    /// Whether the user's choice is kept in the preferences store and chosen again when the shell
    /// next gets its destinations (the next start). Off by default.
    Q_PROPERTY(bool remembersDestination READ remembersDestination WRITE setRemembersDestination NOTIFY
                   remembersDestinationChanged)

public:
    enum Layout { BottomBar, Rail, ExtendedRail };
    Q_ENUM(Layout)

    static constexpr qreal railBreakpoint = 600;
    static constexpr auto destinationKey = "last_destination";
    static constexpr qreal extendedRailBreakpoint = 1200;

    explicit MainShellModel(QObject *parent = nullptr);

    /// The layout for a window `width` logical pixels wide.
    Q_INVOKABLE static Layout layoutForWidth(qreal width);

    qreal width() const { return _width; }
    void setWidth(qreal width);
    Layout layout() const { return _layout; }
    LocaleController *localeController() const { return _destinations.localeController(); }
    void setLocaleController(LocaleController *locale);
    DestinationListModel *destinations() { return &_destinations; }
    int selectedPosition() const { return _selected; }
    int currentIndex() const;

    /// The user's choice of a destination in the bar or the rail.
    Q_INVOKABLE void select(int position);

    bool remembersDestination() const { return _remembers; }
    void setRemembersDestination(bool remembers);
    /// The position in the active list that shows the destination `key`: its own row, else "More"
    /// when that lists it (a narrow window), else none.
    int positionFor(const QString &key) const;

signals:
    void widthChanged();
    void layoutChanged();
    void localeControllerChanged();
    void selectedPositionChanged();
    void currentIndexChanged();
    void remembersDestinationChanged();

private:
    void _restoreDestination();

    qreal _width = 0;
    bool _remembers = false;
    bool _restored = false;
    Layout _layout = BottomBar;
    int _selected = 0;
    DestinationListModel _destinations;
};
