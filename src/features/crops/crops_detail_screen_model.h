// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/farm_screen_model.h"

#include <QVariantMap>

#include <optional>

/// The crop detail screen's crop: its name (the title), its growing notes and the question asked
/// before it is deleted with its plantings and harvests (with an undo offer). The crop is edited
/// through `CropsEditor`, after which `refreshCrop` shows the stored version; its plantings are
/// the rows of `CropsPlantingListModel`.
class CropsDetailScreenModel : public FarmScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The crop shown, as its stored columns.
    Q_PROPERTY(QVariantMap crop READ crop WRITE setCrop NOTIFY cropChanged)
    /// The crop's id, for the list of its plantings.
    Q_PROPERTY(QString cropId READ cropId NOTIFY cropChanged)
    /// The crop's name, the screen's title.
    Q_PROPERTY(QString title READ title NOTIFY cropChanged)
    /// The growing card: one line per stored growing note, values as stored.
    Q_PROPERTY(QStringList growingLines READ growingLines NOTIFY cropTextsChanged)
    /// The question asked before the crop is deleted.
    Q_PROPERTY(QString deletionMessage READ deletionMessage NOTIFY cropTextsChanged)

public:
    explicit CropsDetailScreenModel(QObject *parent = nullptr);

    QVariantMap crop() const { return _crop ? _crop->toMap() : QVariantMap(); }
    void setCrop(const QVariantMap &record);
    const std::optional<Crop> &shownCrop() const { return _crop; }
    QString cropId() const { return _crop ? _crop->id : QString(); }
    QString title() const { return _crop ? _crop->name : QString(); }
    QStringList growingLines() const;
    QString deletionMessage() const;

    /// The growing card's lines of a crop, in their fixed order.
    static QStringList growingLines(const Crop &crop);

    /// Reads the crop again after it was edited and shows it; a crop that is gone, or a failed
    /// read, leaves the shown one as it is. Gives whether it was replaced.
    Q_INVOKABLE bool refreshCrop();
    /// Deletes the crop with its plantings and harvests; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteCrop();

signals:
    void cropChanged();
    void cropTextsChanged();

protected:
    void _retranslate() override { emit cropTextsChanged(); }

private:
    void _showCrop(std::optional<Crop> crop);

    std::optional<Crop> _crop;
};
