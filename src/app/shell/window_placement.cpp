// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// Lists the usable area of each screen, meaning its available geometry, with the primary screen
// first and the others in Qt's order. placementFor falls back to the first entry when no screen
// holds the window. With no primary screen, the list holds only the other screens.
QList<QRect> availableScreens()
{
    QList<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

/// The window's normal geometry and maximised state into the preferences store.
void store(QWindow *window)
{
    QSettings settings;
    const Qt::WindowStates states = window->windowStates();
    // The maximised flag is written on every call, so un-maximising a window clears it.
    settings.setValue(QLatin1String(WindowPlacement::maximizedKey), bool(states & Qt::WindowMaximized));
    // A maximised, full-screen or minimised window keeps the normal geometry stored before.
    if (!(states & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        settings.setValue(QLatin1String(WindowPlacement::geometryKey), window->geometry());
}

} // namespace

// The position is taken from `saved` unchanged or not at all. The size is clamped by `minimum` and
// by the size of the chosen screen.
WindowPlacement::Placement WindowPlacement::placementFor(const QRect &saved, const QList<QRect> &screens,
                                                         const QSize &minimum)
{
    Placement placement;
    QSize size = saved.size().expandedTo(minimum);
    // A strip along the saved window's top edge, as wide as the window and graspableHeight tall.
    const QRect topEdge(saved.topLeft(), QSize(saved.width(), graspableHeight));
    const QRect *home = nullptr;
    for (const QRect &screen : screens) {
        const QRect seen = screen.intersected(topEdge);
        // std::min lets a window narrower than graspableWidth count when its whole width shows.
        // For example, a 1920x1080 screen and a window saved at (1900, 50): the strip meets the
        // screen over 20 pixels, fewer than 100, so this screen is not home.
        if (seen.width() >= std::min(graspableWidth, saved.width()) && seen.height() >= graspableHeight) {
            home = &screen;
            break;
        }
    }
    if (home) {
        placement.position = saved.topLeft();
    } else if (!screens.isEmpty()) {
        home = &screens.first();
    }
    if (home)
        size = size.boundedTo(home->size()).expandedTo(minimum);
    placement.size = size;
    return placement;
}

void WindowPlacement::restore(QWindow *window)
{
    QSettings settings;
    const QRect saved = settings.value(QLatin1String(geometryKey)).toRect();
    // A missing key reads as a null QRect, which is not valid, so the window keeps its default
    // size and position.
    if (saved.isValid()) {
        const Placement placement = placementFor(saved, availableScreens(), window->minimumSize());
        window->resize(placement.size);
        if (placement.position)
            window->setPosition(*placement.position);
    }
    // The maximised state is set after the resize, so un-maximising returns the window to the
    // restored normal geometry.
    if (settings.value(QLatin1String(maximizedKey)).toBool())
        window->setWindowStates(Qt::WindowMaximized);
}

void WindowPlacement::remember(QWindow *window)
{
    // A drag or a resize moves the window many times a second; the last place counts.
    auto *pending = new QTimer(window);
    // Each change calls start() on the single-shot timer, which restarts the 300 ms wait. The
    // geometry is therefore stored once, 300 ms after the last change. The timer is a child of the
    // window and is deleted with it.
    pending->setSingleShot(true);
    pending->setInterval(300);
    QObject::connect(pending, &QTimer::timeout, window, [window] { store(window); });
    const auto later = [pending] { pending->start(); };
    QObject::connect(window, &QWindow::xChanged, pending, later);
    QObject::connect(window, &QWindow::yChanged, pending, later);
    QObject::connect(window, &QWindow::widthChanged, pending, later);
    QObject::connect(window, &QWindow::heightChanged, pending, later);
    // State changes restart the timer too, so maximising or restoring the window is stored.
    QObject::connect(window, &QWindow::windowStateChanged, pending, later);
    // The program may end before the timer fires.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, [window, pending] {
        // An active timer means a change has not been stored yet; with no pending change there is
        // nothing to write.
        if (pending->isActive())
            store(window);
    });
}
