// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/app_runtime.h"
#include "data/db/app_database.h"

#include <QApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TilloryPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    // The language choice is read before the root and its first screen exist.
    AppRuntime runtime(AppDatabase::instance(), LocaleController::load());
    if (!runtime.window())
        return 1;
    return app.exec();
}
