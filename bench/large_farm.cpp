// SPDX-License-Identifier: GPL-3.0-or-later
#include "large_farm.h"

#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "data/seed/breed_seed.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <QHash>

#include <array>
#include <random>

namespace {

using namespace largefarm;

/// Random choices drawn straight from the engine's output, which the standard fixes for every
/// platform (the standard distributions are not portable), so one seed always gives one farm.
class Dice
{
public:
    // Seeds the Mersenne Twister engine, whose output sequence the C++ standard fixes, so a given
    // seed yields the same draws on every platform.
    explicit Dice(std::uint32_t seed) : _rng(seed) {}

    /// A whole number in [lo, hi].
    int between(int lo, int hi) { return lo + int(_rng() % std::uint32_t(hi - lo + 1)); }
    /// A number in [0, 1).
    double unit() { return double(_rng()) / 4294967296.0; }
    // True with probability p. Because unit() stays below 1, p of 0 or less is never true and p of
    // 1 or more always is. For example, chance(0.2) holds for about one draw in five.
    bool chance(double p) { return unit() < p; }
    /// An amount in [lo, hi] rounded to cents.
    double money(double lo, double hi) { return double(qRound64((lo + unit() * (hi - lo)) * 100)) / 100; }
    // Rounds to tenths the way money() rounds to cents. For example, lo 0.5, hi 40 and a unit of
    // 0.5 give 20.25, then 202.5, which qRound64 turns into 203, giving 20.3.
    double oneDecimal(double lo, double hi) { return double(qRound64((lo + unit() * (hi - lo)) * 10)) / 10; }

    // Works on std::array and QStringList alike through std::size and operator[]. The list must
    // not be empty, since between(0, -1) would take a remainder by zero.
    template<class List>
    const auto &pick(const List &list)
    {
        return list[size_t(between(0, int(std::size(list)) - 1))];
    }

    /// An identifier in the form the program uses (a version 4 UUID), made from the engine.
    QString id()
    {
        // The digits come from the low four bits of each engine output, not from a distribution,
        // so ids are fixed by the seed as well.
        static const char hex[] = "0123456789abcdef";
        // Holds exactly 36 characters with no terminating zero, which is why fromLatin1 is given
        // the length.
        char s[36];
        for (int i = 0; i < 36; ++i) {
            // Dashes at these positions split the 32 digits into groups of 8, 4, 4, 4 and 12.
            if (i == 8 || i == 13 || i == 18 || i == 23)
                s[i] = '-';
            else
                s[i] = hex[_rng() & 0xf];
        }
        // Overwrites a digit already drawn with the version digit. The draw for it still happened,
        // so each id takes 33 engine outputs: 32 digits plus the variant below.
        s[14] = '4';
        // The variant digit is one of 8, 9, a or b.
        s[19] = hex[8 + (_rng() & 0x3)];
        return QString::fromLatin1(s, 36);
    }

