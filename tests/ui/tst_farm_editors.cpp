// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog and form that stores a record, through its editor against a real database file:
// one opening stores one record however often Save is pressed (and a feed purchase moves the
// stock once), and every number field reads what people type in each language, refusing text
// that is no number with a message naming the field.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "features/animals/animals_editor.h"
#include "features/animals/animals_health_editor.h"
#include "features/calendar/calendar_chore_editor.h"
#include "features/calendar/calendar_event_editor.h"
#include "features/crops/crops_editor.h"
#include "features/crops/crops_harvest_editor.h"
#include "features/crops/crops_planting_editor.h"
#include "features/finances/finances_eggs_editor.h"
#include "features/finances/finances_feed_editor.h"
#include "features/finances/finances_feed_purchase_editor.h"
#include "features/finances/finances_ledger_editor.h"
#include "features/finances/finances_pricing_editor.h"
#include "features/finances/finances_pricing_list_model.h"
#include "features/inventory/inventory_item_editor.h"
#include "features/property/property_land_editor.h"
#include "features/property/property_member_editor.h"
#include "features/property/property_soil_test_editor.h"
#include "l10n/l10n.h"
#include "ui/day_field.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

/// A current farm with one of each record the dialogs hang new records on.
struct Fixture : FarmFixture
{
    Fixture()
        : feed(addFeed(QStringLiteral("Layer pellets"), 55))
        , crop(addCrop(QStringLiteral("Beans"), {}))
        , planting(addPlanting(crop, at(2026, 4, 1)))
        , animal(addAnimal(QStringLiteral("Daisy"), QStringLiteral("goat"),
                           [](Animal &a) { a.created_at = a.updated_at = at(2026, 1, 1); }))
    {
        prices.setFarmState(&state);
        prices.load();
    }

    /// The one number stored in `column` of `table`; none without exactly one row.
    std::optional<double> single(const char *table, const char *column)
    {
        SQLite::Statement stmt(t.sqlite(), std::string("SELECT ") + column + " FROM " + table);
        std::optional<double> value;
        int rows = 0;
        while (stmt.executeStep()) {
            ++rows;
            if (!stmt.getColumn(0).isNull())
                value = stmt.getColumn(0).getDouble();
        }
        return rows == 1 ? value : std::nullopt;
    }

    double stock() { return t.repos.feedEgg.getFeeds(state.farm()->id).value(0).current_inventory; }

    Feed feed;
    Crop crop;
    Planting planting;
    Animal animal;
    FinancesPricingListModel prices;
};

/// One editor: how it opens for a new record with `number` typed into its number field (those
/// without one ignore it), and where its records are counted.
struct EditorCase
{
    const char *name;
    std::function<std::unique_ptr<FarmEditor>(Fixture &, const QString &number)> open;
    /// How many records it has stored.
    std::function<int(Fixture &)> count;
    /// The number the stored record holds in that field (none when empty or nothing stored); null
    /// for an editor without a number field.
    std::function<std::optional<double>(Fixture &)> stored;
    /// The field's label, as the refusal names it.
    const char *label;
    /// What is typed into the number field when the test is not about it.
    QString number;
};

template<class E>
std::unique_ptr<E> editorOf(Fixture &f)
{
    auto editor = std::make_unique<E>();
    editor->setFarmState(&f.state);
    return editor;
}

std::function<int(Fixture &)> rowsOf(const char *table)
{
    return [table](Fixture &f) { return f.t.count(table); };
}

std::function<std::optional<double>(Fixture &)> numberOf(const char *table, const char *column)
{
    return [table, column](Fixture &f) { return f.single(table, column); };
}

