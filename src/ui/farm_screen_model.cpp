// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/farm_screen_model.h"

#include "l10n/l10n.h"
#include "ui/farm_action.h"
#include "utils/source_binding.h"

FarmScreenModel::FarmScreenModel(QObject *parent)
    : QObject(parent)
{
}

void FarmScreenModel::setFarmState(FarmState *state)
{
    if (!rebindSource(this, _farmState, state, &FarmState::changed, [this] { _farmChanged(); }))
        return;
    emit farmStateChanged();
    // Unlike the list model, a subclass hears of the new state at once, with no separate load
    // call.
    _farmChanged();
}

void FarmScreenModel::setLocaleController(LocaleController *locale)
{
    if (!rebindSource(this, _locale, locale, &LocaleController::languageChanged, [this] { _retranslate(); }))
        return;
    emit localeControllerChanged();
    // Texts built before a controller was set are rebuilt now, not only on the next language
    // change.
    _retranslate();
}

const Farm *FarmScreenModel::_farm() const
{
    return _farmState && _farmState->farm() ? &*_farmState->farm() : nullptr;
}

bool FarmScreenModel::_attempt(const char *failureText, const std::function<void()> &action)
{
    const std::optional<QString> failure = failureOf(failureText, action);
    reportError(this, _errorText, failure.value_or(QString()));
    return !failure;
}

bool FarmScreenModel::_refuse(const char *message)
{
    // Returning false lets a caller stop with a single return of this call.
    reportError(this, _errorText, ::tr(message));
    return false;
}

bool FarmScreenModel::_attemptDeletion(const char *failureText, const QString &undoMessage,
                                       const std::function<DeletedRows()> &remove)
{
    DeletedRows gone;
    // gone is filled only when remove returns normally; a failed deletion offers nothing to undo.
    if (!_attempt(failureText, [&] { gone = remove(); }))
        return false;
    _farmState->deletionUndo()->offer(undoMessage, std::move(gone));
    return true;
}
