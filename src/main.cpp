// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/farm_state.h"
#include "data/repositories/app_repositories.h"
#include "l10n/farm_translator.h"
#include "utils/formatters.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <exception>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tillory"));
    QGuiApplication::setApplicationName(QStringLiteral("Tillory"));
    FarmFormat::preload();

    FarmTranslator translator;
    QCoreApplication::installTranslator(&translator);

    AppRepositories repositories = AppRepositories::build();
    FarmState farmState(repositories);

    QQmlApplicationEngine engine;
    engine.loadData(R"qml(
import QtQuick
Window {
    width: 1000
    height: 700
    visible: true
    title: "Tillory"
    color: "#1B3A2A"
}
)qml");
    if (engine.rootObjects().isEmpty())
        return 1;

    // Prepare the records store once the window is up: a first start creates the database and
    // the breed catalogue.
    QTimer::singleShot(0, &app, [&farmState] {
        try {
            farmState.bootstrap();
        } catch (const std::exception &e) {
            qWarning("Could not open the farm records: %s", e.what());
        }
    });
    return app.exec();
}
