// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/crops/crops_harvest_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"
#include "utils/local_date_time.h"
#include "utils/typed_input.h"

#include <limits>

namespace {

// The unit a new harvest opens with, and the unit held before the first open.
const QString defaultUnit = QStringLiteral("lb");

} // namespace

CropsHarvestEditor::Reading CropsHarvestEditor::readQuantity(const QString &text, double &value)
{
    // The lower bound is the lowest double, so negatives read as numbers and fall to Ignore below.
    // Only values above maxQuantity, or non-numbers, are refused.
    const BoundedNumber read = readBoundedNumber(text, std::numeric_limits<double>::lowest(), maxQuantity);
    value = read.value.value_or(0);
    if (read.refused())
        return Reading::Refuse;
    // "12.5" gives Store with 12.5. "0" or "-3" gives Ignore with that value.
    return value > 0 ? Reading::Store : Reading::Ignore;
}

CropsHarvestEditor::CropsHarvestEditor(QObject *parent)
    : FarmEditor(parent)
    , _unit(defaultUnit)
{
}

QString CropsHarvestEditor::title() const
{
    return _editing ? ::tr("Edit Harvest") : ::tr("Record Harvest");
}

void CropsHarvestEditor::openFor(const QVariantMap &planting)
{
    _open(planting, std::nullopt);
}

void CropsHarvestEditor::openHarvest(const QVariantMap &planting, const QVariantMap &harvest)
{
    std::optional<Harvest> stored;
    try {
        // An empty map opens the dialog for a new harvest, as openFor does.
        if (!harvest.isEmpty())
            stored = Harvest::fromMap(harvest);
    } catch (const RecordFormatError &) {
        // Not a readable harvest: the dialog records a new one rather than made-up values.
    }
    _open(planting, std::move(stored));
}

void CropsHarvestEditor::_open(const QVariantMap &planting, std::optional<Harvest> harvest)
{
    // With an empty planting map there is no planting, and save returns false once the quantity
    // passes.
    _planting = planting.isEmpty() ? std::nullopt : std::optional<Planting>(Planting::fromMap(planting));
    _editing = std::move(harvest);
    // An edit reuses the stored id, so saving again overwrites that harvest.
    _harvestId = _editing ? _editing->id : newId();
    _quantity = _editing ? editableNumber(_editing->quantity) : QString();
    _unit = _editing ? _editing->unit : defaultUnit;
    emit openedChanged();
    emit quantityChanged();
    emit unitChanged();
}

bool CropsHarvestEditor::save()
{
    double quantity = 0;
    switch (readQuantity(_quantity, quantity)) {
    case Reading::Ignore:
        return true;
    case Reading::Refuse:
        // The text is read again because _refuseNumber needs the full BoundedNumber with its
        // flags, which readQuantity does not return.
        _refuseNumber(readBoundedNumber(_quantity, std::numeric_limits<double>::lowest(), maxQuantity),
                      QT_TR_NOOP("Quantity"), QT_TR_NOOP("Enter a quantity greater than 0 and no more than 1,000,000."));
        return false;
    case Reading::Store:
        break;
    }
    if (!farmState() || !_planting)
        return false;
    Harvest harvest;
    harvest.id = _harvestId;
    harvest.farm_id = _planting->farm_id;
    harvest.planting_id = _planting->id;
    harvest.harvest_date = _editing ? _editing->harvest_date : LocalDateTime::now();
    harvest.quantity = quantity;
    const QString unit = _unit.trimmed();
    // A blank unit is stored as "unit", never as an empty text.
    harvest.unit = unit.isEmpty() ? QStringLiteral("unit") : unit;
    harvest.notes = _editing ? _editing->notes : std::nullopt;
    harvest.is_sample = _editing && _editing->is_sample;
    // An edit rewrites only the harvest and leaves the planting's status untouched.
    if (_editing)
        return _store(QT_TR_NOOP("The harvest could not be saved: {0}"),
                      [&] { farmState()->repositories().crops.upsertHarvest(harvest); });
    // A new harvest goes to recordHarvest together with a copy of the planting marked "harvested".
    Planting harvested = *_planting;
    harvested.status = QStringLiteral("harvested");
    return _store(QT_TR_NOOP("The harvest could not be saved: {0}"),
                  [&] { farmState()->repositories().crops.recordHarvest(harvest, harvested); });
}
