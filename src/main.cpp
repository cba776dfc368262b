// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/command_line.h"
#include "app/core/single_instance.h"
#include "app/shell/app_runtime.h"
#include "data/db/app_database.h"

#include <QApplication>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(TilloryPlugin)

namespace {

/// Help, the version and a backup need no window, and so no display: a scheduled backup runs
/// where there is none.
int runWithoutWindow(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    CommandLine::nameApplication();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CommandLine::run(QCoreApplication::arguments(), out, err).value_or(0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (CommandLine::wantsNoWindow(argc, argv))
        return runWithoutWindow(argc, argv);

    QApplication app(argc, argv);
    CommandLine::nameApplication();
    if (QCoreApplication::arguments().size() > 1) {
        // Qt has taken its own options; anything left must be ours.
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (const std::optional<int> code = CommandLine::run(QCoreApplication::arguments(), out, err))
            return *code;
    }

    // One program per database: a second start brings the first one's window forward and ends,
    // before it spends time on fonts and screens.
    SingleInstance instance(CommandLine::dataFolder());
    if (instance.claim() == SingleInstance::Other)
        return 0;

    prepareApplication();
    // The language choice is read before the root and its first screen exist.
    AppRuntime runtime(AppDatabase::instance(), LocaleController::load());
    QQuickWindow *window = runtime.window();
    if (!window)
        return 1;
    QObject::connect(&instance, &SingleInstance::activationRequested, window, [window] { raiseWindow(window); });
    runtime.startBackgroundWork();
    return app.exec();
}
