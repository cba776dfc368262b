// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_breed_list_model.h"

#include "data/models/animal_kinds.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"

namespace {

// The code identifies the filter to setFilter and passes. The label is the untranslated text shown
// on its chip.
struct FilterEntry
{
    const char *code;
    const char *label;
};

// Labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
constexpr FilterEntry filterEntries[] = {
    {"all", QT_TR_NOOP("All")},
    {"bestTemperament", QT_TR_NOOP("Best Temperament")},
    {"strongEggProduction", QT_TR_NOOP("Strong Egg Production")},
    {"coldHardy", QT_TR_NOOP("Cold-Hardy Layers")},
    {"familyFriendly", QT_TR_NOOP("Family Friendly")},
    {"dualPurpose", QT_TR_NOOP("Dual Purpose")},
};

/// A text row as styled text: the label and its colon in bold, then the value.
QString styledRow(const AnimalsBreedListModel::DetailRow &row)
{
    // The label and the value are HTML-escaped, so markup in the data shows as plain text.
    // Example: label "Feed" and text "a<b" give "<b>Feed:</b> a&lt;b".
    return QStringLiteral("<b>") + trf("{0}:", row.label).toHtmlEscaped() + QStringLiteral("</b> ")
           + row.text.toHtmlEscaped();
}

// One chip as a map with "code" and "label" keys, as the chip lists hand to QML.
QVariantMap chip(const QString &code, const QString &label)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("label"), label}};
}

} // namespace

AnimalsBreedListModel::AnimalsBreedListModel(QObject *parent)
    : FarmListModel(parent)
{
}

// Built once on first call, in the same order as filterEntries. setFilter uses this list to reject
// unknown codes.
const QStringList &AnimalsBreedListModel::filterCodes()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const FilterEntry &entry : filterEntries)
            list.append(QString::fromLatin1(entry.code));
        return list;
    }();
    return codes;
}

// "all" and any unknown filter let every breed pass. The temperament match ignores case and looks
// for substrings, so "Very Calm" passes. The number thresholds are inclusive: 280 eggs, or a
// rating of 4, passes.
bool AnimalsBreedListModel::passes(const Breed &breed, const QString &filter)
{
    // A missing number counts as 0 and a missing temperament as empty text.
    if (filter == QLatin1String("bestTemperament")) {
        const QString temperament = breed.temperament.value_or(QString()).toLower();
        return temperament.contains(QLatin1String("docile")) || temperament.contains(QLatin1String("calm"))
               || temperament.contains(QLatin1String("friendly"));
    }
    if (filter == QLatin1String("strongEggProduction"))
        return breed.egg_production_max.value_or(0) >= 280;
    if (filter == QLatin1String("coldHardy"))
        return breed.cold_tolerance.value_or(0) >= 4;
    if (filter == QLatin1String("familyFriendly"))
        return breed.beginner_suitability.value_or(0) >= 4;
    if (filter == QLatin1String("dualPurpose"))
        return breed.dual_purpose;
    return true;
}

// Optional values appear only when present, but Dual Purpose always gets a row. The order of the
// rows is fixed by these calls.
QList<AnimalsBreedListModel::DetailRow> AnimalsBreedListModel::detailRows(const Breed &b)
{
    QList<DetailRow> rows;
    // Labels go through tr, while data values go through translateData.
    const auto text = [&rows](const char *label, const std::optional<QString> &value) {
        if (value)
            rows.append(DetailRow{::tr(QString::fromLatin1(label)), L10n::translateData(*value), std::nullopt});
    };
    // A rating row has empty text and carries its number instead.
    const auto rating = [&rows](const char *label, const std::optional<int> &value) {
        if (value)
            rows.append(DetailRow{::tr(QString::fromLatin1(label)), QString(), value});
    };
    // The egg row needs the minimum. A maximum with no minimum gives no row, and a minimum of 250
    // with no maximum reads "250-250".
    if (b.egg_production_min)
        rows.append(DetailRow{::tr("Annual Egg Production"),
                      trf("{0}-{1} eggs/year (typical range)", *b.egg_production_min,
                          b.egg_production_max.value_or(*b.egg_production_min)),
                      std::nullopt});
    text(QT_TR_NOOP("Egg Color"), b.egg_color);
    text(QT_TR_NOOP("Egg Size"), b.egg_size);
    text(QT_TR_NOOP("Temperament"), b.temperament);
    rating(QT_TR_NOOP("Cold Tolerance"), b.cold_tolerance);
    rating(QT_TR_NOOP("Heat Tolerance"), b.heat_tolerance);
    rating(QT_TR_NOOP("Foraging Ability"), b.foraging_ability);
    rating(QT_TR_NOOP("Confinement Tolerance"), b.confinement_tolerance);
    text(QT_TR_NOOP("Broodiness"), b.broodiness);
    text(QT_TR_NOOP("Mature Size"), b.mature_size);
    rows.append(DetailRow{::tr("Dual Purpose"), b.dual_purpose ? ::tr("Yes") : ::tr("No"), std::nullopt});
    rating(QT_TR_NOOP("Beginner Suitability"), b.beginner_suitability);
    text(QT_TR_NOOP("Space"), b.space_notes);
    text(QT_TR_NOOP("Fencing"), b.fencing_notes);
    text(QT_TR_NOOP("Feed"), b.feed_notes);
    text(QT_TR_NOOP("Notes"), b.notes);
    return rows;
}

