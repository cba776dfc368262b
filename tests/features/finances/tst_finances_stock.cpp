// SPDX-License-Identifier: GPL-3.0-or-later
// The finances tabs that track stock and prices, below their screens: the price list stored as
// one setting, the feed list with its 30-day cost and the purchase dialog, the egg log's figures
// and chart and its record dialog; how each reads what is typed and what it keeps when storing
// fails.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "features/finances/finances_eggs_editor.h"
#include "features/finances/finances_eggs_list_model.h"
#include "features/finances/finances_feed_editor.h"
#include "features/finances/finances_feed_list_model.h"
#include "features/finances/finances_feed_purchase_editor.h"
#include "features/finances/finances_pricing_editor.h"
#include "features/finances/finances_pricing_list_model.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Seconds in one 24-hour day, 86,400. The tables give record ages as multiples of it, so 30 * day
// is 2,592,000 seconds before the fixture's moment.
constexpr qint64 day = 24 * 3600;

/// A stored farm made current, as the finances screen finds it, and the moment the tabs take as
/// "now".
struct Stock : FarmFixture
{
    // Only the farm name is passed on; storing the farm and making it current is left to
    // FarmFixture.
    Stock()
        : FarmFixture(QStringLiteral("Hollow Creek"))
    {
    }

    // Returns the raw settings text under the price list's key, or an empty optional when nothing
    // was ever written. Tests use that absence to tell a list never stored from one stored as
    // "[]".
    std::optional<QString> storedPrices() const
    {
        return t.repos.settings.get(FinancesPricingListModel::settingsKey);
    }

    // Writes a purchase straight through the repository, bypassing the purchase dialog, dated
    // ageSeconds before now. A negative age dates it ahead, so -5 * day is five days in the
    // future.
    void addPurchase(const Feed &feed, qint64 ageSeconds, double quantity, double price)
    {
        // A fresh id for each call, so two purchases with equal figures are still two rows.
        FeedPurchase purchase;
        purchase.id = newId();
        purchase.feed_id = feed.id;
        purchase.farm_id = farm().id;
        purchase.purchase_date = now.addSecs(-ageSeconds);
        purchase.quantity = quantity;
        purchase.price = price;
        t.repos.feedEgg.addPurchase(purchase);
    }

    // Broken is collected % 2, so an odd count carries one broken egg (9 gives 1, 12 gives 0).
    // Family use is fixed at 4, which is why the revenue subtitles all read "Family 4".
    void addEggs(qint64 ageSeconds, int collected, double soldDozens = 0, std::optional<double> price = 6.0)
    {
        // Each call gets a new id, so the upsert adds a record rather than replacing an earlier
        // one.
        EggRecord record;
        record.id = newId();
        record.farm_id = farm().id;
        record.date = now.addSecs(-ageSeconds);
        record.collected = collected;
        record.broken = collected % 2;
        record.family_use = 4;
        record.sold_dozens = soldDozens;
        record.price_per_dozen = price;
        t.repos.feedEgg.upsertEggRecord(record);
    }

    // Taken once, when the fixture is built. Models given a clock that returns this value judge
    // their windows against the same instant the records were dated from. Boundary ages such as 30
    // * day - 60 therefore land on the intended side however long the test takes.
    const LocalDateTime now = LocalDateTime::now();
};

/// Loads a list model over the farm, with Qt's model checker watching every change.
void attach(FarmListModel &model, Stock &s)
{
    // Hands the model to the fixture, which loads it against the current farm.
    s.attach(model);
}

// Reads one role of one row as text; list models here use column 0 only.
QString role(const QAbstractItemModel &model, int row, int role)
{
    // Converts the role's data with toString; a role without text data comes back as an empty
    // QString.
    return model.index(row, 0).data(role).toString();
}

// Collects the role text of each row in row order, so an ordering can be compared as one list.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data(role).toString();
    return texts;
}

/// What a price list holds, product by product: name, cost, markup and the override ("-": none).
QStringList describe(const QList<PriceEntry> &entries)
{
    // QString::arg(double) prints 40.0 as "40" and 3.5 as "3.5", so the default entry reads "Eggs
    // (dozen)|3.5|40|-".
    QStringList out;
    for (const PriceEntry &e : entries)
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(e.product)
                   .arg(e.productionCost)
                   .arg(e.markupPercent)
                   .arg(e.overridePrice ? QString::number(*e.overridePrice) : QStringLiteral("-"));
    return out;
}

QStringList storedList(const Stock &s)
{
    // A missing setting is decoded as empty text. The stored list then comes out in the same form
    // as the model's own entries for comparison.
    return describe(FinancesPricingListModel::decode(s.storedPrices().value_or(QString())).entries);
}

QString entryJson(const QString &product, double cost, double markup, const QString &override = QStringLiteral("null"))
{
    // The override is spliced in raw, so a caller can pass null, a number such as 5, or a JSON
    // string such as "5". Numbers go through arg(double), so 4.0 is written as 4, an integer
    // literal in the JSON.
    return QStringLiteral(R"({"product":"%1","productionCost":%2,"markupPercent":%3,"overridePrice":%4})")
        .arg(product)
        .arg(cost)
        .arg(markup)
        .arg(override);
}

/// An age and an amount, for tables of dated records.
struct Dated
{
    // Seconds before the fixture's now; a negative value dates the record ahead of it.
    qint64 ageSeconds;
    // A purchase price in the feed tables and an egg count in the egg tables, where it is cast to
    // int.
    double amount;
};

} // namespace

