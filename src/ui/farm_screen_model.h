// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// What a screen's state that is not one list shares with the list models: the farm state it
/// reads from, the language its texts follow, and the error of the last failed action, reported
/// through `errorOccurred` like every list and editor. A subclass follows changes of the farm in
/// `_farmChanged` and of the language in `_retranslate`.
class FarmScreenModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged)
    /// Texts built here follow this controller's language changes.
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    /// The message of the last failed action; empty after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit FarmScreenModel(QObject *parent = nullptr);

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *state);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    QString errorText() const { return _errorText; }

signals:
    void farmStateChanged();
    void localeControllerChanged();
    void errorTextChanged();
    /// A snack-bar message: an action failed.
    void errorOccurred(const QString &message);

protected:
    /// The current farm, or nullptr.
    const Farm *_farm() const;
    /// Runs a storage action; on an exception reports `failureText` ("{0}" is the error) and
    /// gives false.
    bool _attempt(const char *failureText, const std::function<void()> &action);
    /// Runs a deletion as `_attempt` does; when it succeeds, what went is offered for taking back
    /// under `undoMessage` (shown as it is).
    bool _attemptDeletion(const char *failureText, const QString &undoMessage,
                          const std::function<DeletedRows()> &remove);
    /// Reports `message` (translated) as the error of an action that could not go ahead, like a
    /// failure, and gives false.
    bool _refuse(const char *message);
    /// The farm state was set, or its farm changed.
    virtual void _farmChanged() {}
    /// Tells views that every text built here changed: the language did, or the locale
    /// controller was set.
    virtual void _retranslate() {}

private:
    QPointer<FarmState> _farmState;
    QPointer<LocaleController> _locale;
    QString _errorText;
};
