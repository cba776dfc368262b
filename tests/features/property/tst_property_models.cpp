// SPDX-License-Identifier: GPL-3.0-or-later
// The property screen's models: the land summary and area dialog, the soil tab and its form, the
// family tab, the farm profile form, and what each keeps when storing fails.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "features/property/property_family_list_model.h"
#include "features/property/property_family_screen_model.h"
#include "features/property/property_land_editor.h"
#include "features/property/property_land_list_model.h"
#include "features/property/property_member_editor.h"
#include "features/property/property_profile_editor.h"
#include "features/property/property_soil_list_model.h"
#include "features/property/property_soil_test_editor.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QSignalSpy>
#include <memory>
#include <QtTest>

namespace {

/// A stored farm made current, as the property screen finds it.
struct Property : FarmFixture
{
    // Sets the total and two stored goals on the fixture's farm through the state, so models
    // attached later see these values. Tests expect the farm's name to be "Cedar Flats".
    explicit Property(double totalAcres = 5)
    {
        Farm farm = this->farm();
        farm.total_acres = totalAcres;
        farm.goals_json = {QStringLiteral("Pork"), QStringLiteral("Honey")};
        state.updateFarm(farm);
    }
};

/// Loads a list model over the property's farm, with Qt's model checker watching every change.
void attach(FarmListModel &model, Property &p)
{
    // Only the list model's type decides that this overload runs. Editors go through the overload
    // below.
    p.attach(model);
}

/// An editor storing into the property's farm, whose saves reload `list` as the screen's do.
void attach(FarmEditor &editor, Property &p, FarmListModel *list = nullptr)
{
    // With no list passed, a save reloads nothing, which is how the profile form is attached.
    p.attachEditor(editor, list);
}

/// A field of an editor, as QML reads it.
QString field(const QObject &editor, const char *name)
{
    // property() reads the Q_PROPERTY through the meta-object, as a QML binding would. A name the
    // editor does not declare gives an invalid QVariant, which reads as an empty string.
    return editor.property(name).toString();
}

// Builds an unsaved soil test with a fresh id. n, p and k fill nitrogen, phosphorus and potassium,
// while area, organic matter and notes keep their defaults.
SoilTest soilTest(const Farm &farm, const LocalDateTime &when, std::optional<QString> soil, std::optional<double> ph,
                  std::optional<QString> n, std::optional<QString> p, std::optional<QString> k)
{
    SoilTest test;
    test.id = newId();
    test.farm_id = farm.id;
    test.test_date = when;
    test.soil_type = std::move(soil);
    test.ph = ph;
    test.nitrogen = std::move(n);
    test.phosphorus = std::move(p);
    test.potassium = std::move(k);
    return test;
}

} // namespace

// Exercises the property models and editors directly, without QML, against the fixture's database.
class TestPropertyModels : public ModelTestCase
{
    Q_OBJECT

private slots:
    // Whole sums are shown without decimals ("5 ac") and others with two ("2.50 ac"). The bar
    // fraction is used / total, capped at 1: 6 of 5 acres gives 1.0, and 2.5 of 8 gives 0.3125.
    void landSummary_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QList<double>>("areas");
        QTest::addColumn<QString>("usedText");
        QTest::addColumn<QString>("availableText");
        QTest::addColumn<double>("barFraction");
        QTest::addColumn<bool>("overAllocated");