const QList<EditorCase> &editorCases()
{
    static const QList<EditorCase> cases{
        {"chore",
         [](Fixture &f, const QString &) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<CalendarChoreEditor>(f);
             e->openNew();
             e->setProperty("title", QStringLiteral("Feed the hens"));
             return e;
         },
         rowsOf("tasks"), nullptr, nullptr, QString()},
        {"event",
         [](Fixture &f, const QString &) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<CalendarEventEditor>(f);
             e->openNew();
             e->setProperty("title", QStringLiteral("Vet visit"));
             return e;
         },
         rowsOf("calendar_events"), nullptr, nullptr, QString()},
        {"price-list product",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<FinancesPricingEditor>(f);
             QObject::connect(e.get(), &FarmEditor::saved, &f.prices, &FarmListModel::load);
             e->openNew();
             e->setProperty("productText", QStringLiteral("Honey/jar"));
             e->setProperty("costText", number);
             return e;
         },
         [](Fixture &f) { return int(f.prices.entries().size()) - 1; }, // the list starts with eggs
         [](Fixture &f) -> std::optional<double> {
             const QList<PriceEntry> &entries = f.prices.entries();
             return entries.size() == 2 ? std::optional<double>(entries[1].productionCost) : std::nullopt;
         },
         "Production Cost", QStringLiteral("3")},
        {"feed purchase",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<FinancesFeedPurchaseEditor>(f);
             e->openFeed(f.feed.toMap());
             e->setProperty("quantityText", number);
             e->setProperty("priceText", QStringLiteral("18.50"));
             return e;
         },
         rowsOf("feed_purchases"), numberOf("feed_purchases", "quantity"), "Quantity", QStringLiteral("10")},
        {"feed type",
         [](Fixture &f, const QString &) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<FinancesFeedEditor>(f);
             e->openNew();
             e->setProperty("nameText", QStringLiteral("Scratch grains"));
             return e;
         },
         [](Fixture &f) { return f.t.count("feeds") - 1; }, nullptr, nullptr, QString()},
        {"egg record",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<FinancesEggsEditor>(f);
             e->openNew();
             e->setProperty("collectedText", QStringLiteral("12"));
             e->setProperty("soldDozensText", number);
             return e;
         },
         rowsOf("egg_records"), numberOf("egg_records", "sold_dozens"), "Dozens Sold", QStringLiteral("3")},
        {"harvest",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<CropsHarvestEditor>(f);
             e->openFor(f.planting.toMap());
             e->setProperty("quantity", number);
             return e;
         },
         rowsOf("harvests"), numberOf("harvests", "quantity"), "Quantity", QStringLiteral("3")},
        {"planting",
         [](Fixture &f, const QString &) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<CropsPlantingEditor>(f);
             e->openNew(f.crop.toMap());
             return e;
         },
         [](Fixture &f) { return f.t.count("plantings") - 1; }, nullptr, nullptr, QString()},
        {"crop",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<CropsEditor>(f);
             e->openNew();
             e->setProperty("name", QStringLiteral("Kale"));
             e->setProperty("maturityDays", number);
             return e;
         },
         [](Fixture &f) { return f.t.count("crops") - 1; },
         [](Fixture &f) { return f.single("crops WHERE name = 'Kale'", "maturity_days"); }, "Days to Maturity", QStringLiteral("3")},
        {"animal",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<AnimalsEditor>(f);
             e->openNew();
             e->setProperty("name", QStringLiteral("Clover"));
             e->setProperty("weightText", number);
             return e;
         },
         [](Fixture &f) { return f.t.count("animals") - 1; },
         [](Fixture &f) { return f.single("animals WHERE name = 'Clover'", "weight"); }, "Weight (kg)", QStringLiteral("3")},
        {"health record",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<AnimalsHealthEditor>(f);
             e->openFor(f.animal.id, f.animal.farm_id);
             e->setProperty("descriptionText", QStringLiteral("Hoof trim"));
             e->setProperty("costText", number);
             return e;
         },
         rowsOf("health_records"), numberOf("health_records", "cost"), "Cost (optional)", QStringLiteral("3")},
        {"inventory item",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<InventoryItemEditor>(f);
             e->openNew();
             e->setProperty("name", QStringLiteral("Baling twine"));
             e->setProperty("thresholdText", number);
             return e;
         },
         rowsOf("inventory_items"), numberOf("inventory_items", "low_stock_threshold"),
         "Low Stock Threshold (optional)", QStringLiteral("3")},
        {"land area",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<PropertyLandEditor>(f);
             e->openNew();
             e->setProperty("acresText", number);
             return e;
         },
         rowsOf("property_areas"), numberOf("property_areas", "acres"), "Acres", QStringLiteral("3")},
        {"soil test",
         [](Fixture &f, const QString &number) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<PropertySoilTestEditor>(f);
             e->openNew();
             e->setProperty("ph", number);
             return e;
         },
         rowsOf("soil_tests"), numberOf("soil_tests", "ph"), "pH", QStringLiteral("3")},
        {"family member",
         [](Fixture &f, const QString &) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<PropertyMemberEditor>(f);
             e->openNew();
             e->setProperty("name", QStringLiteral("Ada"));
             return e;
         },
         rowsOf("family_members"), nullptr, nullptr, QString()},
        {"expense",
         [](Fixture &f, const QString &) -> std::unique_ptr<FarmEditor> {
             auto e = editorOf<FinancesLedgerEditor>(f);
             e->openNew(false, {});
             e->setProperty("amountText", QStringLiteral("4.50"));
             return e;
         },
         rowsOf("expenses"), nullptr, nullptr, QString()},
    };
    return cases;
}