void AnimalsBreedListModel::_read(const Farm *)
{
    // Species codes are collected without duplicates, in the order they are first seen among the
    // breeds.
    QList<Breed> breeds = farmState()->repositories().breeds.getAll();
    QStringList codes;
    for (const Breed &breed : breeds)
        if (!codes.contains(breed.species))
            codes.append(breed.species);
    // The breeds, the species codes and the shown indexes are replaced together inside the reset,
    // so _shown never points into an old list. The selected species is kept, and if no breed has
    // it, no rows are shown.
    _resetRows([&] {
        _breeds = std::move(breeds);
        _speciesCodes = std::move(codes);
        _applyFilter();
    });
    emit chipsChanged();
}

// Chip labels are translated when the chips are read, so the chips are announced again along with
// the base refresh.
void AnimalsBreedListModel::_retranslate()
{
    FarmListModel::_retranslate();
    emit chipsChanged();
}

// _shown holds indexes into _breeds. Only breeds of the selected species are kept, and the filter
// applies only while showFilters() is true.
void AnimalsBreedListModel::_applyFilter()
{
    _shown.clear();
    const bool chickens = showFilters();
    for (qsizetype i = 0; i < _breeds.size(); ++i) {
        const Breed &breed = _breeds[i];
        if (breed.species == _species && (!chickens || passes(breed, _filter)))
            _shown.append(i);
    }
}

QVariantList AnimalsBreedListModel::speciesChips() const
{
    QVariantList chips;
    for (const QString &code : _speciesCodes)
        chips.append(chip(code, AnimalSpecies::label(code)));
    return chips;
}

QVariantList AnimalsBreedListModel::filterChips() const
{
    QVariantList chips;
    for (const FilterEntry &entry : filterEntries)
        chips.append(chip(QString::fromLatin1(entry.code), ::tr(QString::fromLatin1(entry.label))));
    return chips;
}

void AnimalsBreedListModel::setSpecies(const QString &code)
{
    // An empty code is ignored. Reselecting the current species still resets a non-"all" filter to
    // "all", and choosing any other species always does.
    if (code.isEmpty() || (code == _species && _filter == QLatin1String("all")))
        return;
    const int before = count();
    _resetRows([&] {
        _species = code;
        _filter = QStringLiteral("all");
        _applyFilter();
    });
    emit chipsChanged();
    // countChanged fires only when the number of shown rows really changed.
    if (count() != before)
        emit countChanged();
}

void AnimalsBreedListModel::setFilter(const QString &code)
{
    // Unknown codes and the current filter are ignored. The species stays as it is.
    if (code == _filter || !filterCodes().contains(code))
        return;
    const int before = count();
    _resetRows([&] {
        _filter = code;
        _applyFilter();
    });
    emit chipsChanged();
    if (count() != before)
        emit countChanged();
}

// The breeds are given in the shown order, after the species and the filter.
QList<Breed> AnimalsBreedListModel::shownBreeds() const
{
    QList<Breed> shown;
    for (qsizetype i : _shown)
        shown.append(_breeds[i]);
    return shown;
}

int AnimalsBreedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_shown.size());
}

QVariant AnimalsBreedListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The row is mapped through _shown to its breed.
    const Breed &breed = _breeds[_shown[index.row()]];
    switch (role) {
    case BreedIdRole:
        return breed.id;
    case NameRole:
    case Qt::DisplayRole:
        return breed.name;
    case SummaryRole:
        // A missing summary gives empty text. A present one is translated through tr.
        return breed.summary ? ::tr(*breed.summary) : QString();
    // Each detail row becomes a map. Text rows report rating 0, and isRating tells them apart from
    // rating rows.
    case RowsRole: {
        QVariantList rows;
        for (const DetailRow &row : detailRows(breed))
            rows.append(QVariantMap{{QStringLiteral("label"), row.label},
                                    {QStringLiteral("text"), row.text},
                                    {QStringLiteral("styledText"), styledRow(row)},
                                    {QStringLiteral("rating"), row.rating.value_or(0)},
                                    {QStringLiteral("isRating"), row.rating.has_value()}});
        return rows;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> AnimalsBreedListModel::roleNames() const
{
    // RowsRole reaches QML under the name "detailRows".
    return {{BreedIdRole, "breedId"}, {NameRole, "name"}, {SummaryRole, "summary"}, {RowsRole, "detailRows"}};
}
