// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/seed/knowledge_articles.h"

#include <QtGlobal>

namespace {

// Holds raw C strings for one article. Title, category and body are stored in UTF-8; the icon is a
// plain ASCII symbol name.
struct ArticleText
{
    // The untranslated title, also used as the source text when a screen translates it.
    const char *title;
    // A category label shared by several articles. For example, "Land & Soil" appears on five
    // entries, so grouping relies on exact string equality.
    const char *category;
    // A symbol name from the icon font. Several articles reuse one symbol: both poultry articles
    // use "egg" and both livestock articles use "pets".
    const char *icon;
    // The full article text as a single literal. Adjacent literals inside each `QT_TR_NOOP` are
    // joined by the compiler into one translatable string.
    const char *body;
};

// QT_TR_NOOP marks every text for the translation table's check. The icon font carries only the
// filled form of each symbol, so the articles show those.
const ArticleText articleTexts[] = {
    {QT_TR_NOOP("Chicken Basics"), QT_TR_NOOP("Poultry"), "egg",
     QT_TR_NOOP(
         "Chickens need roughly 3-4 sq ft of coop space per bird plus 8-10 sq ft of run space, a "
         "draft-free but ventilated coop, roosting bars, nest boxes (1 per 3-4 hens), and constant "
         "access to clean water and balanced feed. Predator-proofing (hardware cloth, secure "
         "latches, buried perimeter wire) is one of the most common first-year challenges. "
         "Introduce new birds gradually to avoid pecking-order stress, and keep a simple "
         "health-check routine: clear eyes, clean vent, active foraging.")},
    {QT_TR_NOOP("Egg Production Basics"), QT_TR_NOOP("Poultry"), "egg",
     QT_TR_NOOP(
         "Egg-laying is strongly influenced by daylight length, age, nutrition, health and season. "
         "Hens typically start laying around 18-22 weeks, peak in their first year, and gradually "
         "decline each following year. Production usually drops in winter (shorter days) and "
         "pauses during molt (feather replacement, typically once a year in fall). Consistent "
         "feed, clean water and 14+ hours of light can support winter laying, but forcing "
         "year-round peak production is not a guarantee and can stress the flock — treat published "
         "breed egg counts as typical ranges, not promises.")},
    {QT_TR_NOOP("Pig Basics"), QT_TR_NOOP("Livestock"), "pets",
     QT_TR_NOOP(
         "Pigs need sturdy fencing (they test and root at boundaries), shelter from sun and rain, "
         "mud wallows in hot climates, and a diet appropriate to their growth stage. Two feeder "
         "pigs raised from spring to fall is a common small-farm starting point. Budget for "
         "processing costs and freezer space well before pickup day. Pigs are intelligent and "
         "food-motivated, which makes training to an electric fence or feeding routine relatively "
         "easy.")},
    {QT_TR_NOOP("Beef Basics"), QT_TR_NOOP("Livestock"), "pets",
     QT_TR_NOOP(
         "Beef cattle need substantial pasture (roughly 1.5-2 acres per animal on good pasture, "
         "more on poor ground), strong perimeter fencing, reliable water, and shelter from extreme "
         "weather. On a 2-10 acre property, cattle are usually only practical with rotational "
         "grazing or supplemental hay/feed. New owners should budget for handling facilities (even "
         "a simple chute) and a relationship with a local large-animal veterinarian before "
         "purchase.")},
    {QT_TR_NOOP("Pasture Management"), QT_TR_NOOP("Land & Soil"), "grass",
     QT_TR_NOOP(
         "Healthy pasture depends on rest periods, appropriate stocking density, and avoiding "
         "overgrazing (grazed below 3-4 inches). Signs of overgrazing include bare patches, weed "
         "encroachment, and erosion. Resting a paddock after grazing lets grass rebuild root "
         "reserves. Soil testing every 2-3 years helps target lime and fertility needs rather than "
         "guessing.")},
    {QT_TR_NOOP("Rotational Grazing"), QT_TR_NOOP("Land & Soil"), "grid_view",
     QT_TR_NOOP(
         "Rotational grazing divides pasture into paddocks and moves animals before grass is "
         "grazed too short, then rests each paddock to regrow. Benefits include better forage "
         "quality, reduced parasite loads, and more even manure distribution. Even a simple two- "
         "or three-paddock system on a small property gives meaningfully better pasture health "
         "than continuous grazing.")},
    {QT_TR_NOOP("Garden Planning"), QT_TR_NOOP("Crops & Garden"), "yard",
     QT_TR_NOOP(
         "Start by mapping sun exposure (most vegetables need 6+ hours of direct sun), water "
         "access, and soil quality. Group plants by water and sun needs, plan for crop rotation "
         "between plant families year to year to reduce disease buildup, and stagger plantings of "
         "fast-maturing crops for a longer harvest window. Keep garden size realistic for the time "
         "your family can commit to weeding and harvest.")},
    {QT_TR_NOOP("Composting"), QT_TR_NOOP("Land & Soil"), "compost",
     QT_TR_NOOP(
         "A working compost pile needs a mix of \"greens\" (nitrogen-rich: food scraps, fresh "
         "manure, grass clippings) and \"browns\" (carbon-rich: dry leaves, straw, cardboard), "
         "moisture like a wrung-out sponge, and occasional turning for airflow. A well-managed "
         "pile can finish in a few months; a neglected pile still breaks down, just more slowly. "
         "Avoid meat, dairy and diseased plants in home compost.")},
    {QT_TR_NOOP("Soil Health"), QT_TR_NOOP("Land & Soil"), "terrain",
     QT_TR_NOOP(
         "Soil health is judged by texture (sand/silt/clay balance), organic matter, pH, and "
         "nutrient levels (nitrogen, phosphorus, potassium). A basic squeeze test can suggest "
         "texture; a home pH test kit gives a rough reading, but a lab soil test is far more "
         "reliable before applying lime or fertilizer at scale. Building organic matter through "
         "compost, cover crops and mulch improves water retention and fertility over time.")},
    {QT_TR_NOOP("Water Management"), QT_TR_NOOP("Land & Soil"), "water_drop",
     QT_TR_NOOP(
         "Reliable water access shapes what a property can support. Consider well capacity or "
         "municipal flow rate, seasonal creek/pond reliability, and freeze protection for winter "
         "climates. For livestock, plan roughly a pint (about half a liter) per bird per day for "
         "poultry, and considerably more for pigs and large livestock — verify against current "
         "guidance for your specific animals and climate rather than relying on a single rule of "
         "thumb.")},
    {QT_TR_NOOP("Fencing"), QT_TR_NOOP("Property"), "fence",
     QT_TR_NOOP(
         "Fencing needs vary by animal: poultry need predator exclusion more than containment; "
         "goats and pigs are notorious escape artists and need well-secured woven wire or electric "
         "fencing; cattle and sheep generally respect standard woven or high-tensile fencing once "
         "trained to it. Inspect fencing regularly, especially after storms, and budget for a "
         "fence-line walk as a recurring chore.")},
    {QT_TR_NOOP("Predator Protection"), QT_TR_NOOP("Property"), "shield",
     QT_TR_NOOP(
         "Common predator risks vary by region but often include foxes, coyotes, raccoons, hawks "
         "and domestic dogs. Secure housing at night, hardware cloth (not chicken wire, which "
         "predators can tear) on coop openings, buried or apron perimeter wire, and "
         "motion-activated lighting all reduce risk. Losses are common in the first year of "
         "raising poultry — treat predator-proofing as an ongoing project, not a one-time task.")},
    {QT_TR_NOOP("Winter Preparation"), QT_TR_NOOP("Seasonal"), "ac_unit",
     QT_TR_NOOP(
         "Before winter: insulate or wind-block animal shelters without sealing off ventilation, "
         "plan for water freezing (heated waterers or a regular ice-breaking routine), stockpile "
         "enough feed/hay for weather-limited travel days, and protect exposed pipes. Reduce "
         "drafts at animal level rather than fully sealing housing, since moisture buildup from "
         "poor ventilation causes more cold-weather health problems than cold air itself.")},
    {QT_TR_NOOP("Summer Heat"), QT_TR_NOOP("Seasonal"), "wb_sunny",
     QT_TR_NOOP(
         "Heat stress risk rises quickly above roughly 85°F (29°C), especially with high humidity. "
         "Provide shade, increased airflow, and constant cool water. Watch for open-mouth panting "
         "in poultry, reduced feed intake, and lethargy — these are early heat-stress signs across "
         "most livestock. Schedule strenuous handling or transport for early morning or evening.")},
    {QT_TR_NOOP("Feed Storage"), QT_TR_NOOP("Feed"), "inventory_2",
     QT_TR_NOOP(
         "Store feed in rodent-proof metal or heavy plastic containers, off the ground, in a dry "
         "area. Rotate stock so older feed is used first, and buy quantities that will be used "
         "within roughly 4-6 weeks for freshness and nutrition, longer for stable ingredients. "
         "Watch for mold, unusual odor, or pest activity, and discard suspect feed rather than "
         "risk animal health.")},
    {QT_TR_NOOP("Biosecurity Basics"), QT_TR_NOOP("Health"), "health_and_safety",
     QT_TR_NOOP(
         "Simple biosecurity habits meaningfully reduce disease risk: quarantine new animals for "
         "2-4 weeks before introducing them to the existing flock/herd, keep dedicated boots or a "
         "boot-wash station for animal areas, limit visitor contact with animals, and avoid "
         "sharing equipment with other farms without cleaning it first. This matters even at small "
         "hobby-farm scale.")},
    {QT_TR_NOOP("Farm Safety"), QT_TR_NOOP("Property"), "warning_amber",
     QT_TR_NOOP(
         "Common family-farm safety priorities: secure chemical/fertilizer storage away from "
         "children, clear rules around large-animal handling for kids, properly maintained "
         "equipment (especially anything with blades or moving parts), visible fencing around "
         "ponds or water features, and a basic first-aid kit accessible in animal areas.")},
    {QT_TR_NOOP("Food Storage"), QT_TR_NOOP("Harvest"), "kitchen",
     QT_TR_NOOP(
         "Different crops keep best in different conditions: root vegetables generally prefer "
         "cold, humid storage; winter squash prefers cool and dry; onions and garlic prefer cool, "
         "dry, and dark. Canning, freezing, and dehydrating each suit different produce — soft "
         "fruit freezes well, while high-acid produce like tomatoes is well suited to canning. "
         "Always follow tested, current food-safety guidance for any preservation method involving "
         "canning.")},
    {QT_TR_NOOP("Record Keeping"), QT_TR_NOOP("Farm Management"), "checklist",
     QT_TR_NOOP(
         "Good farm records make it far easier to see what is actually working: track feed cost "
         "per animal or per dozen eggs, compare year-over-year production, and note health events "
         "per animal. Consistent, simple records kept weekly beat detailed records attempted only "
         "once a year.")},
    {QT_TR_NOOP("Family Farm Finances"), QT_TR_NOOP("Farm Management"), "savings",
     QT_TR_NOOP(
         "Separating farm income and expenses from household finances — even informally — makes it "
         "much easier to understand true production costs and whether selling excess product is "
         "worthwhile. Track feed, veterinary, seed and equipment costs against egg/meat/produce "
         "sales or savings from home consumption. Treat any projected profitability as an "
         "estimate, not a guarantee, since prices and yields vary.")},
};

} // namespace

