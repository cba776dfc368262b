// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/choice_list_model.h"
#include "ui/farm_list_model.h"

#include <QVariantMap>

/// The crops screen's rows: the farm's crops by name, narrowed to one category while a filter is
/// set. The filter survives reloads. Crops are added through `CropsEditor` and opened on the detail
/// screen, which a row hands its record to (`recordAt`).
class CropsListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The seven categories in chooser order (roles code, label), for the chip row.
    Q_PROPERTY(ChoiceListModel *categoryOptions READ categoryOptions CONSTANT)
    /// The category shown, or an empty text for all of them.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    /// How many crops the farm has, whatever the filter: with none the screen shows its empty state.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, NameRole, CategoryRole, SubtitleRole, IsSampleRole };

    explicit CropsListModel(QObject *parent = nullptr);

    ChoiceListModel *categoryOptions() { return &_categories; }
    QString filter() const { return _filter; }
    void setFilter(const QString &category);
    int totalCount() const { return static_cast<int>(_all.size()); }
    /// The rows shown, in order.
    const QList<Crop> &shown() const { return _shown; }

    /// A card's subtitle: the category's label and, when a planting period is stored, "Plant: …"
    /// with the period translated where the table knows it.
    static QString subtitle(const Crop &crop);

    /// The crop at `row` as its stored columns, for the detail screen; empty outside the list.
    Q_INVOKABLE QVariantMap recordAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void filterChanged();
    void totalCountChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    QList<Crop> _filtered() const;

    ChoiceListModel _categories;
    QList<Crop> _all;
    QList<Crop> _shown;
    QString _filter;
};
