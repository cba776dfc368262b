// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/land_model.h"

#include "data/repositories/app_repositories.h"
#include "features/onboarding/land_use_category.h"
#include "features/property/field_setter.h"
#include "features/property/typed_input.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <algorithm>
#include <cmath>

namespace {

// The bound applies on both sides, so `availableAcres` lies within −999 999..999 999.
constexpr double availableLimit = 999'999;

// One choice per area code, in the order `areaCodes` gives. The labels are source texts that
// `_categories.retranslate` renders in the current language.
QList<ChoiceListModel::Choice> categoryChoices()
{
    QList<ChoiceListModel::Choice> choices;
    for (const QString &code : LandUseCategory::areaCodes())
        choices.append({code, QString::fromLatin1(LandUseCategory::sourceLabel(code))});
    return choices;
}

} // namespace

LandModel::LandModel(QObject *parent)
    : FarmListModel(parent)
    , _categories(categoryChoices())
{
}

void LandModel::_read(const Farm *farm)
{
    QList<PropertyArea> areas;
    // With no current farm the rows are emptied and the total becomes 0.
    if (farm)
        areas = farmState()->repositories().farms.getAreas(farm->id);
    // The areas are read before the reset begins. If `getAreas` throws, `load` catches it while
    // the old rows are still shown, and no reset is left half done.
    _resetRows([&] {
        _areas = std::move(areas);
        _total = farm ? farm->total_acres : 0;
    });
    emit summaryChanged();
}

void LandModel::_retranslate()
{
    FarmListModel::_retranslate();
    _categories.retranslate();
    emit summaryChanged();
    // The dialog title is a translated text, so it is announced again with the summary texts.
    emit areaDialogTitleChanged();
}

double LandModel::usedAcres() const
{
    double used = 0;
    for (const PropertyArea &area : _areas)
        used += area.acres;
    // Sums of typed decimals carry binary noise (0.1 + 0.2 > 0.3); nine decimals give back the
    // number a person would add up, so an exactly allocated farm is not reported as over.
    if (std::abs(used) < 1e6)
        used = std::round(used * 1e9) / 1e9;
    return used;
}

double LandModel::availableAcres() const
{
    // Example: a total of 10 with 12.5 used gives −2.5. The clamp only bites at ±999 999.
    return std::clamp(_total - usedAcres(), -availableLimit, availableLimit);
}

double LandModel::barFraction() const
{
    // Example: 3 used of 4 gives 0.75, and 6 used of 4 is drawn full at 1.0. A total of 0 or less
    // gives an empty bar.
    return _total > 0 ? std::clamp(usedAcres() / _total, 0.0, 1.0) : 0.0;
}

QString LandModel::totalText() const
{
    return trf("Total Property: {0}", FarmFormat::acres(_total));
}

QString LandModel::usedText() const
{
    return trf("USED: {0}", FarmFormat::acres(usedAcres()));
}

QString LandModel::availableText() const
{
    return trf("AVAILABLE: {0}", FarmFormat::acres(availableAcres()));
}

QString LandModel::warningText() const
{
    // `overAllocated` compares the rounded sum, so areas of 0.1 and 0.2 on a 0.3 total raise no
    // warning.
    return overAllocated() ? ::tr("You have allocated more land than your total acreage. Adjust an area below.")
                           : QString();
}

QString LandModel::areaDialogTitle() const
{
    return areaIsNew() ? ::tr("Add Land Area") : ::tr("Edit Land Area");
}

void LandModel::setAreaCategoryIndex(int row)
{
    const QString code = _categories.codeAt(row);
    // Leaving the drop-down untouched keeps a code it does not offer.
    if (code.isEmpty() || code == _areaCategory)
        return;
    _areaCategory = code;
    emit areaCategoryChanged();
}

void LandModel::setAreaAcresText(const QString &text)
{
    assignField(this, _areaAcres, text, &LandModel::areaAcresTextChanged);
}

void LandModel::setAreaNotesText(const QString &text)
{
    assignField(this, _areaNotes, text, &LandModel::areaNotesTextChanged);
}

