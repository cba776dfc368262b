// SPDX-License-Identifier: GPL-3.0-or-later

// Times the crop detail's load on the ten-year farm, for one crop with 100 plantings and 200
// harvests: the plantings newest first and every planting's harvests newest first, as the
// view-model reads and groups them. Beside it, in the same run and taking turns with it, the
// baseline: the same SQL through the plain sqlite3 C API, read into plain structs and grouped the
// same way. A second figure times the reading pattern of one harvest query per planting, on both
// sides, to show what the single query saves. Only the ratios carry over between machines.
//
// Usage: bench_crops [--runs N]

#include "bench_support.h"
#include "large_farm.h"

#include "app/core/farm_state.h"
#include "data/repositories/app_repositories.h"
#include "features/crops/crops_planting_list_model.h"
#include "utils/id_gen.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench;

constexpr int kPlantings = 100;
constexpr int kHarvests = 200;

struct RawPlanting
{
    std::string id, farm_id, crop_id;
    std::optional<std::string> area_id;
    std::string planted_date;
    std::optional<std::string> expected_harvest_date, quantity;
    std::string status;
    std::optional<std::string> notes;
    std::int64_t is_sample;

    static RawPlanting read(sqlite3_stmt *s)
    {
        return {text(s, 0),    text(s, 1),    text(s, 2), optText(s, 3),    text(s, 4),
                optText(s, 5), optText(s, 6), text(s, 7), optText(s, 8), integer(s, 9)};
    }
};

struct RawHarvest
{
    std::string id, farm_id, planting_id, harvest_date;
    double quantity;
    std::string unit;
    std::optional<std::string> notes;
    std::int64_t is_sample;

    static RawHarvest read(sqlite3_stmt *s)
    {
        return {text(s, 0), text(s, 1), text(s, 2), text(s, 3), real(s, 4), text(s, 5), optText(s, 6), integer(s, 7)};
    }
};

/// What the baseline reads: the plantings and each one's harvests.
struct RawDetail
{
    std::vector<RawPlanting> plantings;
    std::map<std::string, std::vector<RawHarvest>> harvests;
};

RawDetail rawDetail(sqlite3 *db, const std::string &farmId, const std::string &cropId)
{
    RawDetail d;
    d.plantings = rawQuery<RawPlanting>(
        db, "SELECT * FROM plantings WHERE farm_id = ? AND crop_id = ? ORDER BY planted_date DESC", farmId, cropId);
    for (RawHarvest &h : rawQuery<RawHarvest>(
             db,
             "SELECT harvests.* FROM harvests JOIN plantings ON plantings.id = harvests.planting_id "
             "WHERE harvests.farm_id = ? AND plantings.crop_id = ? ORDER BY harvests.harvest_date DESC",
             farmId, cropId))
        d.harvests[h.planting_id].push_back(std::move(h));
    return d;
}

/// The baseline of the per-planting pattern: one harvest query for each planting.
RawDetail rawDetailPerPlanting(sqlite3 *db, const std::string &farmId, const std::string &cropId)
{
    RawDetail d;
    d.plantings = rawQuery<RawPlanting>(
        db, "SELECT * FROM plantings WHERE farm_id = ? AND crop_id = ? ORDER BY planted_date DESC", farmId, cropId);
    for (const RawPlanting &p : d.plantings)
        d.harvests[p.id] = rawQuery<RawHarvest>(
            db, "SELECT * FROM harvests WHERE farm_id = ? AND planting_id = ? ORDER BY harvest_date DESC", farmId, p.id);
    return d;
}

