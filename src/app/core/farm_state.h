// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/deletion_undo.h"
#include "data/models/farm_models.h"
#include "data/repositories/farm_repository.h"

#include <QObject>

struct AppRepositories;

/// The one application-wide holder of the current farm. Every change goes through it; it runs the
/// database work first and only then replaces `farm`, so a failing step leaves `farm` as it was
/// and the error (an exception) reaches the caller. `changed` tells screens that `farm` may have
/// changed; `recordsChanged` that a screen changed records of the farm (supplies, chores...), so
/// that views summing them up (the dashboard) can follow without waiting for a refresh.
class FarmState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasFarm READ hasFarm NOTIFY changed)
    Q_PROPERTY(QString farmName READ farmName NOTIFY changed)

public:
    explicit FarmState(const AppRepositories &repositories, QObject *parent = nullptr);

    const AppRepositories &repositories() const { return _repos; }
    const std::optional<Farm> &farm() const { return _farm; }
    bool hasFarm() const { return _farm.has_value(); }
    QString farmName() const { return _farm ? _farm->name : QString(); }
    /// The last deletion, offered for taking back. Every replacement of the farm's data (a start or
    /// a restore, a reset, a new farm, deleting the sample data) ends the offer: what it would put
    /// back no longer fits the data.
    DeletionUndo *deletionUndo() { return &_deletionUndo; }

    /// Opens the database, fills an empty breed catalogue and reads the farm. Notifies at start and
    /// end. Also the way the program follows a restored backup.
    void bootstrap();
    /// Creates the demo farm and makes it current.
    void loadDemoFarm();
    /// Stores the farm the onboarding built with its land areas in one transaction; only then is
    /// the farm current, so a failure leaves nothing stored and nothing shown half done.
    void completeOnboarding(const Farm &farm, const QList<PropertyArea> &areas = {});
    /// Stores the edited profile and makes it current.
    void updateFarm(const Farm &farm);
    /// Wipes the current farm (if any) and loads the demo farm in its place; notifies once.
    void resetToDemoData();
    /// Deletes the demo farm's sample rows of the current farm, keeping those the user's own
    /// records hang on (they become the user's), and notifies. Without a farm nothing happens.
    SampleDeletion deleteSampleData();

    /// Tells every screen that records came back (an undone deletion), so they read them again.
    void notifyRecordsRestored();

signals:
    void changed();
    /// A screen stored or deleted records of the current farm; `farm` itself is unchanged.
    void recordsChanged();

private:
    void _setFarm(std::optional<Farm> farm);

    void _replaceFarm(std::optional<Farm> farm);

    const AppRepositories &_repos;
    std::optional<Farm> _farm;
    DeletionUndo _deletionUndo{*this};
};