    // Each generated row is marked as sample data with probability kSampleShare.
    bool sample() { return chance(kSampleShare); }

private:
    // The single engine behind every draw. The farm depends on the exact order and number of
    // draws, so adding, removing or reordering any draw changes every row generated after it.
    std::mt19937 _rng;
};

// The expense names ledgerCategory picks most often, each equally likely.
const std::array kExpenseBuiltIns{"Feed",      "Animals",  "Seed",    "Fertilizer/Amendments", "Veterinary",
                                  "Fencing",   "Equipment", "Tools",  "Fuel",                  "Utilities",
                                  "Bedding",   "Repairs",  "Supplies", "Packaging",            "Insurance",
                                  "Other"};
const std::array kIncomeBuiltIns{"Eggs", "Meat", "Produce", "Fruit", "Honey", "Animals", "Firewood", "Other"};
// Repeats weight the pick: chicken is 3 of 9 entries, so about a third of animals are chickens.
const std::array kSpecies{"chicken", "chicken", "chicken", "pig", "goat", "sheep", "duck", "beef_cattle", "rabbit"};
const std::array kSexes{"female", "male", "unknown"};
// Active is 4 of 7 entries, so most animals stay active.
const std::array kStatuses{"active", "active", "active", "active", "sold", "deceased", "processed"};
const std::array kHealthTypes{"vaccination", "treatment", "checkup", "injury", "illness", "note", "deworming"};
const std::array kCropCategories{"vegetable", "fruit", "herb", "grain", "forage", "flower"};
const std::array kCropNames{"Tomato", "Bush Beans", "Carrot",   "Potato", "Squash", "Kale",    "Lettuce", "Garlic",
                            "Onion",  "Pepper",     "Cucumber", "Corn",   "Pea",    "Spinach", "Beet",    "Radish"};
// Harvested is 3 of 5 entries.
const std::array kPlantingStatuses{"growing", "harvested", "harvested", "harvested", "failed"};
const std::array kHarvestUnits{"kg", "lb", "bushel", "each", "bunch"};
const std::array kSaleProducts{"Eggs", "Pork", "Tomatoes", "Honey", "Firewood", "Seedlings", "Lamb"};
const std::array kSaleUnits{"dozen", "kg", "lb", "jar", "cord", "each"};
const std::array kBuyers{"Neighbors", "Farmers market", "Co-op", "Restaurant", "Online"};
const std::array kItemCategories{"Feed", "Bedding", "Tools", "Packaging", "Seed", "Medicine", "Fuel", "Hardware"};
const std::array kItemUnits{"kg", "bags", "each", "set", "l", "box"};
const std::array kPeople{"Sarah", "John", "Dad", "Mom"};
// Normal priority is 2 of 4 entries, so half of all tasks.
const std::array kPriorities{"low", "normal", "normal", "high"};
// Half of tasks do not repeat, and the other three intervals share the rest equally.
const std::array kRepeats{"none", "none", "none", "daily", "weekly", "monthly"};
const std::array kChores{"Collect eggs", "Check water", "Inspect fencing", "Clean coop", "Weed beds",
                         "Turn compost", "Move pasture", "Order feed",     "Trim hooves", "Fix gate"};
const std::array kEventCategories{"harvest", "coop_clean", "processing", "soil_test", "vet", "planting", "market"};
const std::array kAreaCategories{"pasture", "wooded", "garden_crop", "lawn_home", "buildings", "orchard"};

/// Names that only old ledger rows use: neither built in nor stored as custom categories.
const std::array kLegacyExpenseNames{"Hay (old)", "Misc farm costs", "Coop build 2019"};
// Like the legacy expense names, these occur only in income rows, about 2% of them.
const std::array kLegacyIncomeNames{"Boarding", "Misc sales"};

/// How many of the custom categories the ledgers actually use.
constexpr int kCustomCategoriesInUse = 60;

// Fills the repositories with one farm and its years of records, all derived from one seed. The
// section methods run in a fixed order inside one transaction. Earlier sections collect ids
// (areas, animals, crops, custom categories) that later sections pick from, so sections that rely
// on those lists must keep running after the ones that fill them.
class Generator
{
public:
    // Keeps a reference to the repositories, so they must outlive the Generator.
    Generator(const AppRepositories &repos, const LocalDateTime &now, std::uint32_t seed)
        : _repos(repos)
        , _now(now)
        , _dice(seed)
    {
    }

    // Builds the whole farm and returns it as saved.
    Farm run()
    {
        // Breeds are seeded only into an empty table. Breeds already present are reused, so the
        // breed picks then depend on what the database held.
        if (_repos.breeds.isEmpty())
            _repos.breeds.insertAll(buildSeedBreeds());
        // Indexes breed ids by species so that animals() can choose a breed matching each animal's
        // species.
        for (const Breed &b : _repos.breeds.getAll())
            _breedsBySpecies[b.species].append(b.id);

        // All sections write in one transaction. If any step throws before commit, the transaction
        // object rolls everything back.
        SQLite::Transaction tx(_repos.db.database());
        farm();
        areasAndFamily();
        categories();
        animals();
        crops();
        eggs();
        expenses();
        income();
        sales();
        inventory();
        tasks();
        events();
        tx.commit();
        return _farm;
    }

private:
    /// A moment up to ten years before now, at some time of that day.
    LocalDateTime pastMoment()
    {
        // Counts back a whole number of seconds, from 0 to just under kDays days. Both date and
        // time of day vary.
        return _now.addSecs(-qint64(_dice.between(0, kDays * 24 * 3600 - 1)));
    }