/// One day a form picks: the editor (opened as `editorCases` opens it, or on a stored animal
/// whose days carry a time of day), the name of its day field, and where the day is stored.
struct DayCase
{
    const char *name;
    std::function<std::unique_ptr<FarmEditor>(Fixture &)> open;
    const char *field;
    const char *table;
    const char *column;
};

std::function<std::unique_ptr<FarmEditor>(Fixture &)> openedAs(const char *name)
{
    return [name](Fixture &f) {
        for (const EditorCase &c : editorCases())
            if (qstrcmp(c.name, name) == 0)
                return c.open(f, c.number);
        return std::unique_ptr<FarmEditor>();
    };
}

std::unique_ptr<FarmEditor> storedAnimal(Fixture &f)
{
    Animal animal = f.animal;
    animal.birth_date = at(2024, 5, 4, 14, 30, 5);
    animal.acquisition_date = at(2024, 6, 1, 9, 15);
    f.t.repos.animals.upsert(animal);
    auto editor = editorOf<AnimalsEditor>(f);
    editor->openAnimal(animal.toMap());
    return editor;
}

const QList<DayCase> &dayCases()
{
    static const QList<DayCase> cases{
        {"chore due date", openedAs("chore"), "dueDateField", "tasks", "due_date"},
        {"event", openedAs("event"), "dateField", "calendar_events", "event_date"},
        {"planting", openedAs("planting"), "dateField", "plantings", "planted_date"},
        {"egg record", openedAs("egg record"), "dateField", "egg_records", "date"},
        {"feed purchase", openedAs("feed purchase"), "dateField", "feed_purchases", "purchase_date"},
        {"expense", openedAs("expense"), "dateField", "expenses", "date"},
        {"soil test", openedAs("soil test"), "dateField", "soil_tests", "test_date"},
        {"animal birth", storedAnimal, "birthDateField", "animals", "birth_date"},
        {"animal acquisition", storedAnimal, "acquisitionDateField", "animals", "acquisition_date"},
    };
    return cases;
}

/// The moment stored last in `column` of `table`; none when it is empty.
std::optional<LocalDateTime> lastStored(Fixture &f, const char *table, const char *column)
{
    SQLite::Statement stmt(f.t.sqlite(), std::string("SELECT ") + column + " FROM " + table + " ORDER BY rowid DESC LIMIT 1");
    if (!stmt.executeStep() || stmt.getColumn(0).isNull())
        return std::nullopt;
    return LocalDateTime::parse(stmt.getColumn(0).getString());
}

enum class Pick { SameDay, OtherDay, BeforeRange, AfterRange };

/// What the editor says about its last refused Save: its own line in the dialog, or its error.
QString refusalOf(const FarmEditor &editor)
{
    const QVariant inputError = editor.property("inputError");
    return inputError.isValid() && !inputError.toString().isEmpty() ? inputError.toString() : editor.errorText();
}

bool invokeSave(FarmEditor &editor)
{
    bool stored = false;
    QMetaObject::invokeMethod(&editor, "save", Q_RETURN_ARG(bool, stored));
    return stored;
}

} // namespace

Q_DECLARE_METATYPE(Pick)

