// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The root's objects as QML singletons: QML reaches the instances TilloryApp created, never new ones.

#include "app/shell/tillory_app.h"

#include <QQmlEngine>

template<class T>
T *ownedByRoot(T *object)
{
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

struct FarmStateSingleton
{
    Q_GADGET
    QML_FOREIGN(FarmState)
    QML_NAMED_ELEMENT(FarmState)
    QML_SINGLETON

public:
    static FarmState *create(QQmlEngine *, QJSEngine *) { return ownedByRoot(TilloryApp::instance()->farmState()); }
};

struct LocaleControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(LocaleController)
    QML_NAMED_ELEMENT(LocaleController)
    QML_SINGLETON

public:
    static LocaleController *create(QQmlEngine *, QJSEngine *)
    {
        return ownedByRoot(TilloryApp::instance()->localeController());
    }
};

struct ThemeControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(ThemeController)
    QML_NAMED_ELEMENT(ThemeController)
    QML_SINGLETON

public:
    static ThemeController *create(QQmlEngine *, QJSEngine *)
    {
        return ownedByRoot(TilloryApp::instance()->themeController());
    }
};

struct UnitsControllerSingleton
{
    Q_GADGET
    QML_FOREIGN(UnitsController)
    QML_NAMED_ELEMENT(UnitsController)
    QML_SINGLETON

public:
    static UnitsController *create(QQmlEngine *, QJSEngine *)
    {
        return ownedByRoot(TilloryApp::instance()->unitsController());
    }
};