/// Adds the measured crop to the farm: 100 plantings over ten years, two harvests for each.
Crop addMeasuredCrop(const AppRepositories &repos, const Farm &farm, const LocalDateTime &now)
{
    SQLite::Transaction tx(repos.db.database());
    Crop crop;
    crop.id = newId();
    crop.farm_id = farm.id;
    crop.name = QStringLiteral("Measured Tomato");
    crop.category = QStringLiteral("vegetable");
    crop.planting_period = QStringLiteral("Late May (after last frost)");
    crop.maturity_days = 75;
    repos.crops.upsert(crop);
    for (int i = 0; i < kPlantings; ++i) {
        Planting p;
        p.id = newId();
        p.farm_id = farm.id;
        p.crop_id = crop.id;
        p.planted_date = now.addDays(-36 * i - 100);
        p.expected_harvest_date = p.planted_date.addDays(75);
        p.quantity = QStringLiteral("%1 plants").arg(10 + i % 7);
        p.status = QStringLiteral("harvested");
        repos.crops.upsertPlanting(p);
        for (int k = 0; k < kHarvests / kPlantings; ++k) {
            Harvest h;
            h.id = newId();
            h.farm_id = farm.id;
            h.planting_id = p.id;
            h.harvest_date = p.planted_date.addDays(80 + 7 * k);
            h.quantity = 2.5 + k;
            h.unit = QStringLiteral("lb");
            repos.crops.upsertHarvest(h);
        }
    }
    tx.commit();
    return crop;
}

int harvestCount(const RawDetail &d)
{
    int n = 0;
    for (const auto &[planting, list] : d.harvests)
        n += int(list.size());
    return n;
}

int run(int runs)
{
    const LocalDateTime now = LocalDateTime::now();
    Crop crop;
    LargeFarm large(now,
                    [&](const AppRepositories &repos, const Farm &farm) { crop = addMeasuredCrop(repos, farm, now); });
    const std::string cropId = crop.id.toStdString();

    std::unique_ptr<CropsPlantingListModel> model;
    Side app{
        [&] {
            model = std::make_unique<CropsPlantingListModel>();
            model->setFarmState(&large.state);
            model->setCropId(crop.id);
        },
        [&] { model->load(); },
        {},
    };
    RawDetail base;
    Side baseline{{}, [&] { base = rawDetail(large.raw.get(), large.farmId, cropId); }, {}};

    // The reading pattern of one query per planting, through the repository.
    QList<Planting> perPlantings;
    QHash<QString, QList<Harvest>> perHarvests;
    Side perPlanting{{},
                     [&] {
                         perPlantings = large.repos.crops.getPlantings(large.farm.id, crop.id);
                         perHarvests.clear();
                         for (const Planting &p : perPlantings)
                             perHarvests.insert(p.id, large.repos.crops.getHarvests(large.farm.id, p.id));
                     },
                     {}};
    RawDetail perBase;
    Side perPlantingBaseline{{}, [&] { perBase = rawDetailPerPlanting(large.raw.get(), large.farmId, cropId); }, {}};

    std::fprintf(stderr, "Measuring, median of %d runs per side after a warm-up...\n", runs);
    const Timings detail = measureInTurns(runs, app, baseline);
    const Timings perQuery = measureInTurns(runs, perPlanting, perPlantingBaseline);

    // A benchmark of different work means nothing: both sides must have seen the same.
    expect(model->errorText().isEmpty(), "the detail failed: " + model->errorText().toStdString());
    expect(model->count() == kPlantings && int(base.plantings.size()) == kPlantings, "plantings");
    int modelHarvests = 0;
    for (const Planting &p : model->plantings())
        modelHarvests += int(model->harvestsOf(p.id).size());
    expect(modelHarvests == kHarvests && harvestCount(base) == kHarvests, "harvests");
    expect(model->plantings().first().id.toStdString() == base.plantings.front().id, "planting order");
    expect(perPlantings.size() == kPlantings && harvestCount(perBase) == kHarvests, "per-planting reads");

    std::printf("Crop detail benchmark: %d runs per side (median), large farm of %d years, one crop with %d "
                "plantings and %d harvests\n",
                runs, largefarm::kYears, kPlantings, kHarvests);
    printFigures({judged("crop_detail_load", detail, readGoal), judged("crop_detail_per_planting_reads", perQuery)},
                 32);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return runBenchmark(argc, argv, 21, run);
}
