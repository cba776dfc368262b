// SPDX-License-Identifier: GPL-3.0-or-later
// The first-run wizard's model: the farm and land areas it stores, the characteristics step's
// derived values, and what a failed attempt leaves behind for a retry.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "data/models/land_use_category.h"
#include "features/onboarding/onboarding_screen_model.h"
#include "l10n/l10n.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

/// A wizard over an empty database, as the start-up gate shows it.
struct Wizard : FarmFixture
{
    // Starts from an empty database, so no farm exists until finish or skipToDemo stores one.
    Wizard()
        : FarmFixture(std::nullopt)
    {
        // The model reports a stored farm to this shared state; tests read state.farm() and
        // state.hasFarm() to see what the rest of the app would see.
        model.setFarmState(&state);
        // The wizard's choice lists, checked by Qt's model tester on every change.
        for (ChoiceListModel *list : {model.landUses(), model.infrastructure(), model.goals(), model.animalInterests(),
                                      model.fields()->soilTypeField()->options()})
            watchModel(list);
    }

    // Loads the stored areas of the farm whose id model.buildFarm() gives; it only finds areas
    // after a farm has been stored.
    QList<PropertyArea> areas() { return t.repos.farms.getAreas(model.buildFarm().id); }

    // A member constructed after the fixture base, so the database and state exist before the
    // constructor body hands the state to the model.
    OnboardingScreenModel model;
};

} // namespace

class TestOnboardingModel : public ModelTestCase
{
    Q_OBJECT

private slots:
    void finishWithoutTouchingAnything()
    {
        Wizard w;
        // Every field keeps its default, and finishing still stores exactly one complete farm.
        QVERIFY(w.model.finish());

        QCOMPARE(w.t.count("farms"), 1);
        const Farm farm = *w.t.repos.farms.getFarm();
        QCOMPARE(w.state.farm(), std::optional<Farm>(farm));
        // Defaults when nothing was typed: the fallback name, 5 acres, soil "unknown", no water,
        // no goals, imperial units and US dollars; optional texts left empty are stored as absent.
        QCOMPARE(farm.name, QStringLiteral("My Family Farm"));
        QCOMPARE(farm.country, std::nullopt);
        QCOMPARE(farm.region, std::nullopt);
        QCOMPARE(farm.location_label, std::nullopt);
        QCOMPARE(farm.total_acres, 5.0);
        QCOMPARE(farm.soil_type, QStringLiteral("unknown"));
        QVERIFY(!farm.has_creek && !farm.has_pond && !farm.has_well && !farm.has_municipal_water
                && !farm.has_irrigation);
        QCOMPARE(farm.goals_json, QStringList());
        QVERIFY(farm.onboarding_complete);
        QCOMPARE(farm.units, QStringLiteral("imperial"));
        QCOMPARE(farm.currency, QStringLiteral("USD"));
        // No land-use acreage was entered, so no area rows.
        QCOMPARE(w.t.count("property_areas"), 0);
        // The spinner stays until the gate replaces the wizard.
        QVERIFY(w.model.busy());
        QCOMPARE(w.model.errorText(), QString());
    }

    void typedTextsAreTrimmed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QString>>("country");

