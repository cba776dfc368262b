// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "app/core/farm_state.h"

/// The start-up gate's logic: prepares the records store once and then decides between the
/// onboarding flow (no farm yet) and the shell, again on every change of the farm state. A failed
/// start is reported in plain words and can be tried again.
class AppBootstrapModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged REQUIRED)
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    /// What failed, when the stage is Failed: opening the file or reading the records in it.
    Q_PROPERTY(Failure failure READ failure NOTIFY stageChanged)
    /// What went wrong, when the stage is Failed.
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY errorDetailChanged)
    /// Ready and a farm is stored: the shell is shown; ready without one: the onboarding flow.
    Q_PROPERTY(bool hasFarm READ hasFarm NOTIFY hasFarmChanged)

public:
    enum Stage { Starting, Failed, Ready };
    Q_ENUM(Stage)
    enum Failure { NoFailure, OpenFailed, ReadFailed };
    Q_ENUM(Failure)

    explicit AppBootstrapModel(QObject *parent = nullptr);

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *state);
    Stage stage() const { return _stage; }
    Failure failure() const { return _failure; }
    QString errorDetail() const { return _error; }
    bool hasFarm() const { return _hasFarm; }

    /// Runs the farm state's bootstrap; a failure leaves the gate in the Failed stage.
    Q_INVOKABLE void start();
    /// `start` once the event loop is free again, so the splash screen shows first.
    Q_INVOKABLE void startSoon();
    /// Prepares, once the event loop is free, what later screens need and the first one does not
    /// (the date formats of every language).
    Q_INVOKABLE void warmUpSoon();
    /// Loads the demo farm; false (with `errorDetail` set) when that failed.
    Q_INVOKABLE bool loadDemoFarm();

signals:
    void farmStateChanged();
    void stageChanged();
    void errorDetailChanged();
    void hasFarmChanged();

private:
    void _farmChanged();

    QPointer<FarmState> _farmState;
    Stage _stage = Starting;
    Failure _failure = NoFailure;
    QString _error;
    bool _hasFarm = false;
};