// Returns the twenty built-in articles in table order. They are built on the first call and shared
// by reference afterwards.
const QList<KnowledgeArticle> &knowledgeArticles()
{
    // A function-local static is initialised once, and C++ makes that first initialisation
    // thread-safe. The returned reference stays valid until the program exits. The lambda is
    // invoked immediately, so the list is complete before anyone can see it.
    static const QList<KnowledgeArticle> articles = [] {
        // A local list is filled and returned by value, so the static is only assigned a finished
        // list.
        QList<KnowledgeArticle> list;
        // Each array entry becomes one article in table order. Title, category, icon and body are
        // passed in that order, so they must line up with how `KnowledgeArticle` is initialised.
        // `QT_TR_NOOP` leaves each literal unchanged, so the stored texts are the English source
        // strings, not translations. UTF-8 decoding matters because the bodies contain non-ASCII
        // characters, such as the degree sign in "Summer Heat" and the dashes in several articles.
        // Icon names are ASCII, so Latin-1 decoding is enough for them.
        for (const ArticleText &text : articleTexts)
            list.append({QString::fromUtf8(text.title), QString::fromUtf8(text.category),
                         QString::fromLatin1(text.icon), QString::fromUtf8(text.body)});
        // The filled list becomes the static's value. Later calls skip the lambda and return the
        // same object.
        return list;
    }();
    // Callers get a const reference, so the shared list cannot be changed through it. A caller
    // that needs a modified list must copy it first.
    return articles;
}