        const QList<double> exact{2, 1, 0.5, 1, 0.5};
        QTest::newRow("exactly allocated") << 5.0 << exact << "USED: 5 ac" << "AVAILABLE: 0 ac" << 1.0 << false;
        QTest::newRow("one acre too many") << 5.0 << (exact + QList<double>{1}) << "USED: 6 ac" << "AVAILABLE: -1 ac"
                                           << 1.0 << true;
        QTest::newRow("partly used") << 8.0 << QList<double>{2, 0.5} << "USED: 2.50 ac" << "AVAILABLE: 5.50 ac"
                                     << 2.5 / 8 << false;
        // In doubles, 0.1 + 0.2 is 0.30000000000000004. This row needs that tiny excess over 0.3
        // to count as fully used, not as over-allocated.
        QTest::newRow("decimals adding up exactly") << 0.3 << QList<double>{0.1, 0.2} << "USED: 0.30 ac"
                                                    << "AVAILABLE: 0 ac" << 1.0 << false;
        QTest::newRow("no areas") << 5.0 << QList<double>{} << "USED: 0 ac" << "AVAILABLE: 5 ac" << 0.0 << false;
        // With a total of 0, the bar stays at 0.0 instead of dividing by zero, while any positive
        // area still counts as over-allocated.
        QTest::newRow("total 0, a positive area") << 0.0 << QList<double>{0, 2} << "USED: 2 ac" << "AVAILABLE: -2 ac"
                                                  << 0.0 << true;
        QTest::newRow("total 0, empty areas") << 0.0 << QList<double>{0} << "USED: 0 ac" << "AVAILABLE: 0 ac" << 0.0
                                              << false;
        // A 2,000,000-acre total with nothing used shows 999999 available. The available text is
        // capped, not the total.
        QTest::newRow("available is limited") << 2e6 << QList<double>{} << "USED: 0 ac" << "AVAILABLE: 999999 ac"
                                              << 0.0 << false;
    }

    void landSummary()
    {
        QFETCH(double, total);
        QFETCH(QList<double>, areas);
        QFETCH(bool, overAllocated);
        Property p(total);
        for (double acres : areas)
            p.addArea(QStringLiteral("pasture"), acres);
        PropertyLandListModel land;
        // The model reports loading until it is attached. attach() loads synchronously, so loading
        // is already false on the next line.
        QVERIFY(land.loading());
        attach(land, p);

        QVERIFY(!land.loading());
        QCOMPARE(land.count(), areas.size());
        QCOMPARE(land.totalText(), QStringLiteral("Total Property: ") + FarmFormat::acres(total));
        QTEST(land.usedText(), "usedText");
        QTEST(land.availableText(), "availableText");
        QTEST(land.barFraction(), "barFraction");
        QCOMPARE(land.overAllocated(), overAllocated);
        // The warning text is non-empty exactly when the land is over-allocated.
        QCOMPARE(land.warningText().isEmpty(), !overAllocated);
    }

    // Stored category codes are shown as translated labels. A language switch re-texts rows,
    // summary and category options, each with exactly one change signal.
    void areaRowsAndTheirLanguage()
    {
        Property p;
        p.addArea(QStringLiteral("cattle_area"), 1.5);
        p.addArea(QStringLiteral("equipment"), 2);
        PropertyLandListModel land;
        PropertyLandEditor editor;
        // The second argument supplies a fixed list of system languages, so the test does not
        // depend on the machine's settings.
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        land.setLocaleController(&locale);
        editor.setLocaleController(&locale);
        attach(land, p);

        const QModelIndex first = land.index(0);
        QCOMPARE(first.data(PropertyLandListModel::LabelRole).toString(), QStringLiteral("Cattle"));
        QCOMPARE(first.data(PropertyLandListModel::AcresTextRole).toString(), QStringLiteral("1.50 ac"));
        // The removal prompt quotes the label, "Cattle", rather than the stored code
        // "cattle_area".
        QCOMPARE(land.removalMessage(0), QStringLiteral("Remove \"Cattle\" from your land plan?"));

        QSignalSpy rows(&land, &QAbstractItemModel::dataChanged);
        QSignalSpy summary(&land, &PropertyLandListModel::summaryChanged);
        QSignalSpy categories(editor.categoryField()->options(), &QAbstractItemModel::dataChanged);
        // The counts of 1 below mean that one language switch sends one dataChanged over the rows,
        // not one per row.
        locale.setLanguage(QStringLiteral("de"));
        QCOMPARE(rows.count(), 1);
        QCOMPARE(summary.count(), 1);
        QCOMPARE(categories.count(), 1);
        QCOMPARE(land.index(1).data(PropertyLandListModel::LabelRole).toString(), QStringLiteral("Geräte"));
    }

    // Stores an area whose category is not among the editor's options, and checks that saving
    // keeps its code, id and sample mark unless a category is picked.
    void areaOfAnotherCodeKeepsItUnlessChanged()
    {
        Property p;
        // The third argument marks the area as sample data, which the update must keep.
        const PropertyArea stored = p.addArea(QStringLiteral("garden_crop"), 2, true);
        PropertyLandListModel land;
        attach(land, p);
        PropertyLandEditor editor;
        attach(editor, p, &land);

        editor.openArea(land.recordAt(0));
        QVERIFY(!editor.isNew());
        QCOMPARE(editor.title(), QStringLiteral("Edit Land Area"));
        // An index of -1 means no option is selected, because the stored code matches none of the
        // options.
        QCOMPARE(editor.categoryField()->currentIndex(), -1);
        // The stored 2 acres opens as "2.0", with one decimal.
        QCOMPARE(field(editor, "acresText"), QStringLiteral("2.0"));
        editor.setProperty("acresText", QStringLiteral("3"));
        QVERIFY(editor.save());

        PropertyArea saved = p.t.repos.farms.getAreas(p.farm().id).value(0);
        QCOMPARE(saved.id, stored.id);
        QCOMPARE(saved.category, QStringLiteral("garden_crop"));
        QCOMPARE(saved.acres, 3.0);
        QVERIFY(saved.is_sample);

        editor.openArea(land.recordAt(0));
        // Picking "orchard" by its code replaces the unknown category.
        editor.categoryField()->setCurrentIndex(editor.categoryField()->options()->indexOf(QStringLiteral("orchard")));
        QVERIFY(editor.save());
        saved = p.t.repos.farms.getAreas(p.farm().id).value(0);
        QCOMPARE(saved.category, QStringLiteral("orchard"));
        // Both saves updated the same row, so opening an existing area never inserts a copy.
        QCOMPARE(p.t.count("property_areas"), 1);
    }

    // Rows trace how the acres and notes texts become stored values. Spaces are trimmed, blank
    // notes are stored as absent, empty acres become 0, "1e2" becomes 100, and -1 is kept as
    // typed. 1000000 is the largest accepted acreage, while 1000000.5 is refused in
    // impossibleNumbersAreRefused.
    void newAreaReadsItsTexts_data()
    {
        QTest::addColumn<QString>("acresText");
        QTest::addColumn<QString>("notesText");
        QTest::addColumn<double>("acres");
        QTest::addColumn<std::optional<QString>>("notes");

        QTest::newRow("plain") << "1.25" << "by the creek" << 1.25 << std::optional<QString>("by the creek");
        QTest::newRow("padded") << " 2.5 " << "  north side  " << 2.5 << std::optional<QString>("north side");
        QTest::newRow("empty, blank notes") << "" << "   " << 0.0 << std::optional<QString>();
        QTest::newRow("exponent") << "1e2" << "" << 100.0 << std::optional<QString>();
        QTest::newRow("negative taken as typed") << "-1" << "" << -1.0 << std::optional<QString>();
        QTest::newRow("the largest acreage") << "1000000" << "" << 1e6 << std::optional<QString>();
    }

    void newAreaReadsItsTexts()
    {
        QFETCH(QString, acresText);
        QFETCH(QString, notesText);
        Property p;
        PropertyLandListModel land;
        attach(land, p);
        PropertyLandEditor editor;
        attach(editor, p, &land);
        editor.openNew();
        QVERIFY(editor.isNew());
        // A new area starts on the first option, "house", with an empty acres field.
        QCOMPARE(editor.category(), QStringLiteral("house"));
        QCOMPARE(editor.categoryField()->currentIndex(), 0);
        QCOMPARE(field(editor, "acresText"), QString());
        editor.setProperty("acresText", acresText);
        editor.setProperty("notesText", notesText);
        QVERIFY(editor.save());

        QCOMPARE(land.count(), 1);
        const PropertyArea saved = land.areas().first();
        QCOMPARE(saved.farm_id, p.farm().id);
        QCOMPARE(saved.category, QStringLiteral("house"));
        QTEST(saved.acres, "acres");
        QTEST(saved.notes, "notes");
        QVERIFY(!saved.is_sample);
    }

    // Deleting row 0 removes the first area loaded, the barn. The model reloads, emits
    // countChanged once and recomputes the summary.
    void removingAnAreaReloads()
    {
        Property p;
        p.addArea(QStringLiteral("barn"), 1);
        p.addArea(QStringLiteral("water"), 1);
        PropertyLandListModel land;
        attach(land, p);
        QSignalSpy count(&land, &PropertyLandListModel::countChanged);
        QVERIFY(land.deleteArea(0));
        QCOMPARE(count.count(), 1);
        QCOMPARE(land.count(), 1);
        QCOMPARE(land.areas().first().category, QStringLiteral("water"));
        QCOMPARE(land.usedText(), QStringLiteral("USED: 1 ac"));
    }

    // The title is the test's date plus " · " and the soil label, or " · Soil test" when no soil
    // type is set. pH is shown with one decimal, so 7 becomes "7.0", and a missing value becomes
    // "—".
    void soilCards_data()
    {
        QTest::addColumn<std::optional<QString>>("soil");
        QTest::addColumn<std::optional<double>>("ph");
        QTest::addColumn<std::optional<QString>>("n");
        QTest::addColumn<QString>("titleEnd");
        QTest::addColumn<QString>("subtitle");

        const std::optional<QString> none;
        QTest::newRow("pH only") << std::optional<QString>("loam") << std::optional<double>(6.4) << none << " · Loam"
                                 << "pH 6.4 · N — · P — · K —";
        QTest::newRow("whole pH") << std::optional<QString>("clay") << std::optional<double>(7) << none << " · Clay"
                                  << "pH 7.0 · N — · P — · K —";
        QTest::newRow("no pH, nutrients typed") << none << std::optional<double>() << std::optional<QString>("High")
                                                << " · Soil test" << "pH — · N High · P High · K High";
    }

    void soilCards()
    {
        QFETCH(std::optional<QString>, soil);
        QFETCH(std::optional<double>, ph);
        QFETCH(std::optional<QString>, n);
        Property p;
        // The same text is passed for N, P and K, so the row's subtitle repeats it for all three.
        // Only the date part of the time is checked in the title.
        p.t.repos.crops.upsertSoilTest(soilTest(p.farm(), at(2026, 3, 14, 9), soil, ph, n, n, n));
        PropertySoilListModel soilTab;
        attach(soilTab, p);

        QCOMPARE(soilTab.count(), 1);
        const QModelIndex row = soilTab.index(0);
        QFETCH(QString, titleEnd);
        QCOMPARE(row.data(PropertySoilListModel::TitleRole).toString(), FarmFormat::date(QDate(2026, 3, 14)) + titleEnd);
        QTEST(row.data(PropertySoilListModel::SubtitleRole).toString(), "subtitle");
    }

    // The soil tab gives advice when the farm has no soil type or has the code "unknown".
    // Otherwise it shows the type's label.
    void knownSoilText_data()
    {
        QTest::addColumn<std::optional<QString>>("soil");
        QTest::addColumn<bool>("advice");

        QTest::newRow("absent") << std::optional<QString>() << true;
        QTest::newRow("unknown") << std::optional<QString>("unknown") << true;
        QTest::newRow("known") << std::optional<QString>("silty") << false;
    }

    void knownSoilText()
    {
        QFETCH(std::optional<QString>, soil);
        QFETCH(bool, advice);
        Property p;
        // copyWith's arguments are name, country, region, location, total acres, soil type and
        // five water flags, the first of which is the creek, as profileFormKeepsOldValues shows.
        p.state.updateFarm(p.farm().copyWith(p.farm().name, {}, {}, {}, 5, soil, false, false, false, false, false));
        PropertySoilListModel soilTab;
        attach(soilTab, p);
        QCOMPARE(soilTab.knownSoilText().startsWith(QStringLiteral("You haven't set a soil type yet.")), advice);
        if (!advice)
            QCOMPARE(soilTab.knownSoilText(), QStringLiteral("Silty"));
    }

    // An untouched form stores no pH or nitrogen, typed texts are trimmed, and 14 is still an
    // accepted pH while 15 is refused below.
    void soilFormSaves_data()
    {
        QTest::addColumn<QString>("phText");
        QTest::addColumn<QString>("nitrogenText");
        QTest::addColumn<std::optional<double>>("ph");
        QTest::addColumn<std::optional<QString>>("nitrogen");

        QTest::newRow("untouched") << "" << "" << std::optional<double>() << std::optional<QString>();
        QTest::newRow("typed") << " 6.5 " << " 12 ppm " << std::optional<double>(6.5)
                               << std::optional<QString>("12 ppm");
        QTest::newRow("pH at the top of the scale") << "14" << "" << std::optional<double>(14)
                                                    << std::optional<QString>();
    }

    void soilFormSaves()
    {
        QFETCH(QString, phText);
        QFETCH(QString, nitrogenText);
        Property p;
        // An older test: the new one is listed before it.
        p.t.repos.crops.upsertSoilTest(soilTest(p.farm(), at(2020, 1, 1), {}, {}, {}, {}, {}));
        PropertySoilListModel soilTab;
        attach(soilTab, p);
        PropertySoilTestEditor form;
        attach(form, p, &soilTab);

        form.openNew();
        // A new form starts at loam and today's date.
        QCOMPARE(form.soilTypeField()->code(), QStringLiteral("loam"));
        QCOMPARE(form.dateField()->date().date(), QDate::currentDate());
        form.setProperty("ph", phText);
        form.setProperty("nitrogen", nitrogenText);
        QVERIFY(form.save());

        QCOMPARE(soilTab.count(), 2);
        // Only the new test is checked, using the ordering described above, along with the fields
        // the form never sets.
        const SoilTest saved = soilTab.tests().first();
        QCOMPARE(saved.test_date.date(), QDate::currentDate());
        QCOMPARE(saved.soil_type, QStringLiteral("loam"));
        QCOMPARE(saved.area_id, std::nullopt);
        QTEST(saved.ph, "ph");
        QTEST(saved.nitrogen, "nitrogen");
        QCOMPARE(saved.organic_matter, std::nullopt);
        QCOMPARE(saved.notes, std::nullopt);
        QVERIFY(!saved.is_sample);
    }

    // The location line joins location, region and country with ", ". It skips both absent and
    // empty parts, so an empty region leaves just "Canada".
    void profileCard_data()
    {
        QTest::addColumn<std::optional<QString>>("location");
        QTest::addColumn<std::optional<QString>>("region");
        QTest::addColumn<std::optional<QString>>("country");
        QTest::addColumn<QString>("line");

        const std::optional<QString> none;
        QTest::newRow("all three") << std::optional<QString>("Millbrook") << std::optional<QString>("Ontario")
                                   << std::optional<QString>("Canada") << "Millbrook, Ontario, Canada";
        QTest::newRow("only the country") << none << std::optional<QString>("") << std::optional<QString>("Canada")
                                          << "Canada";
        QTest::newRow("none") << none << none << none << "";
    }

    void profileCard()
    {
        QFETCH(std::optional<QString>, location);
        QFETCH(std::optional<QString>, region);
        QFETCH(std::optional<QString>, country);
        Property p(12.5);
        p.state.updateFarm(p.farm().copyWith(p.farm().name, country, region, location, 12.5, {}, false, false, false,
                                             false, false));
        PropertyFamilyScreenModel family;
        family.setFarmState(&p.state);
        // The name comes from the fixture's farm, which these tests never rename.
        QCOMPARE(family.farmName(), QStringLiteral("Cedar Flats"));
        QTEST(family.locationLine(), "line");
        // 12.5 acres is shown with two decimals as "12.50 ac total".
        QCOMPARE(family.acreageText(), QStringLiteral("12.50 ac total"));
    }

    // Goals are stored in English and shown in the current language. A language switch emits
    // profileChanged once, and the chips follow later farm updates through the state.
    void goalChipsAreTranslated()
    {
        Property p;
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        PropertyFamilyScreenModel family;
        family.setLocaleController(&locale);
        family.setFarmState(&p.state);
        QCOMPARE(family.goalChips(), (QStringList{QStringLiteral("Pork"), QStringLiteral("Honey")}));

        QSignalSpy profile(&family, &PropertyFamilyScreenModel::profileChanged);
        locale.setLanguage(QStringLiteral("it"));
        QCOMPARE(profile.count(), 1);
        // Index 1 is the second stored goal, "Honey", so the order of goals survives translation.
        QCOMPARE(family.goalChips().value(1), QStringLiteral("Miele"));

        Farm withoutGoals = p.farm();
        withoutGoals.goals_json.clear();
        p.state.updateFarm(withoutGoals);
        QCOMPARE(family.goalChips(), QStringList());
    }

    // A name of only spaces saves successfully but stores nothing. Names are trimmed and may
    // repeat, so "Ana" twice gives two members.
    void familyMembersAddAndRemove()
    {
        Property p;
        PropertyFamilyListModel family;
        attach(family, p);
        PropertyMemberEditor editor;
        attach(editor, p, &family);

        editor.openNew();
        editor.setProperty("name", QStringLiteral("   "));
        QVERIFY(editor.save());
        QCOMPARE(p.t.count("family_members"), 0);

        for (const char *name : {"  émile ", "Ana", "Ana"}) {
            editor.openNew();
            editor.setProperty("name", QString::fromUtf8(name));
            QVERIFY(editor.save());
        }
        QCOMPARE(family.count(), 3);
        // After each save the editor clears its name, ready for the next member.
        QCOMPARE(field(editor, "name"), QString());
        const QModelIndex first = family.index(0);
        QCOMPARE(first.data(PropertyFamilyListModel::NameRole).toString(), QStringLiteral("émile"));
        // The initial is the first letter in uppercase, "é" becoming "É", and an empty name gives
        // "?".
        QCOMPARE(first.data(PropertyFamilyListModel::InitialRole).toString(), QStringLiteral("É"));
        QCOMPARE(PropertyFamilyListModel::initial(QString()), QStringLiteral("?"));
        const FamilyMember stored = family.members().first();
        QCOMPARE(stored.farm_id, p.farm().id);
        QCOMPARE(stored.color, std::nullopt);
        QVERIFY(!stored.is_sample);

        // Removing a member deletes its row from the database as well, leaving two rows.
        QVERIFY(family.removeMember(0));
        QCOMPARE(family.count(), 2);
        QCOMPARE(p.t.count("family_members"), 2);
        QCOMPARE(family.index(0).data(PropertyFamilyListModel::NameRole).toString(), QStringLiteral("Ana"));
    }

    // A cleared or blank name and an emptied acreage keep the stored values. A cleared location is
    // stored as an empty text rather than as absent, and the other fields are trimmed.
    void profileFormKeepsOldValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("acreage");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<double>("storedAcres");
        QTest::addColumn<std::optional<QString>>("storedLocation");

        QTest::newRow("name cleared") << "" << "5.0" << "Millbrook" << "Cedar Flats" << 5.0
                                      << std::optional<QString>("Millbrook");
        QTest::newRow("name of blanks") << "   " << "5.0" << "Millbrook" << "Cedar Flats" << 5.0
                                        << std::optional<QString>("Millbrook");
        // Letters are refused (see impossibleNumbersAreRefused); an emptied field keeps the acreage.
        QTest::newRow("empty acreage") << "Cedar Flats" << "" << "Millbrook" << "Cedar Flats" << 5.0
                                             << std::optional<QString>("Millbrook");
        QTest::newRow("new values, trimmed") << " Birch Hill " << "12.5" << "  Kent  " << "Birch Hill" << 12.5
                                             << std::optional<QString>("Kent");
        QTest::newRow("postal code cleared") << "Cedar Flats" << "5.0" << "" << "Cedar Flats" << 5.0
                                             << std::optional<QString>("");
    }

    void profileFormKeepsOldValues()
    {
        QFETCH(QString, name);
        QFETCH(QString, acreage);
        QFETCH(QString, location);
        Property p;
        p.state.updateFarm(p.farm().copyWith(p.farm().name, {}, {}, QStringLiteral("Millbrook"), 5,
                                             QStringLiteral("clay"), true, false, false, false, false));
        const Farm before = p.farm();
        PropertyProfileEditor form;
        attach(form, p);
        // Unlike the list models, the profile form stays loading until load() is called. attach()
        // alone does not fill its fields.
        QVERIFY(form.loading());
        form.load();
        QVERIFY(!form.loading());
        FarmFields &fields = *form.fields();
        // The stored 5 acres is shown as "5.0", and the absent country as an empty text.
        QCOMPARE(fields.acreageText(), QStringLiteral("5.0"));
        QCOMPARE(fields.country(), QString());
        QCOMPARE(fields.soilType(), QStringLiteral("clay"));
        // The first water flag given to copyWith above is the creek.
        QVERIFY(form.property("hasCreek").toBool());

        // Every screen showing the farm follows the save.
        PropertyLandListModel land;
        // The land list is attached before the save, so its total text must pick up the new
        // acreage from the state.
        attach(land, p);
        fields.setProperty("name", name);
        fields.setProperty("acreageText", acreage);
        fields.setProperty("location", location);
        form.setProperty("hasPond", true);
        QVERIFY(form.save());

        const Farm stored = *p.t.repos.farms.getFarm();
        // The fixture's current farm equals the stored row, so the state was updated from what was
        // written.
        QCOMPARE(p.farm(), stored);
        QTEST(stored.name, "storedName");
        QTEST(stored.total_acres, "storedAcres");
        QTEST(stored.location_label, "storedLocation");
        QCOMPARE(stored.country, QString()); // an empty field stores an empty text
        QVERIFY(stored.has_pond && stored.has_creek);
        QCOMPARE(stored.id, before.id);
        // Fields the form does not show, such as id, goals and creation time, survive the save
        // unchanged.
        QCOMPARE(stored.goals_json, before.goals_json);
        QCOMPARE(stored.created_at, before.created_at);
        QCOMPARE(land.totalText(), QStringLiteral("Total Property: ") + FarmFormat::acres(stored.total_acres));
    }

    // For acres, 1e308, the infinities and NaN are refused along with -1000001 and 1000000.5. The
    // bound applies to both signs: -1 is stored in newAreaReadsItsTexts, while -1000001 is refused
    // here. For pH, anything outside 0 to 14 is refused.
    void impossibleNumbersAreRefused_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // empty: the form's out-of-range message

        for (const char *form : {"area", "profile"}) {
            for (const char *text : {"1e308", "inf", "-inf", "nan", "-1000001", "1000000.5"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(form, text))) << form << text << QString();
        }
        for (const char *text : {"15", "-0.1", "1e308", "inf"})
            QTest::newRow(qPrintable(QStringLiteral("soil pH %1").arg(text))) << "soil" << text << QString();
        // Text that is no number is refused as well, naming the field (a comma is no decimal
        // separator in English).
        QTest::newRow("area two") << "area" << "two" << "Acres: enter a number.";
        QTest::newRow("area decimal comma") << "area" << "1,5" << "Acres: enter a number.";
        QTest::newRow("profile words") << "profile" << "forty" << "Total Acreage: enter a number.";
        QTest::newRow("soil neutral") << "soil" << "neutral" << "pH: enter a number.";
    }

    void impossibleNumbersAreRefused()
    {
        QFETCH(QString, form);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Property p;
        const Farm before = p.farm();
        std::unique_ptr<FarmEditor> editor;
        std::function<bool()> save;
        // Rows with an empty expected text get this acreage message. For the soil form it is
        // replaced by the pH message below.
        const QString tooLarge = QStringLiteral("Enter an acreage of at most 1,000,000 acres.");
        if (expected.isEmpty())
            expected = tooLarge;
        if (form == QLatin1String("area")) {
            // The unique_ptr owns the editor for the rest of the test, and the save lambda's raw
            // pointer stays valid only for that long.
            auto *area = new PropertyLandEditor;
            editor.reset(area);
            attach(*area, p);
            area->openNew();
            area->setProperty("acresText", text);
            save = [area] { return area->save(); };
        } else if (form == QLatin1String("profile")) {
            auto *profile = new PropertyProfileEditor;
            editor.reset(profile);
            attach(*profile, p);
            profile->load();
            profile->fields()->setProperty("acreageText", text);
            save = [profile] { return profile->save(); };
        } else {
            auto *soil = new PropertySoilTestEditor;
            editor.reset(soil);
            attach(*soil, p);
            soil->openNew();
            soil->setProperty("ph", text);
            save = [soil] { return soil->save(); };
            if (expected == tooLarge)
                expected = QStringLiteral("Enter a pH between 0 and 14.");
        }
        // The spies listen on the FarmEditor base signals, so one check covers all three editors.
        QSignalSpy errors(editor.get(), &FarmEditor::errorOccurred);
        QSignalSpy saved(editor.get(), &FarmEditor::saved);

        // A refused value fails the save before anything is written. Exactly one error and no
        // saved signal follow, and the farm, areas and soil tests stay as they were.
        QVERIFY(!save());
        QCOMPARE(editor->errorText(), expected);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(saved.count(), 0);
        QCOMPARE(p.t.count("property_areas"), 0);
        QCOMPARE(p.t.count("soil_tests"), 0);
        QCOMPARE(*p.t.repos.farms.getFarm(), before);
    }

    // For each editor, a refused write fails the save, shows the database's reason and keeps the
    // typed input. Once writes are allowed, the same editor succeeds.
    void failedSavesKeepTheInput()
    {
        Property p;
        p.addArea(QStringLiteral("barn"), 1);

        PropertyLandListModel land;
        attach(land, p);
        PropertyLandEditor areaEditor;
        attach(areaEditor, p, &land);
        QSignalSpy landError(&land, &PropertyLandListModel::errorOccurred);
        QSignalSpy areaError(&areaEditor, &FarmEditor::errorOccurred);
        QSignalSpy areaSaved(&areaEditor, &FarmEditor::saved);
        // Refusing the area table makes both the editor's insert and the list's delete fail, each
        // reporting on its own object.
        p.t.refuseWrites({QStringLiteral("property_areas")});
        areaEditor.openNew();
        areaEditor.setProperty("acresText", QStringLiteral("4"));
        areaEditor.setProperty("notesText", QStringLiteral("south field"));
        QVERIFY(!areaEditor.save());
        QVERIFY(!land.deleteArea(0));
        QCOMPARE(landError.count(), 1);
        QCOMPARE(areaError.count(), 1);
        QCOMPARE(areaSaved.count(), 0);
        QVERIFY(land.errorText().contains(TestDatabase::refusedWriteText));
        QVERIFY(areaEditor.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(field(areaEditor, "acresText"), QStringLiteral("4"));
        QCOMPARE(field(areaEditor, "notesText"), QStringLiteral("south field"));
        // The barn is still listed, so the failed delete did not remove it from the model.
        QCOMPARE(land.count(), 1);
        p.t.allowWrites();
        // The retry stores the area once.
        QVERIFY(areaEditor.save());
        QVERIFY(areaEditor.save());
        // Two rows remain: the barn and the new area, stored once despite two successful saves.
        QCOMPARE(land.count(), 2);
        // A successful save clears the error left by the failed one.
        QCOMPARE(areaEditor.errorText(), QString());

        PropertySoilListModel soilTab;
        attach(soilTab, p);
        PropertySoilTestEditor soilForm;
        attach(soilForm, p, &soilTab);
        p.t.refuseWrites({QStringLiteral("soil_tests")});
        soilForm.openNew();
        soilForm.setProperty("ph", QStringLiteral("6.8"));
        QVERIFY(!soilForm.save());
        QVERIFY(soilForm.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(field(soilForm, "ph"), QStringLiteral("6.8"));
        p.t.allowWrites();
        QVERIFY(soilForm.save());
        QVERIFY(soilForm.save());
        // Likewise for soil tests: two saves after the refusal store a single test.
        QCOMPARE(soilTab.count(), 1);

        PropertyFamilyListModel family;
        attach(family, p);
        PropertyMemberEditor memberEditor;
        attach(memberEditor, p, &family);
        p.t.refuseWrites({QStringLiteral("family_members")});
        // The name is set without openNew(), on the editor as attached.
        memberEditor.setProperty("name", QStringLiteral("Ruth"));
        QVERIFY(!memberEditor.save());
        QVERIFY(memberEditor.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(field(memberEditor, "name"), QStringLiteral("Ruth"));
        p.t.allowWrites();
        QVERIFY(memberEditor.save());
        QCOMPARE(family.count(), 1);

        PropertyProfileEditor form;
        attach(form, p);
        form.load();
        QSignalSpy formError(&form, &FarmEditor::errorOccurred);
        p.t.refuseWrites({QStringLiteral("farms")});
        form.fields()->setProperty("name", QStringLiteral("Renamed"));
        QVERIFY(!form.save());
        QCOMPARE(formError.count(), 1);
        QVERIFY(form.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(form.fields()->name(), QStringLiteral("Renamed"));
        // The failed profile save leaves the current farm on its old name, while the form keeps
        // "Renamed".
        QCOMPARE(p.farm().name, QStringLiteral("Cedar Flats"));
        p.t.allowWrites();
        QVERIFY(form.save());
        QCOMPARE(form.errorText(), QString());
        // After the retry, both the error text and the current farm show the successful save.
        QCOMPARE(p.farm().name, QStringLiteral("Renamed"));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestPropertyModels)
#include "tst_property_models.moc"
