// SPDX-License-Identifier: GPL-3.0-or-later
// Before the wizard has stored a farm (or after a reset wiped it) the screens' models are already
// alive: each loads without reading another farm's rows and stays empty, and each dialog refuses
// to store a record that would belong to no farm.

#include "support/farm_fixture.h"

#include "features/animals/animals_list_model.h"
#include "features/calendar/calendar_chore_editor.h"
#include "features/calendar/calendar_chore_list_model.h"
#include "features/calendar/calendar_event_list_model.h"
#include "features/crops/crops_list_model.h"
#include "features/dashboard/dashboard_screen_model.h"
#include "features/finances/finances_overview_screen_model.h"
#include "features/inventory/inventory_item_editor.h"
#include "features/inventory/inventory_list_model.h"
#include "features/property/property_land_list_model.h"

#include <QtTest>

#include <memory>

namespace {

using Open = std::function<std::unique_ptr<QObject>(FarmFixture &)>;

/// A model of type M over the fixture's state, loaded as its screen loads it.
template<class M>
Open loaded()
{
    return [](FarmFixture &f) {
        auto model = std::make_unique<M>();
        f.attach(*model);
        return std::unique_ptr<QObject>(std::move(model));
    };
}

/// An editor of type E over the fixture's state, opened for a new record.
template<class E>
Open openedNew()
{
    return [](FarmFixture &f) {
        auto editor = std::make_unique<E>();
        f.attachEditor(*editor);
        editor->openNew();
        return std::unique_ptr<QObject>(std::move(editor));
    };
}

/// A property as QML reads it; "a.b" reads b of the object property a.
QVariant read(const QObject *object, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('.'));
    for (int i = 0; i + 1 < parts.size() && object; ++i)
        object = object->property(parts[i].toUtf8().constData()).value<QObject *>();
    return object ? object->property(parts.last().toUtf8().constData()) : QVariant();
}

} // namespace

Q_DECLARE_METATYPE(Open)

class TestWithoutAFarm : public ModelTestCase
{
    Q_OBJECT

private slots:
    void nothingIsRead_data()
    {
        QTest::addColumn<Open>("open");
        // What the model shows once loaded, by property.
        QTest::addColumn<QVariantMap>("shows");

        QTest::newRow("herd") << loaded<AnimalsListModel>() << QVariantMap{{"count", 0}, {"loading", false}};
        QTest::newRow("crops") << loaded<CropsListModel>() << QVariantMap{{"count", 0}, {"loading", false}};
        QTest::newRow("land") << loaded<PropertyLandListModel>() << QVariantMap{{"count", 0}, {"loading", false}};
        QTest::newRow("chores") << loaded<CalendarChoreListModel>() << QVariantMap{{"count", 0}, {"loading", false}};
        QTest::newRow("events") << loaded<CalendarEventListModel>() << QVariantMap{{"count", 0}, {"loading", false}};
        QTest::newRow("inventory") << loaded<InventoryListModel>()
                                   << QVariantMap{{"count", 0}, {"hasItems", false}, {"loading", false}};
        // The overview and the dashboard keep their loading look until a farm comes: no figures of
        // nothing, and no weather asked for a place that is not set.
        QTest::newRow("finances overview")
            << loaded<FinancesOverviewScreenModel>() << QVariantMap{{"loading", true}, {"expenseBreakdown.count", 0}};
        QTest::newRow("dashboard") << loaded<DashboardScreenModel>()
                                   << QVariantMap{{"title", "Dashboard"}, {"loading", true}, {"weatherLoading", false}};
    }

    void nothingIsRead()
    {
        QFETCH(Open, open);
        QFETCH(QVariantMap, shows);
        FarmFixture f(std::nullopt);
        const std::unique_ptr<QObject> model = open(f);
        for (auto it = shows.cbegin(); it != shows.cend(); ++it)
            QCOMPARE(read(model.get(), it.key()), it.value());
    }

    void nothingIsStored_data()
    {
        QTest::addColumn<Open>("open");
        QTest::addColumn<QVariantMap>("typed");
        // What the dialog offers before saving, by property.
        QTest::addColumn<QVariantMap>("offers");
        QTest::addColumn<QString>("table");

        QTest::newRow("inventory item") << openedNew<InventoryItemEditor>() << QVariantMap{{"name", "Oats"}}
                                        << QVariantMap{} << "inventory_items";
        QTest::newRow("chore") << openedNew<CalendarChoreEditor>() << QVariantMap{{"title", "Feed pigs"}}
                               << QVariantMap{{"personOptions", QStringList{"Unassigned"}}} << "tasks";
    }

    void nothingIsStored()
    {
        QFETCH(Open, open);
        QFETCH(QVariantMap, typed);
        QFETCH(QVariantMap, offers);
        QFETCH(QString, table);
        FarmFixture f(std::nullopt);
        const std::unique_ptr<QObject> editor = open(f);
        for (auto it = offers.cbegin(); it != offers.cend(); ++it)
            QCOMPARE(read(editor.get(), it.key()), it.value());
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            QVERIFY(editor->setProperty(it.key().toUtf8().constData(), it.value()));
        bool saved = true;
        QVERIFY(QMetaObject::invokeMethod(editor.get(), "save", Q_RETURN_ARG(bool, saved)));
        QVERIFY(!saved);
        QCOMPARE(f.t.count(table.toUtf8().constData()), 0);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestWithoutAFarm)
#include "tst_without_a_farm.moc"
