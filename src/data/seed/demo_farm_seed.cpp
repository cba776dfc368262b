// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/seed/demo_farm_seed.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"

namespace {

/// The breed named `preferred` among the species' catalogue breeds, else the first by name.
std::optional<QString> pickBreed(const AppRepositories &repos, const QString &species, const QString &preferred)
{
    // The catalogue is queried once per call. A name must match `preferred` exactly, character for
    // character, to be chosen.
    const QList<Breed> breeds = repos.breeds.getBySpecies(species);
    for (const Breed &b : breeds)
        if (b.name == preferred)
            return b.id;
    // If no breed matched, the first entry in the order `getBySpecies` returned is used. An empty
    // list for the species gives `std::nullopt`, so the animal is saved with no breed rather than
    // the seed failing.
    if (!breeds.isEmpty())
        return breeds.first().id;
    return std::nullopt;
}

} // namespace

// Delegates with the current moment, so every seeded date lands relative to when the demo is
// created.
Farm seedDemoFarm(const AppRepositories &repos)
{
    return seedDemoFarm(repos, LocalDateTime::now());
}

// The farm row is saved first, and its id is reused by every later row. The flock, feeds and crops
// are each built before the records that store their ids: health record, purchases and plantings.
Farm seedDemoFarm(const AppRepositories &repos, const LocalDateTime &now)
{
    // `n` counts backwards from `now`. For example, `daysAgo(220)` is 220 days before `now` and
    // `daysAgo(0)` is `now` itself. Future dates use `now.addDays` directly instead.
    const auto daysAgo = [&](int n) { return now.addDays(-n); };

    Farm farm;
    farm.id = newId();
    farm.name = QStringLiteral("Maple Lane Family Farm");
    farm.country = QStringLiteral("Canada");
    farm.region = QStringLiteral("Ontario");
    farm.location_label = QStringLiteral("Brackenmoor Region, ON");
    // Five acres equals the sum of the area rows below: 2 + 1 + 0.5 + 1 + 0.5.
    farm.total_acres = 5;
    farm.soil_type = QStringLiteral("loam");
    farm.has_creek = true;
    farm.has_well = true;
    farm.units = QStringLiteral("imperial");
    farm.currency = QStringLiteral("USD");
    farm.goals_json = {QStringLiteral("Eggs for family"), QStringLiteral("Eggs for sale"), QStringLiteral("Vegetables"),
                       QStringLiteral("Pork")};
    farm.onboarding_complete = true;
    farm.created_at = now;
    // Only this farm row is saved without setting `is_sample`; each child row sets it to true.
    repos.farms.saveFarm(farm);
    const QString farmId = farm.id;

    // Category keys are plain ASCII identifiers and are stored untranslated. Only acres vary per
    // row.
    const std::pair<const char *, double> areas[] = {
        {"pasture", 2}, {"wooded", 1}, {"garden_crop", 0.5}, {"lawn_home", 1}, {"buildings", 0.5}};
    for (const auto &[category, acres] : areas) {
        PropertyArea a;
        a.id = newId();
        a.farm_id = farmId;
        a.category = QString::fromLatin1(category);
        a.acres = acres;
        a.is_sample = true;
        repos.farms.upsertArea(a);
    }

    // The same four expressions are used as chore owners further down, so each task's `person`
    // string equals a family member's name: two literal and two translated.
    for (const QString &name : {QStringLiteral("Sarah"), QStringLiteral("John"), tr("Dad"), tr("Mom")}) {
        FamilyMember m;
        m.id = newId();
        m.farm_id = farmId;
        m.name = name;
        m.is_sample = true;
        repos.farms.upsertFamilyMember(m);
    }

    // Prefers Australorp hens and Berkshire pigs, with the fallbacks from `pickBreed`. Both ids
    // may be empty if the catalogue lacks the species.
    const auto chickenBreed = pickBreed(repos, QStringLiteral("chicken"), QStringLiteral("Australorp"));
    const auto pigBreed = pickBreed(repos, QStringLiteral("pig"), QStringLiteral("Berkshire"));

    // One group row stands for twelve hens (`is_group` with `group_count` 12) rather than twelve
    // separate animals.
    Animal flock;
    flock.id = newId();
    flock.farm_id = farmId;
    flock.name = tr("Laying Flock");
    flock.species = QStringLiteral("chicken");
    flock.breed_id = chickenBreed;
    flock.is_group = true;
    flock.group_count = 12;
    flock.sex = QStringLiteral("female");
    flock.acquisition_date = daysAgo(220);
    flock.source = tr("Local hatchery");
    flock.purchase_price = 60.0;
    flock.status = QStringLiteral("active");
    flock.notes = tr("Main laying flock, free-range in the day, locked in coop at night.");
    flock.is_sample = true;
    flock.created_at = daysAgo(220);
    flock.updated_at = now;
    repos.animals.upsert(flock);

    // Both pigs share breed, source, price and dates. They were born 150 days ago and acquired 90
    // days ago, so each was 60 days old at purchase. Only name, sex, weight and notes differ.
    const auto pig = [&](const QString &name, const QString &sex, double weight, std::optional<QString> notes) {
        Animal a;
        a.id = newId();
        a.farm_id = farmId;
        a.name = name;
        a.species = QStringLiteral("pig");
        a.breed_id = pigBreed;
        a.sex = sex;
        a.birth_date = daysAgo(150);
        a.acquisition_date = daysAgo(90);
        a.source = tr("Neighboring farm");
        a.purchase_price = 120.0;
        a.weight = weight;
        a.status = QStringLiteral("active");
        // `notes` is a by-value parameter, so it is moved into the record instead of copied again.
        a.notes = std::move(notes);
        a.is_sample = true;
        a.created_at = daysAgo(90);
        a.updated_at = now;
        repos.animals.upsert(a);
    };
    pig(QStringLiteral("Bacon"), QStringLiteral("male"), 95.0,
        tr("Raised for family freezer, processing planned for late fall."));
    pig(QStringLiteral("Porkchop"), QStringLiteral("female"), 90.0, std::nullopt);

    // Uses `flock.id`, which is why the flock must exist before this record is built.
    HealthRecord check;
    check.id = newId();
    check.animal_id = flock.id;
    check.farm_id = farmId;
    check.date = daysAgo(30);
    check.type = QStringLiteral("note");
    check.description = tr("Routine flock check — all birds active and healthy.");
    check.is_sample = true;
    repos.animals.upsertHealthRecord(check);

    // One supplier string is shared by both feeds and both purchases.
    const QString supplier = QStringLiteral("Brackenmoor Farm Supply");
    // The lambda returns the saved `Feed` so the purchases below can take its generated id.
    const auto feed = [&](const QString &name, const QString &target, double bag, double stock) {
        Feed f;
        f.id = newId();
        f.farm_id = farmId;
        f.name = name;
        f.species_target = target;
        f.supplier = supplier;
        f.bag_size = bag;
        f.bag_unit = QStringLiteral("kg");
        f.current_inventory = stock;
        f.is_sample = true;
        repos.feedEgg.upsertFeed(f);
        return f;
    };
    // Stock values 35 and 40 are repeated as the supply-item quantities for the same two feeds
    // near the end.
    const Feed layer = feed(tr("Layer Feed 16%"), tr("Chickens"), 20.0, 35);
    const Feed grower = feed(tr("Hog Grower Feed"), tr("Pigs"), 25.0, 40);
    // `days` is converted through `daysAgo`, so it counts backwards from `now`.
    const auto purchase = [&](const Feed &f, int days, double quantity, double price) {
        FeedPurchase p;
        p.id = newId();
        p.feed_id = f.id;
        p.farm_id = farmId;
        p.purchase_date = daysAgo(days);
        p.quantity = quantity;
        p.price = price;
        p.supplier = supplier;
        p.is_sample = true;
        repos.feedEgg.addPurchase(p);
    };
    // Both purchases are also entered as Feed expenses with the same amounts and days: 24.99 ten
    // days ago and 29.99 fourteen days ago. Nothing links the two rows; they are only kept equal
    // by hand.
    purchase(layer, 10, 20, 24.99);
    purchase(grower, 14, 25, 29.99);

    // Twenty-one records, from today (`i` = 0) back to 20 days ago inclusive.
    for (int i = 0; i <= 20; ++i) {
        EggRecord e;
        e.id = newId();
        e.farm_id = farmId;
        e.date = daysAgo(i);
        // Cycles 8 to 12. For example, i = 7 gives 8 + 2 = 10 eggs.
        e.collected = 8 + i % 5;
        // One broken egg on days 0, 6, 12 and 18, which is four of the 21 days.
        e.broken = i % 6 == 0 ? 1 : 0;
        e.family_use = 4;
        // One dozen sold on every third day (0, 3, … 18), which is seven days.
        e.sold_dozens = i % 3 == 0 ? 1.0 : 0.0;
        e.price_per_dozen = 6.0;
        e.is_sample = true;
        repos.feedEgg.upsertEggRecord(e);
    }

    Crop tomato;
    tomato.id = newId();
    tomato.farm_id = farmId;
    tomato.name = tr("Tomato");
    tomato.category = QStringLiteral("vegetable");
    tomato.planting_period = tr("Late May (after last frost)");
    tomato.harvest_period = tr("August-September");
    tomato.soil_preference = tr("Well-drained loam, pH 6.0-6.8");
    tomato.sun_requirement = tr("Full sun (6+ hrs)");
    tomato.water_requirement = tr("Consistent, 1-2 in/week");
    tomato.spacing = tr("24-36 in apart");
    // Matches the planting below: planted 60 days ago and harvested 15 days from now gives 75
    // days.
    tomato.maturity_days = 75;
    tomato.companions = tr("Basil, marigold; avoid near brassicas");
    tomato.rotation_notes = tr("Avoid planting after peppers/potatoes");
    tomato.common_problems = tr("Blossom end rot (inconsistent watering), hornworms");
    tomato.storage_info = tr("Best fresh; can/freeze/dehydrate surplus");
    tomato.is_sample = true;
    repos.crops.upsert(tomato);

    Crop beans;
    beans.id = newId();
    beans.farm_id = farmId;
    beans.name = tr("Bush Beans");
    beans.category = QStringLiteral("vegetable");
    beans.planting_period = tr("Late May-June");
    beans.harvest_period = tr("July-August");
    beans.soil_preference = tr("Well-drained, pH 6.0-7.0");
    beans.sun_requirement = tr("Full sun");
    beans.water_requirement = tr("1 in/week");
    beans.spacing = tr("3-4 in apart, rows 18-24 in");
    // Matches the bean planting: 45 days planted plus 10 to harvest gives 55.
    beans.maturity_days = 55;
    beans.companions = tr("Corn, cucumber");
    beans.rotation_notes = tr("Fixes nitrogen — good before heavy feeders");
    beans.common_problems = tr("Bean beetles");
    beans.storage_info = tr("Freezes well");
    beans.is_sample = true;
    repos.crops.upsert(beans);

    // `plantedAgo` counts back from `now` and `harvestIn` counts forward. A negative `harvestIn`
    // would put the expected harvest in the past.
    const auto planting = [&](const Crop &crop, int plantedAgo, int harvestIn, const QString &quantity) {
        Planting p;
        p.id = newId();
        p.farm_id = farmId;
        p.crop_id = crop.id;
        p.planted_date = daysAgo(plantedAgo);
        // Tomato at +15 days is the same day as the "Tomato harvest window begins" event.
        p.expected_harvest_date = now.addDays(harvestIn);
        p.quantity = quantity;
        p.status = QStringLiteral("growing");
        p.is_sample = true;
        repos.crops.upsertPlanting(p);
    };
    planting(tomato, 60, 15, tr("12 plants"));
    planting(beans, 45, 10, tr("2 rows"));

    // Dated 120 days back. Organic matter is stored as a text percentage, not a number, and is not
    // translated.
    SoilTest soil;
    soil.id = newId();
    soil.farm_id = farmId;
    soil.test_date = daysAgo(120);
    soil.soil_type = tr("Loam");
    soil.ph = 6.4;
    soil.organic_matter = QStringLiteral("4.2%");
    soil.nitrogen = tr("Medium");
    soil.phosphorus = tr("Medium-High");
    soil.potassium = tr("Medium");
    soil.notes = tr("Garden bed test — results support most common vegetables without amendment.");
    soil.is_sample = true;
    repos.crops.upsertSoilTest(soil);

    // Categories are fixed ASCII keys, stored untranslated, while descriptions go through `tr`.
    const auto expense = [&](const char *category, double amount, int days, const QString &description) {
        Expense e;
        e.id = newId();
        e.farm_id = farmId;
        e.date = daysAgo(days);
        e.category = QString::fromLatin1(category);
        e.amount = amount;
        e.description = description;
        e.is_sample = true;
        repos.finance.upsertExpense(e);
    };
    expense("Feed", 24.99, 10, tr("Layer feed"));
    expense("Feed", 29.99, 14, tr("Hog grower feed"));
    expense("Veterinary", 45.0, 30, tr("Flock check-up"));
    expense("Seed", 18.5, 70, tr("Tomato and bean seed/starts"));
    expense("Fencing", 65.0, 100, tr("Garden fence repair"));
    expense("Bedding", 22.0, 20, tr("Coop bedding"));

    // Every income row is filed under the fixed category "Eggs".
    const auto income = [&](double amount, int days, const QString &description) {
        Income i;
        i.id = newId();
        i.farm_id = farmId;
        i.date = daysAgo(days);
        i.category = QStringLiteral("Eggs");
        i.amount = amount;
        i.description = description;
        i.is_sample = true;
        repos.finance.upsertIncome(i);
    };
    income(36.0, 3, tr("Egg sales to neighbors"));
    income(24.0, 12, tr("Egg sales"));

    // `total` is set directly, not computed. It is kept equal to 6 dozen × 6 per dozen = 36, the
    // same amount as the income entry from three days ago.
    Sale sale;
    sale.id = newId();
    sale.farm_id = farmId;
    sale.date = daysAgo(3);
    sale.product = tr("Eggs");
    sale.quantity = 6;
    sale.unit = QStringLiteral("dozen");
    sale.price_per_unit = 6;
    sale.total = 36;
    sale.buyer = tr("Neighbors");
    sale.is_sample = true;
    repos.finance.upsertSale(sale);

    // `repeat` and `priority` are ASCII keys such as "daily"/"weekly" and "high"/"normal".
    // `daysBack` of 0 makes the task due at `now`; 2 or 5 put it in the past.
    const auto chore = [&](const QString &person, const QString &title, const char *repeat, int daysBack,
                           const char *priority) {
        FarmTask t;
        t.id = newId();
        t.farm_id = farmId;
        t.person = person;
        t.title = title;
        t.repeat_interval = QString::fromLatin1(repeat);
        t.due_date = daysAgo(daysBack);
        t.priority = QString::fromLatin1(priority);
        t.is_sample = true;
        repos.taskCalendar.upsertTask(t);
    };
    chore(QStringLiteral("Sarah"), tr("Collect eggs"), "daily", 0, "high");
    chore(QStringLiteral("John"), tr("Check pig water"), "daily", 0, "high");
    chore(tr("Dad"), tr("Inspect fencing"), "weekly", 2, "normal");
    chore(tr("Mom"), tr("Clean coop bedding"), "weekly", 5, "normal");

    // `daysAhead` is added to `now`, so all four events fall after the seeding moment: 15 to 60
    // days ahead.
    const auto event = [&](const QString &title, const char *category, int daysAhead) {
        CalendarEvent e;
        e.id = newId();
        e.farm_id = farmId;
        e.title = title;
        e.category = QString::fromLatin1(category);
        e.event_date = now.addDays(daysAhead);
        e.is_sample = true;
        repos.taskCalendar.upsertEvent(e);
    };
    event(tr("Soil test follow-up"), "soil_test", 20);
    event(tr("Tomato harvest window begins"), "harvest", 15);
    event(tr("Fall coop deep-clean"), "coop_clean", 40);
    event(tr("Pig processing appointment"), "processing", 60);

    // Passing `std::nullopt` as the threshold leaves the item with no low-stock level, as for the
    // tool set.
    const auto item = [&](const char *category, const QString &name, double quantity, const char *unit,
                          std::optional<double> threshold) {
        InventoryItem it;
        it.id = newId();
        it.farm_id = farmId;
        it.category = QString::fromLatin1(category);
        it.name = name;
        it.quantity = quantity;
        it.unit = QString::fromLatin1(unit);
        it.low_stock_threshold = threshold;
        it.is_sample = true;
        it.updated_at = now;
        repos.inventory.upsert(it);
    };
    item("Feed", tr("Layer Feed 16%"), 35.0, "kg", 10.0);
    item("Feed", tr("Hog Grower Feed"), 40.0, "kg", 10.0);
    item("Bedding", tr("Pine Shavings"), 3.0, "bags", 1.0);
    item("Tools", tr("Garden Tool Set"), 1.0, "set", std::nullopt);
    item("Packaging", tr("Egg Cartons (dozen)"), 18.0, "each", 6.0);

    // Returns the in-memory farm with its freshly generated id, the same values that were saved.
    return farm;
}
