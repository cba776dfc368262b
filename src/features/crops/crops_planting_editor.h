// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/day_field.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>
#include <QVariantMap>

#include <optional>

/// The planting dialog: the day planted and a free description of the amount. A planting of a
/// crop with days to maturity expects its harvest that many days after planting. A stored
/// planting opens with its own values and keeps its status, area, notes and sample mark.
class CropsPlantingEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// "New Planting" or "Edit Planting".
    Q_PROPERTY(QString title READ title NOTIFY openedChanged)
    /// The moment: the stored one, or now for a new record, until another day is picked (that
    /// day's midnight); picked from 1 January 2000 to 1 January 2100.
    Q_PROPERTY(DayField *dateField READ dateField CONSTANT)
    /// "Quantity (e.g. 12 plants, 2 rows)" as typed.
    Q_PROPERTY(QString quantity MEMBER _quantity NOTIFY quantityChanged)

public:
    explicit CropsPlantingEditor(QObject *parent = nullptr);

    DayField *dateField() { return &_date; }
    /// The moment the planting will be stored with.
    LocalDateTime plantedDate() const { return _date.value(); }

    /// When a crop's planting is expected to be harvested: `maturityDays` calendar days after
    /// `planted`, at the same time of day, whatever the clocks do in between; none without days to
    /// maturity (or with a count the crop form would refuse).
    static std::optional<LocalDateTime> expectedHarvest(const LocalDateTime &planted, std::optional<int> maturityDays);

    QString title() const;

    /// Prepares the dialog for a new planting of `crop` (its stored columns): now, no quantity.
    Q_INVOKABLE void openNew(const QVariantMap &crop);
    /// Prepares the dialog for the stored `planting` of `crop` (both their stored columns): its
    /// date and quantity.
    Q_INVOKABLE void openPlanting(const QVariantMap &crop, const QVariantMap &planting);
    /// Stores the planting as "growing"; false (with `errorText`) when storing failed or no crop
    /// was given. Nothing else is checked: an empty quantity is allowed.
    Q_INVOKABLE bool save();

signals:
    void openedChanged();
    void quantityChanged();

protected:
    void _retranslate() override
    {
        emit openedChanged();
    }

private:
    std::optional<Crop> _crop;
    // The stored planting being edited; none for a new one.
    std::optional<Planting> _editing;
    // Kept for the whole opening, so a second Save writes the same planting again.
    QString _plantingId;
    DayField _date;
    QString _quantity;
};