// Needed so QTest::addColumn and QFETCH can carry these types through the data tables.
Q_DECLARE_METATYPE(QList<Dated>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestFinancesStock : public ModelTestCase
{
    Q_OBJECT

private slots:
    // ---- The price list ----------------------------------------------------------------------

    void pricingFirstVisit_data()
    {
        // The language is set before the farm and model exist, so the default product gets its
        // name in that language.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("product");
        QTest::newRow("English") << "en" << "Eggs (dozen)";
        QTest::newRow("German, the language of the moment") << "de" << "Eier (Dutzend)";
    }

    // A farm with no stored price list gets one default product on its first visit, and that entry
    // is written back at once.
    void pricingFirstVisit()
    {
        QFETCH(QString, language);
        QFETCH(QString, product);
        L10n::setCurrentLanguage(language);
        Stock s;
        // No price setting exists before the model loads.
        QVERIFY(!s.storedPrices());
        FinancesPricingListModel prices;
        // A fresh model reports loading until it is attached and has read the store.
        QVERIFY(prices.loading());
        attach(prices, s);

        QVERIFY(!prices.loading());
        QCOMPARE(prices.count(), 1);
        QCOMPARE(role(prices, 0, FinancesPricingListModel::ProductRole), product);
        // The text roles are read after switching back to English and are expected in English.
        L10n::setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(role(prices, 0, FinancesPricingListModel::CostTextRole), QStringLiteral("Production cost: $3.50"));
        QCOMPARE(role(prices, 0, FinancesPricingListModel::MarkupTextRole), QStringLiteral("Markup: 40%"));
        // 3.50 with a 40% markup: 3.50 × 1.40 = 4.90.
        QCOMPARE(role(prices, 0, FinancesPricingListModel::SuggestedTextRole), QStringLiteral("Suggested price: $4.90"));
        QCOMPARE(role(prices, 0, FinancesPricingListModel::PriceTextRole), QStringLiteral("Using suggested price"));
        QCOMPARE(prices.readProblem(), QString());
        // Stored at once, in exactly the stored form.
        QCOMPARE(*s.storedPrices(),
                 QStringLiteral(R"([{"product":"%1","productionCost":3.5,"markupPercent":40.0,"overridePrice":null}])")
                     .arg(product));
    }

    // The rows bear out suggested = cost × (1 + markup / 100). For example, 10 at -25% gives 7.50,
    // and 2 at 12.4% gives 2.248, shown as $2.25.
    void pricingEntryTexts_data()
    {
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("markup");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("markupText");
        QTest::addColumn<QString>("suggestedText");
        QTest::addColumn<QString>("priceText");

        QTest::newRow("markup 0: the cost itself") << 3.5 << 0.0 << "null" << "Markup: 0%" << "Suggested price: $3.50"
                                                   << "Using suggested price";
        QTest::newRow("negative markup lowers it") << 10.0 << -25.0 << "null" << "Markup: -25%"
                                                   << "Suggested price: $7.50" << "Using suggested price";
        QTest::newRow("markup shown whole") << 2.0 << 12.4 << "null" << "Markup: 12%" << "Suggested price: $2.25"
                                            << "Using suggested price";
        // At 12.5% both texts round half up: the markup shows as 13%, and 1 × 1.125 = 1.125 shows
        // as $1.13.
        QTest::newRow("a half rounds up") << 1.0 << 12.5 << "null" << "Markup: 13%" << "Suggested price: $1.13"
                                          << "Using suggested price";
        // A markup of -0.4 rounds to zero and is shown as "0%", not "-0%".
        QTest::newRow("no minus zero") << 1.0 << -0.4 << "null" << "Markup: 0%" << "Suggested price: $1.00"
                                       << "Using suggested price";
        QTest::newRow("an override beside the suggestion") << 3.5 << 40.0 << "5" << "Markup: 40%"
                                                           << "Suggested price: $4.90" << "Your price: $5.00";
        QTest::newRow("integers are numbers too") << 4.0 << 50.0 << "7" << "Markup: 50%" << "Suggested price: $6.00"
                                                  << "Your price: $7.00";
    }

    // The one-entry list is written directly to the setting, so only the model's reading and
    // formatting are tested here, not the dialog's.
    void pricingEntryTexts()
    {
        QFETCH(double, cost);
        QFETCH(double, markup);
        QFETCH(QString, override);
        Stock s;
        s.t.repos.settings.set(FinancesPricingListModel::settingsKey,
                               QLatin1Char('[') + entryJson(QStringLiteral("Honey"), cost, markup, override) + QLatin1Char(']'));
        FinancesPricingListModel prices;
        attach(prices, s);

        QCOMPARE(prices.count(), 1);
        QCOMPARE(prices.readProblem(), QString());
        QTEST(role(prices, 0, FinancesPricingListModel::MarkupTextRole), "markupText");
        QTEST(role(prices, 0, FinancesPricingListModel::SuggestedTextRole), "suggestedText");
        QTEST(role(prices, 0, FinancesPricingListModel::PriceTextRole), "priceText");
    }

    // The dialog reads typed text in English number form. Surrounding spaces are trimmed, and
    // empty cost and markup fields read as 0.
    void pricingDialogReading_data()
    {
        QTest::addColumn<QStringList>("typed"); // product, cost, markup, override
        QTest::addColumn<QString>("stored");    // the new entry, or empty when refused
        QTest::addColumn<QString>("inputError");

        QTest::newRow("numbers") << QStringList{"Honey/jar", "4.25", " 50 ", ""} << "Honey/jar|4.25|50|-" << "";
        QTest::newRow("empty numbers: 0 and no override") << QStringList{"  Jam  ", "", "", " "} << "Jam|0|0|-" << "";
        QTest::newRow("words refused") << QStringList{"Jam", "abc", "30", ""} << ""
                                       << "Production Cost: enter a number.";
        // "5,5" is refused, naming the override field, and nothing is stored.
        QTest::newRow("a comma is no decimal point in English") << QStringList{"Pork/lb", "2.5", "30", "5,5"} << ""
                                                                << "Override Price (optional): enter a number.";
        QTest::newRow("an override") << QStringList{"Lamb", "8", "-10", "12"} << "Lamb|8|-10|12" << "";
        QTest::newRow("empty name") << QStringList{"   ", "4", "30", ""} << "" << "Enter a product name.";
        // "inf" and "1e308" both parse, yet each is refused as out of range for its field; "2e6"
        // is refused for markup.
        QTest::newRow("infinite cost") << QStringList{"Honey", "inf", "30", ""} << ""
                                       << "Production Cost: that number is out of range.";
        QTest::newRow("huge override") << QStringList{"Honey", "4", "30", "1e308"} << ""
                                       << "Override Price (optional): that number is out of range.";
        QTest::newRow("markup beyond a million percent") << QStringList{"Honey", "4", "2e6", ""} << ""
                                                         << "Markup %: that number is out of range.";
    }

    // Saved is wired to load, so the list reloads only after a save that succeeded.
    void pricingDialogReading()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        Stock s;
        FinancesPricingListModel prices;
        attach(prices, s);
        FinancesPricingEditor editor;
        editor.setFarmState(&s.state);
        QObject::connect(&editor, &FarmEditor::saved, &prices, &FarmListModel::load);

        editor.openNew();
        QCOMPARE(editor.title(), QStringLiteral("Add Product"));
        // A new entry opens with a 30% markup already filled in. That is why a product saved with
        // only its name stores "New|0|30|-".
        QCOMPARE(editor.property("markupText").toString(), QStringLiteral("30"));
        const char *fields[] = {"productText", "costText", "markupText", "overrideText"};
        // The fields are set through their Qt property names, as a screen binding would set them.
        for (int i = 0; i < 4; ++i)
            editor.setProperty(fields[i], typed[i]);
        // Save returns true exactly when the row expects an entry to be stored.
        QCOMPARE(editor.save(), !stored.isEmpty());

        QTEST(editor.inputError(), "inputError");
        // The default entry written on the first visit; an accepted entry is appended after it.
        const QStringList before{"Eggs (dozen)|3.5|40|-"};
        const QStringList expected = stored.isEmpty() ? before : before + QStringList{stored};
        QCOMPARE(describe(prices.entries()), expected);
        QCOMPARE(storedList(s), expected);
        // A refused save keeps what was typed.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(editor.property(fields[i]).toString(), typed[i]);
    }

    // Editing the middle of three entries replaces it in place; the entries on either side keep
    // their order.
    void pricingEditKeepsThePlace()
    {
        Stock s;
        s.t.repos.settings.set(FinancesPricingListModel::settingsKey,
                               QLatin1Char('[') + entryJson("A", 1, 10) + ',' + entryJson("B", 3.5, 40, "5") + ',' +
                                   entryJson("C", 2, 0) + QLatin1Char(']'));
        FinancesPricingListModel prices;
        attach(prices, s);
        FinancesPricingEditor editor;
        editor.setFarmState(&s.state);
        QObject::connect(&editor, &FarmEditor::saved, &prices, &FarmListModel::load);

        // The index passed with the entry picks which place the save replaces.
        editor.openEntry(1, prices.entryAt(1));
        QVERIFY(!editor.isNew());
        QCOMPARE(editor.title(), QStringLiteral("Edit Product"));
        QCOMPARE(editor.property("productText").toString(), QStringLiteral("B"));
        QCOMPARE(editor.property("costText").toString(), QStringLiteral("3.5"));
        // Markup and override come back as "40.0" and "5.0", while the cost comes back as "3.5".
        QCOMPARE(editor.property("markupText").toString(), QStringLiteral("40.0"));
        QCOMPARE(editor.property("overrideText").toString(), QStringLiteral("5.0"));
        editor.setProperty("productText", QStringLiteral("B2"));
        // Clearing the override text removes the override, so row 1 falls back to the suggested
        // price.
        editor.setProperty("overrideText", QString());
        QVERIFY(editor.save());

        const QStringList expected{"A|1|10|-", "B2|3.5|40|-", "C|2|0|-"};
        QCOMPARE(describe(prices.entries()), expected);
        QCOMPARE(storedList(s), expected);
        QCOMPARE(role(prices, 1, FinancesPricingListModel::PriceTextRole), QStringLiteral("Using suggested price"));
    }

    void pricingDeletingEveryEntryStaysEmpty()
    {
        Stock s;
        {
            FinancesPricingListModel prices;
            attach(prices, s);
            QSignalSpy counts(&prices, &FarmListModel::countChanged);
            // Deleting the one default entry succeeds and emits countChanged exactly once.
            QVERIFY(prices.deleteEntry(0));
            QCOMPARE(prices.count(), 0);
            QCOMPARE(counts.count(), 1);
            // Deleting from an empty list returns false.
            QVERIFY(!prices.deleteEntry(0));
        }
        // The empty list is stored as "[]"; the setting is not removed.
        QCOMPARE(*s.storedPrices(), QStringLiteral("[]"));

        // The next visit reads the empty list: no default entry comes back.
        FinancesPricingListModel again;
        attach(again, s);
        QCOMPARE(again.count(), 0);
        QCOMPARE(again.readProblem(), QString());
        QCOMPARE(*s.storedPrices(), QStringLiteral("[]"));
    }

    // A top level that cannot be read shows nothing. Within a readable list, an entry with a bad
    // field is dropped, or loses its override, while the other entries are still shown. Either
    // case sets a read problem.
    void pricingUnreadableStoredList_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("problem");

        const QString a = entryJson("A", 1, 10);
        QTest::newRow("not JSON") << "[{oops" << QStringList{} << true;
        QTest::newRow("an object, not a list") << a << QStringList{} << true;
        QTest::newRow("a list of texts") << R"(["A","B"])" << QStringList{} << true;
        QTest::newRow("a cost that is text") << "[" + a + R"(,{"product":"B","productionCost":"cheap","markupPercent":5}])"
                                             << QStringList{"A|1|10|-"} << true;
        // arg(1e300) writes the cost in exponent form. Entry B is refused while A, after it, is
        // kept.
        QTest::newRow("a cost no field could hold") << "[" + entryJson("B", 1e300, 5) + "," + a + "]"
                                                    << QStringList{"A|1|10|-"} << true;
        QTest::newRow("no product name") << R"([{"productionCost":1,"markupPercent":5}])" << QStringList{} << true;
        // A string where a number belongs drops the override but keeps the entry, and still flags
        // a problem.
        QTest::newRow("an override of the wrong kind") << "[" + entryJson("A", 1, 10, "\"5\"") + "]"
                                                       << QStringList{"A|1|10|-"} << true;
        // An override key that is simply absent reads as none, with no problem reported.
        QTest::newRow("a missing override is none") << R"([{"product":"A","productionCost":1,"markupPercent":10}])"
                                                    << QStringList{"A|1|10|-"} << false;
    }

    void pricingUnreadableStoredList()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, shown);
        QFETCH(bool, problem);
        Stock s;
        s.t.repos.settings.set(FinancesPricingListModel::settingsKey, stored);
        FinancesPricingListModel prices;
        attach(prices, s);

        QCOMPARE(describe(prices.entries()), shown);
        QCOMPARE(!prices.readProblem().isEmpty(), problem);
        // Reading, and reading again, leaves the stored text as it was.
        prices.load();
        QCOMPARE(*s.storedPrices(), stored);

        // A change by the user stores the list as shown, and the message goes.
        QSignalSpy problemChanged(&prices, &FinancesPricingListModel::readProblemChanged);
        FinancesPricingEditor editor;
        editor.setFarmState(&s.state);
        QObject::connect(&editor, &FarmEditor::saved, &prices, &FarmListModel::load);
        editor.openNew();
        editor.setProperty("productText", QStringLiteral("New"));
        QVERIFY(editor.save());
        // The first successful save writes back only the entries that were shown, plus the new
        // one, so the unreadable parts of the old text are gone from the store.
        QCOMPARE(storedList(s), shown + QStringList{"New|0|30|-"});
        QCOMPARE(prices.readProblem(), QString());
        // readProblemChanged fires once, and only when there was a message to clear.
        QCOMPARE(problemChanged.count(), problem ? 1 : 0);
    }

    void pricingStoreFailureChangesNothing()
    {
        Stock s;
        // Writes to the settings table are refused from here on, including the first visit's write
        // of the default entry.
        s.t.refuseWrites({QStringLiteral("app_settings")});
        FinancesPricingListModel prices;
        QSignalSpy errors(&prices, &FarmListModel::errorOccurred);
        attach(prices, s);
        // The first visit still shows the default product, and says it could not be kept.
        QCOMPARE(prices.count(), 1);
        QCOMPARE(errors.count(), 1);
        // errorOccurred carries the message as its first argument.
        QVERIFY(errors.first().first().toString().startsWith(QStringLiteral("The price list could not be saved: ")));
        QVERIFY(!s.storedPrices());

        FinancesPricingEditor editor;
        editor.setFarmState(&s.state);
        QObject::connect(&editor, &FarmEditor::saved, &prices, &FarmListModel::load);
        editor.openNew();
        editor.setProperty("productText", QStringLiteral("Honey"));
        editor.setProperty("costText", QStringLiteral("4"));
        // The refused save reports the store's error text, leaves the list at one entry and keeps
        // what was typed.
        QVERIFY(!editor.save());
        QVERIFY(editor.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(prices.count(), 1);
        QCOMPARE(editor.property("productText").toString(), QStringLiteral("Honey"));
        // Deleting also fails while writes are refused, and the entry stays in the list.
        QVERIFY(!prices.deleteEntry(0));
        QCOMPARE(prices.count(), 1);
        QVERIFY(prices.errorText().contains(TestDatabase::refusedWriteText));

        s.t.allowWrites();
        // The same editor saves again without retyping. The default entry, which was never stored,
        // is written together with the new one.
        QVERIFY(editor.save());
        QCOMPARE(editor.errorText(), QString());
        QCOMPARE(storedList(s), (QStringList{"Eggs (dozen)|3.5|40|-", "Honey|4|30|-"}));
    }

    // ---- Feed ---------------------------------------------------------------------------------

    void addingAFeedAndLoggingAPurchase()
    {
        // Adding a feed and then a purchase through the two dialogs raises its stock and its
        // 30-day cost. Switching language retranslates the species but not the unit.
        Stock s;
        FinancesFeedListModel feeds;
        attach(feeds, s);
        QCOMPARE(feeds.count(), 0);
        FinancesFeedEditor feedEditor;
        feedEditor.setFarmState(&s.state);
        connect(&feedEditor, &FarmEditor::saved, &feeds, &FarmListModel::load);

        feedEditor.openNew();
        // Surrounding spaces are trimmed from both name and species before storing.
        feedEditor.setProperty("nameText", QStringLiteral("  Layer Pellets "));
        feedEditor.setProperty("forText", QStringLiteral(" Chickens "));
        QVERIFY(feedEditor.save());
        QCOMPARE(feeds.count(), 1);
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::NameRole), QStringLiteral("Layer Pellets"));
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::SpeciesRole), QStringLiteral("Chickens"));
        // A new feed starts at 0.0 kg on hand.
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::OnHandTextRole), QStringLiteral("0.0 kg on hand"));
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::SummaryTextRole), QStringLiteral("No purchases logged yet."));
        const Feed stored = s.t.repos.feedEgg.getFeeds(s.farm().id).value(0);
        // The unit defaults to kg, and supplier, bag size and the sample flag stay unset.
        QCOMPARE(stored.bag_unit, QStringLiteral("kg"));
        QCOMPARE(stored.species_target, std::optional<QString>(QStringLiteral("Chickens")));
        QVERIFY(!stored.supplier && !stored.bag_size && !stored.is_sample);

        FinancesFeedPurchaseEditor purchase;
        purchase.setFarmState(&s.state);
        connect(&purchase, &FarmEditor::saved, &feeds, &FarmListModel::load);
        // The purchase dialog is opened from the row map the list model hands out.
        purchase.openFeed(feeds.feedAt(0));
        QCOMPARE(purchase.title(), QStringLiteral("Purchase: Layer Pellets"));
        // The label carries the feed's own unit.
        QCOMPARE(purchase.quantityLabel(), QStringLiteral("Quantity (kg)"));
        purchase.setProperty("quantityText", QStringLiteral("25"));
        purchase.setProperty("priceText", QStringLiteral("18.50"));
        purchase.setProperty("supplierText", QStringLiteral(" Valley Co-op "));
        // Taken before saving, so the stored purchase date can be checked to lie between this
        // moment, less five seconds, and now.
        const LocalDateTime before = LocalDateTime::now();
        QVERIFY(purchase.save());

        QCOMPARE(role(feeds, 0, FinancesFeedListModel::OnHandTextRole), QStringLiteral("25.0 kg on hand"));
        // 18.50 over 30 days is about 0.617 a day, shown as $0.62.
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::SummaryTextRole),
                 QStringLiteral("Last 30 days: $18.50 ($0.62/day)"));
        const FeedPurchase bought = feeds.purchasesOf(stored.id).value(0);
        QCOMPARE(bought.supplier, std::optional<QString>(QStringLiteral("Valley Co-op")));
        QVERIFY(bought.purchase_date >= before.addSecs(-5) && bought.purchase_date <= LocalDateTime::now());
        QVERIFY(!bought.is_sample);

        // What the feed is for goes through the translation table; the unit does not.
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        QSignalSpy rows(&feeds, &QAbstractItemModel::dataChanged);
        // Once the model has a locale controller, a language change emits dataChanged so views
        // redraw their rows.
        feeds.setLocaleController(&locale);
        locale.setLanguage(QStringLiteral("de"));
        QVERIFY(rows.count() >= 1);
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::SpeciesRole), QStringLiteral("Hühner"));
        // The German form uses a decimal comma: 25,0.
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::OnHandTextRole), QStringLiteral("25,0 kg auf Lager"));
    }

    // Each purchase is 10 kg, and the daily figure is the window total divided by 30. For example,
    // $10 gives $0.33 and $24 gives $0.80.
    void thirtyDayCost_data()
    {
        QTest::addColumn<QList<Dated>>("purchases"); // age, price; each of 10 kg
        QTest::addColumn<QString>("summary");

        QTest::newRow("30 days counts, 31 does not")
            << QList<Dated>{{30 * day, 10}, {31 * day, 20}} << "Last 30 days: $10.00 ($0.33/day)";
        // 31 * day - 60 is 30 days, 23 hours and 59 minutes old. Counted in whole days toward zero
        // that is 30, so it stays inside the window.
        QTest::newRow("whole days toward zero") << QList<Dated>{{31 * day - 60, 9}} << "Last 30 days: $9.00 ($0.30/day)";
        QTest::newRow("bought now counts, dated ahead waits for its day")
            << QList<Dated>{{0, 6}, {-60, 100}, {-5 * day, 200}, {-800 * day, 300}} << "Last 30 days: $6.00 ($0.20/day)";
        QTest::newRow("none in the window") << QList<Dated>{{45 * day, 12}} << "Last 30 days: $0.00 ($0.00/day)";
        // A stored price of -6 lowers the total: 30 - 6 = 24.
        QTest::newRow("negative prices count as stored") << QList<Dated>{{day, 30}, {2 * day, -6}}
                                                         << "Last 30 days: $24.00 ($0.80/day)";
    }

    void thirtyDayCost()
    {
        QFETCH(QList<Dated>, purchases);
        Stock s;
        // The on-hand check below takes 20 kg as the starting stock of this feed.
        const Feed feed = s.addFeed(QStringLiteral("Hay"), 20);
        for (const Dated &p : purchases)
            s.addPurchase(feed, p.ageSeconds, 10, p.amount);
        FinancesFeedListModel feeds;
        // The model's clock is pinned to the fixture's moment, so the window edge matches the ages
        // the purchases were dated with.
        feeds.setClock([&s] { return s.now; });
        attach(feeds, s);

        QTEST(role(feeds, 0, FinancesFeedListModel::SummaryTextRole), "summary");
        // Every purchase is on hand, in the window or not.
        QCOMPARE(role(feeds, 0, FinancesFeedListModel::OnHandTextRole),
                 QStringLiteral("%1.0 kg on hand").arg(20 + 10 * purchases.size()));
    }

    // From 10 kg, an accepted purchase adds its quantity as typed, even a negative one. A refused
    // purchase leaves the 10.0 kg untouched.
    void purchaseReading_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("onHand"); // after the save, from 10 kg
        QTest::addColumn<QString>("inputError");

        QTest::newRow("decimals") << "2.5" << "3.75" << "12.5 kg on hand" << "";
        QTest::newRow("zero and negative as typed") << "-4" << "0" << "6.0 kg on hand" << "";
        // "2,5" is no number in English, so the quantity field is named in the error.
        QTest::newRow("a comma is no number in English") << "2,5" << "3" << "10.0 kg on hand"
                                                         << "Quantity: enter a number.";
        QTest::newRow("no price") << "5" << "" << "10.0 kg on hand" << "Price: enter a number.";
        QTest::newRow("infinite quantity") << "inf" << "3" << "10.0 kg on hand" << "Quantity: that number is out of range.";
        QTest::newRow("huge price") << "5" << "1e308" << "10.0 kg on hand" << "Price: that number is out of range.";
    }

    // Each typed pair is stored or refused as a whole, and the typed quantity stays in the field
    // either way.
    void purchaseReading()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, inputError);
        Stock s;
        s.addFeed(QStringLiteral("Hay"), 10);
        FinancesFeedListModel feeds;
        attach(feeds, s);
        FinancesFeedPurchaseEditor purchase;
        purchase.setFarmState(&s.state);
        connect(&purchase, &FarmEditor::saved, &feeds, &FarmListModel::load);

        purchase.openFeed(feeds.feedAt(0));
        purchase.setProperty("quantityText", quantity);
        purchase.setProperty("priceText", price);
        QCOMPARE(purchase.save(), inputError.isEmpty());
        QCOMPARE(purchase.inputError(), inputError);
        // Reloads explicitly, because a refused save emits no saved signal to reload the list.
        feeds.load();
        QTEST(role(feeds, 0, FinancesFeedListModel::OnHandTextRole), "onHand");
        // A refused purchase leaves no row in the purchase table.
        QCOMPARE(s.t.count("feed_purchases"), inputError.isEmpty() ? 1 : 0);
        QCOMPARE(purchase.property("quantityText").toString(), quantity);
    }

    void feedWithoutNameIsRefused()
    {
        Stock s;
        FinancesFeedEditor editor;
        editor.setFarmState(&s.state);
        editor.openNew();
        editor.setProperty("nameText", QStringLiteral("   "));
        editor.setProperty("forText", QStringLiteral("Goats"));
        QVERIFY(!editor.save());
        // A blank name is refused before anything is stored.
        QCOMPARE(editor.inputError(), QStringLiteral("Enter a feed name."));
        QCOMPARE(s.t.count("feeds"), 0);
        // The species typed stays in its field, so a second attempt only needs the name.
        QCOMPARE(editor.property("forText").toString(), QStringLiteral("Goats"));
        editor.setProperty("nameText", QStringLiteral("Goat Mix"));
        QVERIFY(editor.save());
        QCOMPARE(editor.inputError(), QString());
        QCOMPARE(s.t.repos.feedEgg.getFeeds(s.farm().id).value(0).species_target,
                 std::optional<QString>(QStringLiteral("Goats")));
    }

    void failedPurchaseLeavesTheStock()
    {
        Stock s;
        const Feed feed = s.addFeed(QStringLiteral("Hay"), 10);
        FinancesFeedPurchaseEditor purchase;
        purchase.setFarmState(&s.state);
        // The dialog also accepts a feed's map built directly from the stored feed.
        purchase.openFeed(feed.toMap());
        purchase.setProperty("quantityText", QStringLiteral("5"));
        purchase.setProperty("priceText", QStringLiteral("7"));

        // The stock update fails after the purchase row went in: both are taken back.
        s.t.refuseWrites({QStringLiteral("feeds"), QStringLiteral("UPDATE")});
        QVERIFY(!purchase.save());
        QVERIFY(purchase.errorText().startsWith(QStringLiteral("The purchase could not be saved: ")));
        // No purchase row remains, and the stock still reads 10.0, so the insert was taken back
        // along with the failed update.
        QCOMPARE(s.t.count("feed_purchases"), 0);
        QCOMPARE(s.t.repos.feedEgg.getFeeds(s.farm().id).value(0).current_inventory, 10.0);
        QCOMPARE(purchase.property("priceText").toString(), QStringLiteral("7"));

        s.t.allowWrites();
        QVERIFY(purchase.save());
        QVERIFY(purchase.save()); // a second press stores the same purchase, not another
        // Exactly one row after two successful saves, since the editor reuses the purchase it
        // already stored.
        QCOMPARE(s.t.count("feed_purchases"), 1);
    }

    // ---- Eggs ---------------------------------------------------------------------------------

    void eggFigures_data()
    {
        // The average is the total counted eggs divided by 30 days. For example, 84 gives 2.8, 12
        // gives 0.4, and 5 gives 0.17, shown as 0.2.
        QTest::addColumn<QList<Dated>>("records"); // age, eggs collected
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("average");
        QTest::addColumn<bool>("chart");
        QTest::addColumn<int>("listed");

        QTest::newRow("84 eggs on three days: over 30 all the same")
            << QList<Dated>{{day, 30}, {2 * day, 30}, {3 * day, 24}} << "84 eggs" << "2.8" << true << 3;
        // A chart needs at least two counted records; a single one draws none.
        QTest::newRow("one record draws no chart") << QList<Dated>{{0, 12}} << "12 eggs" << "0.4" << false << 1;
        QTest::newRow("none") << QList<Dated>{} << "0 eggs" << "0.0" << false << 0;
        QTest::newRow("31 days ago is out, earlier today is in")
            << QList<Dated>{{31 * day, 100}, {2 * 3600, 5}} << "5 eggs" << "0.2" << false << 1;
        // The egg window reaches back exactly 30 × 24 hours: a record a minute inside counts, one
        // a minute outside does not.
        QTest::newRow("30 days of 24 hours, to the minute")
            << QList<Dated>{{30 * day - 60, 7}, {30 * day + 60, 100}} << "7 eggs" << "0.2" << false << 1;
        // Two records on the same day are two chart points, not one summed point.
        QTest::newRow("two records on one day: two points") << QList<Dated>{{3600, 6}, {7200, 6}} << "12 eggs" << "0.4"
                                                           << true << 2;
        // Listed, so that a mistyped date can be found, but counted and drawn only once it has come.
        QTest::newRow("dated later today, next week, in two years")
            << QList<Dated>{{day, 9}, {0, 3}, {-60, 100}, {-7 * day, 100}, {-730 * day, 100}} << "12 eggs" << "0.4"
            << true << 5;
        // Records dated only ahead are listed but add nothing, so the total is 0 and no chart is
        // drawn.
        QTest::newRow("only records dated ahead") << QList<Dated>{{-day, 40}, {-2 * day, 40}} << "0 eggs" << "0.0"
                                                  << false << 2;
    }

    // Records are dated from the fixture's moment, and the model's clock is pinned to that same
    // moment, so the window edges fall as the table intends.
    void eggFigures()
    {
        QFETCH(QList<Dated>, records);
        Stock s;
        for (const Dated &r : records)
            s.addEggs(r.ageSeconds, int(r.amount));
        FinancesEggsListModel eggs;
        eggs.setClock([&s] { return s.now; });
        // The chart model is watched before loading, so the model checker sees the changes made
        // while the list loads.
        watchModel(eggs.chartPoints());
        attach(eggs, s);

        QTEST(eggs.totalText(), "total");
        QTEST(eggs.averageText(), "average");
        QTEST(eggs.showChart(), "chart");
        QTEST(int(eggs.count()), "listed");
        // One point per record that counts, drawn within the vertical range.
        QAbstractItemModel *points = eggs.chartPoints();
        // Points follow the counted records, not the listed rows, so records dated ahead add rows
        // but no points.
        QCOMPARE(points->rowCount(), eggs.countedRecords());
        QCOMPARE(eggs.chartLastIndex(), points->rowCount() - 1);
        for (int row = 0; row < points->rowCount(); ++row)
            QVERIFY(points->index(row, 1).data().toDouble() <= eggs.chartMaximum());
    }

    // Revenue is dozens sold times price: 2.5 × 6.00 = $15.00. A record with no price earns $0.00,
    // and the subtitle adds a revenue part only when there is revenue.
    void eggRevenue_data()
    {
        QTest::addColumn<double>("soldDozens");
        QTest::addColumn<std::optional<double>>("price");
        QTest::addColumn<QString>("revenue");
        QTest::addColumn<QString>("subtitle");

        QTest::newRow("2.5 dozen at 6.00") << 2.5 << std::optional<double>(6.0) << "$15.00"
                                           << "Broken 0 · Family 4 · Sold 2.5 dz · $15.00";
        QTest::newRow("nothing sold: no revenue part") << 0.0 << std::optional<double>(6.0) << "$0.00"
                                                       << "Broken 0 · Family 4 · Sold 0.0 dz";
        QTest::newRow("no price counts as 0") << 3.0 << std::optional<double>() << "$0.00"
                                              << "Broken 0 · Family 4 · Sold 3.0 dz";
    }

    void eggRevenue()
    {
        QFETCH(double, soldDozens);
        QFETCH(std::optional<double>, price);
        Stock s;
        // Ten collected is even, so broken is 0 in every subtitle.
        s.addEggs(day, 10, soldDozens, price);
        FinancesEggsListModel eggs;
        attach(eggs, s);

        QTEST(eggs.revenueText(), "revenue");
        QTEST(role(eggs, 0, FinancesEggsListModel::SubtitleRole), "subtitle");
    }

    // Records are added 2, 10 and then 5 days old. They are expected back oldest first, as 10, 5
    // and 2 days old, with counts 12, 3 and 9.
    void eggRowsAndChartRunOldestFirst()
    {
        Stock s;
        s.addEggs(2 * day, 9);
        s.addEggs(10 * day, 12);
        s.addEggs(5 * day, 3);
        FinancesEggsListModel eggs;
        eggs.setClock([&s] { return s.now; });
        attach(eggs, s);

        QCOMPARE(column(eggs, FinancesEggsListModel::CollectedRole), (QStringList{"12", "3", "9"}));
        // The title joins the record's formatted date with its count.
        QCOMPARE(role(eggs, 0, FinancesEggsListModel::TitleRole),
                 FarmFormat::date(s.now.addSecs(-10 * day)) + QStringLiteral(" · 12 collected"));
        // One point per record by its position, not its date.
        QAbstractItemModel *points = eggs.chartPoints();
        QCOMPARE(points->columnCount(), 2);
        for (int row = 0; row < 3; ++row) {
            // Column 0 is the row index and column 1 the collected count.
            QCOMPARE(points->index(row, 0).data().toDouble(), double(row));
            QCOMPARE(points->index(row, 1).data().toInt(), eggs.records()[row].collected);
        }
        QCOMPARE(eggs.chartLastIndex(), 2);
        // The vertical range runs from the smallest to the largest count, 3 to 12, with ticks
        // every 5.
        QCOMPARE(eggs.chartMinimum(), 3.0);
        QCOMPARE(eggs.chartMaximum(), 12.0);
        QCOMPARE(eggs.chartTickInterval(), 5.0);
    }

    // An empty typed list leaves the fields as the dialog opened them, with collected empty and
    // price "6.00". That stores 0 eggs at 6.
    void eggDialogReading_data()
    {
        QTest::addColumn<QStringList>("typed"); // collected, broken, family, sold, price; empty: as opened
        QTest::addColumn<QString>("stored");    // collected|broken|family|sold|price, or empty when refused
        QTest::addColumn<QString>("inputError");

        QTest::newRow("nothing typed") << QStringList{} << "0|0|0|0|6" << "";
        QTest::newRow("a day's figures") << QStringList{"24", "1", "4", "2.5", "6.50"} << "24|1|4|2.5|6.5" << "";
        // A blank price stores no price at all, not 0.
        QTest::newRow("empty price: none") << QStringList{"12", "0", "0", "1", " "} << "12|0|0|1|-" << "";
        QTest::newRow("empty counts: 0") << QStringList{"", " ", "", "", "6"} << "0|0|0|0|6" << "";
        // Text that is no number is refused, naming the field.
        QTest::newRow("1,5 dozen is no number in English") << QStringList{"12", "0", "0", "1,5", "6"} << ""
                                                           << "Dozens Sold: enter a number.";
        QTest::newRow("price in words") << QStringList{"12", "0", "0", "1", "six"} << ""
                                        << "Price per Dozen: enter a number.";
        // Counts must be whole, so "12.5" is refused with the field's own message.
        QTest::newRow("half an egg is no whole number") << QStringList{"12.5", " 2 ", "0", "0", "6"} << ""
                                                        << "Eggs Collected: enter a whole number.";
        QTest::newRow("negative eggs") << QStringList{"12", "-3", "0", "0", "6"} << ""
                                       << "Broken: enter a number from 0 to 1,000,000.";
        // Twenty digits are refused with the same range message as a negative count, 0 to
        // 1,000,000.
        QTest::newRow("more eggs than digits allow") << QStringList{"99999999999999999999", "0", "0", "0", "6"} << ""
                                                     << "Eggs Collected: enter a number from 0 to 1,000,000.";
        QTest::newRow("huge price") << QStringList{"12", "0", "0", "1", "1e308"} << ""
                                    << "Price per Dozen: enter a number from 0 to 1,000,000.";
    }

    void eggDialogReading()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        Stock s;
        FinancesEggsEditor editor;
        editor.setFarmState(&s.state);
        editor.openNew();
        const char *fields[] = {"collectedText", "brokenText", "familyUseText", "soldDozensText", "pricePerDozenText"};
        // Collected opens empty, while the price per dozen opens filled in.
        QCOMPARE(editor.property(fields[0]).toString(), QString());
        QCOMPARE(editor.property(fields[4]).toString(), QStringLiteral("6.00"));
        // Only as many fields as the row lists are set; the rest keep their opening text.
        for (int i = 0; i < typed.size(); ++i)
            editor.setProperty(fields[i], typed[i]);
        const LocalDateTime before = LocalDateTime::now();
        QCOMPARE(editor.save(), !stored.isEmpty());
        QTEST(editor.inputError(), "inputError");

        // Records are read from a start far back, so a record saved now is found.
        const QList<EggRecord> records = s.t.repos.feedEgg.getEggRecords(s.farm().id, at(2000, 1, 1));
        if (stored.isEmpty()) {
            QCOMPARE(records.size(), 0);
            for (int i = 0; i < typed.size(); ++i)
                QCOMPARE(editor.property(fields[i]).toString(), typed[i]);
            return;
        }
        QCOMPARE(records.size(), 1);
        const EggRecord &r = records.first();
        // sold_dozens goes through arg(double), so 2.5 prints as "2.5" and 0 as "0".
        QCOMPARE(QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(r.collected)
                     .arg(r.broken)
                     .arg(r.family_use)
                     .arg(r.sold_dozens)
                     .arg(r.price_per_dozen ? QString::number(*r.price_per_dozen) : QStringLiteral("-")),
                 stored);
        // The record is dated at the moment of saving, within a five-second margin.
        QVERIFY(r.date >= before.addSecs(-5) && r.date <= LocalDateTime::now());
        QVERIFY(!r.notes && !r.is_sample);
    }

    void failedEggSaveKeepsTheDialog()
    {
        Stock s;
        FinancesEggsListModel eggs;
        attach(eggs, s);
        FinancesEggsEditor editor;
        editor.setFarmState(&s.state);
        connect(&editor, &FarmEditor::saved, &eggs, &FarmListModel::load);
        editor.openNew();
        editor.setProperty("collectedText", QStringLiteral("11"));

        // Writes to the egg table are refused, so the save fails after the input has been read.
        s.t.refuseWrites({QStringLiteral("egg_records")});
        QSignalSpy errors(&editor, &FarmEditor::errorOccurred);
        QVERIFY(!editor.save());
        // The failed save emits errorOccurred exactly once.
        QCOMPARE(errors.count(), 1);
        QVERIFY(editor.errorText().startsWith(QStringLiteral("The egg record could not be saved: ")));
        QCOMPARE(editor.property("collectedText").toString(), QStringLiteral("11"));

        s.t.allowWrites();
        // After writes are allowed again, the same dialog saves what is still typed, without
        // reopening.
        QVERIFY(editor.save());
        QVERIFY(editor.save()); // the same record again, not a second one
        // Two saves leave one record in the list, reloaded through the saved connection.
        QCOMPARE(eggs.count(), 1);
        // The list has no pinned clock here; the record dated at saving still falls inside the
        // window.
        QCOMPARE(eggs.totalText(), QStringLiteral("11 eggs"));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestFinancesStock)
#include "tst_finances_stock.moc"
