// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/farm_list_model.h"

#include "l10n/l10n.h"

#include <exception>

// An empty list model is made here. Rows appear only after the first `load`, which needs a farm
// state to be set.
FarmListModel::FarmListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void FarmListModel::setFarmState(FarmState *state)
{
    // Setting the same state again returns early, so the `changed` connection is never made twice.
    if (_farmState == state)
        return;
    // Every connection from the old state is dropped, so its farm changes no longer reload this
    // model.
    if (_farmState)
        disconnect(_farmState, nullptr, this, nullptr);
    _farmState = state;
    // A changed farm (a new profile, the demo farm, removed sample rows) is shown at once.
    if (_farmState)
        connect(_farmState, &FarmState::changed, this, [this] {
            // A farm change reloads only a model that has already loaded once, so a screen that
            // never called `load` stays empty.
            if (_loaded)
                load();
        });
    emit farmStateChanged();
}

void FarmListModel::setLocaleController(LocaleController *locale)
{
    if (_locale == locale)
        return;
    if (_locale)
        disconnect(_locale, nullptr, this, nullptr);
    _locale = locale;
    if (_locale)
        connect(_locale, &LocaleController::languageChanged, this, &FarmListModel::_retranslate);
    emit localeControllerChanged();
}

const Farm *FarmListModel::_farm() const
{
    return _farmState && _farmState->farm() ? &*_farmState->farm() : nullptr;
}

void FarmListModel::load()
{
    if (!_farmState)
        return;
    // The count is taken before reading, so `countChanged` fires only when `_read` changed the
    // number of rows.
    const int before = count();
    try {
        // `_farm()` gives null when no farm is current, and `_read` receives that null.
        _read(_farm());
        _setError({});
    } catch (const std::exception &e) {
        // A failed read still sets `_loaded` and ends `loading`, so a later farm change reads
        // again.
        _setError(trf("Your farm records could not be read: {0}", e.what()));
    }
    _loaded = true;
    if (_loading) {
        _loading = false;
        emit loadingChanged();
    }
    if (count() != before)
        emit countChanged();
}

void FarmListModel::_retranslate()
{
    // Every row is marked changed so that views ask `data` again for text in the new language. An
    // empty model has no range to mark.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

bool FarmListModel::_attempt(const char *failureText, const std::function<void()> &action)
{
    try {
        action();
        _setError({});
        return true;
    } catch (const std::exception &e) {
        // `failureText` carries a "{0}" that receives the exception's message.
        _setError(trf(QString::fromUtf8(failureText), e.what()));
        return false;
    }
}

void FarmListModel::_resetRows(const std::function<void()> &replace)
{
    beginResetModel();
    replace();
    endResetModel();
}

void FarmListModel::_setError(const QString &text)
{
    if (_errorText != text) {
        _errorText = text;
        emit errorTextChanged();
    }
    // `errorOccurred` fires for every non-empty error, even one equal to the last. A repeated
    // failure therefore still reaches the user, while `errorTextChanged` fires only on a change.
    if (!text.isEmpty())
        emit errorOccurred(text);
}
