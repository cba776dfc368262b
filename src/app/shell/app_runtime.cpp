// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/app_runtime.h"

#include "app/core/command_line.h"
#include "app/shell/auto_backup_singleton.h"
#include "app/shell/window_placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQuickStyle>

namespace {

// The automatic backup waits this long after the window is up, so it takes nothing from the start.
constexpr int firstBackupDelayMs = 5000;

} // namespace

void prepareApplication()
{
    CommandLine::nameApplication();
    // The desktop ties the window to the menu entry (and its icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TILLORY_APP_ID));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TilloryApp::loadFonts();
}

AppRuntime::AppRuntime(AppDatabase &database, std::unique_ptr<LocaleController> locale)
    : root(std::move(locale), database)
{
    root.attach(&engine);
    QObject::connect(&engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, QCoreApplication::instance(), &QCoreApplication::exit,
                     Qt::QueuedConnection);
    // A plain engine: the program picks no files by platform or locale, so each QML file is found
    // with one look-up rather than one per file selector.
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tillory/Main.qml")));
    // The stored size and place are given before the window first shows, so it does not jump.
    QObject *created = component.beginCreate(engine.rootContext());
    auto *window = qobject_cast<QQuickWindow *>(created);
    if (window)
        WindowPlacement::restore(window);
    if (created)
        component.completeCreate();
    if (window) {
        _window.reset(window);
        WindowPlacement::remember(window);
    } else {
        delete created;
        qWarning().noquote() << component.errorString();
    }
}

AppRuntime::~AppRuntime() = default;

QQuickWindow *AppRuntime::window() const
{
    return _window.get();
}

void AppRuntime::startBackgroundWork()
{
    AutoBackupSingleton::instance()->start(firstBackupDelayMs);
    if (!_window)
        return;
    // The installed icon is looked up once the first frame is out: the icon theme is read from disk.
    QObject::connect(
        _window.get(), &QQuickWindow::frameSwapped, _window.get(),
        [] { QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TILLORY_APP_ID))); },
        Qt::SingleShotConnection);
}

void raiseWindow(QWindow *window)
{
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}
