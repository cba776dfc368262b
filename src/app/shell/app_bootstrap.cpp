// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/app_bootstrap.h"

#include "app/core/farm_state.h"
#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "services/error_text.h"
#include "utils/formatters.h"
#include "utils/source_binding.h"

#include <QTimer>

#include <exception>

AppBootstrapModel::AppBootstrapModel(QObject *parent)
    : QObject(parent)
{
}

void AppBootstrapModel::setFarmState(FarmState *state)
{
    if (!rebindSource(this, _farmState, state, &FarmState::changed, &AppBootstrapModel::_farmChanged))
        return;
    emit farmStateChanged();
}

void AppBootstrapModel::startSoon()
{
    QTimer::singleShot(0, this, &AppBootstrapModel::start);
}

void AppBootstrapModel::warmUpSoon()
{
    QTimer::singleShot(0, this, [] { FarmFormat::preload(); });
}

void AppBootstrapModel::start()
{
    if (!_farmState || _stage == Ready)
        return;
    // Opening the file first tells a missing or unwritable file from records that cannot be read.
    Failure failure = OpenFailed;
    try {
        _farmState->repositories().db.database();
        failure = ReadFailed;
        _farmState->bootstrap();
        _error.clear();
        _stage = Ready;
        _failure = NoFailure;
    } catch (const std::exception &e) {
        _error = errorSentence(e);
        _stage = Failed;
        _failure = failure;
    }
    // The farm decision first: the gate builds its screen as soon as the stage turns ready, and it
    // must build the one it keeps.
    _farmChanged();
    emit stageChanged();
    emit errorDetailChanged();
}

bool AppBootstrapModel::loadDemoFarm()
{
    if (!_farmState)
        return false;
    try {
        _farmState->loadDemoFarm();
        return true;
    } catch (const std::exception &e) {
        _error = errorSentence(e);
        emit errorDetailChanged();
        return false;
    }
}

void AppBootstrapModel::_farmChanged()
{
    // Until the first start succeeds the splash (or the failure message) stays.
    const bool has = _stage == Ready && _farmState && _farmState->hasFarm();
    if (has != _hasFarm) {
        _hasFarm = has;
        emit hasFarmChanged();
    }
}
