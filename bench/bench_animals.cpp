// SPDX-License-Identifier: GPL-3.0-or-later

// Times the animal screens on the ten-year farm: the herd list's load (the farm's 500 animals and
// the breed catalogue's names) and the breed database's filtering (every chicken filter and every
// species in turn). Beside each, in the same run and taking turns with it, the baseline: the same
// queries through the plain sqlite3 C API read into plain structs, and the same rules over them.
// Only the ratio carries over between machines.
//
// Usage: bench_animals [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "features/animals/animals_breed_list_model.h"
#include "features/animals/animals_list_model.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using namespace bench;

/// The catalogue columns the filters and the herd list use, read by position (the query selects *).
struct RawBreed
{
    std::string id, species, name;
    std::optional<std::int64_t> eggMax, cold, beginner;
    std::optional<std::string> temperament;
    std::int64_t dualPurpose;

    static RawBreed read(sqlite3_stmt *s)
    {
        return {text(s, 0),       text(s, 1),        text(s, 2),    optInteger(s, 5),
                optInteger(s, 9), optInteger(s, 16), optText(s, 8), integer(s, 15)};
    }
};

bool containsWord(std::string text, const char *word)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text.find(word) != std::string::npos;
}

bool rawPasses(const RawBreed &b, const std::string &filter)
{
    if (filter == "bestTemperament") {
        const std::string t = b.temperament.value_or("");
        return containsWord(t, "docile") || containsWord(t, "calm") || containsWord(t, "friendly");
    }
    if (filter == "strongEggProduction")
        return b.eggMax.value_or(0) >= 280;
    if (filter == "coldHardy")
        return b.cold.value_or(0) >= 4;
    if (filter == "familyFriendly")
        return b.beginner.value_or(0) >= 4;
    if (filter == "dualPurpose")
        return b.dualPurpose != 0;
    return true;
}

int run(int runs)
{
    LargeFarm large(LocalDateTime::now());

    // The herd list: animals by name, then the whole catalogue as a map from id to name.
    std::unique_ptr<AnimalsListModel> herd;
    Side herdApp{[&] {
                     herd = std::make_unique<AnimalsListModel>();
                     herd->setFarmState(&large.state);
                 },
                 [&] { herd->load(); },
                 {}};
    std::vector<RawAnimal> animals;
    std::unordered_map<std::string, std::string> breedNames;
    Side herdBase{{},
                  [&] {
                      animals = rawQuery<RawAnimal>(
                          large.raw.get(), "SELECT * FROM animals WHERE farm_id = ? ORDER BY name", large.farmId);
                      breedNames.clear();
                      for (RawBreed &b :
                           rawQuery<RawBreed>(large.raw.get(), "SELECT * FROM breeds ORDER BY species, name"))
                          breedNames.emplace(std::move(b.id), std::move(b.name));
                  },
                  {}};
    std::fprintf(stderr, "Measuring the herd list, median of %d runs per side after a warm-up...\n", runs);
    const Timings herdTimes = measureInTurns(runs, herdApp, herdBase);
    expect(herd->errorText().isEmpty(), "the herd list failed: " + herd->errorText().toStdString());
    expect(herd->count() == int(animals.size()) && herd->count() == largefarm::kAnimals, "animals");

    // The breed tab: every chicken filter, then every species, on the loaded catalogue.
    AnimalsBreedListModel breeds;
    breeds.setFarmState(&large.state);
    breeds.load();
    const QVariantList speciesChips = breeds.speciesChips();
    const std::vector<RawBreed> catalogue =
        rawQuery<RawBreed>(large.raw.get(), "SELECT * FROM breeds ORDER BY species, name");
    int appShown = 0;
    Side filterApp{{},
                   [&] {
                       appShown = 0;
                       breeds.setSpecies(QStringLiteral("chicken"));
                       for (const QString &filter : AnimalsBreedListModel::filterCodes()) {
                           breeds.setFilter(filter);
                           appShown += breeds.count();
                       }
                       for (const QVariant &chip : speciesChips) {
                           breeds.setSpecies(chip.toMap().value(QStringLiteral("code")).toString());
                           appShown += breeds.count();
                       }
                   },
                   {}};
    int baseShown = 0;
    std::vector<const RawBreed *> shown;
    Side filterBase{{},
                    [&] {
                        baseShown = 0;
                        for (const QString &filter : AnimalsBreedListModel::filterCodes()) {
                            const std::string f = filter.toStdString();
                            shown.clear();
                            for (const RawBreed &b : catalogue)
                                if (b.species == "chicken" && rawPasses(b, f))
                                    shown.push_back(&b);
                            baseShown += int(shown.size());
                        }
                        for (const QVariant &chip : speciesChips) {
                            const std::string species = chip.toMap().value(QStringLiteral("code")).toString().toStdString();
                            shown.clear();
                            for (const RawBreed &b : catalogue)
                                if (b.species == species)
                                    shown.push_back(&b);
                            baseShown += int(shown.size());
                        }
                    },
                    {}};
    std::fprintf(stderr, "Measuring the breed filters...\n");
    const Timings filterTimes = measureInTurns(runs, filterApp, filterBase);
    expect(appShown == baseShown && appShown > 0, "breeds shown");

    std::printf("Animals benchmark: %d runs per side (median), large farm of %d years, %d animals, %d breeds\n", runs,
                largefarm::kYears, herd->count(), int(catalogue.size()));
    printFigures({judged("animals_herd_load", herdTimes, readGoal),
                  judged("animals_breed_filters", filterTimes, Goal{.ms = 5})},
                 22);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
