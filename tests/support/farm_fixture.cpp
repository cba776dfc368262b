// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/farm_fixture.h"

#include "utils/id_gen.h"

// Without a name no farm is stored and bootstrap() loads a state without one; farm() dereferences
// state.farm(), so such a fixture must not call it, nor any add helper that uses it.
FarmFixture::FarmFixture(std::optional<QString> farmName)
{
    if (farmName)
        t.addFarm(*farmName);
    state.bootstrap();
}

Animal FarmFixture::addAnimal(const QString &name, const QString &species, const std::function<void(Animal &)> &change)
{
    Animal a;
    // Each call makes a new id, so the same name given twice yields two records with different
    // ids.
    a.id = newId();
    a.farm_id = farm().id;
    a.name = name;
    a.species = species;
    // Fixed timestamps keep results independent of the day the test runs; `change` may still
    // replace them.
    a.created_at = a.updated_at = at(2025, 1, 1);
    // `change` runs after every default is set and before the upsert, so it can override any
    // field, id and farm included, and what it sets is what gets stored.
    if (change)
        change(a);
    t.repos.animals.upsert(a);
    return a;
}

Crop FarmFixture::addCrop(const QString &name, const QString &category, const std::function<void(Crop &)> &change)
{
    Crop crop;
    crop.id = newId();
    crop.farm_id = farm().id;
    crop.name = name;
    crop.category = category;
    if (change)
        change(crop);
    t.repos.crops.upsert(crop);
    return crop;
}

Planting FarmFixture::addPlanting(const Crop &crop, const LocalDateTime &planted,
                                  const std::function<void(Planting &)> &change)
{
    Planting planting;
    planting.id = newId();
    // The farm comes from the crop rather than farm(), so the planting always belongs to the same
    // farm as its crop.
    planting.farm_id = crop.farm_id;
    planting.crop_id = crop.id;
    planting.planted_date = planted;
    if (change)
        change(planting);
    t.repos.crops.upsertPlanting(planting);
    return planting;
}

FarmTask FarmFixture::addChore(const QString &title, const std::function<void(FarmTask &)> &change)
{
    FarmTask task;
    task.id = newId();
    task.farm_id = farm().id;
    task.title = title;
    if (change)
        change(task);
    t.repos.taskCalendar.upsertTask(task);
    return task;
}

CalendarEvent FarmFixture::addEvent(const QString &title, const LocalDateTime &when, const QString &category,
                                    const std::function<void(CalendarEvent &)> &change)
{
    CalendarEvent event;
    event.id = newId();
    event.farm_id = farm().id;
    event.title = title;
    event.category = category;
    event.event_date = when;
    if (change)
        change(event);
    t.repos.taskCalendar.upsertEvent(event);
    return event;
}

// No callback here: only the name and stock can be set, and stock defaults to 0.
Feed FarmFixture::addFeed(const QString &name, double stock)
{
    Feed feed;
    feed.id = newId();
    feed.farm_id = farm().id;
    feed.name = name;
    feed.current_inventory = stock;
    t.repos.feedEgg.upsertFeed(feed);
    return feed;
}

InventoryItem FarmFixture::addItem(const QString &category, const QString &name, double quantity,
                                   const std::function<void(InventoryItem &)> &change)
{
    InventoryItem item;
    item.id = newId();
    item.farm_id = farm().id;
    item.category = category;
    item.name = name;
    item.quantity = quantity;
    // Every item defaults to kilograms and a fixed update time; `change` can replace either.
    item.unit = QStringLiteral("kg");
    item.updated_at = at(2026, 3, 1, 9, 15);
    if (change)
        change(item);
    t.repos.inventory.upsert(item);
    return item;
}

PropertyArea FarmFixture::addArea(const QString &category, double acres, bool sample)
{
    PropertyArea area;
    area.id = newId();
    area.farm_id = farm().id;
    area.category = category;
    area.acres = acres;
    area.is_sample = sample;
    t.repos.farms.upsertArea(area);
    return area;
}
