// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include "data/db/sql.h"
#include "data/repositories/record_corrections.h"
#include "utils/id_gen.h"

#include <SQLiteCpp/Exception.h>

#include <QTest>

namespace {

// Tests FeedEggRepository and RecordCorrections on feeds, feed purchases and egg records, each
// slot on its own TestDatabase with rows from the make* helpers. The checks show that saving,
// re-saving, moving or deleting a purchase changes the feed's current_inventory by exactly the
// stored quantity, in one transaction with the row itself. Egg records are checked for start-date
// filtering, their order and in-place edits. Faults are injected with refuseWrites on a table and
// statement kind, and sqliteErrorOf turns the thrown error into text. Some rows are written with
// sql::insert or raw SQL, to skip the stock bookkeeping or to leave columns unset.
Feed makeFeed(const QString &farmId, const QString &name, double stock)
{
    Feed f;
    f.id = newId();
    f.farm_id = farmId;
    f.name = name;
    f.species_target = "chicken";
    f.supplier = "Co-op";
    f.bag_size = 25;
    f.bag_unit = "lb";
    f.current_inventory = stock;
    return f;
}

// farm_id comes from the feed; the price is always 18.5.
FeedPurchase makePurchase(const Feed &feed, const LocalDateTime &date, double quantity)
{
    FeedPurchase p;
    p.id = newId();
    p.feed_id = feed.id;
    p.farm_id = feed.farm_id;
    p.purchase_date = date;
    p.quantity = quantity;
    p.price = 18.5;
    p.supplier = "Co-op";
    return p;
}

// The id parameter lets tests give records readable labels; by default a fresh newId() is drawn on
// each call.
EggRecord makeEggs(const QString &farmId, const LocalDateTime &date, const QString &id = newId())
{
    EggRecord r;
    r.id = id;
    r.farm_id = farmId;
    r.date = date;
    r.collected = 12;
    r.broken = 1;
    r.family_use = 4;
    r.sold_dozens = 0.5;
    r.price_per_dozen = 6;
    return r;
}

} // namespace

class TestFeedEggRepository : public QObject
{
    Q_OBJECT

private slots:
    void purchaseRaisesStockAndIsListedNewestFirst()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const FeedEggRepository &repo = t.repos.feedEgg;
        const Feed layer = makeFeed(farm.id, "Layer pellets", 20);
        const Feed scratch = makeFeed(farm.id, "Scratch grains", 3);
        repo.upsertFeed(layer);
        repo.upsertFeed(scratch);
        // An earlier purchase already on file, stored without touching the stock.
        const FeedPurchase earlier = makePurchase(layer, at(2024, 4, 1, 10, 0), 50);
        // sql::insert writes the row directly, bypassing addPurchase, so layer's stock stays at
        // 20.
        sql::insert(t.sqlite(), earlier);

        const FeedPurchase bought = makePurchase(layer, at(2024, 5, 2, 9, 30), 25);
        // addPurchase adds the quantity to the stock: 20 + 25 = 45, not 95, because the earlier
        // purchase was never counted.
        repo.addPurchase(bought);

        const QList<Feed> feeds = repo.getFeeds(farm.id);
        QCOMPARE(feeds.size(), 2);
        QCOMPARE(feeds[0].id, layer.id);
        QCOMPARE(feeds[0], layer.copyWithInventory(45));
        QCOMPARE(feeds[1], scratch);
        // Purchases are listed latest purchase_date first.
        QCOMPARE(repo.getPurchases(farm.id, layer.id), (QList<FeedPurchase>{bought, earlier}));

