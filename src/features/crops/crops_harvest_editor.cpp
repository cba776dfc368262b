// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/crops/crops_harvest_editor.h"

#include "data/repositories/app_repositories.h"
#include "utils/id_gen.h"
#include "utils/local_date_time.h"
#include "utils/typed_input.h"

#include <limits>

namespace {

const QString defaultUnit = QStringLiteral("lb");

} // namespace

CropHarvestEditor::Reading CropHarvestEditor::readQuantity(const QString &text, double &value)
{
    const BoundedNumber read = readBoundedNumber(text, std::numeric_limits<double>::lowest(), maxQuantity);
    value = read.value.value_or(0);
    if (read.outOfRange)
        return Reading::Refuse;
    return value > 0 ? Reading::Store : Reading::Ignore;
}

CropHarvestEditor::CropHarvestEditor(QObject *parent)
    : FarmEditor(parent)
    , _unit(defaultUnit)
{
}

void CropHarvestEditor::openFor(const QVariantMap &planting)
{
    _planting = planting.isEmpty() ? std::nullopt : std::optional<Planting>(Planting::fromMap(planting));
    _harvestId = newId();
    _quantity.clear();
    _unit = defaultUnit;
    emit quantityChanged();
    emit unitChanged();
}

bool CropHarvestEditor::save()
{
    double quantity = 0;
    switch (readQuantity(_quantity, quantity)) {
    case Reading::Ignore:
        return true;
    case Reading::Refuse:
        return _refuse(QT_TR_NOOP("Enter a quantity greater than 0 and no more than 1,000,000."));
    case Reading::Store:
        break;
    }
    if (!farmState() || !_planting)
        return false;
    Harvest harvest;
    harvest.id = _harvestId;
    harvest.farm_id = _planting->farm_id;
    harvest.planting_id = _planting->id;
    harvest.harvest_date = LocalDateTime::now();
    harvest.quantity = quantity;
    const QString unit = _unit.trimmed();
    harvest.unit = unit.isEmpty() ? QStringLiteral("unit") : unit;
    Planting harvested = *_planting;
    harvested.status = QStringLiteral("harvested");
    return _store(QT_TR_NOOP("The harvest could not be saved: {0}"),
                  [&] { farmState()->repositories().crops.recordHarvest(harvest, harvested); });
}