    /// A moment from `daysBack` days before now to `daysAhead` days after it.
    LocalDateTime momentWithin(int daysBack, int daysAhead)
    {
        // Both ends are inclusive. For example, (120, 60) draws between -10,368,000 and 5,184,000
        // seconds from now.
        return _now.addSecs(qint64(_dice.between(-daysBack * 24 * 3600, daysAhead * 24 * 3600)));
    }

    void farm()
    {
        // The farm's id is the first id drawn, so it depends only on the seed.
        _farm.id = _dice.id();
        _farm.name = QStringLiteral("Ten Year Homestead");
        _farm.country = QStringLiteral("Canada");
        _farm.region = QStringLiteral("Ontario");
        _farm.location_label = QStringLiteral("Brackenmoor Region, ON");
        _farm.total_acres = 160;
        _farm.soil_type = QStringLiteral("loam");
        _farm.has_creek = true;
        _farm.has_pond = true;
        _farm.has_well = true;
        _farm.units = QStringLiteral("metric");
        _farm.currency = QStringLiteral("CAD");
        _farm.goals_json = {QStringLiteral("Eggs for sale"), QStringLiteral("Vegetables"), QStringLiteral("Pork")};
        _farm.onboarding_complete = true;
        // The farm is dated the full span back, so every pastMoment() falls on or after its
        // creation.
        _farm.created_at = _now.addDays(-kDays);
        _repos.farms.saveFarm(_farm);
    }

    void areasAndFamily()
    {
        for (int i = 0; i < kAreas; ++i) {
            PropertyArea a;
            a.id = _dice.id();
            a.farm_id = _farm.id;
            a.category = QString::fromLatin1(_dice.pick(kAreaCategories));
            a.acres = _dice.oneDecimal(0.5, 40);
            a.notes = QStringLiteral("Area %1").arg(i + 1);
            a.is_sample = _dice.sample();
            _repos.farms.upsertArea(a);
            _areas.append(a.id);
        }
        for (int i = 0; i < kFamilyMembers; ++i) {
            FamilyMember m;
            m.id = _dice.id();
            m.farm_id = _farm.id;
            // Names cycle through kPeople, so with more members than names the fifth member reuses
            // the first name.
            m.name = QString::fromLatin1(kPeople[size_t(i) % kPeople.size()]);
            m.is_sample = _dice.sample();
            _repos.farms.upsertFamilyMember(m);
        }
    }

    // Filed before any ledger row, so the repository's look-up of names in use stays cheap.
    void categories()
    {
        for (const char *kind : {"expense", "income"}) {
            // Picks the list this kind's names are collected in, for ledgerCategory to draw from
            // later.
            QStringList &names = QLatin1String(kind) == QLatin1String("income") ? _incomeCustom : _expenseCustom;
            for (int i = 0; i < kCustomCategoriesPerKind; ++i) {
                // The number is padded to three digits, so the seventh expense category is "Cost
                // category 007".
                const QString name = QStringLiteral("%1 category %2")
                                         .arg(QLatin1String(kind) == QLatin1String("income") ? QStringLiteral("Earning")
                                                                                             : QStringLiteral("Cost"))
                                         .arg(i + 1, 3, 10, QLatin1Char('0'));
                names << _repos.finance.addCustomCategory(_dice.id(), _farm.id, QString::fromLatin1(kind), name);
            }
        }
    }