        // A purchase dated before the others is stored and counted, and listed by its date.
        const FeedPurchase late = makePurchase(layer, at(2024, 3, 15), 2.5);
        // A purchase dated before the others still adds to the stock: 45 + 2.5 = 47.5. It is
        // listed last because its date is earliest.
        repo.addPurchase(late);
        QCOMPARE(repo.getFeeds(farm.id)[0].current_inventory, 47.5);
        QCOMPARE(repo.getPurchases(farm.id, layer.id), (QList<FeedPurchase>{bought, earlier, late}));
        QVERIFY(repo.getPurchases(farm.id, scratch.id).isEmpty());
        // Scratch grains is untouched at 3.
        QCOMPARE(repo.getFeeds(farm.id)[1].current_inventory, 3.0);
    }

    void purchaseForUnknownFeedFailsAndWritesNothing()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Feed feed = makeFeed(farm.id, "Layer pellets", 20);
        t.repos.feedEgg.upsertFeed(feed);

        Feed missing = feed;
        missing.id = newId();
        // The copy has a new id that is never stored, so the purchase points at no feed.
        const FeedPurchase orphan = makePurchase(missing, at(2024, 5, 2), 25);
        const QString error = sqliteErrorOf([&] { t.repos.feedEgg.addPurchase(orphan); });
        QVERIFY2(error.contains("FOREIGN KEY"), qPrintable(error));

        // No purchase row is written and the feed's stock remains 20.
        QCOMPARE(t.count("feed_purchases"), 0);
        QCOMPARE(t.repos.feedEgg.getFeeds(farm.id), QList<Feed>{feed});
    }

    void purchaseAndStockChangeAreAllOrNothing()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Feed feed = makeFeed(farm.id, "Layer pellets", 20);
        t.repos.feedEgg.upsertFeed(feed);
        const FeedPurchase purchase = makePurchase(feed, at(2024, 5, 2), 25);

        // Stock UPDATEs on feeds are refused, so addPurchase fails at the stock change.
        t.refuseWrites({QStringLiteral("feeds"), QStringLiteral("UPDATE")});
        QCOMPARE(sqliteErrorOf([&] { t.repos.feedEgg.addPurchase(purchase); }), TestDatabase::refusedWriteError);
        // The purchase row is rolled back along with the failed stock update.
        QCOMPARE(t.count("feed_purchases"), 0);
        QCOMPARE(t.repos.feedEgg.getFeeds(farm.id), QList<Feed>{feed});

        // Nothing is left half open: without the fault the purchase goes through once.
        t.allowWrites();
        t.repos.feedEgg.addPurchase(purchase);
        // After the fault is lifted, 20 + 25 = 45 shows the purchase is counted once, with nothing
        // left from the failed attempt.
        QCOMPARE(t.repos.feedEgg.getFeeds(farm.id)[0].current_inventory, 45.0);
        QCOMPARE(t.repos.feedEgg.getPurchases(farm.id, feed.id), QList<FeedPurchase>{purchase});
    }

    void editingAFeedKeepsItsPurchases()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        Feed feed = makeFeed(farm.id, "Layer pellets", 20);
        t.repos.feedEgg.upsertFeed(feed);
        const FeedPurchase purchase = makePurchase(feed, at(2024, 5, 2), 25);
        t.repos.feedEgg.addPurchase(purchase);

        feed.name = "Layer crumbles";
        feed.supplier.reset();
        feed.bag_unit = "kg";
        // upsertFeed stores the inventory it is given (10) rather than recomputing it from
        // purchases.
        feed.current_inventory = 10;
        t.repos.feedEgg.upsertFeed(feed);

        QCOMPARE(t.repos.feedEgg.getFeeds(farm.id), QList<Feed>{feed});
        // The edited feed still owns its purchase.
        QCOMPARE(t.repos.feedEgg.getPurchases(farm.id, feed.id), QList<FeedPurchase>{purchase});
    }

    // Saving a purchase again (a second press of Save, or a correction) moves the stock only by
    // what changed; a purchase moved to another feed takes its quantity along.
    void purchaseSavedAgainMovesTheStockOnce()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const FeedEggRepository &repo = t.repos.feedEgg;
        const Feed layer = makeFeed(farm.id, "Layer pellets", 55);
        const Feed scratch = makeFeed(farm.id, "Scratch grains", 3);
        repo.upsertFeed(layer);
        repo.upsertFeed(scratch);
        // Returns -1 for a feed that is not listed, so a missing feed fails the comparisons.
        const auto stock = [&](const Feed &feed) {
            for (const Feed &f : repo.getFeeds(farm.id))
                if (f.id == feed.id)
                    return f.current_inventory;
            return -1.0;
        };

        FeedPurchase purchase = makePurchase(layer, at(2024, 5, 2), 10);
        repo.addPurchase(purchase);
        // Saving the same purchase twice adds its quantity once: 55 + 10 = 65, with one stored
        // row.
        repo.addPurchase(purchase);
        QCOMPARE(stock(layer), 65.0);
        QCOMPARE(t.count("feed_purchases"), 1);

        purchase.quantity = 4;
        // The quantity drops from 10 to 4, so the stock moves by the difference: 65 − 6 = 59.
        repo.addPurchase(purchase);
        QCOMPARE(stock(layer), 59.0);

        purchase.feed_id = scratch.id;
        // Moving the purchase takes its 4 off layer (59 − 4 = 55) and puts them on scratch (3 + 4
        // = 7).
        repo.addPurchase(purchase);
        QCOMPARE(stock(layer), 55.0);
        QCOMPARE(stock(scratch), 7.0);
        QCOMPARE(repo.getPurchases(farm.id, scratch.id), QList<FeedPurchase>{purchase});
    }

    // A deleted purchase takes its quantity off the stock; logging it again (the undo) puts both
    // back, on top of what was bought in between.
    void deletedPurchaseLeavesTheStockAndComesBack()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const FeedEggRepository &repo = t.repos.feedEgg;
        const RecordCorrections corrections(t.db);
        const Feed feed = makeFeed(farm.id, "Layer pellets", 55);
        repo.upsertFeed(feed);
        const FeedPurchase purchase = makePurchase(feed, at(2024, 5, 2), 10);
        // Stock is now 55 + 10 = 65.
        repo.addPurchase(purchase);

        // deletePurchase returns the deleted purchase and takes its 10 back off, leaving 55.
        const std::optional<FeedPurchase> gone = corrections.deletePurchase(purchase.id);
        QCOMPARE(gone, std::optional<FeedPurchase>(purchase));
        QCOMPARE(repo.getFeeds(farm.id)[0].current_inventory, 55.0);
        QVERIFY(repo.getPurchases(farm.id, feed.id).isEmpty());
        const FeedPurchase later = makePurchase(feed, at(2024, 5, 9), 5);
        // 55 + 5 = 60 from the purchase made in between.
        repo.addPurchase(later);

        // Re-adding the deleted purchase stacks on the current stock: 60 + 10 = 70. It lists after
        // later because its date is earlier.
        repo.addPurchase(*gone);
        QCOMPARE(repo.getFeeds(farm.id)[0].current_inventory, 70.0);
        QCOMPARE(repo.getPurchases(farm.id, feed.id), (QList<FeedPurchase>{later, purchase}));
        // A purchase that is not stored deletes nothing.
        QVERIFY(!corrections.deletePurchase(newId()));

        // The stock and the purchase go together or not at all.
        t.refuseWrites({QStringLiteral("feeds"), QStringLiteral("UPDATE")});
        QCOMPARE(sqliteErrorOf([&] { corrections.deletePurchase(purchase.id); }), TestDatabase::refusedWriteError);
        t.allowWrites();
        QCOMPARE(repo.getFeeds(farm.id)[0].current_inventory, 70.0);
        QCOMPARE(t.count("feed_purchases"), 2);
    }

    void deletedFeedTakesItsPurchasesAndEggRecordsGoAlone()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const FeedEggRepository &repo = t.repos.feedEgg;
        const RecordCorrections corrections(t.db);
        const Feed feed = makeFeed(farm.id, "Layer pellets", 20);
        repo.upsertFeed(feed);
        repo.addPurchase(makePurchase(feed, at(2024, 5, 2), 10));
        const EggRecord eggs = makeEggs(farm.id, at(2024, 5, 2));
        repo.upsertEggRecord(eggs);

        // DeletedRows holds the feed and the purchase that cascaded with it.
        const DeletedRows feedGone = corrections.deleteFeed(feed.id);
        QCOMPARE(t.count("feeds"), 0);
        QCOMPARE(t.count("feed_purchases"), 0);
        feedGone.restore(t.sqlite());
        // The stock after restore is 30 (20 + 10 from the earlier addPurchase); restoring brings
        // back stored values without adding the purchase again.
        QCOMPARE(repo.getFeeds(farm.id)[0].current_inventory, 30.0);
        QCOMPARE(t.count("feed_purchases"), 1);

        const DeletedRows eggsGone = corrections.deleteEggRecord(eggs.id);
        QCOMPARE(t.count("egg_records"), 0);
        eggsGone.restore(t.sqlite());
        // A start date well before the record returns it unchanged after the restore.
        QCOMPARE(repo.getEggRecords(farm.id, at(2024, 1, 1)), QList<EggRecord>{eggs});
    }

    // Renaming keeps the stock as the purchases left it.
    void renamingAFeedKeepsItsStock()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Feed feed = makeFeed(farm.id, "Layer pellets", 20);
        t.repos.feedEgg.upsertFeed(feed);
        t.repos.feedEgg.addPurchase(makePurchase(feed, at(2024, 5, 2), 5));
        // renameFeed takes a name and a species_target; passing nullopt clears the species.
        RecordCorrections(t.db).renameFeed(feed.id, "Layer crumbles", std::nullopt);
        // The stock stays at the 25 the purchase left (20 + 5).
        Feed expected = feed.copyWithInventory(25);
        expected.name = "Layer crumbles";
        expected.species_target.reset();
        QCOMPARE(t.repos.feedEgg.getFeeds(farm.id), QList<Feed>{expected});
    }

    void missingFeedValuesReadAsDefaults()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // The columns are NOT NULL with defaults, so a row written without them gets "kg" and 0 ...
        SQLite::Statement insert(t.sqlite(), "INSERT INTO feeds (id, farm_id, name) VALUES ('f1', ?, 'Oats')");
        insert.bind(1, farm.id.toStdString());
        insert.exec();
        const QList<Feed> feeds = t.repos.feedEgg.getFeeds(farm.id);
        QCOMPARE(feeds.size(), 1);
        QCOMPARE(feeds[0].bag_unit, QStringLiteral("kg"));
        QCOMPARE(feeds[0].current_inventory, 0.0);
        QVERIFY(!feeds[0].bag_size.has_value());
        QVERIFY(!feeds[0].species_target.has_value());

        // ... and a row that holds NULL (as a result or a restored map can) reads the same way.
        const auto nullRow = sql::queryOne<Feed>(
            t.sqlite(), "SELECT id, farm_id, name, NULL AS bag_unit, NULL AS current_inventory FROM feeds");
        QVERIFY(nullRow.has_value());
        QCOMPARE(nullRow->bag_unit, QStringLiteral("kg"));
        QCOMPARE(nullRow->current_inventory, 0.0);

        // A null QVariant in the map reads the same as a NULL column.
        const Feed fromMap = Feed::fromMap(
            {{"id", "f2"}, {"farm_id", farm.id}, {"name", "Corn"}, {"bag_unit", QVariant()},
             {"current_inventory", QVariant()}});
        QCOMPARE(fromMap.bag_unit, QStringLiteral("kg"));
        QCOMPARE(fromMap.current_inventory, 0.0);
    }

    void missingEggCountsReadAsZero()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // Only id, farm_id and date are written; the count columns take their defaults.
        SQLite::Statement insert(
            t.sqlite(), "INSERT INTO egg_records (id, farm_id, date) VALUES ('e1', ?, '2024-05-02T08:00:00.000')");
        insert.bind(1, farm.id.toStdString());
        insert.exec();

        // The record's 08:00 on 2 May falls after the 1 May start, so it is returned.
        const QList<EggRecord> stored = t.repos.feedEgg.getEggRecords(farm.id, at(2024, 5, 1));
        QCOMPARE(stored.size(), 1);
        const auto nullRow = sql::queryOne<EggRecord>(
            t.sqlite(), "SELECT id, farm_id, date, NULL AS collected, NULL AS broken, NULL AS family_use, "
                        "NULL AS sold_dozens FROM egg_records");
        QVERIFY(nullRow.has_value());
        // The date here is a bare date string, not a full timestamp.
        const EggRecord fromMap = EggRecord::fromMap({{"id", "e2"}, {"farm_id", farm.id}, {"date", "2024-05-02"},
                                                      {"collected", QVariant()}, {"broken", QVariant()},
                                                      {"family_use", QVariant()}, {"sold_dozens", QVariant()}});

        // A stored row, a NULL-column row and a null-valued map must all read counts as zero, and
        // price and notes as unset.
        for (const EggRecord &r : {stored[0], *nullRow, fromMap}) {
            QCOMPARE(r.collected, 0);
            QCOMPARE(r.broken, 0);
            QCOMPARE(r.family_use, 0);
            QCOMPARE(r.sold_dozens, 0.0);
            QVERIFY(!r.price_per_dozen.has_value());
            QVERIFY(!r.notes.has_value());
        }
    }

    void eggRecordsFromAStartDate_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("expected");

        // Today is 2024-05-31 07:30; thirty days back is 2024-05-01 07:30.
        QTest::newRow("thirty days back")
            << "window-start" << QStringList{"today", "may-20", "ms-after-start", "window-start"};
        // Starting one millisecond later drops window-start, so the start bound is compared to the
        // millisecond.
        QTest::newRow("a millisecond later") << "ms-after-start" << QStringList{"today", "may-20", "ms-after-start"};
        QTest::newRow("today only") << "today" << QStringList{"today"};
    }

    void eggRecordsFromAStartDate()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, expected);

        // Records sit just before, exactly on and just after the window start, plus one in April
        // and one on the last day.
        const QMap<QString, LocalDateTime> dates{
            {"april", at(2024, 4, 15, 7, 30)},
            {"ms-before-start", at(2024, 5, 1, 7, 29, 59, 999000)},
            {"window-start", at(2024, 5, 1, 7, 30)},
            {"ms-after-start", at(2024, 5, 1, 7, 30, 0, 1000)},
            {"may-20", at(2024, 5, 20, 18, 0)},
            {"today", at(2024, 5, 31, 7, 30)},
        };

        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        // Stored out of order, so the order comes from the query.
        for (const QString label : {"may-20", "april", "today", "window-start", "ms-before-start", "ms-after-start"})
            t.repos.feedEgg.upsertEggRecord(makeEggs(farm.id, dates[label], label));
        // A record of another farm inside the window must not appear.
        t.repos.feedEgg.upsertEggRecord(makeEggs(other.id, at(2024, 5, 10), "other-farm"));

        QStringList ids;
        // The result is newest first and includes a record exactly at the start; ms-before-start
        // and april are never returned.
        for (const EggRecord &r : t.repos.feedEgg.getEggRecords(farm.id, dates[from]))
            ids << r.id;
        QCOMPARE(ids, expected);
    }

    void eggRecordIsEditedInPlace()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        EggRecord r = makeEggs(farm.id, at(2024, 5, 2, 8, 15));
        r.notes = "Rainy";
        t.repos.feedEgg.upsertEggRecord(r);

        r.collected = 14;
        // Clearing price_per_dozen must overwrite the stored 6 with NULL, not keep it.
        r.price_per_dozen.reset();
        r.notes = "Sunny";
        t.repos.feedEgg.upsertEggRecord(r);

        // One record, equal to the edited struct, shows the upsert edited in place.
        QCOMPARE(t.repos.feedEgg.getEggRecords(farm.id, at(2024, 1, 1)), QList<EggRecord>{r});
    }
};

TILLORY_TEST_GUILESS_MAIN(TestFeedEggRepository)
#include "tst_feed_egg_repository.moc"
