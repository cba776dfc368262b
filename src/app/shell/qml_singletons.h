// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The root's objects as QML singletons: QML reaches the instances TilloryApp created, never new ones.

#include "app/shell/tillory_app.h"

#include <QQmlEngine>

/// The factory QML calls for a singleton of the root's: the object `get` returns, owned by C++.
/// A wrapper only names the type: `struct XSingleton : RootSingleton<X, &TilloryApp::x>` with the
/// four registration macros.
template<class T, T *(TilloryApp::*get)()>
struct RootSingleton
{
    static T *create(QQmlEngine *, QJSEngine *)
    {
        T *object = (TilloryApp::instance()->*get)();
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
        return object;
    }
};

struct FarmStateSingleton : RootSingleton<FarmState, &TilloryApp::farmState>
{
    Q_GADGET
    QML_FOREIGN(FarmState)
    QML_NAMED_ELEMENT(FarmState)
    QML_SINGLETON
};

struct DeletionUndoSingleton : RootSingleton<DeletionUndo, &TilloryApp::deletionUndo>
{
    Q_GADGET
    QML_FOREIGN(DeletionUndo)
    QML_NAMED_ELEMENT(DeletionUndo)
    QML_SINGLETON
};

struct LocaleControllerSingleton : RootSingleton<LocaleController, &TilloryApp::localeController>
{
    Q_GADGET
    QML_FOREIGN(LocaleController)
    QML_NAMED_ELEMENT(LocaleController)
    QML_SINGLETON
};

struct ThemeControllerSingleton : RootSingleton<ThemeController, &TilloryApp::themeController>
{
    Q_GADGET
    QML_FOREIGN(ThemeController)
    QML_NAMED_ELEMENT(ThemeController)
    QML_SINGLETON
};

struct UnitsControllerSingleton : RootSingleton<UnitsController, &TilloryApp::unitsController>
{
    Q_GADGET
    QML_FOREIGN(UnitsController)
    QML_NAMED_ELEMENT(UnitsController)
    QML_SINGLETON
};