    void animals()
    {
        for (int i = 0; i < kAnimals; ++i) {
            Animal a;
            a.id = _dice.id();
            a.farm_id = _farm.id;
            a.species = QString::fromLatin1(_dice.pick(kSpecies));
            a.name = QStringLiteral("%1 %2").arg(a.species).arg(i + 1);
            const QStringList breeds = _breedsBySpecies.value(a.species);
            // When the species has no breeds, chance(0.8) is never drawn because of the
            // short-circuit. The other 20% or so of animals get the mixed-breed override half the
            // time.
            if (!breeds.isEmpty() && _dice.chance(0.8))
                a.breed_id = breeds[_dice.between(0, int(breeds.size()) - 1)];
            else if (_dice.chance(0.5))
                a.breed_name_override = QStringLiteral("Barnyard mix");
            // The chance is drawn only for chickens, so only chickens can be groups, and only
            // groups get a count.
            a.is_group = a.species == QLatin1String("chicken") && _dice.chance(0.3);
            if (a.is_group)
                a.group_count = _dice.between(3, 40);
            a.sex = QString::fromLatin1(_dice.pick(kSexes));
            // Birth, when known, falls up to 200 days before acquisition.
            const LocalDateTime acquired = pastMoment();
            if (_dice.chance(0.6))
                a.birth_date = acquired.addDays(-_dice.between(0, 200));
            a.acquisition_date = acquired;
            if (_dice.chance(0.5))
                a.source = QStringLiteral("Local hatchery");
            if (_dice.chance(0.7))
                a.purchase_price = _dice.money(5, 900);
            if (_dice.chance(0.5))
                a.weight = _dice.oneDecimal(1, 600);
            a.status = QString::fromLatin1(_dice.pick(kStatuses));
            if (_dice.chance(0.3))
                a.notes = QStringLiteral("Keeps to the north paddock.");
            a.is_sample = _dice.sample();
            a.created_at = acquired;
            // Half the animals keep updated_at equal to their creation. The rest get an
            // independent past moment, which may fall before creation.
            a.updated_at = _dice.chance(0.5) ? acquired : pastMoment();
            _repos.animals.upsert(a);
            _animals.append(a.id);
        }
        for (int i = 0; i < kHealthRecords; ++i) {
            HealthRecord h;
            h.id = _dice.id();
            // Spreads records round-robin: record i belongs to animal i % kAnimals, so every
            // animal gets some once kHealthRecords reaches kAnimals.
            h.animal_id = _animals[i % kAnimals];
            h.farm_id = _farm.id;
            h.date = pastMoment();
            h.type = QString::fromLatin1(_dice.pick(kHealthTypes));
            h.description = QStringLiteral("Routine %1, all well.").arg(h.type);
            if (_dice.chance(0.4))
                h.cost = _dice.money(3, 250);
            if (_dice.chance(0.2))
                h.notes = QStringLiteral("Recheck in two weeks.");
            h.is_sample = _dice.sample();
            _repos.animals.upsertHealthRecord(h);
        }
    }

    void crops()
    {
        for (int i = 0; i < kCrops; ++i) {
            Crop c;
            c.id = _dice.id();
            c.farm_id = _farm.id;
            c.name = QStringLiteral("%1 %2").arg(QLatin1String(_dice.pick(kCropNames))).arg(i + 1);
            c.category = QString::fromLatin1(_dice.pick(kCropCategories));
            c.planting_period = QStringLiteral("Late May-June");
            c.harvest_period = QStringLiteral("August-September");
            if (_dice.chance(0.7)) {
                c.soil_preference = QStringLiteral("Well-drained loam, pH 6.0-6.8");
                c.sun_requirement = QStringLiteral("Full sun");
                c.water_requirement = QStringLiteral("1 in/week");
                c.spacing = QStringLiteral("24-36 in apart");
            }
            c.maturity_days = _dice.between(30, 140);
            if (_dice.chance(0.5)) {
                c.companions = QStringLiteral("Basil, marigold");
                c.rotation_notes = QStringLiteral("Avoid after nightshades");
                c.common_problems = QStringLiteral("Aphids, blight");
                c.storage_info = QStringLiteral("Cool and dry");
            }
            c.is_sample = _dice.sample();
            _repos.crops.upsert(c);
            _crops.append(c.id);
        }
        QStringList plantings;
        for (int i = 0; i < kPlantings; ++i) {
            Planting p;
            p.id = _dice.id();
            p.farm_id = _farm.id;
            // Plantings cycle through crops the same way, and 70% are tied to a property area.
            p.crop_id = _crops[i % kCrops];
            if (_dice.chance(0.7))
                p.area_id = _dice.pick(_areas);
            p.planted_date = pastMoment();
            if (_dice.chance(0.8))
                p.expected_harvest_date = p.planted_date.addDays(_dice.between(30, 140));
            if (_dice.chance(0.8))
                p.quantity = QStringLiteral("%1 plants").arg(_dice.between(2, 200));
            p.status = QString::fromLatin1(_dice.pick(kPlantingStatuses));
            if (_dice.chance(0.2))
                p.notes = QStringLiteral("Mulched after planting.");
            p.is_sample = _dice.sample();
            _repos.crops.upsertPlanting(p);
            plantings.append(p.id);
        }
        for (int i = 0; i < kHarvests; ++i) {
            Harvest h;
            h.id = _dice.id();
            h.farm_id = _farm.id;
            // Harvests cycle through the plantings kept in the local list.
            h.planting_id = plantings[i % kPlantings];
            h.harvest_date = pastMoment();
            h.quantity = _dice.oneDecimal(0.5, 300);
            h.unit = QString::fromLatin1(_dice.pick(kHarvestUnits));
            if (_dice.chance(0.2))
                h.notes = QStringLiteral("Good quality.");
            h.is_sample = _dice.sample();
            _repos.crops.upsertHarvest(h);
        }
    }

