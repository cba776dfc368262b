// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_feed_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <utility>

FeedCostSummary FeedCostSummary::of(const QList<FeedPurchase> &purchases, const LocalDateTime &now)
{
    FeedCostSummary summary;
    summary.hasPurchases = !purchases.isEmpty();
    // A purchase is at most 30 whole days old (counted toward zero) exactly when it is less than
    // 31 days of 24 hours old; purchases dated ahead are younger still. One moment to compare
    // with spares a time-zone conversion per purchase.
    const LocalDateTime tooOld = now.addSecs(-qint64(windowDays + 1) * 24 * 3600);
    for (const FeedPurchase &purchase : purchases) {
        if (purchase.purchase_date > tooOld)
            summary.windowTotal += purchase.price;
    }
    return summary;
}

QString FeedCostSummary::text() const
{
    if (!hasPurchases)
        return ::tr("No purchases logged yet.");
    return trf("Last 30 days: {0} ({1}/day)", FarmFormat::currency(windowTotal),
               FarmFormat::currency(windowTotal / windowDays));
}

FinancesFeedListModel::FinancesFeedListModel(QObject *parent)
    : FarmListModel(parent)
    , _clock(&LocalDateTime::now)
{
}

void FinancesFeedListModel::setClock(Clock clock)
{
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

void FinancesFeedListModel::_read(const Farm *farm)
{
    QList<Feed> feeds;
    QHash<QString, QList<FeedPurchase>> purchases;
    QList<FeedCostSummary> summaries;
    if (farm) {
        const FeedEggRepository &repo = farmState()->repositories().feedEgg;
        const LocalDateTime now = _clock();
        feeds = repo.getFeeds(farm->id);
        for (const Feed &feed : std::as_const(feeds)) {
            QList<FeedPurchase> bought = repo.getPurchases(farm->id, feed.id);
            summaries.append(FeedCostSummary::of(bought, now));
            purchases.insert(feed.id, std::move(bought));
        }
    }
    _resetRows([&] {
        _feeds = std::move(feeds);
        _purchases = std::move(purchases);
        _summaries = std::move(summaries);
    });
}

QVariantMap FinancesFeedListModel::feedAt(int row) const
{
    return row >= 0 && row < _feeds.size() ? _feeds[row].toMap() : QVariantMap();
}

int FinancesFeedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_feeds.size());
}

QVariant FinancesFeedListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Feed &feed = _feeds[index.row()];
    switch (role) {
    case FeedIdRole:
        return feed.id;
    case NameRole:
    case Qt::DisplayRole:
        return feed.name;
    case SpeciesRole:
        return feed.species_target ? ::tr(*feed.species_target) : QString();
    case OnHandTextRole:
        // The unit as stored: it is a symbol, not a word.
        return trf("{0} {1} on hand", FarmFormat::decimal(feed.current_inventory, 1), feed.bag_unit);
    case SummaryTextRole:
        return _summaries.value(index.row()).text();
    case IsSampleRole:
        return feed.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> FinancesFeedListModel::roleNames() const
{
    return {{FeedIdRole, "feedId"},         {NameRole, "name"},
            {SpeciesRole, "species"},       {OnHandTextRole, "onHandText"},
            {SummaryTextRole, "summaryText"}, {IsSampleRole, "isSample"}};
}
