// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/feed_egg_models.h"
#include "ui/farm_list_model.h"
#include "utils/local_date_time.h"

#include <QVariantMap>

#include <functional>

/// What one feed's purchases cost lately: the prices of the purchases of the last 30 days.
struct FeedCostSummary
{
    /// How many days back a purchase still counts, in whole days toward zero; purchases dated
    /// after `now` do not count yet.
    static constexpr int windowDays = 30;

    bool hasPurchases = false;
    double windowTotal = 0;

    /// Sums the purchases dated no more than 30 whole days before `now` and not after it.
    static FeedCostSummary of(const QList<FeedPurchase> &purchases, const LocalDateTime &now);
    /// "No purchases logged yet." or "Last 30 days: $18.50 ($0.62/day)".
    QString text() const;
};

/// The feed tab's rows: the farm's feeds by name, each with its stock on hand and the cost of its
/// purchases over the last 30 days. Feeds are added with `FinancesFeedEditor` and purchases
/// logged with `FinancesFeedPurchaseEditor`; the tab reloads after each.
class FinancesFeedListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        FeedIdRole = Qt::UserRole + 1,
        NameRole,
        /// What the feed is for, through the translation lookup; empty when not given.
        SpeciesRole,
        /// "25.0 kg on hand".
        OnHandTextRole,
        SummaryTextRole,
        IsSampleRole,
    };

    /// Gives the moment a load takes as "now".
    using Clock = std::function<LocalDateTime()>;

    explicit FinancesFeedListModel(QObject *parent = nullptr);

    /// Replaces the clock (LocalDateTime::now by default); read once at the start of each load.
    void setClock(Clock clock);

    const QList<Feed> &feeds() const { return _feeds; }
    /// The purchases read for a feed, newest first (empty for a feed not read).
    QList<FeedPurchase> purchasesOf(const QString &feedId) const { return _purchases.value(feedId); }
    /// The feed at `row` as its stored columns, for the purchase dialog; empty outside the list.
    Q_INVOKABLE QVariantMap feedAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    void _read(const Farm *farm) override;

private:
    Clock _clock;
    QList<Feed> _feeds;
    QHash<QString, QList<FeedPurchase>> _purchases;
    QList<FeedCostSummary> _summaries; // by row
};
