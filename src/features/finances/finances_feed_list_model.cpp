// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_feed_list_model.h"

#include "data/repositories/app_repositories.h"
#include "data/repositories/record_corrections.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <algorithm>
#include <utility>

FeedCostSummary FeedCostSummary::of(const QList<FeedPurchase> &purchases, const LocalDateTime &now)
{
    FeedCostSummary summary;
    // Set from all purchases, not just those in the window, so a feed whose purchases are all
    // older shows "Last 30 days: $0.00" rather than "No purchases logged yet."
    summary.hasPurchases = !purchases.isEmpty();
    // A purchase is at most 30 whole days old (counted toward zero) exactly when it is less than
    // 31 days of 24 hours old. One moment to compare with spares a time-zone conversion per
    // purchase. Purchases dated ahead have not been paid yet and count once their day comes.
    const LocalDateTime tooOld = now.addSecs(-qint64(windowDays + 1) * 24 * 3600);
    for (const FeedPurchase &purchase : purchases) {
        // Example: a purchase 30 days and 23 hours old counts; one exactly 31 × 24 hours old, or
        // one an hour ahead of now, does not.
        if (purchase.purchase_date > tooOld && purchase.purchase_date <= now)
            summary.windowTotal += purchase.price;
    }
    return summary;
}

QString FeedCostSummary::text() const
{
    if (!hasPurchases)
        return ::tr("No purchases logged yet.");
    // The daily figure always divides by 30. Example: $18.50 / 30 = 0.6167, shown as $0.62.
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
    // An empty function falls back to LocalDateTime::now, so `_clock()` in `_read` always has a
    // target.
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

// Reads the feeds, then each feed's purchases with one query per feed. Summaries are appended in
// feed order, so `_summaries[i]` belongs to `_feeds[i]`, which SummaryTextRole relies on. One
// `now` is shared by all summaries.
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
    // All three are replaced inside one reset. `_allPurchasesShown` is not cleared, so a feed
    // shown in full stays so after a reload.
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

// A linear search of the loaded purchases. `deletePurchase` uses the empty result as its check
// that the purchase exists.
QVariantMap FinancesFeedListModel::purchaseAt(int row, const QString &purchaseId) const
{
    if (row < 0 || row >= _feeds.size())
        return {};
    for (const FeedPurchase &purchase : _purchases.value(_feeds[row].id))
        if (purchase.id == purchaseId)
            return purchase.toMap();
    return {};
}

void FinancesFeedListModel::showAllPurchases(int row, bool all)
{
    if (row < 0 || row >= _feeds.size())
        return;
    const QString id = _feeds[row].id;
    // The set is keyed by feed id, not by row, so the choice follows the feed when rows change.
    // Nothing is emitted when the state is unchanged.
    if (all == _allPurchasesShown.contains(id))
        return;
    if (all)
        _allPurchasesShown.insert(id);
    else
        _allPurchasesShown.remove(id);
    // Only the three roles that depend on the choice are re-announced.
    emit dataChanged(index(row), index(row), {PurchasesRole, HiddenPurchasesRole, AllPurchasesShownRole});
}

QString FinancesFeedListModel::feedDeletionMessage(int row) const
{
    return row >= 0 && row < _feeds.size() ? trf("Delete \"{0}\" and its purchases?", _feeds[row].name) : QString();
}

bool FinancesFeedListModel::deleteFeed(int row)
{
    if (!farmState() || row < 0 || row >= _feeds.size())
        return false;
    // Id and name are copied first because `load()` replaces `_feeds`.
    const QString id = _feeds[row].id;
    const QString name = _feeds[row].name;
    if (!_attemptDeletion(QT_TR_NOOP("The feed could not be deleted: {0}"), trf("“{0}” deleted.", name),
                          [&] { return RecordCorrections(farmState()->repositories().db).deleteFeed(id); }))
        return false;
    load();
    emit farmState()->recordsChanged();
    return true;
}

bool FinancesFeedListModel::deletePurchase(int row, const QString &purchaseId)
{
    if (!farmState() || purchaseAt(row, purchaseId).isEmpty())
        return false;
    const AppRepositories &repositories = farmState()->repositories();
    std::optional<FeedPurchase> gone;
    // `gone` is filled only inside the attempt. When it comes back empty no undo is offered, but
    // the list still reloads and true is returned.
    if (!_attempt(QT_TR_NOOP("The purchase could not be deleted: {0}"),
                  [&] { gone = RecordCorrections(repositories.db).deletePurchase(purchaseId); }))
        return false;
    // Taking it back logs the purchase again, which raises the stock by its quantity once more.
    if (gone)
        farmState()->deletionUndo()->offer(::tr("Purchase deleted."),
                                           [&repositories, purchase = *gone] { repositories.feedEgg.addPurchase(purchase); });
    load();
    emit farmState()->recordsChanged();
    return true;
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
        // The stored text passes through `::tr`.
        return feed.species_target ? ::tr(*feed.species_target) : QString();
    case OnHandTextRole:
        // The unit as stored: it is a symbol, not a word.
        return trf("{0} {1} on hand", FarmFormat::decimal(feed.current_inventory, 1), feed.bag_unit);
    case SummaryTextRole:
        // `value` gives a default summary, which reads "No purchases logged yet.", for a row
        // without one.
        return _summaries.value(index.row()).text();
    case IsSampleRole:
        return feed.is_sample;
    case PurchasesRole: {
        const QList<FeedPurchase> bought = _purchases.value(feed.id);
        // Purchases are newest first, so this takes the latest `shownPurchases`. Example: 12
        // purchases show 3 rows unless all were asked for.
        const qsizetype shown = _allPurchasesShown.contains(feed.id) ? bought.size()
                                                                      : std::min<qsizetype>(bought.size(), shownPurchases);
        QVariantList rows;
        for (qsizetype i = 0; i < shown; ++i) {
            const FeedPurchase &purchase = bought[i];
            // Date, amount in the feed's unit, price, and the supplier when there is one.
            QStringList parts{FarmFormat::date(purchase.purchase_date),
                              FarmFormat::decimal(purchase.quantity, 1) + u' ' + feed.bag_unit, FarmFormat::currency(purchase.price)};
            // The supplier is appended only when set, so no empty " · " part is left.
            if (purchase.supplier)
                parts.append(*purchase.supplier);
            const QString text = parts.join(QStringLiteral(" · "));
            rows.append(QVariantMap{{QStringLiteral("purchaseId"), purchase.id},
                                    {QStringLiteral("text"), text},
                                    {QStringLiteral("isSample"), purchase.is_sample},
                                    {QStringLiteral("editName"), trf("Edit {0}", text)},
                                    {QStringLiteral("deleteName"), trf("Delete {0}", text)}});
        }
        return rows;
    }
    case HiddenPurchasesRole:
        // Example: 12 purchases leave 9 hidden; 2 purchases give max(0, −1) = 0.
        return _allPurchasesShown.contains(feed.id)
                   ? 0
                   : std::max<int>(0, int(_purchases.value(feed.id).size()) - shownPurchases);
    case AllPurchasesShownRole:
        return _allPurchasesShown.contains(feed.id);
    case ShowAllTextRole:
        // Counts every purchase read for the feed, whether shown or not.
        return trf("Show all {0} purchases", _purchases.value(feed.id).size());
    case EditNameRole:
        return trf("Edit {0}", feed.name);
    case DeleteNameRole:
        return trf("Delete {0}", feed.name);
    default:
        return {};
    }
}

QHash<int, QByteArray> FinancesFeedListModel::roleNames() const
{
    return {{FeedIdRole, "feedId"},         {NameRole, "name"},
            {SpeciesRole, "species"},       {OnHandTextRole, "onHandText"},
            {SummaryTextRole, "summaryText"}, {IsSampleRole, "isSample"},
            {PurchasesRole, "purchases"},     {HiddenPurchasesRole, "hiddenPurchases"},
            {AllPurchasesShownRole, "allPurchasesShown"}, {ShowAllTextRole, "showAllText"},
            {EditNameRole, "editName"},
            {DeleteNameRole, "deleteName"}};
}
