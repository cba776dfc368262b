// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/feed_egg_models.h"
#include "ui/farm_list_model.h"
#include "utils/local_date_time.h"

#include <QSet>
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

/// The feed tab's rows: the farm's feeds by name, each with its stock on hand, the cost of its
/// purchases over the last 30 days and its purchases themselves, newest first (the latest few
/// until the user asks for all). Feeds are added and renamed with `FinancesFeedEditor` and
/// purchases logged and corrected with `FinancesFeedPurchaseEditor`; the tab reloads after each.
/// Deleting a feed takes its purchases with it; deleting a purchase takes its quantity off the
/// stock. Both can be taken back while their message shows.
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
        /// The purchases shown, newest first: a list of maps with "purchaseId", "text" ("Dec 13,
        /// 2026 · 25.0 kg · $18.50 · Green Acres Co-op"), "isSample", and "editName" and
        /// "deleteName", the names of its buttons.
        PurchasesRole,
        /// How many older purchases are left out until all are shown.
        HiddenPurchasesRole,
        /// Whether all purchases are shown.
        AllPurchasesShownRole,
        /// "Show all 12 purchases".
        ShowAllTextRole,
        /// The names of the feed's edit and delete buttons: "Edit Layer Pellets", "Delete Layer Pellets".
        EditNameRole,
        DeleteNameRole,
    };

    /// How many purchases a feed shows until all are asked for.
    static constexpr int shownPurchases = 3;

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
    /// The purchase `purchaseId` of the feed at `row` as its stored columns; empty when there is none.
    Q_INVOKABLE QVariantMap purchaseAt(int row, const QString &purchaseId) const;
    /// Shows all purchases of the feed at `row`, or again only the latest few.
    Q_INVOKABLE void showAllPurchases(int row, bool all);
    /// The question asked before the feed at `row` is deleted.
    Q_INVOKABLE QString feedDeletionMessage(int row) const;
    /// Deletes the feed at `row` with its purchases and reloads; false (with `errorText`) when that
    /// failed.
    Q_INVOKABLE bool deleteFeed(int row);
    /// Deletes the purchase `purchaseId` of the feed at `row`, lowering the feed's stock by its
    /// quantity, and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deletePurchase(int row, const QString &purchaseId);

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
    QSet<QString> _allPurchasesShown; // feed ids
};
