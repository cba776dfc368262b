// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/crops/crops_planting_editor.h"

#include "data/repositories/app_repositories.h"
#include "features/crops/crops_editor.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

CropsPlantingEditor::CropsPlantingEditor(QObject *parent)
    : FarmEditor(parent)
    , _date(QDate(2000, 1, 1), QDate(2100, 1, 1), nullptr, this)
{
    _date.set(LocalDateTime::now());
}

std::optional<LocalDateTime> CropsPlantingEditor::expectedHarvest(const LocalDateTime &planted,
                                                                 std::optional<int> maturityDays)
{
    // A stored count the form would refuse (written by hand or by an older program) sets no date
    // rather than one centuries away.
    if (!maturityDays || *maturityDays < 0 || *maturityDays > CropsEditor::maxMaturityDays)
        return std::nullopt;
    // Calendar days at the same time of day: counting 24-hour periods instead would put a
    // planting made at midnight before a change back from summer time on the day before.
    const QDate day = planted.date().addDays(*maturityDays);
    LocalDateTime expected = planted;
    expected.year = day.year();
    expected.month = day.month();
    expected.day = day.day();
    return expected;
}

QString CropsPlantingEditor::title() const
{
    return _editing ? ::tr("Edit Planting") : ::tr("New Planting");
}

void CropsPlantingEditor::openNew(const QVariantMap &crop)
{
    openPlanting(crop, {});
}

void CropsPlantingEditor::openPlanting(const QVariantMap &crop, const QVariantMap &planting)
{
    _crop = crop.isEmpty() ? std::nullopt : std::optional<Crop>(Crop::fromMap(crop));
    _editing.reset();
    try {
        if (!planting.isEmpty())
            _editing = Planting::fromMap(planting);
    } catch (const RecordFormatError &) {
        // Not a readable planting: the dialog records a new one rather than made-up values.
    }
    _plantingId = _editing ? _editing->id : newId();
    _date.set(_editing ? _editing->planted_date : LocalDateTime::now());
    _quantity = _editing ? _editing->quantity.value_or(QString()) : QString();
    emit openedChanged();
    emit quantityChanged();
}

bool CropsPlantingEditor::save()
{
    if (!farmState() || !_crop)
        return false;
    Planting planting;
    planting.id = _plantingId;
    planting.farm_id = _crop->farm_id;
    planting.crop_id = _crop->id;
    planting.planted_date = _date.value();
    planting.expected_harvest_date = expectedHarvest(_date.value(), _crop->maturity_days);
    planting.quantity = trimmedOrNone(_quantity);
    // An edit changes the day and the amount only; a harvested planting stays harvested.
    planting.status = _editing ? _editing->status : QStringLiteral("growing");
    if (_editing) {
        planting.area_id = _editing->area_id;
        planting.notes = _editing->notes;
        planting.is_sample = _editing->is_sample;
    }
    return _store(QT_TR_NOOP("The planting could not be saved: {0}"),
                  [&] { farmState()->repositories().crops.upsertPlanting(planting); });
}
