// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWindow;

/// The main window's size, position and maximised state, kept in the preferences store and given
/// back at the next start: the size always (within the screen), the position only when the
/// window's top edge would be on a screen that exists now.
class WindowPlacement
{
public:
    WindowPlacement() = delete;

    static constexpr auto geometryKey = "window_geometry";
    static constexpr auto maximizedKey = "window_maximized";
    /// How much of the window's top edge (where its title bar is) must be on a screen.
    static constexpr int graspableWidth = 100;
    static constexpr int graspableHeight = 24;

    struct Placement
    {
        QSize size;
        /// None: the window system places the window.
        std::optional<QPoint> position;
    };

    /// Where a window last seen at `saved` goes, given the available areas of today's screens (the
    /// first is the primary one) and the window's smallest size: the position only when enough of
    /// its top edge lies on one screen; the size no smaller than `minimum` and no larger than the
    /// screen it lands on.
    static Placement placementFor(const QRect &saved, const QList<QRect> &screens, const QSize &minimum);

    /// Gives `window` its stored placement; call before the window is shown. Nothing is stored:
    /// the window keeps its own default size.
    static void restore(QWindow *window);
    /// Stores the window's placement whenever it changes (the size and position of the last
    /// normal state, and whether it is maximised).
    static void remember(QWindow *window);
};
