// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/shell/tillory_app.h"

#include <QQmlEngine>
#include <QQuickWindow>

/// Names the application, chooses the Material style and loads the embedded fonts. Runs once,
/// after the application object exists and before any window does. (The date symbols of the five
/// languages are loaded once the first screen after the splash is on screen.)
void prepareApplication();

/// Brings `window` to the front: shown, not minimised, raised and given the keyboard.
void raiseWindow(QWindow *window);

/// One run of the program: the root objects over a records store and the main window loaded
/// into a QML engine. The entry point, the screenshot tool and the start-up benchmark all start
/// the program through this one path.
class AppRuntime
{
public:
    explicit AppRuntime(AppDatabase &database, std::unique_ptr<LocaleController> locale = LocaleController::load());
    ~AppRuntime();

    /// The main window, or none when it failed to load.
    QQuickWindow *window() const;

    /// What only the installed program does once its window is up: the daily automatic backup
    /// and the window's icon. (Tests and the tools start neither.)
    void startBackgroundWork();

    TilloryApp root;
    QQmlEngine engine;

private:
    // Goes before the engine that created it.
    std::unique_ptr<QQuickWindow> _window;
};
