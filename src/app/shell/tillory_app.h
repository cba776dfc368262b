// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "app/core/theme_controller.h"
#include "app/core/units_controller.h"
#include "data/repositories/app_repositories.h"
#include "l10n/farm_translator.h"

#include <QObject>
#include <QPointer>
#include <QTranslator>

#include <memory>

class AppDatabase;
class QQmlEngine;

/// The root of the program: creates, once for the whole run, the objects every screen reaches
/// (the repositories, the farm state and the language, theme and unit controllers), answers the
/// screens' texts from the translation table and keeps Qt's own texts in the same language.
class TilloryApp : public QObject
{
    Q_OBJECT

public:
    /// `database` is the records store (tests pass one in a temporary folder).
    TilloryApp(std::unique_ptr<LocaleController> locale, AppDatabase &database, QObject *parent = nullptr);
    ~TilloryApp() override;

    /// The one root of this run (the QML singletons hand out its objects).
    static TilloryApp *instance();

    /// Loads the embedded Roboto and icon fonts and makes Roboto the default.
    static void loadFonts();

    /// Makes the engine's screens follow language changes.
    void attach(QQmlEngine *engine);

    const AppRepositories &repositories() const { return _repositories; }
    FarmState *farmState() { return &_farmState; }
    DeletionUndo *deletionUndo() { return _farmState.deletionUndo(); }
    LocaleController *localeController() { return _locale.get(); }
    ThemeController *themeController() { return &_theme; }
    UnitsController *unitsController() { return &_units; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _languageChanged();
    void _updateSystemDark();

    std::unique_ptr<LocaleController> _locale;
    AppRepositories _repositories;
    FarmState _farmState;
    ThemeController _theme;
    UnitsController _units;
    FarmTranslator _translator;
    QTranslator _qtTranslator;
    QPointer<QQmlEngine> _engine;
};
