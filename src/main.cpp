// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/tillory_app.h"
#include "data/db/app_database.h"
#include "utils/formatters.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TilloryPlugin)

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tillory"));
    QApplication::setApplicationName(QStringLiteral("Tillory"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TilloryApp::loadFonts();

    // Date symbols of all five languages, then the language choice, before any screen exists.
    FarmFormat::preload();
    TilloryApp root(LocaleController::load(), AppDatabase::instance());

    QQmlApplicationEngine engine;
    root.attach(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Tillory/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
