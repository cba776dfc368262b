// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_advisor_list_model.h"

#include "data/models/animal_kinds.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/source_binding.h"
#include "utils/typed_input.h"

#include <algorithm>
#include <cmath>

namespace {

// The three fit codes a suggestion can carry. badgeText compares against them, and any other value
// falls through to "Not Recommended Yet".
const QString goodFit = QStringLiteral("good_fit");
const QString possible = QStringLiteral("possible");
const QString notRecommended = QStringLiteral("not_recommended");

/// Sums of typed decimals carry binary noise (1.1 + 1.9 is not 3); nine decimals give back the
/// sum a person would make, so a threshold that is met exactly counts as met.
double personSum(double sum)
{
    // Example: 1.1 + 1.9 gives 2.9999999999999996, which times 1e9 rounds to 3000000000, and
    // dividing back gives 3. Below 1e6 the product stays under 1e15, where a double still holds
    // whole numbers exactly. Larger sums are returned unchanged.
    return std::abs(sum) < 1e6 ? std::round(sum * 1e9) / 1e9 : sum;
}

} // namespace

// Each area adds to at most one fact, chosen by the first category that matches. Unknown
// categories are ignored. An empty list leaves every area fact at zero or false, but waterAccess
// still comes from the farm's flags.
PropertyFacts PropertyFacts::of(const Farm &farm, const QList<PropertyArea> &areas)
{
    PropertyFacts facts;
    for (const PropertyArea &area : areas) {
        const QString &c = area.category;
        // Rotational paddocks count as pasture, so a 1.1 ac "pasture" plus a 1.9 ac
        // "rotational_paddock" gives 3 ac.
        if (c == QLatin1String("pasture") || c == QLatin1String("rotational_paddock"))
            facts.pastureAcres += area.acres;
        else if (c == QLatin1String("wooded"))
            facts.woodedAcres += area.acres;
        else if (c == QLatin1String("chicken_area"))
            facts.chickenAreaPlanned = true;
        else if (c == QLatin1String("barn") || c == QLatin1String("pig_area") || c == QLatin1String("cattle_area"))
            facts.barnOrPen = true;
    }
    // The sums are rounded once after summing, not term by term, so the noise from every addition
    // is removed together.
    facts.pastureAcres = personSum(facts.pastureAcres);
    facts.woodedAcres = personSum(facts.woodedAcres);
    // Water access depends only on the farm's four flags. No area category sets it.
    facts.waterAccess = farm.has_creek || farm.has_pond || farm.has_well || farm.has_municipal_water;
    return facts;
}

AnimalsAdvisorListModel::AnimalsAdvisorListModel(QObject *parent)
    : FarmListModel(parent)
{
}

// The rows always come in this order: chicken, duck, pig, goat, sheep, beef_cattle, dairy_cattle,
// turkey, rabbit, bee. Chicken, rabbit and bee are always good_fit, and turkey is always possible.
// Dairy is possible only with at least 10 labour hours and at least 3 pasture acres: 10 hours on
// 3.0 ac is possible, while 9 hours on the same land is not_recommended.
QList<LivestockSuggestion> AnimalsAdvisorListModel::rate(const PropertyFacts &facts, int labourHours, bool sturdyFencing)
{
    const double pasture = facts.pastureAcres;
    // The thresholds are inclusive. With 0.5 ac, goat and sheep are good_fit, and with 0.49 ac
    // they are possible. With 3.0 ac, beef cattle become possible.
    const bool halfAcre = pasture >= 0.5;
    const bool threeAcres = pasture >= 3.0;
    // Builds one row from a Latin-1 species code, a fit code and the already translated reason.
    const auto s = [](const char *species, const QString &fit, const QString &reason) {
        return LivestockSuggestion{QString::fromLatin1(species), fit, reason};
    };
    // Every row is built on each call, so the list always has ten entries. _rate relies on this
    // steady count to update the rows in place. For beef on 2 ac of pasture, the text reads "With
    // 2.0 acres".
    return {
        s("chicken", goodFit,
          trf("Chickens need very little land (a run of a few hundred sq ft works for a small flock) and fit almost "
              "any property with secure, predator-proof housing.{0}",
              facts.chickenAreaPlanned ? ::tr(" You already have a chicken area planned.")
                                       : ::tr(" Plan a coop/run area before bringing birds home."))),
        facts.waterAccess
            ? s("duck", goodFit,
                ::tr("You have water access on the property, which ducks benefit from, along with modest space needs."))
            : s("duck", possible,
                ::tr("Ducks do fine without a pond if given a tub for splashing, but they do best with some water "
                     "access.")),
        sturdyFencing ? s("pig", goodFit,
                          ::tr("A pair of feeder pigs is realistic on a small property with sturdy fencing and a "
                               "simple shelter."))
                      : s("pig", possible,
                          ::tr("Pigs are strong and will test fencing — budget for sturdy woven wire or electric "
                               "fencing before bringing pigs home.")),
        halfAcre ? s("goat", goodFit,
                     ::tr("You have at least half an acre of pasture/browse, which supports a small goat herd."))
                 : s("goat", possible,
                     ::tr("Goats can work in a smaller browse area, but need secure fencing — they are skilled "
                          "escape artists.")),
        halfAcre ? s("sheep", goodFit,
                     ::tr("Your pasture area can reasonably support a few sheep at roughly 0.25-0.5 acre per ewe."))
                 : s("sheep", possible,
                     ::tr("Sheep need dedicated pasture — consider allocating more pasture land before adding "
                          "sheep.")),
        threeAcres ? s("beef_cattle", possible,
                       ::tr("You have enough pasture to consider one or two beef cattle with rotational grazing and "
                            "supplemental hay."))
                   : s("beef_cattle", notRecommended,
                       trf("Cattle typically need 1.5-2+ acres of good pasture per animal. With {0} acres of "
                           "pasture, cattle would likely need significant supplemental feed — consider whether that "
                           "fits your goals and budget.",
                           oneDecimal(pasture))), // a fixed form: one decimal after a point
        s("dairy_cattle", labourHours >= 10 && threeAcres ? possible : notRecommended,
          ::tr("Dairy cattle require twice-daily milking, every day, year-round. This is a significant, inflexible "
               "time commitment — make sure at least one family member can reliably commit to it before choosing "
               "dairy.")),
        s("turkey", possible,
          ::tr("Turkeys need more space per bird than chickens and strong predator protection, but fit well "
               "alongside a chicken flock on most small properties.")),
        s("rabbit", goodFit,
          ::tr("Rabbits need very little land — a secure hutch or run is enough — making them a good fit for almost "
               "any property, including smaller lots.")),
        s("bee", goodFit,
          ::tr("A hive needs only a small clearing; bees forage widely beyond the property itself. Check local "
               "regulations before starting.")),
    };
}

