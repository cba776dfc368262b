// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/farm_list_model.h"

#include "ui/farm_action.h"
#include "utils/source_binding.h"

#include <QTimer>

// Starts with no farm state and the loading flag on; no rows are read until load or loadSoon runs.
FarmListModel::FarmListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void FarmListModel::setFarmState(FarmState *state)
{
    // A changed farm (a new profile, the demo farm, removed sample rows) is shown at once.
    if (rebindSource(this, _farmState, state, &FarmState::changed, [this] {
            // Farm changes before the first load are ignored, so a screen that has not asked for
            // its rows yet does not read them early.
            if (_loaded)
                load();
        }))
        emit farmStateChanged();
}

void FarmListModel::setLocaleController(LocaleController *locale)
{
    if (!rebindSource(this, _locale, locale, &LocaleController::languageChanged, &FarmListModel::_retranslate))
        return;
    emit localeControllerChanged();
}

const Farm *FarmListModel::_farm() const
{
    // A QPointer turns null when its object is destroyed, so a destroyed state and a state without
    // a farm both give nullptr.
    return _farmState && _farmState->farm() ? &*_farmState->farm() : nullptr;
}

void FarmListModel::loadSoon()
{
    // The zero-delay timer is tied to this object, so the load is dropped if the model is
    // destroyed first.
    QTimer::singleShot(0, this, &FarmListModel::load);
}

void FarmListModel::load()
{
    if (!_farmState)
        return;
    // Taken before reading, so countChanged goes out only when the row count differs afterwards.
    const int before = count();
    _setError(failureOf(QT_TR_NOOP("Your farm records could not be read: {0}"), [this] { _read(_farm()); })
                  .value_or(QString()));
    // Set even after a failed read, so later farm changes still reload.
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
    // With no rows there is no index range to announce.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1));
}

bool FarmListModel::_attempt(const char *failureText, const std::function<void()> &action)
{
    const std::optional<QString> failure = failureOf(failureText, action);
    _setError(failure.value_or(QString()));
    return !failure;
}

bool FarmListModel::_attemptDeletion(const char *failureText, const QString &undoMessage,
                                     const std::function<DeletedRows()> &remove)
{
    DeletedRows gone;
    // gone is filled only when remove returns normally; a failed deletion offers nothing to undo.
    if (!_attempt(failureText, [&] { gone = remove(); }))
        return false;
    _farmState->deletionUndo()->offer(undoMessage, std::move(gone));
    return true;
}

void FarmListModel::_resetRows(const std::function<void()> &replace)
{
    beginResetModel();
    replace();
    endResetModel();
}

void FarmListModel::_setError(const QString &text)
{
    reportError(this, _errorText, text);
}