void LandModel::openNewArea()
{
    // With no current farm the dialog gets an empty farm id, and `saveArea` then refuses to store.
    const Farm *farm = _farm();
    _open(std::nullopt, farm ? farm->id : QString());
}

void LandModel::openArea(int row)
{
    if (row < 0 || row >= _areas.size())
        return;
    // An existing area keeps its own farm id rather than the current farm's.
    _open(_areas[row], _areas[row].farm_id);
}

void LandModel::_open(std::optional<PropertyArea> area, QString farmId)
{
    _editing = std::move(area);
    _areaFarmId = std::move(farmId);
    // Each opening draws a fresh id, which every save of this dialog reuses. A retry after a
    // failure therefore updates one record.
    _newAreaId = newId();
    _areaCategory = _editing ? _editing->category : QStringLiteral("house");
    _areaAcres = _editing ? editableNumber(_editing->acres) : QString();
    _areaNotes = _editing ? _editing->notes.value_or(QString()) : QString();
    emit areaOpened();
    emit areaDialogTitleChanged();
    emit areaCategoryChanged();
    emit areaAcresTextChanged();
    emit areaNotesTextChanged();
}

bool LandModel::saveArea()
{
    if (!farmState() || _areaFarmId.isEmpty())
        return false;
    PropertyArea area;
    // An edited area keeps its id; only a new one uses `_newAreaId`.
    area.id = _editing ? _editing->id : _newAreaId;
    area.farm_id = _areaFarmId;
    area.category = _areaCategory;
    // Acreage text that does not read as a number is stored as 0.
    area.acres = readTypedNumber(_areaAcres).value_or(0);
    const QString notes = _areaNotes.trimmed();
    // Blank notes are left unset rather than stored as an empty text.
    if (!notes.isEmpty())
        area.notes = notes;
    // Only an edited sample area stays a sample; a new area never is one.
    area.is_sample = _editing && _editing->is_sample;
    const bool saved = _attempt(QT_TR_NOOP("The land area could not be saved: {0}"),
                                [&] { farmState()->repositories().farms.upsertArea(area); });
    // Reloading happens only on success, so a failed save leaves the rows and the dialog's texts
    // untouched.
    if (saved)
        load();
    return saved;
}

QString LandModel::removalMessage(int row) const
{
    if (row < 0 || row >= _areas.size())
        return {};
    return trf("Remove \"{0}\" from your land plan?", LandUseCategory::label(_areas[row].category));
}

bool LandModel::deleteArea(int row)
{
    if (!farmState() || row < 0 || row >= _areas.size())
        return false;
    // The id is copied so the store call works on a value of its own; the rows are replaced only
    // by the reload after success.
    const QString id = _areas[row].id;
    const bool removed = _attempt(QT_TR_NOOP("The land area could not be removed: {0}"),
                                  [&] { farmState()->repositories().farms.deleteArea(id); });
    if (removed)
        load();
    return removed;
}

int LandModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_areas.size());
}

QVariant LandModel::data(const QModelIndex &index, int role) const
{
    // Indexes that are invalid or have a parent get an empty value, so `_areas[index.row()]` is
    // read only for valid rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PropertyArea &area = _areas[index.row()];
    switch (role) {
    case RecordIdRole:
        return area.id;
    case CategoryRole:
        return area.category;
    case LabelRole:
    // Views that ask for the display text get the same translated category label.
    case Qt::DisplayRole:
        return LandUseCategory::label(area.category);
    case NotesRole:
        return area.notes.value_or(QString());
    case AcresRole:
        return area.acres;
    case AcresTextRole:
        return FarmFormat::acres(area.acres);
    case IsSampleRole:
        return area.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> LandModel::roleNames() const
{
    return {{RecordIdRole, "recordId"}, {CategoryRole, "category"}, {LabelRole, "label"},
            {NotesRole, "notes"},       {AcresRole, "acres"},       {AcresTextRole, "acresText"},
            {IsSampleRole, "isSample"}};
}