class TestFarmEditors : public ModelTestCase
{
    Q_OBJECT

private slots:
    void savedTwiceStoresOnce_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < editorCases().size(); ++i)
            QTest::newRow(editorCases()[i].name) << i;
    }

    // Save pressed twice in one opening (a double-click, Enter after a click) stores one record;
    // the next opening stores a second one.
    void savedTwiceStoresOnce()
    {
        QFETCH(int, index);
        const EditorCase &c = editorCases()[index];
        Fixture f;
        std::unique_ptr<FarmEditor> editor = c.open(f, c.number);
        QSignalSpy saved(editor.get(), &FarmEditor::saved);
        QVERIFY(invokeSave(*editor));
        QVERIFY2(invokeSave(*editor), qPrintable(refusalOf(*editor)));
        QCOMPARE(c.count(f), 1);
        QVERIFY(saved.size() >= 1);

        std::unique_ptr<FarmEditor> again = c.open(f, c.number);
        QVERIFY(invokeSave(*again));
        QCOMPARE(c.count(f), 2);
    }

    // 55 kg on hand and a purchase of 10 saved twice: 65 kg, one purchase. Correcting it to 4 kg
    // gives 59 kg.
    void purchaseMovesTheStockOnce()
    {
        Fixture f;
        FinancesFeedPurchaseEditor editor;
        editor.setFarmState(&f.state);
        editor.openFeed(f.feed.toMap());
        editor.setProperty("quantityText", QStringLiteral("10"));
        editor.setProperty("priceText", QStringLiteral("18.50"));
        QVERIFY(editor.save());
        QVERIFY(editor.save());
        QCOMPARE(f.stock(), 65.0);
        QCOMPARE(f.t.count("feed_purchases"), 1);

        const FeedPurchase stored = f.t.repos.feedEgg.getPurchases(f.feed.farm_id, f.feed.id).value(0);
        editor.openPurchase(f.feed.toMap(), stored.toMap());
        QCOMPARE(editor.property("quantityText").toString(), QStringLiteral("10.0"));
        QCOMPARE(editor.property("priceText").toString(), QStringLiteral("18.5"));
        editor.setProperty("quantityText", QStringLiteral("4"));
        QVERIFY(editor.save());
        QCOMPARE(f.stock(), 59.0);
        QCOMPARE(f.t.count("feed_purchases"), 1);
    }

    void numbersAsTyped_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        // Nan: nothing stored in the field (an empty optional field); an error: refused.
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("error");

        const double empty = std::numeric_limits<double>::quiet_NaN();
        for (int i = 0; i < editorCases().size(); ++i) {
            const EditorCase &c = editorCases()[i];
            if (!c.stored)
                continue;
            const QString label = QString::fromUtf8(c.label);
            // Whole-number fields take no decimals in any language.
            const bool whole = QByteArray(c.name) == "crop";
            QTest::addRow("%s: German comma", c.name)
                << i << "de" << "2,5" << (whole ? empty : 2.5)
                << (whole ? QStringLiteral("?") : QString());
            QTest::addRow("%s: point in German", c.name) << i << "de" << "3.5" << (whole ? empty : 3.5)
                                                         << (whole ? QStringLiteral("?") : QString());
            QTest::addRow("%s: French comma", c.name) << i << "fr" << "0,5" << (whole ? empty : 0.5)
                                                      << (whole ? QStringLiteral("?") : QString());
            QTest::addRow("%s: English comma", c.name) << i << "en" << "2,5" << empty
                                                       << label + (whole ? ": enter a whole number." : ": enter a number.");
            QTest::addRow("%s: words", c.name) << i << "en" << "lots" << empty
                                               << label + (whole ? ": enter a whole number." : ": enter a number.");
            QTest::addRow("%s: whole", c.name) << i << "en" << " 7 " << 7.0 << QString();
        }
    }

    // Each number field: the language's decimal separator and the point read as decimals; text
    // that is no number is refused with a message naming the field, and nothing is stored.
    void numbersAsTyped()
    {
        QFETCH(int, index);
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        QFETCH(QString, error);
        const EditorCase &c = editorCases()[index];
        L10n::setCurrentLanguage(language);
        Fixture f;
        std::unique_ptr<FarmEditor> editor = c.open(f, typed);
        const bool saved = invokeSave(*editor);
        if (!error.isEmpty()) {
            QVERIFY(!saved);
            QCOMPARE(c.count(f), 0);
            // "?": refused, in words this test does not spell out.
            if (error != u'?')
                QCOMPARE(refusalOf(*editor), error);
            else
                QVERIFY(!refusalOf(*editor).isEmpty());
            return;
        }
        QVERIFY2(saved, qPrintable(refusalOf(*editor)));
        QCOMPARE(c.count(f), 1);
        const std::optional<double> value = c.stored(f);
        QCOMPARE(value.has_value(), !std::isnan(stored));
        if (value)
            QCOMPARE(*value, stored);
    }

    // An optional number field left empty stays empty; a required one is refused, naming it.
    void emptyNumberFields()
    {
        for (const EditorCase &c : editorCases()) {
            if (!c.stored)
                continue;
            Fixture fresh;
            std::unique_ptr<FarmEditor> editor = c.open(fresh, QString());
            const bool saved = invokeSave(*editor);
            const QByteArray name(c.name);
            if (name == "feed purchase") {
                QVERIFY(!saved);
                QCOMPARE(refusalOf(*editor), QStringLiteral("Quantity: enter a number."));
                continue;
            }
            QVERIFY2(saved, c.name);
            // An empty harvest quantity stores nothing, as zero does.
            QCOMPARE(c.count(fresh), name == "harvest" ? 0 : 1);
            const std::optional<double> value = c.stored(fresh);
            if (name == "land area" || name == "price-list product")
                QCOMPARE(value, std::optional<double>(0.0)); // a required figure counts as 0
            else if (name == "egg record")
                QCOMPARE(value, std::optional<double>(0.0)); // no dozens sold
            else
                QVERIFY2(!value, c.name);
        }
    }

    void pickedDay_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Pick>("pick");
        const QList<std::pair<const char *, Pick>> picks{{"the shown day again", Pick::SameDay},
                                                         {"another day", Pick::OtherDay},
                                                         {"a day before the range", Pick::BeforeRange},
                                                         {"a day after the range", Pick::AfterRange}};
        for (int i = 0; i < dayCases().size(); ++i)
            for (const auto &[what, pick] : picks)
                QTest::addRow("%s, %s", dayCases()[i].name, what) << i << pick;
    }

    // Every form's day follows one rule: another day replaces the moment with its midnight;
    // picking the day already shown keeps the moment, time of day included; a day the picker
    // does not offer changes nothing. What is stored is what the field holds.
    void pickedDay()
    {
        QFETCH(int, index);
        QFETCH(Pick, pick);
        const DayCase &c = dayCases()[index];
        Fixture f;
        std::unique_ptr<FarmEditor> editor = c.open(f);
        auto *field = editor->property(c.field).value<DayField *>();
        QVERIFY(field);
        // A day not chosen yet (a chore's due date) is chosen first.
        if (!field->moment())
            QVERIFY(field->pick(QDateTime(QDate(2026, 3, 10), QTime(9, 0))));
        const LocalDateTime before = *field->moment();
        QSignalSpy changed(field, &DayField::changed);

        QDate day;
        switch (pick) {
        case Pick::SameDay:
            day = before.date();
            break;
        case Pick::OtherDay:
            day = before.date().addDays(-3);
            break;
        case Pick::BeforeRange:
            day = field->firstDay().date().addDays(-1);
            break;
        case Pick::AfterRange:
            day = field->lastDay().date().addDays(1);
            break;
        }
        const bool moves = pick == Pick::OtherDay;
        // The picker hands over a day; whatever time it carries is not the user's.
        QCOMPARE(field->pick(QDateTime(day, QTime(23, 59))), moves);
        QCOMPARE(changed.size(), moves ? 1 : 0);
        const LocalDateTime expected = moves ? LocalDateTime::startOfDay(day) : before;
        QCOMPARE(*field->moment(), expected);
        QCOMPARE(field->text(), FarmFormat::date(expected));

        QVERIFY2(invokeSave(*editor), qPrintable(refusalOf(*editor)));
        QCOMPARE(lastStored(f, c.table, c.column), std::optional<LocalDateTime>(expected));
    }

};

TILLORY_TEST_MAIN(TestFarmEditors)
#include "tst_farm_editors.moc"
