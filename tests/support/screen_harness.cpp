// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_harness.h"

#include "app/core/farm_state.h"

#include <QtTest>

ScreenHarness::ScreenHarness(ScreenLookups lookups, std::optional<QString> language)
    : env(std::move(language))
    , _lookups(lookups)
{
}

bool ScreenHarness::start(const QByteArray &scene, int width, int height, bool demo, const QString &plainFarm)
{
    // A plain farm is stored only when the scene is not the demo and the test has not already
    // stored a farm of its own, so a farm a test prepared before start() is never joined by a
    // second one.
    if (!demo && !env.database.repos.farms.getFarm())
        env.database.addFarm(plainFarm);
    FarmState *state = env.app->farmState();
    // Bootstrapping comes after the plain farm is stored, so that farm is already in the database
    // when the state starts; the demo farm is loaded only after bootstrapping.
    state->bootstrap();
    if (demo)
        state->loadDemoFarm();
    // A null root from the environment's load means the scene failed, which start() reports as
    // false.
    return env.load(scene, width, height) != nullptr;
}

const Farm &ScreenHarness::farm() const
{
    // Dereferenced unchecked, so it may be called only once start() has left a current farm.
    return *env.app->farmState()->farm();
}

QQuickItem *ScreenHarness::lookUp(const QString &name, Lookup how) const
{
    // First searches the whole tree and ignores visibility.
    if (how == Lookup::First)
        return env.find(name);
    // Both SeenFirst and Seen start with the items a user can see, searched from the window's
    // scene root.
    QQuickItem *seen = findVisibleItem(sceneRoot(env.window), name);
    // Seen takes only that result, even when it is null; SeenFirst falls back below to the first
    // item of that name, seen or not.
    if (seen || how == Lookup::Seen)
        return seen;
    return env.find(name);
}

QQuickItem *ScreenHarness::item(const QString &name, const QString &within) const
{
    // The scope is looked up by the `reading` rule, like any single-name item().
    QQuickItem *scope = item(within);
    if (!scope) {
        // A popup is no item: its content's parent holds its header, content and footer.
        QObject *popup = env.findObject(within);
        QQuickItem *content = popup ? readProperty(popup, "contentItem").value<QQuickItem *>() : nullptr;
        scope = content ? content->parentItem() : nullptr;
    }
    return findItem(scope, name);
}

bool ScreenHarness::shown(const QString &name) const
{
    // The visibility check still matters with Lookup::First, which can return a hidden item.
    QQuickItem *found = lookUp(name, _lookups.acting);
    return found && found->isVisible();
}

bool ScreenHarness::waitShown(const QString &name) const
{
    // qWaitFor polls the condition while processing events, and gives up with false after its
    // default timeout of five seconds.
    return QTest::qWaitFor([&] { return shown(name); });
}

void ScreenHarness::click(QQuickItem *target) const
{
    // On failure QVERIFY records it and returns from this function, so a missing or hidden target
    // is never clicked.
    QVERIFY(target && target->isVisible());
    reveal(target);
    if (_lookups.pointerMovesFirst) {
        // The pointer goes to the target's centre in scene coordinates, and the scene gets 20 ms
        // to react before the press.
        QTest::mouseMove(env.window, sceneCentre(target).toPoint());
        env.settle(20);
    }
    env.click(target);
    if (_lookups.settleAfterClick > 0)
        env.settle(_lookups.settleAfterClick);
}

void ScreenHarness::click(const QString &name) const
{
    QQuickItem *target = lookUp(name, _lookups.acting);
    // The name is the failure message, so a report says which item was missing.
    QVERIFY2(target && target->isVisible(), qPrintable(name));
    click(target);
}

void ScreenHarness::type(const QString &field, const QString &text) const
{
    QQuickItem *found = lookUp(field, _lookups.acting);
    QVERIFY2(found, qPrintable(field));
    env.typeInto(found, text);
}

void ScreenHarness::choose(const QString &box, int row) const
{
    QQuickItem *found = lookUp(box, _lookups.acting);
    QVERIFY2(found, qPrintable(box));
    env.chooseWithKeys(found, row);
}

void ScreenHarness::key(Qt::Key key) const
{
    QTest::keyClick(env.window.data(), key);
    // A fixed 300 ms settle follows every key, whatever the screen.
    env.settle(300);
}

bool ScreenHarness::popupOpen(const QString &name, bool open) const
{
    return QTest::qWaitFor([&] {
        QObject *popup = env.findObject(name);
        // Both properties must match: a closing popup already reports opened false while it stays
        // visible until its fade ends, so only both together mean it is fully closed (or fully
        // open).
        return popup && readProperty(popup, "opened").toBool() == open && readProperty(popup, "visible").toBool() == open;
    });
}

int ScreenHarness::cards(const QString &prefix) const
{
    int n = 0;
    // Counting stops at the first missing index, so card0, card1 and card3 count as 2.
    while (lookUp(prefix + QString::number(n), _lookups.counting))
        ++n;
    return n;
}

QStringList ScreenHarness::cardTexts(const QString &prefix, const QString &part) const
{
    QStringList texts;
    // cards() runs again on each pass, so the count is looked up anew every iteration.
    for (int i = 0; i < cards(prefix); ++i)
        texts << text(part, prefix + QString::number(i));
    return texts;
}

QString ScreenHarness::snackBarText(const QString &bar) const
{
    QQuickItem *found = item(bar);
    return readProperty(found, "shown").toBool() ? textOf(found) : QString();
}
