// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/seed/breed_seed.h"

#include "utils/id_gen.h"

#include <QCoreApplication>

// Every English text a screen shows translated is wrapped in QT_TR_NOOP, which leaves the literal
// as it is but marks it, so the check that the translation table covers every marked literal finds
// it. Breed names are shown as they are and stay unmarked.

namespace {

// Required parameters have no default, so leaving one out of a designated initializer list is a
// compile error (-Wmissing-field-initializers with -Werror); the optional texts default to absent.

struct ChickenParams
{
    // The only required text that chicken() copies unmarked. It alone does not tell breeds apart:
    // "Hereford" is both a pig and a beef cattle breed below, and only the species separates them.
    const char *name;
    const char *summary;
    // Copied to egg_production_min and egg_production_max without a check; every chicken below
    // gives a minimum no greater than its maximum, e.g. 180 to 280 for the Orpington.
    int eggMin;
    int eggMax;
    const char *eggColor;
    const char *eggSize;
    const char *temperament;
    // These four ratings are copied as they are; the chickens below use values from 2 to 5.
    int cold;
    int heat;
    int forage;
    int confinement;
    const char *broodiness;
    const char *size;
    // Stored as dual_purpose; the Leghorn, Easter Egger, ISA Brown and Lohmann Brown set it false
    // and the others true.
    bool dual;
    int beginner;
    // Left out by chickens without a note, which then store none instead of an empty text.
    const char *notes = nullptr;
};

struct PigParams
{
    // Growth and meat have no fields of their own; pig() joins them into the stored notes.
    const char *name;
    const char *summary;
    const char *temperament;
    const char *growth;
    const char *meat;
    // Copied to foraging_ability; pasture is never stored itself but only yields the confinement
    // rating.
    int forage;
    /// How well the breed does on pasture, 1 to 5.
    int pasture;
    int cold;
    int heat;
    const char *size;
    int beginner;
    // Both optional; pig() stores them as fencing_notes and feed_notes, or none when left out.
    const char *fencing = nullptr;
    const char *feedEff = nullptr;
    // Appended after the meat text when given, instead of replacing it.
    const char *notes = nullptr;
};

struct OtherParams
{
    // Stored as given. chicken() and pig() instead write their species codes themselves.
    const char *species;
    const char *name;
    const char *summary;
    int cold;
    int heat;
    int beginner;
    // Space, fencing and feed are required here and always stored, while pigs may leave fencing
    // and feed absent.
    const char *space;
    const char *fencing;
    const char *feed;
    const char *notes = nullptr;
};

// The literals are UTF-8 and some hold characters outside ASCII, such as the dash in the Orpington
// summary, so they are read as UTF-8 rather than Latin-1.
QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// A null pointer becomes none, so a left-out optional field stays absent, while an empty literal
// would store an empty text.
std::optional<QString> optText(const char *s)
{
    if (!s)
        return std::nullopt;
    return QString::fromUtf8(s);
}

// Fills the breed from every ChickenParams field. The space, fencing and feed notes keep what a
// default-constructed Breed holds.
Breed chicken(const ChickenParams &p)
{
    Breed b;
    // Each call takes a new id from newId(), so two runs of buildSeedBreeds give the same breed
    // two different ids.
    b.id = newId();
    b.species = QStringLiteral("chicken");
    b.name = text(p.name);
    b.summary = text(p.summary);
    b.egg_production_min = p.eggMin;
    b.egg_production_max = p.eggMax;
    b.egg_color = text(p.eggColor);
    b.egg_size = text(p.eggSize);
    b.temperament = text(p.temperament);
    b.cold_tolerance = p.cold;
    b.heat_tolerance = p.heat;
    b.foraging_ability = p.forage;
    b.confinement_tolerance = p.confinement;
    b.broodiness = text(p.broodiness);
    b.mature_size = text(p.size);
    b.dual_purpose = p.dual;
    b.beginner_suitability = p.beginner;
    b.notes = optText(p.notes);
    return b;
}

// Sets no egg, broodiness or dual-purpose fields; they keep what a default-constructed Breed
// holds.
Breed pig(const PigParams &p)
{
    Breed b;
    b.id = newId();
    b.species = QStringLiteral("pig");
    b.name = text(p.name);
    b.summary = text(p.summary);
    b.temperament = text(p.temperament);
    b.cold_tolerance = p.cold;
    b.heat_tolerance = p.heat;
    b.foraging_ability = p.forage;
    // A breed that thrives on pasture copes badly with confinement; a pasture rating of 5 would
    // give 0, below the scale, so it gives 1.
    const int confinement = 5 - p.pasture;
    // Traced: Yorkshire's pasture 2 gives 3, Duroc's 3 gives 2, Berkshire's 4 gives 1, and Large
    // Black's 5 gives 0, raised to 1, so a pasture of 4 and of 5 store the same rating.
    b.confinement_tolerance = confinement > 0 ? confinement : 1;
    b.mature_size = text(p.size);
    b.beginner_suitability = p.beginner;
    b.fencing_notes = optText(p.fencing);
    b.feed_notes = optText(p.feedEff);
    // Joined from separate table keys with single blanks, so the breed card can translate the
    // stored note phrase by phrase.
    QString notes = text(p.growth) + QStringLiteral(" Meat characteristics: ") + text(p.meat);
    // Example: the Gloucestershire Old Spots stores "Moderate growth. Meat characteristics:
    // Well-marbled, good heritage flavor. Traditionally called the \"Orchard Pig\" for foraging
    // fallen fruit."
    if (p.notes)
        notes += QLatin1Char(' ') + text(p.notes);
    // Every pig gets notes, even without a note of its own, since growth and meat are required.
    b.notes = notes;
    return b;
}

// Sets no foraging, confinement, temperament or egg fields, so those keep what a
// default-constructed Breed holds.
Breed other(const OtherParams &p)
{
    Breed b;
    b.id = newId();
    b.species = text(p.species);
    b.name = text(p.name);
    b.summary = text(p.summary);
    b.cold_tolerance = p.cold;
    b.heat_tolerance = p.heat;
    b.beginner_suitability = p.beginner;
    // text() always gives a value here, unlike optText, so these three notes are present on every
    // breed built by this function.
    b.space_notes = text(p.space);
    b.fencing_notes = text(p.fencing);
    b.feed_notes = text(p.feed);
    b.notes = optText(p.notes);
    return b;
}

} // namespace

