// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The farm a view-model test starts from: a real database in a temporary folder with one farm
// stored and the farm state loaded over it, the records a test needs, and the models under test
// attached to that state as the screens attach them.

#include "support/test_support.h"

#include "app/core/farm_state.h"

#include <QAbstractItemModel>

#include <functional>
#include <optional>
#include <type_traits>

class FarmFixture
{
public:
    /// Stores a farm of that name and loads the farm state; with none, the database stays
    /// without a farm (the first start, before the wizard has saved one).
    explicit FarmFixture(std::optional<QString> farmName = QStringLiteral("Cedar Flats"));

    /// The stored farm; only for a fixture made with one.
    const Farm &farm() const { return *state.farm(); }

    // Records of the farm, stored. Each gets a new id, the farm and what its table requires;
    // `change` sets the rest before it is stored.
    Animal addAnimal(const QString &name, const QString &species = QStringLiteral("goat"),
                     const std::function<void(Animal &)> &change = {});
    Crop addCrop(const QString &name, const QString &category = QStringLiteral("vegetable"),
                 const std::function<void(Crop &)> &change = {});
    Planting addPlanting(const Crop &crop, const LocalDateTime &planted,
                         const std::function<void(Planting &)> &change = {});
    FarmTask addChore(const QString &title, const std::function<void(FarmTask &)> &change = {});
    CalendarEvent addEvent(const QString &title, const LocalDateTime &when, const QString &category,
                           const std::function<void(CalendarEvent &)> &change = {});
    Feed addFeed(const QString &name, double stock = 0);
    InventoryItem addItem(const QString &category, const QString &name, double quantity,
                          const std::function<void(InventoryItem &)> &change = {});
    PropertyArea addArea(const QString &category, double acres, bool sample = false);

    /// Gives `model` the farm state as its screen does, watching it with Qt's model tester when
    /// it is an item model, and loads it unless told not to.
    template<class Model>
    Model &attach(Model &model, bool load = true)
    {
        if constexpr (std::is_base_of_v<QAbstractItemModel, Model>)
            watchModel(&model);
        model.setFarmState(&state);
        if (load)
            model.load();
        return model;
    }

    /// Gives an editor the farm state; each save reloads `reloads`, as on the screen.
    template<class Editor, class List = QObject>
    Editor &attachEditor(Editor &editor, List *reloads = nullptr)
    {
        editor.setFarmState(&state);
        if constexpr (!std::is_same_v<List, QObject>) {
            if (reloads)
                QObject::connect(&editor, &Editor::saved, reloads, &List::load);
        }
        return editor;
    }

    TestDatabase t;
    FarmState state{t.repos};
};
