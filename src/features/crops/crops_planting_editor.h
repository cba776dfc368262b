// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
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
    /// The range the date picker offers (the first and the last day, at midnight).
    Q_PROPERTY(QDateTime earliestDate READ earliestDate CONSTANT)
    Q_PROPERTY(QDateTime latestDate READ latestDate CONSTANT)
    /// The planting moment: at first the present one; a picked day sets that day's midnight.
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    /// "Quantity (e.g. 12 plants, 2 rows)" as typed.
    Q_PROPERTY(QString quantity MEMBER _quantity NOTIFY quantityChanged)

public:
    explicit CropsPlantingEditor(QObject *parent = nullptr);

    static QDateTime earliestDate() { return QDate(2000, 1, 1).startOfDay(); }
    static QDateTime latestDate() { return QDate(2100, 1, 1).startOfDay(); }
    QDateTime date() const { return _date.toQDateTime(); }
    /// Chooses the day of `moment`, at midnight.
    void setDate(const QDateTime &moment);
    QString dateText() const;
    /// The moment the planting will be stored with.
    const LocalDateTime &plantedDate() const { return _date; }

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
    void dateChanged();
    void quantityChanged();

protected:
    void _retranslate() override
    {
        emit openedChanged();
        emit dateChanged();
    }

private:
    std::optional<Crop> _crop;
    // The stored planting being edited; none for a new one.
    std::optional<Planting> _editing;
    // Kept for the whole opening, so a second Save writes the same planting again.
    QString _plantingId;
    LocalDateTime _date;
    QString _quantity;
};