    void eggs()
    {
        // One record per day, counting back from today, so day 0 is dated now.
        for (int day = 0; day < kEggRecords; ++day) {
            EggRecord e;
            e.id = _dice.id();
            e.farm_id = _farm.id;
            e.date = _now.addDays(-day);
            e.collected = _dice.between(0, 40);
            e.broken = _dice.chance(0.2) ? _dice.between(1, 3) : 0;
            e.family_use = _dice.between(0, 6);
            // A whole number of dozens from 0 to 3, stored as a double.
            e.sold_dozens = _dice.between(0, 3);
            if (_dice.chance(0.8))
                e.price_per_dozen = _dice.money(4, 8);
            if (_dice.chance(0.1))
                e.notes = QStringLiteral("Hot day, fewer eggs.");
            e.is_sample = _dice.sample();
            _repos.feedEgg.upsertEggRecord(e);
        }
    }

    /// A built-in name mostly, else one of the first custom categories, rarely an old name.
    template<class BuiltIns, class Legacy>
    QString ledgerCategory(const BuiltIns &builtIns, const QStringList &custom, const Legacy &legacy)
    {
        // One draw chooses the source: below 0.78 a built-in name (78%), below 0.98 a custom one
        // (20%), otherwise a legacy name (2%).
        const double r = _dice.unit();
        if (r < 0.78)
            return QString::fromLatin1(_dice.pick(builtIns));
        if (r < 0.98)
            return custom[_dice.between(0, kCustomCategoriesInUse - 1)];
        return QString::fromLatin1(_dice.pick(legacy));
    }

    void expenses()
    {
        for (int i = 0; i < kExpenses; ++i) {
            Expense e;
            e.id = _dice.id();
            e.farm_id = _farm.id;
            e.date = pastMoment();
            e.category = ledgerCategory(kExpenseBuiltIns, _expenseCustom, kLegacyExpenseNames);
            e.amount = _dice.money(1, 1500);
            if (_dice.chance(0.7))
                e.description = QStringLiteral("Receipt %1").arg(i + 1);
            // The animal link and the crop link are drawn independently, each about one expense in
            // ten, so a row can have both.
            if (_dice.chance(0.1))
                e.animal_id = _dice.pick(_animals);
            if (_dice.chance(0.1))
                e.crop_id = _dice.pick(_crops);
            e.is_sample = _dice.sample();
            _repos.finance.upsertExpense(e);
        }
    }

    void income()
    {
        for (int i = 0; i < kIncome; ++i) {
            Income in;
            in.id = _dice.id();
            in.farm_id = _farm.id;
            in.date = pastMoment();
            in.category = ledgerCategory(kIncomeBuiltIns, _incomeCustom, kLegacyIncomeNames);
            in.amount = _dice.money(5, 2500);
            if (_dice.chance(0.7))
                in.description = QStringLiteral("Payment %1").arg(i + 1);
            in.is_sample = _dice.sample();
            _repos.finance.upsertIncome(in);
        }
    }

