// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/farm_state.h"

#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "data/seed/breed_seed.h"
#include "data/seed/demo_farm_seed.h"

#include <SQLiteCpp/Transaction.h>

FarmState::FarmState(const AppRepositories &repositories, QObject *parent)
    : QObject(parent)
    , _repos(repositories)
{
}

void FarmState::_setFarm(std::optional<Farm> farm)
{
    _farm = std::move(farm);
    emit changed();
}

void FarmState::_replaceFarm(std::optional<Farm> farm)
{
    _deletionUndo.withdraw();
    _setFarm(std::move(farm));
}

void FarmState::bootstrap()
{
    // After a restore the data is another already, even if reading it fails below.
    _deletionUndo.withdraw();
    emit changed();
    if (_repos.breeds.isEmpty())
        _repos.breeds.insertAll(buildSeedBreeds());
    _replaceFarm(_repos.farms.getFarm());
}

void FarmState::loadDemoFarm()
{
    _replaceFarm(seedDemoFarm(_repos));
}

void FarmState::completeOnboarding(const Farm &farm, const QList<PropertyArea> &areas)
{
    {
        SQLite::Transaction transaction(_repos.db.database());
        _repos.farms.saveFarm(farm);
        for (const PropertyArea &area : areas)
            _repos.farms.upsertArea(area);
        transaction.commit();
    }
    _replaceFarm(farm);
}

void FarmState::updateFarm(const Farm &farm)
{
    _repos.farms.updateFarm(farm);
    _setFarm(farm);
}

void FarmState::resetToDemoData()
{
    if (_farm) {
        _repos.farms.wipeFarm(_farm->id);
        // The wiped farm's records are gone for good, even when the demo farm cannot be made.
        _deletionUndo.withdraw();
    }
    loadDemoFarm();
}

void FarmState::notifyRecordsRestored()
{
    emit changed();
}

SampleDeletion FarmState::deleteSampleData()
{
    if (!_farm)
        return {};
    const SampleDeletion result = _repos.farms.deleteSampleData(_farm->id);
    // An earlier deletion's rows may hang on sample rows that are gone now, or bring them back.
    _deletionUndo.withdraw();
    emit changed();
    return result;
}