// Builds the catalogue in a fixed order: 10 chickens, 8 pigs and 12 breeds of other species, 30 in
// all. Each is a new Breed with a new id, and the marked texts are stored in English as written.
QList<Breed> buildSeedBreeds()
{
    QList<Breed> breeds;
    // Matches the 30 breeds appended below.
    breeds.reserve(30);

    // Chickens
    breeds << chicken({
        .name = "Australorp",
        .summary = QT_TR_NOOP("Calm, reliable dual-purpose layer known for strong winter laying."),
        .eggMin = 250,
        .eggMax = 300,
        .eggColor = QT_TR_NOOP("Brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Docile, friendly"),
        .cold = 5,
        .heat = 3,
        .forage = 3,
        .confinement = 4,
        .broodiness = QT_TR_NOOP("Occasional"),
        .size = QT_TR_NOOP("Large (hen ~6.5 lb)"),
        .dual = true,
        .beginner = 5,
        .notes = QT_TR_NOOP("One of the best all-round choices for a first flock."),
    });
    // Has no note, so notes is none; its forage rating of 5 is the highest among the chickens.
    breeds << chicken({
        .name = "Rhode Island Red",
        .summary = QT_TR_NOOP("Hardy, productive dual-purpose breed, a classic homestead bird."),
        .eggMin = 250,
        .eggMax = 300,
        .eggColor = QT_TR_NOOP("Brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Assertive, can be bossy"),
        .cold = 5,
        .heat = 4,
        .forage = 5,
        .confinement = 3,
        .broodiness = QT_TR_NOOP("Rare"),
        .size = QT_TR_NOOP("Large (hen ~6.5 lb)"),
        .dual = true,
        .beginner = 4,
    });
    // Has no note, so notes is none.
    breeds << chicken({
        .name = "Plymouth Rock",
        .summary = QT_TR_NOOP("Friendly, cold-hardy dual-purpose breed, good forager."),
        .eggMin = 200,
        .eggMax = 280,
        .eggColor = QT_TR_NOOP("Brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Calm, friendly"),
        .cold = 5,
        .heat = 3,
        .forage = 4,
        .confinement = 4,
        .broodiness = QT_TR_NOOP("Occasional"),
        .size = QT_TR_NOOP("Large (hen ~7.5 lb)"),
        .dual = true,
        .beginner = 5,
    });
    // Has no note; its egg range of 240 to 260 is the narrowest among the chickens.
    breeds << chicken({
        .name = "Sussex",
        .summary = QT_TR_NOOP("Curious, friendly dual-purpose breed that forages well."),
        .eggMin = 240,
        .eggMax = 260,
        .eggColor = QT_TR_NOOP("Light brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Friendly, curious"),
        .cold = 4,
        .heat = 3,
        .forage = 4,
        .confinement = 4,
        .broodiness = QT_TR_NOOP("Occasional"),
        .size = QT_TR_NOOP("Large (hen ~7 lb)"),
        .dual = true,
        .beginner = 4,
    });
    // Has the highest confinement rating (5) and the lowest heat rating (2) among the chickens.
    breeds << chicken({
        .name = "Orpington",
        .summary = QT_TR_NOOP("Large, fluffy, very docile — popular with families with children."),
        .eggMin = 180,
        .eggMax = 280,
        .eggColor = QT_TR_NOOP("Brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Very docile, gentle"),
        .cold = 5,
        .heat = 2,
        .forage = 2,
        .confinement = 5,
        .broodiness = QT_TR_NOOP("Frequent"),
        .size = QT_TR_NOOP("Large (hen ~8 lb)"),
        .dual = true,
        .beginner = 5,
        .notes = QT_TR_NOOP("Broody hens make good natural mothers if hatching chicks is a goal."),
    });
    // Not dual-purpose, and its confinement rating of 2 is the lowest among the chickens.
    breeds << chicken({
        .name = "Leghorn",
        .summary = QT_TR_NOOP("Prolific white-egg layer, more flighty than dual-purpose breeds."),
        .eggMin = 280,
        .eggMax = 320,
        .eggColor = QT_TR_NOOP("White"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Active, flighty"),
        .cold = 3,
        .heat = 5,
        .forage = 4,
        .confinement = 2,
        .broodiness = QT_TR_NOOP("Very rare"),
        .size = QT_TR_NOOP("Small-medium (hen ~4.5 lb)"),
        .dual = false,
        .beginner = 3,
        .notes = QT_TR_NOOP("Best egg production of common breeds, but less suited to small confined runs."),
    });
    // Has no note, so notes is none.
    breeds << chicken({
        .name = "Wyandotte",
        .summary = QT_TR_NOOP("Cold-hardy, attractive dual-purpose breed with a calm temperament."),
        .eggMin = 200,
        .eggMax = 240,
        .eggColor = QT_TR_NOOP("Brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Calm, hardy"),
        .cold = 5,
        .heat = 3,
        .forage = 3,
        .confinement = 4,
        .broodiness = QT_TR_NOOP("Occasional"),
        .size = QT_TR_NOOP("Large (hen ~6.5 lb)"),
        .dual = true,
        .beginner = 4,
    });
    // Its note holds a dash outside ASCII, which text() and optText() read as UTF-8.
    breeds << chicken({
        .name = "Easter Egger",
        .summary = QT_TR_NOOP("Mixed-heritage layer of blue/green eggs, hardy and friendly."),
        .eggMin = 200,
        .eggMax = 280,
        .eggColor = QT_TR_NOOP("Blue/green"),
        .eggSize = QT_TR_NOOP("Medium-large"),
        .temperament = QT_TR_NOOP("Friendly, hardy"),
        .cold = 4,
        .heat = 4,
        .forage = 4,
        .confinement = 3,
        .broodiness = QT_TR_NOOP("Occasional"),
        .size = QT_TR_NOOP("Medium (hen ~5.5 lb)"),
        .dual = false,
        .beginner = 4,
        .notes = QT_TR_NOOP("Not a standardized breed — egg color varies by bird."),
    });
    // The first of two hybrids with the same egg range, ratings and size.
    breeds << chicken({
        .name = "ISA Brown",
        .summary = QT_TR_NOOP("Commercial hybrid bred specifically for very high egg output."),
        .eggMin = 300,
        .eggMax = 320,
        .eggColor = QT_TR_NOOP("Brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Docile, active"),
        .cold = 3,
        .heat = 3,
        .forage = 3,
        .confinement = 3,
        .broodiness = QT_TR_NOOP("Almost never"),
        .size = QT_TR_NOOP("Medium (hen ~5 lb)"),
        .dual = false,
        .beginner = 4,
        .notes = QT_TR_NOOP("Production hybrids typically lay heavily for 2-3 years, then decline faster than heritage breeds."),
    });
    // Copies the ISA Brown's values except for its name, summary and absent note; the two differ
    // in id.
    breeds << chicken({
        .name = "Lohmann Brown",
        .summary = QT_TR_NOOP("Commercial hybrid layer similar to ISA Brown, very consistent production."),
        .eggMin = 300,
        .eggMax = 320,
        .eggColor = QT_TR_NOOP("Brown"),
        .eggSize = QT_TR_NOOP("Large"),
        .temperament = QT_TR_NOOP("Docile, active"),
        .cold = 3,
        .heat = 3,
        .forage = 3,
        .confinement = 3,
        .broodiness = QT_TR_NOOP("Almost never"),
        .size = QT_TR_NOOP("Medium (hen ~5 lb)"),
        .dual = false,
        .beginner = 4,
    });

    // Pigs
    breeds << pig({
        .name = "Berkshire",
        .summary = QT_TR_NOOP("Prized heritage breed for exceptionally flavorful, well-marbled pork."),
        .temperament = QT_TR_NOOP("Docile, easy to handle"),
        .growth = QT_TR_NOOP("Moderate growth rate."),
        .meat = QT_TR_NOOP("Dark, well-marbled, highly regarded flavor."),
        .forage = 4,
        .pasture = 4,
        .cold = 4,
        .heat = 3,
        .size = QT_TR_NOOP("Medium (mature boar ~600 lb)"),
        .beginner = 4,
        .fencing = QT_TR_NOOP("Standard woven wire or electric; good rooters so check fence base."),
    });
    // Pasture 2 gives confinement 3. It sets feedEff but no fencing, so feed_notes is present and
    // fencing_notes none.
    breeds << pig({
        .name = "Yorkshire",
        .summary = QT_TR_NOOP("Large white breed, common commercial choice, efficient grower."),
        .temperament = QT_TR_NOOP("Generally calm"),
        .growth = QT_TR_NOOP("Fast growth, large litters."),
        .meat = QT_TR_NOOP("Leaner than heritage breeds."),
        .forage = 2,
        .pasture = 2,
        .cold = 3,
        .heat = 3,
        .size = QT_TR_NOOP("Large (mature boar ~800 lb)"),
        .beginner = 3,
        .feedEff = QT_TR_NOOP("Efficient feed conversion, good for confinement-style raising."),
    });
    // Has neither fencing nor feedEff, so both are none; pasture 3 gives confinement 2.
    breeds << pig({
        .name = "Duroc",
        .summary = QT_TR_NOOP("Reddish, hardy, fast-growing breed with good feed efficiency."),
        .temperament = QT_TR_NOOP("Can be more assertive"),
        .growth = QT_TR_NOOP("Fast growth."),
        .meat = QT_TR_NOOP("Good marbling, popular for crossbreeding."),
        .forage = 3,
        .pasture = 3,
        .cold = 4,
        .heat = 4,
        .size = QT_TR_NOOP("Large (mature boar ~800 lb)"),
        .beginner = 3,
    });
    // Pasture 3 gives confinement 2; it has no fencing, feed or extra note.
    breeds << pig({
        .name = "Hampshire",
        .summary = QT_TR_NOOP("Distinctive black-with-white-belt breed, lean and muscular."),
        .temperament = QT_TR_NOOP("Alert, active"),
        .growth = QT_TR_NOOP("Fast growth, athletic build."),
        .meat = QT_TR_NOOP("Very lean, less marbling than heritage breeds."),
        .forage = 3,
        .pasture = 3,
        .cold = 3,
        .heat = 3,
        .size = QT_TR_NOOP("Large (mature boar ~700 lb)"),
        .beginner = 3,
    });
    // Pasture 5 gives 0, which pig() raises to 1.
    breeds << pig({
        .name = "Large Black",
        .summary = QT_TR_NOOP("Rare heritage breed, excellent forager, very docile."),
        .temperament = QT_TR_NOOP("Very docile, calm"),
        .growth = QT_TR_NOOP("Slower growth rate."),
        .meat = QT_TR_NOOP("Rich, well-marbled, heritage-quality pork."),
        .forage = 5,
        .pasture = 5,
        .cold = 4,
        .heat = 4,
        .size = QT_TR_NOOP("Large (mature boar ~600 lb)"),
        .beginner = 4,
        .fencing = QT_TR_NOOP("Excellent grazer/forager; needs sturdy perimeter fence, good on pasture systems."),
    });
    // Like Large Black, its pasture of 5 stores confinement 1; its fencing text is kept as
    // fencing_notes.
    breeds << pig({
        .name = "Tamworth",
        .summary = QT_TR_NOOP("Hardy, athletic ginger-colored heritage breed, strong forager."),
        .temperament = QT_TR_NOOP("Active, can roam widely"),
        .growth = QT_TR_NOOP("Moderate growth."),
        .meat = QT_TR_NOOP("Leaner, good for bacon-style cuts."),
        .forage = 5,
        .pasture = 5,
        .cold = 5,
        .heat = 3,
        .size = QT_TR_NOOP("Medium-large (mature boar ~600 lb)"),
        .beginner = 3,
        .fencing = QT_TR_NOOP("Known for being good at escaping weak fences — invest in solid perimeter fencing."),
    });
    // Shares its name with the beef cattle breed below; the species is "pig" here.
    breeds << pig({
        .name = "Hereford",
        .summary = QT_TR_NOOP("Docile red-and-white heritage breed, good for small farms."),
        .temperament = QT_TR_NOOP("Docile, easy keeper"),
        .growth = QT_TR_NOOP("Moderate growth."),
        .meat = QT_TR_NOOP("Well-marbled heritage pork."),
        .forage = 4,
        .pasture = 4,
        .cold = 4,
        .heat = 3,
        .size = QT_TR_NOOP("Medium (mature boar ~600 lb)"),
        .beginner = 4,
    });
    // The escaped quotes in its note become plain quote marks in the stored text, after the meat
    // text.
    breeds << pig({
        .name = "Gloucestershire Old Spots",
        .summary = QT_TR_NOOP("Docile spotted heritage breed traditionally raised on orchard windfalls."),
        .temperament = QT_TR_NOOP("Very docile, good with families"),
        .growth = QT_TR_NOOP("Moderate growth."),
        .meat = QT_TR_NOOP("Well-marbled, good heritage flavor."),
        .forage = 4,
        .pasture = 4,
        .cold = 4,
        .heat = 3,
        .size = QT_TR_NOOP("Medium-large (mature boar ~600 lb)"),
        .beginner = 5,
        .notes = QT_TR_NOOP("Traditionally called the \"Orchard Pig\" for foraging fallen fruit."),
    });

    // Other species
    breeds << other({
        .species = "beef_cattle",
        .name = "Angus",
        .summary = QT_TR_NOOP("Popular, hardy beef breed known for good marbling and calm temperament."),
        .cold = 5,
        .heat = 3,
        .beginner = 3,
        .space = QT_TR_NOOP("Roughly 1.5-2 acres of good pasture per animal, more with rotational grazing."),
        .fencing = QT_TR_NOOP("Sturdy woven wire, high-tensile or well-maintained electric fencing."),
        .feed = QT_TR_NOOP("Primarily pasture/hay; grain finishing optional."),
    });
    // Same name as the pig above; the species "beef_cattle" tells them apart.
    breeds << other({
        .species = "beef_cattle",
        .name = "Hereford",
        .summary = QT_TR_NOOP("Hardy, docile beef breed that does well on modest pasture."),
        .cold = 5,
        .heat = 3,
        .beginner = 4,
        .space = QT_TR_NOOP("Roughly 1.5-2 acres per animal on good pasture."),
        .fencing = QT_TR_NOOP("Standard cattle fencing; generally calm and easy to contain."),
        .feed = QT_TR_NOOP("Pasture/hay based."),
    });
    // Its beginner rating of 2 is the lowest in the catalogue, and it carries a note.
    breeds << other({
        .species = "dairy_cattle",
        .name = "Jersey",
        .summary = QT_TR_NOOP("Smaller dairy breed, efficient on pasture, rich milk."),
        .cold = 4,
        .heat = 4,
        .beginner = 2,
        .space = QT_TR_NOOP("About 1-1.5 acres of pasture per cow, plus barn space."),
        .fencing = QT_TR_NOOP("Standard cattle fencing."),
        .feed = QT_TR_NOOP("Pasture plus dairy ration during milking."),
        .notes = QT_TR_NOOP("Daily milking commitment — consider family labor availability before choosing dairy."),
    });
    // Has no note, so notes is none, while its space, fencing and feed texts are stored.
    breeds << other({
        .species = "goat",
        .name = "Nigerian Dwarf",
        .summary = QT_TR_NOOP("Small, friendly dairy goat, good for small properties."),
        .cold = 4,
        .heat = 4,
        .beginner = 4,
        .space = QT_TR_NOOP("200-300 sq ft per goat plus pasture/browse access."),
        .fencing = QT_TR_NOOP("Goats are escape artists — use woven wire at least 4 ft tall, no gaps."),
        .feed = QT_TR_NOOP("Browse, hay, mineral supplement; grain for milkers."),
    });
    // Has no note, so notes is none.
    breeds << other({
        .species = "goat",
        .name = "Boer",
        .summary = QT_TR_NOOP("Popular meat goat breed, fast growing and hardy."),
        .cold = 4,
        .heat = 4,
        .beginner = 4,
        .space = QT_TR_NOOP("200-300 sq ft per goat plus browse/pasture."),
        .fencing = QT_TR_NOOP("Sturdy woven wire fencing, well-secured."),
        .feed = QT_TR_NOOP("Pasture/browse plus hay; grain for growth finishing."),
    });
    // One of the breeds of other species that set a note.
    breeds << other({
        .species = "sheep",
        .name = "Katahdin",
        .summary = QT_TR_NOOP("Hair sheep (no shearing needed), hardy and low-maintenance."),
        .cold = 5,
        .heat = 4,
        .beginner = 5,
        .space = QT_TR_NOOP("0.25-0.5 acre of pasture per ewe, less with supplemental feed."),
        .fencing = QT_TR_NOOP("Woven wire or electro-net fencing."),
        .feed = QT_TR_NOOP("Pasture/hay based."),
        .notes = QT_TR_NOOP("A popular first-sheep choice because it does not require shearing."),
    });
    // Has no note; its heat rating of 5 is the highest it could give.
    breeds << other({
        .species = "sheep",
        .name = "Dorper",
        .summary = QT_TR_NOOP("Hardy hair sheep meat breed, adaptable to varied climates."),
        .cold = 4,
        .heat = 5,
        .beginner = 4,
        .space = QT_TR_NOOP("0.25-0.5 acre of pasture per ewe."),
        .fencing = QT_TR_NOOP("Woven wire or electro-net."),
        .feed = QT_TR_NOOP("Pasture/hay based."),
    });
    // Has no note, so notes is none.
    breeds << other({
        .species = "duck",
        .name = "Khaki Campbell",
        .summary = QT_TR_NOOP("Excellent egg-laying duck breed, hardy and active foragers."),
        .cold = 5,
        .heat = 4,
        .beginner = 4,
        .space = QT_TR_NOOP("4-6 sq ft per duck in housing, plus access to water for wellbeing."),
        .fencing = QT_TR_NOOP("Modest fencing for predator protection."),
        .feed = QT_TR_NOOP("Waterfowl feed plus foraging."),
    });
    // Stores its note; the other turkey below has none.
    breeds << other({
        .species = "turkey",
        .name = "Broad Breasted White",
        .summary = QT_TR_NOOP("Fast-growing commercial meat turkey."),
        .cold = 3,
        .heat = 3,
        .beginner = 3,
        .space = QT_TR_NOOP("6-10 sq ft per bird."),
        .fencing = QT_TR_NOOP("Predator-proof coop essential."),
        .feed = QT_TR_NOOP("High-protein turkey grower feed."),
        .notes = QT_TR_NOOP("Grows very large very fast; typically raised for a single season then processed."),
    });
    // Has no note, so notes is none.
    breeds << other({
        .species = "turkey",
        .name = "Bourbon Red",
        .summary = QT_TR_NOOP("Heritage turkey breed, slower growing, good forager."),
        .cold = 4,
        .heat = 4,
        .beginner = 3,
        .space = QT_TR_NOOP("8-12 sq ft per bird plus range access."),
        .fencing = QT_TR_NOOP("Predator-proof housing at night."),
        .feed = QT_TR_NOOP("Forage supplemented with grower feed."),
    });
    // Has no note, so notes is none.
    breeds << other({
        .species = "rabbit",
        .name = "New Zealand White",
        .summary = QT_TR_NOOP("Common meat rabbit breed, fast growing and docile."),
        .cold = 4,
        .heat = 3,
        .beginner = 4,
        .space = QT_TR_NOOP("Hutch of at least 6-8 sq ft per adult rabbit."),
        .fencing = QT_TR_NOOP("Secure hutch/run with predator protection top and bottom."),
        .feed = QT_TR_NOOP("Rabbit pellets plus hay."),
    });
    // The last entry; its note is stored along with the three required texts.
    breeds << other({
        .species = "bee",
        .name = "Italian Honey Bee",
        .summary = QT_TR_NOOP("Gentle, productive honey bee strain popular with beginners."),
        .cold = 3,
        .heat = 4,
        .beginner = 4,
        .space = QT_TR_NOOP("One hive needs roughly 3-10 ft of clearance; forage range extends miles beyond the property."),
        .fencing = QT_TR_NOOP("None required; consider placement away from high foot-traffic areas."),
        .feed = QT_TR_NOOP("Forage-based; sugar syrup supplement in early spring/late fall."),
        .notes = QT_TR_NOOP("Check local regulations on backyard beekeeping before starting."),
    });

    // Returned in the order appended, chickens first, then pigs, then the other species.
    return breeds;
}