// Maps a fit code to its translated badge. Unknown or empty codes read "Not Recommended Yet".
QString AnimalsAdvisorListModel::badgeText(const QString &fit)
{
    if (fit == goodFit)
        return ::tr("Good Fit");
    if (fit == possible)
        return ::tr("Possible");
    return ::tr("Not Recommended Yet");
}

// A null farm leaves the facts at their defaults, so the ten rows are still rated as for a farm
// with no land and no water. factsChanged fires even when the facts are unchanged.
void AnimalsAdvisorListModel::_read(const Farm *farm)
{
    PropertyFacts facts;
    if (farm)
        facts = PropertyFacts::of(*farm, farmState()->repositories().farms.getAreas(farm->id));
    // The facts must be stored before _rate, which rates from _facts.
    _facts = facts;
    emit factsChanged();
    _rate();
}

// The fact lines and the reasons are translated when they are built. The lines are announced again
// and the rows rebuilt so they appear in the new language.
void AnimalsAdvisorListModel::_retranslate()
{
    emit factsChanged();
    _rate();
}

// Without an answers object, the screen model's first answers are used: 5 hours and sturdy
// fencing.
void AnimalsAdvisorListModel::_rate()
{
    // Without answers the tab's first answers count.
    QList<LivestockSuggestion> suggestions =
        rate(_facts, _answers ? _answers->labourHours() : AnimalsAdvisorScreenModel::firstLabourHours,
             _answers ? _answers->sturdyFencing() : AnimalsAdvisorScreenModel::firstSturdyFencing);
    // The same rows with new ratings: the cards update in place and the list keeps its place.
    if (!_suggestions.isEmpty() && suggestions.size() == _suggestions.size()) {
        // After the first fill, rate always returns ten rows, so later ratings take this path and
        // only the data changes.
        _suggestions = std::move(suggestions);
        // Covers every row, from the first to the last.
        emit dataChanged(index(0), index(count() - 1));
        return;
    }
    // The first fill, or a change in the row count, replaces all rows through _resetRows instead.
    _resetRows([&] { _suggestions = std::move(suggestions); });
}

// When rebindSource returns false, nothing is announced and nothing is re-rated.
void AnimalsAdvisorListModel::setAnswers(AnimalsAdvisorScreenModel *answers)
{
    if (!rebindSource(this, _answers, answers, &AnimalsAdvisorScreenModel::answersChanged,
                      &AnimalsAdvisorListModel::_answersEdited))
        return;
    emit answersChanged();
    // Rates right away with the new answers, or with the first answers if the new object is null.
    _answersEdited();
}

void AnimalsAdvisorListModel::_answersEdited()
{
    // Before the first load there are no facts to rate by.
    if (!loading())
        _rate();
}

// Both acreages are shown with one decimal, so 2.75 ac shows as about 2.8.
QString AnimalsAdvisorListModel::acreageLine() const
{
    return trf("Pasture: {0} ac · Wooded: {1} ac", FarmFormat::decimal(_facts.pastureAcres, 1),
               FarmFormat::decimal(_facts.woodedAcres, 1));
}

QString AnimalsAdvisorListModel::facilitiesLine() const
{
    // Missing water reads "Not set", while the other two facts read "No".
    const QString yes = ::tr("Yes");
    return trf("Water access: {0} · Chicken area planned: {1} · Barn/pen area: {2}",
               _facts.waterAccess ? yes : ::tr("Not set"), _facts.chickenAreaPlanned ? yes : ::tr("No"),
               _facts.barnOrPen ? yes : ::tr("No"));
}

// The list is flat: child indexes have no rows.
int AnimalsAdvisorListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_suggestions.size());
}

QVariant AnimalsAdvisorListModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes and indexes with a valid parent give an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const LivestockSuggestion &s = _suggestions[index.row()];
    switch (role) {
    case SpeciesRole:
        return s.species;
    case LabelRole:
    case Qt::DisplayRole:
        // The display role and the label role both give the species' label from its code.
        return AnimalSpecies::label(s.species);
    case FitRole:
        return s.fit;
    case BadgeTextRole:
        // The badge is translated on every read, so it follows the current language.
        return badgeText(s.fit);
    case ReasonRole:
        return s.reason;
    default:
        return {};
    }
}

// These names are how QML delegates read each role.
QHash<int, QByteArray> AnimalsAdvisorListModel::roleNames() const
{
    return {{SpeciesRole, "species"}, {LabelRole, "label"}, {FitRole, "fit"}, {BadgeTextRole, "badgeText"},
            {ReasonRole, "reason"}};
}