    void sales()
    {
        for (int i = 0; i < kSales; ++i) {
            Sale s;
            s.id = _dice.id();
            s.farm_id = _farm.id;
            s.date = pastMoment();
            s.product = QString::fromLatin1(_dice.pick(kSaleProducts));
            s.quantity = _dice.between(1, 40);
            s.unit = QString::fromLatin1(_dice.pick(kSaleUnits));
            s.price_per_unit = _dice.money(1, 30);
            // The total is left unrounded. For example, 3 × 4.10 is stored as the double product,
            // not rounded to cents.
            s.total = s.quantity * s.price_per_unit;
            if (_dice.chance(0.6))
                s.buyer = QString::fromLatin1(_dice.pick(kBuyers));
            if (_dice.chance(0.1))
                s.notes = QStringLiteral("Paid in cash.");
            s.is_sample = _dice.sample();
            _repos.finance.upsertSale(s);
        }
    }

    void inventory()
    {
        for (int i = 0; i < kInventoryItems; ++i) {
            InventoryItem it;
            it.id = _dice.id();
            it.farm_id = _farm.id;
            it.category = QString::fromLatin1(_dice.pick(kItemCategories));
            it.name = QStringLiteral("%1 item %2").arg(it.category).arg(i + 1);
            it.quantity = _dice.oneDecimal(0, 120);
            it.unit = QString::fromLatin1(_dice.pick(kItemUnits));
            if (_dice.chance(0.7))
                it.low_stock_threshold = _dice.between(1, 20);
            if (_dice.chance(0.2))
                it.notes = QStringLiteral("Kept in the barn loft.");
            it.is_sample = _dice.sample();
            it.updated_at = pastMoment();
            _repos.inventory.upsert(it);
        }
    }

    void tasks()
    {
        for (int i = 0; i < kTasks; ++i) {
            FarmTask t;
            t.id = _dice.id();
            t.farm_id = _farm.id;
            if (_dice.chance(0.7))
                t.person = QString::fromLatin1(_dice.pick(kPeople));
            t.title = QString::fromLatin1(_dice.pick(kChores));
            t.priority = QString::fromLatin1(_dice.pick(kPriorities));
            // Completion is decided before the due date because the due-date range depends on it.
            t.completed = _dice.chance(0.7);
            // Done chores lie in the past; open ones are overdue or due within two months.
            if (!_dice.chance(0.1))
                t.due_date = t.completed ? pastMoment() : momentWithin(120, 60);
            t.repeat_interval = QString::fromLatin1(_dice.pick(kRepeats));
            if (_dice.chance(0.15))
                t.notes = QStringLiteral("Bring the wheelbarrow.");
            t.is_sample = _dice.sample();
            _repos.taskCalendar.upsertTask(t);
        }
    }

    void events()
    {
        for (int i = 0; i < kEvents; ++i) {
            CalendarEvent e;
            e.id = _dice.id();
            e.farm_id = _farm.id;
            e.category = QString::fromLatin1(_dice.pick(kEventCategories));
            e.title = QStringLiteral("%1 %2").arg(e.category).arg(i + 1);
            // Events span from kDays days ago to one year ahead, so some are still upcoming.
            e.event_date = momentWithin(kDays, 365);
            if (_dice.chance(0.2))
                e.related_ref = _dice.pick(_crops);
            if (_dice.chance(0.2))
                e.notes = QStringLiteral("Call ahead.");
            // Only past events can be completed. For future events the short-circuit skips the 80%
            // draw.
            e.completed = e.event_date < _now && _dice.chance(0.8);
            e.is_sample = _dice.sample();
            _repos.taskCalendar.upsertEvent(e);
        }
    }

    const AppRepositories &_repos;
    const LocalDateTime _now;
    Dice _dice;
    Farm _farm;
    // Filled in run() before any section runs, and read only by animals().
    QHash<QString, QStringList> _breedsBySpecies;
    // The ids each section records for later sections to reference.
    QStringList _areas;
    QStringList _animals;
    QStringList _crops;
    // The custom category names per kind, filled by categories() and read by ledgerCategory.
    QStringList _expenseCustom;
    QStringList _incomeCustom;
};

} // namespace

// With the same seed, now and starting breeds, this writes the same farm. Changing now only shifts
// the dates.
Farm generateLargeFarm(const AppRepositories &repos, const LocalDateTime &now, std::uint32_t seed)
{
    return Generator(repos, now, seed).run();
}
