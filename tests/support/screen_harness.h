// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the screen tests do on a loaded scene, as a user would: find items by their names, read
// their texts, click, type, choose, and wait for popups. A screen's test derives its own helper
// from ScreenHarness and adds the farm it loads and what is particular to that screen.

#include "support/item_tree.h"
#include "support/qml_test_support.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

/// Which of the items that share a name a lookup takes.
enum class Lookup {
    /// The first in the item tree, seen or not.
    First,
    /// The one a user can see, else the first: a dialog that is closing and its successor can
    /// stand side by side for a moment.
    SeenFirst,
    /// Only one a user can see (shown, on a shown branch, with a width).
    Seen,
};

/// How a screen's helpers find their items and how long a click waits; every screen's test picks
/// what its screen needs.
struct ScreenLookups
{
    /// For item(), text(), snackBarText() and the `within` of every helper.
    Lookup reading = Lookup::First;
    /// For shown(), and for click(), type() and choose() by name.
    Lookup acting = Lookup::First;
    /// For the cards that cards() and cardTexts() count.
    Lookup counting = Lookup::First;
    /// Milliseconds a click lets the scene settle beyond QmlTestEnvironment::click, for screens
    /// whose clicks start transitions.
    int settleAfterClick = 0;
    /// Whether the pointer moves onto an item before clicking it, as a real one does: on screens
    /// whose pages close themselves on a click (a form popped by its own save button), Qt Quick
    /// may keep that button's press state until the pointer moves, and drop the next press.
    bool pointerMovesFirst = false;
};

class ScreenHarness
{
public:
    explicit ScreenHarness(ScreenLookups lookups = {}, std::optional<QString> language = QStringLiteral("en"));

    /// Starts the farm state, makes the demo farm current when `demo` (else a plain farm named
    /// `plainFarm`, unless the test has stored a farm already), and loads `scene` in a window of
    /// that size. False when the scene did not load.
    bool start(const QByteArray &scene, int width, int height, bool demo,
               const QString &plainFarm = QStringLiteral("Cedar Flats"));
    /// The current farm.
    const Farm &farm() const;

    /// The item of that name, taken as `how` says; null when there is none.
    QQuickItem *lookUp(const QString &name, Lookup how) const;
    QQuickItem *item(const QString &name) const { return lookUp(name, _lookups.reading); }
    /// The item `name` inside `within`, which names an item or a popup (whose header, content and
    /// footer are searched).
    QQuickItem *item(const QString &name, const QString &within) const;
    /// Whether the item of that name exists and is visible.
    bool shown(const QString &name) const;
    /// Waits until the item of that name is shown.
    bool waitShown(const QString &name) const;
    QString text(const QString &name) const { return textOf(item(name)); }
    QString text(const QString &name, const QString &within) const { return textOf(item(name, within)); }

    /// Scrolls the item into sight and clicks it; it must be visible.
    void click(QQuickItem *target) const;
    void click(const QString &name) const;
    void click(const QString &name, const QString &within) const { click(item(name, within)); }
    /// Types over a field's text as a user would.
    void type(const QString &field, const QString &text) const;
    /// Chooses a drop-down's row with the keyboard.
    void choose(const QString &box, int row) const;
    /// Presses a key on the window and lets the scene settle.
    void key(Qt::Key key) const;
    /// Waits for a dialog (or any popup) to finish opening or closing: a closing one still covers
    /// the window until it has faded out.
    bool popupOpen(const QString &name, bool open) const;

    /// How many cards named prefix0, prefix1, ... there are in a row.
    int cards(const QString &prefix) const;
    /// The text of the part `part` of each of those cards.
    QStringList cardTexts(const QString &prefix, const QString &part) const;
    /// What the snack bar of that name shows; empty while it is hidden.
    QString snackBarText(const QString &bar) const;

    QmlTestEnvironment env;

private:
    ScreenLookups _lookups;
};
