// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/feed_egg_models.h"
#include "features/finances/finances_eggs_chart_points.h"
#include "ui/farm_list_model.h"
#include "utils/local_date_time.h"

#include <QAbstractTableModel>
#include <QVariantMap>

#include <functional>

/// The egg log's rows and figures: the farm's records of the last 30 days (30 × 24 hours back
/// from the load), oldest first, with the 30-day total, the average per day (always over 30
/// days) and the revenue from the dozens sold. Records dated after the load's moment are listed
/// last, so that a mistyped date can be seen, but count in no figure and draw no point until that
/// moment comes. New and corrected records come from `FinancesEggsEditor`; `deleteRecord` removes
/// one at once, with an undo offer.
class FinancesEggsListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int totalCollected READ totalCollected NOTIFY summaryChanged)
    /// "84 eggs".
    Q_PROPERTY(QString totalText READ totalText NOTIFY summaryChanged)
    /// The average per day with one decimal: "2.8".
    Q_PROPERTY(QString averageText READ averageText NOTIFY summaryChanged)
    Q_PROPERTY(double revenue READ revenue NOTIFY summaryChanged)
    Q_PROPERTY(QString revenueText READ revenueText NOTIFY summaryChanged)
    /// Whether the trend chart is drawn: two records that count or more.
    Q_PROPERTY(bool showChart READ showChart NOTIFY summaryChanged)
    /// The chart's points, one per record that counts, in time order.
    Q_PROPERTY(QAbstractItemModel *chartPoints READ chartPoints CONSTANT)
    /// The chart's axes: the last position, the vertical range fitted to the data, and the step
    /// between the vertical axis's labels.
    Q_PROPERTY(int chartLastIndex READ chartLastIndex NOTIFY summaryChanged)
    Q_PROPERTY(double chartMinimum READ chartMinimum NOTIFY summaryChanged)
    Q_PROPERTY(double chartMaximum READ chartMaximum NOTIFY summaryChanged)
    Q_PROPERTY(double chartTickInterval READ chartTickInterval NOTIFY summaryChanged)

public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        /// "Dec 13, 2026 · 12 collected".
        TitleRole,
        /// "Broken 1 · Family 4 · Sold 2.5 dz · $15.00".
        SubtitleRole,
        CollectedRole,
        IsSampleRole,
        /// The delete button's name for assistive technology: "Delete Dec 13, 2026 · 12 collected".
        DeleteNameRole,
    };

    /// Gives the moment a load takes as "now".
    using Clock = std::function<LocalDateTime()>;
    /// How far back the log reaches: 30 days of 24 hours.
    static constexpr qint64 windowSeconds = 30LL * 24 * 3600;
    static constexpr int windowDays = 30;

    explicit FinancesEggsListModel(QObject *parent = nullptr);

    /// Replaces the clock (LocalDateTime::now by default); read once at the start of each load.
    void setClock(Clock clock);

    /// The records shown, oldest first.
    const QList<EggRecord> &records() const { return _records; }
    /// How many of them, from the first, count in the figures and the chart: those dated at or
    /// before the load's moment.
    int countedRecords() const { return _counted; }
    int totalCollected() const;
    QString totalText() const;
    QString averageText() const;
    double revenue() const;
    QString revenueText() const;
    bool showChart() const { return _counted >= 2; }
    QAbstractItemModel *chartPoints() { return &_points; }
    int chartLastIndex() const { return _counted - 1; }
    double chartMinimum() const;
    double chartMaximum() const;
    double chartTickInterval() const;

    /// What one record earned: dozens sold × price per dozen, no price counting as 0.
    static double revenueOf(const EggRecord &record);

    /// The record at `row` as its stored columns, for the edit dialog; empty outside the list.
    Q_INVOKABLE QVariantMap recordAt(int row) const;
    /// Deletes the record at `row` and reloads; the deletion can be taken back while its message
    /// shows. False (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteRecord(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void summaryChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    Clock _clock;
    QList<EggRecord> _records;
    int _counted = 0;
    FinancesEggsChartPoints _points{*this};
};
