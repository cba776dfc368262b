// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/app_runtime.h"

#include <QCoreApplication>
#include <QQmlComponent>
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
    QObject::connect(&engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&engine, &QQmlEngine::exit, QCoreApplication::instance(), &QCoreApplication::exit,
                     Qt::QueuedConnection);
    // A plain engine: the program picks no files by platform or locale, so each QML file is found
    // with one look-up rather than one per file selector.
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Tillory/Main.qml")));
    _window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!_window)
        qWarning().noquote() << component.errorString();
}

AppRuntime::~AppRuntime() = default;

QQuickWindow *AppRuntime::window() const
{
    return _window.get();
}