        // The country column is also what region and location must hold: a text that trims to
        // nothing is absent, and a padded one loses only its outer blanks.
        QTest::newRow("empty") << "en" << "" << "My Family Farm" << std::optional<QString>();
        // Spaces and a tab trim to nothing, so the name falls back and the other texts are absent.
        QTest::newRow("blanks only") << "en" << "  \t " << "My Family Farm" << std::optional<QString>();
        QTest::newRow("padded") << "en" << "  Oak Hollow " << "Oak Hollow" << std::optional<QString>("Oak Hollow");
        QTest::newRow("Spanish chosen") << "es" << "" << "Mi granja familiar" << std::optional<QString>();
    }

    void typedTextsAreTrimmed()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        Wizard w;
        // Set after the wizard is built, yet the "Spanish chosen" row stores the Spanish fallback
        // name.
        L10n::setCurrentLanguage(language);
        // The same text goes into every field, to show each one is trimmed and absent when empty.
        w.model.fields()->setProperty("name", typed);
        w.model.fields()->setProperty("country", typed);
        w.model.fields()->setProperty("region", typed);
        w.model.fields()->setProperty("location", typed);
        QVERIFY(w.model.finish());

        const Farm farm = *w.t.repos.farms.getFarm();
        // QTEST compares against the named column of the current data row; region and location
        // reuse the country column.
        QTEST(farm.name, "name");
        QTEST(farm.country, "country");
        QTEST(farm.region, "country");
        QTEST(farm.location_label, "country");
    }

    void goalsKeepTheOrderOfSelecting()
    {
        Wizard w;
        ChoiceListModel &goals = *w.model.goals();
        // Selecting and then deselecting Pork removes it, leaving only the goal still selected.
        goals.setSelected(QStringLiteral("Pork"), true);
        goals.setSelected(QStringLiteral("Eggs for family"), true);
        goals.setSelected(QStringLiteral("Pork"), false);
        QCOMPARE(goals.selection(), QStringList{QStringLiteral("Eggs for family")});

        // Later choices go to the end, whatever their place among the chips.
        goals.setSelected(QStringLiteral("Beef"), true);
        goals.setSelected(QStringLiteral("Chicken meat"), true);
        QVERIFY(goals.data(goals.index(goals.indexOf(QStringLiteral("Beef"))), ChoiceListModel::SelectedRole).toBool());
        // Stored goals run in selection order: Eggs for family, then Beef, then Chicken meat.
        QVERIFY(w.model.finish());
        const QStringList expected{QStringLiteral("Eggs for family"), QStringLiteral("Beef"),
                                   QStringLiteral("Chicken meat")};
        QCOMPARE(w.t.repos.farms.getFarm()->goals_json, expected);
    }

    void landAreasOnlyForPositiveAcreages()
    {
        Wizard w;
        ChoiceListModel &uses = *w.model.landUses();
        // buildings 2.5 and pasture 10 become areas; wooded -1 does not, since only positive
        // acreages do.
        uses.setText(QStringLiteral("buildings"), QStringLiteral("2.5"));
        uses.setText(QStringLiteral("pasture"), QStringLiteral("10"));
        uses.setText(QStringLiteral("wooded"), QStringLiteral("-1"));
        // Words are refused, naming the land use; an empty field makes no area.
        uses.setText(QStringLiteral("wetland"), QStringLiteral("lots"));
        // One unreadable field stops the whole finish before anything is stored; clearing it lets
        // the same wizard finish.
        QVERIFY(!w.model.finish());
        QVERIFY(w.model.errorText().endsWith(QStringLiteral(": enter a number.")));
        uses.setText(QStringLiteral("wetland"), QString());
        QVERIFY(w.model.finish());

        const Farm farm = *w.t.repos.farms.getFarm();
        const QList<PropertyArea> areas = w.t.repos.farms.getAreas(farm.id);
        QCOMPARE(areas.size(), 2);
        // Pasture is stored before buildings although buildings was typed first, so the order does
        // not follow typing.
        QCOMPARE(areas[0].category, QStringLiteral("pasture"));
        QCOMPARE(areas[0].acres, 10.0);
        QCOMPARE(areas[1].category, QStringLiteral("buildings"));
        QCOMPARE(areas[1].acres, 2.5);
        // Each area belongs to the new farm, has no notes and is not sample data.
        for (const PropertyArea &area : areas) {
            QCOMPARE(area.farm_id, farm.id);
            QCOMPARE(area.notes, std::nullopt);
            QVERIFY(!area.is_sample);
        }
    }

    void characteristicsFallbacks_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("pasture");
        QTest::addColumn<QString>("wooded");
        // storedTotal is read only in rows that finish.
        QTest::addColumn<double>("storedTotal");
        QTest::addColumn<QString>("totalSentence");
        QTest::addColumn<QString>("allocatedSentence");

        QTest::addColumn<bool>("finishes");

        // Text that is no number is shown as the fallback while typed, but the wizard does not
        // finish with it: it says which field to correct.
        QTest::newRow("total not a number") << "abc" << "0" << "0" << 5.0
                                            << "Roughly how much of your 5.0 acres is:"
                                            << "Allocated: 0.0 ac of 5.0 ac" << false;
        // An empty total falls back to 5.0 and may finish, storing 5.0; allocated is 1.5 pasture
        // plus 0 wooded, 1.5.
        QTest::newRow("total empty") << "" << "1.5" << "0" << 5.0 << "Roughly how much of your 5.0 acres is:"
                                     << "Allocated: 1.5 ac of 5.0 ac" << true;
        // "xyz" counts as 0 while typing, so 3 + 0 shows 3.0 of 10.0, but finish names the field
        // instead of storing.
        QTest::newRow("letters in a field") << "10" << "3" << "xyz" << 10.0
                                            << "Roughly how much of your 10.0 acres is:"
                                            << "Allocated: 3.0 ac of 10.0 ac" << false;
        // In English the comma makes "7,5" and "2,5" unreadable: the total falls back to 5.0,
        // pasture counts 0 and wooded 1, so 1.0 is allocated.
        QTest::newRow("decimal comma unreadable in English") << "7,5" << "2,5" << "1" << 5.0
                                                             << "Roughly how much of your 5.0 acres is:"
                                                             << "Allocated: 1.0 ac of 5.0 ac" << false;
        // The blanks are trimmed and -3 is read as it stands; 4 + 0.5 = 4.5 is shown against -3.0,
        // and finishing accepts both and stores -3.0.
        QTest::newRow("over the total, negative total") << " -3 " << "4" << "0.5" << -3.0
                                                        << "Roughly how much of your -3.0 acres is:"
                                                        << "Allocated: 4.5 ac of -3.0 ac" << true;
    }

    void characteristicsFallbacks()
    {
        QFETCH(QString, total);
        QFETCH(QString, pasture);
        QFETCH(QString, wooded);
        Wizard w;
        QSignalSpy changed(&w.model, &OnboardingScreenModel::characteristicsChanged);
        w.model.fields()->setProperty("acreageText", total);
        w.model.landUses()->setText(QStringLiteral("pasture"), pasture);
        w.model.landUses()->setText(QStringLiteral("wooded"), wooded);
        // Each typed change emits characteristicsChanged, so a view rebuilding the sentences hears
        // of it.
        QVERIFY(!changed.isEmpty());
        QTEST(w.model.totalSentence(), "totalSentence");
        QTEST(w.model.allocatedSentence(), "allocatedSentence");
        QFETCH(bool, finishes);
        QCOMPARE(w.model.finish(), finishes);
        // A refused finish writes no farm at all.
        if (!finishes) {
            QVERIFY(w.model.errorText().endsWith(QStringLiteral(": enter a number.")));
            QCOMPARE(w.t.count("farms"), 0);
            return;
        }
        QTEST(w.t.repos.farms.getFarm()->total_acres, "storedTotal");
    }

    void waterSoilAndSentencesFollowTheAnswers()
    {
        Wizard w;
        // The note shows for the default soil "unknown", empties once a known soil like loam is
        // chosen, and returns with "unknown".
        QVERIFY(!w.model.soilNote().isEmpty());
        w.model.fields()->soilTypeField()->setCode(QStringLiteral("loam"));
        QCOMPARE(w.model.soilNote(), QString());
        w.model.fields()->soilTypeField()->setCode(QStringLiteral("unknown"));
        QVERIFY(!w.model.soilNote().isEmpty());
        w.model.fields()->soilTypeField()->setCode(QStringLiteral("clay"));

        ChoiceListModel &checks = *w.model.infrastructure();
        // Eight infrastructure checkboxes; pond and irrigation match farm flags, while fencing
        // matches none of the water flags checked below.
        QCOMPARE(checks.count(), 8);
        checks.setSelected(QStringLiteral("pond"), true);
        checks.setSelected(QStringLiteral("irrigation"), true);
        checks.setSelected(QStringLiteral("fencing"), true);
        // Irrigation is unchecked again, so only pond ends up true in the farm.
        checks.setSelected(QStringLiteral("irrigation"), false);

        // The language changes while the wizard is shown: the built texts follow at once.
        LocaleController locale(QStringLiteral("en"), [] { return QStringList{QStringLiteral("en-US")}; });
        w.model.setLocaleController(&locale);
        QSignalSpy sentences(&w.model, &OnboardingScreenModel::characteristicsChanged);
        QSignalSpy labels(w.model.landUses(), &QAbstractItemModel::dataChanged);
        locale.setLanguage(QStringLiteral("de"));
        // One language change emits one characteristicsChanged and one dataChanged on the land-use
        // labels, not one per text.
        QCOMPARE(sentences.count(), 1);
        QCOMPARE(labels.count(), 1);
        // German formatting uses decimal commas: the default 5 acres with nothing allocated reads
        // 0,0 of 5,0.
        QCOMPARE(w.model.allocatedSentence(), QStringLiteral("Zugeordnet: 0,0 ac von 5,0 ac"));
        // Back to English; the answers given before the switches are still the ones finish stores.
        locale.setLanguage(QStringLiteral("en"));

        QVERIFY(w.model.finish());
        const Farm farm = *w.t.repos.farms.getFarm();
        QCOMPARE(farm.soil_type, QStringLiteral("clay"));
        QVERIFY(farm.has_pond);
        QVERIFY(!farm.has_creek && !farm.has_well && !farm.has_municipal_water && !farm.has_irrigation);
    }

    void stepsMoveOnlyThroughTheButtons()
    {
        Wizard w;
        // Five steps, 0 to 4: progress is 0.2 on the first and 1.0 on the last.
        QCOMPARE(w.model.progress(), 0.2);
        // back on the first step stays at step 0.
        w.model.back();
        QCOMPARE(w.model.step(), 0);
        for (int i = 0; i < 4; ++i)
            w.model.next();
        QCOMPARE(w.model.step(), 4);
        QCOMPARE(w.model.progress(), 1.0);
        // Moving through the steps stores nothing.
        QCOMPARE(w.t.count("farms"), 0);
        // "Finish Setup" is the last step's next.
        w.model.next();
        QCOMPARE(w.t.count("farms"), 1);
        QVERIFY(w.state.hasFarm());
    }

    void impossibleAcreagesKeepTheWizardOnItsStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");

        // Each value is tried on step 1, the total acreage, and on step 2, the pasture acreage: a
        // huge number, infinity, not-a-number and a negative value past a million in size; all
        // four get the same message.
        for (const char *text : {"1e308", "inf", "nan", "-1000001"}) {
            QTest::newRow(qPrintable(QStringLiteral("total %1").arg(text))) << 1 << text;
            QTest::newRow(qPrintable(QStringLiteral("pasture %1").arg(text))) << 2 << text;
        }
    }

    void impossibleAcreagesKeepTheWizardOnItsStep()
    {
        QFETCH(int, step);
        QFETCH(QString, text);
        Wizard w;
        for (int i = 0; i < step; ++i)
            w.model.next();
        QCOMPARE(w.model.step(), step);
        // Routes the typed text to the field of the step under test.
        const auto type = [&](const QString &typed) {
            if (step == 1)
                w.model.fields()->setProperty("acreageText", typed);
            else
                w.model.landUses()->setText(QStringLiteral("pasture"), typed);
        };
        type(text);
        // next refuses to leave the step and shows the acreage limit.
        w.model.next();
        QCOMPARE(w.model.step(), step);
        QCOMPARE(w.model.errorText(), QStringLiteral("Enter an acreage of at most 1,000,000 acres."));
        // A typing mistake offers no retry: canRetry stays false.
        QVERIFY(!w.model.canRetry());
        // Nor can the last step finish with it.
        QVERIFY(!w.model.finish());
        QCOMPARE(w.t.count("farms"), 0);

        // A plain acreage lets the same next move on and clears the message.
        type(QStringLiteral("12"));
        w.model.next();
        QCOMPARE(w.model.step(), step + 1);
        QCOMPARE(w.model.errorText(), QString());
    }

    void failedFinishCanBeRetried_data()
    {
        // Each refusal names a table, an operation and, in the second row, a condition on the new
        // row, so only the buildings area insert fails.
        QTest::addColumn<WriteRefusal>("refusal");
        QTest::addColumn<int>("farmsAfterFailure");
        QTest::addColumn<int>("areasAfterFailure");

        QTest::newRow("farm row refused")
            << WriteRefusal(QStringLiteral("farms"), QStringLiteral("INSERT"))
            << 0 << 0;
        // Here the farm row and the pasture area may be written, yet afterwards neither remains: a
        // failed finish leaves nothing stored.
        QTest::newRow("second area refused")
            << WriteRefusal(QStringLiteral("property_areas"), QStringLiteral("INSERT"),
                            QStringLiteral("NEW.category = 'buildings'"))
            << 0 << 0;
    }

    void failedFinishCanBeRetried()
    {
        QFETCH(WriteRefusal, refusal);
        Wizard w;
        w.model.fields()->setProperty("name", QStringLiteral("First try"));
        w.model.landUses()->setText(QStringLiteral("pasture"), QStringLiteral("10"));
        w.model.landUses()->setText(QStringLiteral("buildings"), QStringLiteral("2.5"));
        w.t.refuseWrites(refusal);

        QSignalSpy busy(&w.model, &OnboardingScreenModel::busyChanged);
        QVERIFY(!w.model.finish());
        // busy goes on for the attempt and off again after the failure, two signals in all.
        QCOMPARE(busy.count(), 2);
        QVERIFY(!w.model.busy());
        QVERIFY2(w.model.errorText().contains(TestDatabase::refusedWriteText), qPrintable(w.model.errorText()));
        QTEST(w.t.count("farms"), "farmsAfterFailure");
        QTEST(w.t.count("property_areas"), "areasAfterFailure");
        // Nothing half stored is shown: the wizard stays with its message and its retry.
        QVERIFY(!w.state.hasFarm());

        w.t.allowWrites();
        w.model.fields()->setProperty("name", QStringLiteral("Second try"));
        // The retry takes the name changed meanwhile and stores one farm with both areas, in the
        // same order as before.
        QVERIFY(w.model.finish());
        QCOMPARE(w.model.errorText(), QString());
        QCOMPARE(w.t.count("farms"), 1);
        const Farm farm = *w.t.repos.farms.getFarm();
        QCOMPARE(farm.name, QStringLiteral("Second try"));
        QCOMPARE(w.state.farm()->id, farm.id);
        const QList<PropertyArea> areas = w.t.repos.farms.getAreas(farm.id);
        QCOMPARE(areas.size(), 2);
        QCOMPARE(areas[0].category, QStringLiteral("pasture"));
        QCOMPARE(areas[1].category, QStringLiteral("buildings"));
    }

    void retryDropsAnAreaSetToZeroMeanwhile()
    {
        Wizard w;
        w.model.landUses()->setText(QStringLiteral("pasture"), QStringLiteral("10"));
        w.model.landUses()->setText(QStringLiteral("buildings"), QStringLiteral("2.5"));
        w.t.refuseWrites({QStringLiteral("property_areas"), QStringLiteral("INSERT"),
                          QStringLiteral("NEW.category = 'buildings'")});
        QVERIFY(!w.model.finish());
        QCOMPARE(w.t.count("property_areas"), 0);

        w.t.allowWrites();
        // After the failed attempt pasture is set to 0; the retry builds its areas from the
        // current answers, so only buildings is stored.
        w.model.landUses()->setText(QStringLiteral("pasture"), QStringLiteral("0"));
        QVERIFY(w.model.finish());
        const QList<PropertyArea> areas = w.areas();
        QCOMPARE(areas.size(), 1);
        QCOMPARE(areas[0].category, QStringLiteral("buildings"));
    }

    void skipToDemoLoadsTheSampleFarm()
    {
        Wizard w;
        QVERIFY(w.model.skipToDemo());
        // busy stays on after success, as after finish, until the wizard is replaced.
        QVERIFY(w.model.busy());
        QCOMPARE(w.t.count("farms"), 1);
        QCOMPARE(w.state.farm()->name, QStringLiteral("Maple Lane Family Farm"));
        // The demo's areas are marked as sample data.
        QVERIFY(w.t.count("property_areas", "is_sample = 1") > 0);
    }

    void failedDemoLeavesNothingForTheRetry()
    {
        Wizard w;
        // The demo farm row and its areas are stored before its family is refused.
        w.t.refuseWrites({QStringLiteral("family_members"), QStringLiteral("INSERT")});
        // The demo fails as a whole: none of the rows stored before the refusal remain, busy is
        // off and the message carries the refusal.
        QVERIFY(!w.model.skipToDemo());
        QVERIFY(!w.model.busy());
        QVERIFY2(w.model.errorText().contains(TestDatabase::refusedWriteText), qPrintable(w.model.errorText()));
        QCOMPARE(w.t.count("farms"), 0);
        QCOMPARE(w.t.count("property_areas"), 0);
        QVERIFY(!w.state.hasFarm());

        w.t.allowWrites();
        // With writes allowed again, the same wizard can load the demo.
        QVERIFY(w.model.skipToDemo());
        QCOMPARE(w.t.count("farms"), 1);
        QVERIFY(w.state.hasFarm());
    }

    void demoReplacesTheFarmOfAFailedFinish()
    {
        Wizard w;
        w.model.landUses()->setText(QStringLiteral("pasture"), QStringLiteral("10"));
        // Only non-sample areas are refused, so the user's pasture fails while the demo's sample
        // areas may still be written.
        w.t.refuseWrites({QStringLiteral("property_areas"), QStringLiteral("INSERT"), QStringLiteral("NEW.is_sample = 0")});
        QVERIFY(!w.model.finish());
        QCOMPARE(w.t.count("farms"), 0);

        // The failed finish left no farm, so the demo's farm becomes the only one and the state
        // shows it.
        QVERIFY(w.model.skipToDemo());
        QCOMPARE(w.t.count("farms"), 1);
        QCOMPARE(w.t.repos.farms.getFarm()->name, QStringLiteral("Maple Lane Family Farm"));
        QCOMPARE(w.state.farm()->name, QStringLiteral("Maple Lane Family Farm"));
    }

    void landUseLabels_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");

        QTest::newRow("broad use") << "garden_crop" << "Garden / Crop Land";
        // Codes of the broad uses and of the dialog categories both have labels.
        QTest::newRow("dialog category") << "cattle_area" << "Cattle";
        QTest::newRow("other") << "other" << "Other";
        // Any code outside the table, a differently capitalised one or the empty string, gets
        // "Other".
        QTest::newRow("outside the table") << "moon_base" << "Other";
        QTest::newRow("compared exactly") << "Pasture" << "Other";
        QTest::newRow("empty") << "" << "Other";
    }

    void landUseLabels()
    {
        QFETCH(QString, code);
        // label is called on the type, with no wizard or database needed.
        QTEST(LandUseCategory::label(code), "label");
    }
};

TILLORY_TEST_GUILESS_MAIN(TestOnboardingModel)
#include "tst_onboarding_model.moc"
