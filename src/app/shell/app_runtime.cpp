// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/app_runtime.h"


#include <QCoreApplication>
#include <QQuickStyle>

void prepareApplication()
{
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Tillory"));
    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationName() == QLatin1String("tillory"))
        QCoreApplication::setApplicationName(QStringLiteral("Tillory"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TilloryApp::loadFonts();
}

AppRuntime::AppRuntime(AppDatabase &database, std::unique_ptr<LocaleController> locale)
    : root(std::move(locale), database)
{
    root.attach(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Tillory/Main.qml")));
}

QQuickWindow *AppRuntime::window() const
{
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
}
