// SPDX-License-Identifier: GPL-3.0-or-later
// The crops area's models over a real database: the crop list with its category filter, the crop
// form's reading of what was typed, the crop detail's growing card, plantings and harvests, and
// the planting and harvest dialogs, with what each keeps when storing fails.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "features/crops/crops_detail_screen_model.h"
#include "features/crops/crops_editor.h"
#include "features/crops/crops_harvest_editor.h"
#include "features/crops/crops_list_model.h"
#include "features/crops/crops_planting_editor.h"
#include "features/crops/crops_planting_list_model.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

#include <QSignalSpy>
#include <QtTest>

#include <ctime>

namespace {

/// A stored farm made current, as the crops screen finds it.
struct Garden : FarmFixture
{
    // Forwards to FarmFixture::addCrop with a callback that fills in planting period, days to
    // maturity and the sample flag. With the defaults, period and days stay unset and the crop is
    // not a sample. plantingPeriod is a by-value parameter, so moving it into the crop is fine.
    Crop addCrop(const QString &name, const QString &category, std::optional<QString> plantingPeriod = {},
                 std::optional<int> maturityDays = {}, bool sample = false)
    {
        return FarmFixture::addCrop(name, category, [&](Crop &crop) {
            crop.planting_period = std::move(plantingPeriod);
            crop.maturity_days = maturityDays;
            crop.is_sample = sample;
        });
    }

    // Forwards to FarmFixture::addPlanting with a callback that sets the status, which defaults to
    // "growing".
    Planting addPlanting(const Crop &crop, const LocalDateTime &planted, const QString &status = QStringLiteral("growing"))
    {
        return FarmFixture::addPlanting(crop, planted, [&](Planting &planting) { planting.status = status; });
    }

    // Builds the harvest by hand under a fresh id and the planting's farm, then upserts it through
    // the crops repository. The returned value is the one built here, not one read back.
    Harvest addHarvest(const Planting &planting, const LocalDateTime &when, double quantity, const QString &unit)
    {
        Harvest harvest;
        harvest.id = newId();
        harvest.farm_id = planting.farm_id;
        harvest.planting_id = planting.id;
        harvest.harvest_date = when;
        harvest.quantity = quantity;
        harvest.unit = unit;
        t.repos.crops.upsertHarvest(harvest);
        return harvest;
    }
};

/// Gives a list model the garden's farm, with Qt's model checker watching every change; the test
/// loads it.
void attach(FarmListModel &model, Garden &g)
{
    g.attach(model, false);
}

/// The crop detail of `crop`, loaded.
void openDetail(CropsPlantingListModel &detail, Garden &g, const Crop &crop)
{
    // The farm is attached and the crop id set before load, so the one load reads that crop's
    // plantings.
    attach(detail, g);
    detail.setCropId(crop.id);
    detail.load();
}

// Reads a role from column 0 of every row as text. Boolean roles come back as "true" or "false"
// through QVariant::toString.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data(role).toString();
    return out;
}

// The harvest lines of one planting row, as its HarvestLinesRole string list.
QStringList harvestLinesAt(const CropsPlantingListModel &detail, int row)
{
    return detail.index(row).data(CropsPlantingListModel::HarvestLinesRole).toStringList();
}

} // namespace

class TestCropsModels : public ModelTestCase
{
    Q_OBJECT

private slots:
    // Stands in for the shared set-up, which it runs too.
    void initTestCase()
    {
        initModelTests();
        // A zone whose clocks go forward between 1 March and 30 April.
        qputenv("TZ", "America/New_York");
        // tzset makes the C library reread TZ. The zone changed above then applies to local-time
        // conversions in this already running process.
        tzset();
    }

    void cropCardSubtitles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("category");
        QTest::addColumn<std::optional<QString>>("plantingPeriod");
        QTest::addColumn<QString>("subtitle");

        // The subtitle is the category label, followed by " · Plant: " and the period when one is
        // stored.
        QTest::newRow("herb with a period") << "en" << "herb" << std::optional<QString>("Late May-June")
                                            << "Herb · Plant: Late May-June";
        // A period text that the translation table knows is shown translated: here the German
        // label and the German period.
        QTest::newRow("period the table knows, in German")
            << "de" << "cover" << std::optional<QString>("Late May-June") << "Zwischenfrucht · Aussaat: Ende Mai–Juni";
        // Text the table does not know is shown exactly as typed.
        QTest::newRow("period typed by the user stays") << "de" << "berry" << std::optional<QString>("nach Ostern")
                                                        << "Beeren · Aussaat: nach Ostern";
        QTest::newRow("no period") << "en" << "feed" << std::optional<QString>() << "Feed Crop";
        // An empty period counts as none, so only the category label is left.
        QTest::newRow("empty period") << "en" << "vegetable" << std::optional<QString>("") << "Vegetable";
        // A code with no label is shown as stored, even in German.
        QTest::newRow("unknown category shown raw") << "de" << "grain" << std::optional<QString>() << "grain";
    }

    void cropCardSubtitles()
    {
        QFETCH(QString, language);
        QFETCH(QString, category);
        QFETCH(std::optional<QString>, plantingPeriod);
        L10n::setCurrentLanguage(language);
        Garden g;
        g.addCrop(QStringLiteral("Rye"), category, plantingPeriod);
        CropsListModel crops;
        attach(crops, g);
        crops.load();
        QCOMPARE(crops.count(), 1);
        // QTEST compares against the row's subtitle column.
        QTEST(crops.index(0).data(CropsListModel::SubtitleRole).toString(), "subtitle");
    }

    void filterNarrowsTheListAndSurvivesReloads()
    {
        Garden g;
        g.addCrop(QStringLiteral("Thyme"), QStringLiteral("herb"), {}, {}, true);
        g.addCrop(QStringLiteral("Barley"), QStringLiteral("grain"));
        g.addCrop(QStringLiteral("Basil"), QStringLiteral("herb"));
        CropsListModel crops;
        // The model reports loading until its first load. Here that load finishes before
        // returning.
        QVERIFY(crops.loading());
        attach(crops, g);
        crops.load();
        QVERIFY(!crops.loading());
        // Rows are sorted by name whatever the insertion order, and the sample crop is listed with
        // the rest.
        QCOMPARE(column(crops, CropsListModel::NameRole), (QStringList{"Barley", "Basil", "Thyme"}));
        QCOMPARE(column(crops, CropsListModel::IsSampleRole), (QStringList{"false", "false", "true"}));
        // Seven category options, each with a display label for its code.
        QCOMPARE(crops.categoryOptions()->count(), 7);
        QCOMPARE(crops.categoryOptions()->labelOf(QStringLiteral("pasture")), QStringLiteral("Pasture Crop"));

        QSignalSpy counts(&crops, &FarmListModel::countChanged);
        crops.setFilter(QStringLiteral("fruit"));
        QCOMPARE(crops.count(), 0);
        QCOMPARE(crops.totalCount(), 3);
        // Narrowing to an empty result emits countChanged exactly once. count is the filtered
        // rows, while totalCount still covers all three loaded crops.
        QCOMPARE(counts.count(), 1);

        crops.setFilter(QStringLiteral("herb"));
        QCOMPARE(column(crops, CropsListModel::NameRole), (QStringList{"Basil", "Thyme"}));
        // recordAt takes filtered rows. Row 1 under "herb" is Thyme, and a row past the end gives
        // an empty map.
        QCOMPARE(crops.recordAt(1).value(QStringLiteral("name")).toString(), QStringLiteral("Thyme"));
        QVERIFY(crops.recordAt(2).isEmpty());

        // A new herb appears under the filter that is still set.
        g.addCrop(QStringLiteral("Chives"), QStringLiteral("herb"));
        // Reloading keeps the filter, so the new herb appears among the filtered rows at its
        // sorted place.
        crops.load();
        QCOMPARE(crops.filter(), QStringLiteral("herb"));
        QCOMPARE(column(crops, CropsListModel::NameRole), (QStringList{"Basil", "Chives", "Thyme"}));

        // A category outside the seven is listed only under "All".
        crops.setFilter(QString());
        QCOMPARE(column(crops, CropsListModel::NameRole), (QStringList{"Barley", "Basil", "Chives", "Thyme"}));
    }

    void cropFormReadsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("maturity");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<std::optional<QString>>("storedSpacing");
        QTest::addColumn<std::optional<int>>("storedMaturity");

        const std::optional<QString> none;
        const std::optional<int> noDays;
        QTest::newRow("only a name") << "Kale" << "" << "" << true << "Kale" << none << noDays;
        // Name, spacing and days are trimmed before being read. " 60 " is stored as 60.
        QTest::newRow("trimmed") << "  Kale " << " 12 in " << " 60 " << true << "Kale"
                                 << std::optional<QString>("12 in") << std::optional<int>(60);
        // Blank spacing is stored as unset. Zero days is the lowest accepted value.
        QTest::newRow("blank spacing, zero days") << "Kale" << "   " << "0" << true << "Kale" << none
                                                  << std::optional<int>(0);
        // 3650 days is the highest accepted value. The next row shows 3651 refused.
        QTest::newRow("ten years") << "Asparagus" << "" << "3650" << true << "Asparagus" << none
                                   << std::optional<int>(3650);
        // Anything but a whole number of days is refused, naming the field.
        QTest::newRow("a fraction refused") << "Kale" << "" << "60.5" << false << "" << none << noDays;
        QTest::newRow("words refused") << "Kale" << "" << "two months" << false << "" << none << noDays;
        // 6e1 equals 60, yet exponent notation is refused.
        QTest::newRow("exponent is not whole") << "Kale" << "" << "6e1" << false << "" << none << noDays;
        QTest::newRow("1e308 refused") << "Kale" << "" << "1e308" << false << "" << none << noDays;
        QTest::newRow("inf refused") << "Kale" << "" << "inf" << false << "" << none << noDays;
        QTest::newRow("negative refused") << "Kale" << "" << "-5" << false << "" << none << noDays;
        QTest::newRow("beyond ten years refused") << "Kale" << "" << "3651" << false << "" << none << noDays;
        // A number too large for an int is refused, not wrapped around.
        QTest::newRow("beyond int refused") << "Kale" << "" << "99999999999" << false << "" << none << noDays;
        // A name of only spaces trims to empty and is refused even though the other fields are
        // valid.
        QTest::newRow("empty name refused") << "   " << "12 in" << "60" << false << "" << none << noDays;
    }

    void cropFormReadsWhatWasTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, spacing);
        QFETCH(QString, maturity);
        QFETCH(bool, saves);
        Garden g;
        CropsEditor form;
        form.setFarmState(&g.state);
        // A new form defaults to the first category, vegetable, at index 0.
        form.openNew();
        QVERIFY(form.isNew());
        QCOMPARE(form.title(), QStringLiteral("Add Crop"));
        QCOMPARE(form.category(), QStringLiteral("vegetable"));
        QCOMPARE(form.categoryField()->currentIndex(), 0);
        QSignalSpy errors(&form, &FarmEditor::errorOccurred);
        QSignalSpy saved(&form, &FarmEditor::saved);
        // Fields are set as Qt properties by name, the way QML bindings write them.
        form.setProperty("name", name);
        form.setProperty("spacing", spacing);
        form.setProperty("maturityDays", maturity);

        // save reports success, and exactly one of saved or errorOccurred is emitted.
        QCOMPARE(form.save(), saves);
        QCOMPARE(saved.count(), saves ? 1 : 0);
        QCOMPARE(errors.count(), saves ? 0 : 1);
        const QList<Crop> stored = g.t.repos.crops.getAll(g.farm().id);
        if (!saves) {
            QVERIFY(stored.isEmpty());
            // The expected message is chosen with the same readMaturityDays the form uses. A blank
            // name is checked first. Then days read as a number but out of range get the range
            // message, and other days text gets the "enter a whole number" message.
            const bool impossible = CropsEditor::readMaturityDays(maturity).outOfRange;
            QCOMPARE(form.errorText(), name.trimmed().isEmpty() ? QStringLiteral("Enter a crop name.")
                                       : impossible ? QStringLiteral("Days to maturity must be a whole number from 0 to 3650.")
                                                    : QStringLiteral("Days to Maturity: enter a whole number."));
            // Everything typed stays for the user to correct.
            QCOMPARE(form.property("name").toString(), name);
            // The days text is kept exactly as typed, untrimmed.
            QCOMPARE(form.property("maturityDays").toString(), maturity);
            return;
        }
        QCOMPARE(stored.size(), 1);
        const Crop &crop = stored.first();
        QCOMPARE(crop.farm_id, g.farm().id);
        QCOMPARE(crop.category, QStringLiteral("vegetable"));
        QTEST(crop.name, "storedName");
        QTEST(crop.spacing, "storedSpacing");
        QTEST(crop.maturity_days, "storedMaturity");
        // Every text field the form left empty is stored as unset, not as an empty string.
        for (const auto &text : {crop.planting_period, crop.harvest_period, crop.soil_preference, crop.sun_requirement,
                                 crop.water_requirement, crop.companions, crop.rotation_notes, crop.common_problems,
                                 crop.storage_info, crop.notes})
            QCOMPARE(text, std::nullopt);
        QVERIFY(!crop.is_sample);
        // savedCrop returns the same crop that the repository now holds.
        QCOMPARE(form.savedCrop(), std::optional<Crop>(crop));
    }

    void editingACropKeepsItsHistoryAndFlag()
    {
        Garden g;
        // "nightshade" is a category code not among the form's options. The crop also carries a
        // period, days and the sample flag.
        Crop tomato = g.addCrop(QStringLiteral("Tomato"), QStringLiteral("nightshade"), QStringLiteral("May"), 75, true);
        tomato.notes = QStringLiteral("Stake early");
        g.t.repos.crops.upsert(tomato);
        const Planting first = g.addPlanting(tomato, at(2025, 5, 20));
        const Planting second = g.addPlanting(tomato, at(2026, 5, 18), QStringLiteral("harvested"));
        g.addHarvest(first, at(2025, 8, 10), 4, QStringLiteral("lb"));
        g.addHarvest(second, at(2026, 8, 12), 6, QStringLiteral("lb"));

        CropsEditor form;
        form.setFarmState(&g.state);
        form.openCrop(tomato.toMap());
        QVERIFY(!form.isNew());
        QCOMPARE(form.title(), QStringLiteral("Edit Crop"));
        // A code the form does not offer is shown as no choice, and kept.
        QCOMPARE(form.categoryField()->currentIndex(), -1);
        // The stored days come back into the form as text.
        QCOMPARE(form.property("maturityDays").toString(), QStringLiteral("75"));
        QCOMPARE(form.property("notes").toString(), QStringLiteral("Stake early"));
        form.setProperty("name", QStringLiteral("Roma Tomato"));
        // Notes of only spaces are cleared to unset on save.
        form.setProperty("notes", QStringLiteral("  "));
        QVERIFY(form.save());

        const Crop stored = *g.t.repos.crops.getById(tomato.id);
        QCOMPARE(stored.name, QStringLiteral("Roma Tomato"));
        QCOMPARE(stored.category, QStringLiteral("nightshade"));
        QCOMPARE(stored.notes, std::nullopt);
        // Fields this form session never touched keep their stored values, and so does the sample
        // flag.
        QCOMPARE(stored.planting_period, std::optional<QString>(QStringLiteral("May")));
        QVERIFY(stored.is_sample);
        // The edit updated the one crop in place, and its two plantings and two harvests are
        // untouched.
        QCOMPARE(g.t.count("crops"), 1);
        QCOMPARE(g.t.count("plantings"), 2);
        QCOMPARE(g.t.count("harvests"), 2);

        // Choosing a category replaces the code.
        form.openCrop(stored.toMap());
        // Index 0 is vegetable and index 2 is fruit. Picking an option overwrites the unlisted
        // code.
        form.categoryField()->setCurrentIndex(2);
        QVERIFY(form.save());
        QCOMPARE(g.t.repos.crops.getById(tomato.id)->category, QStringLiteral("fruit"));
    }

    void growingCardShowsStoredValuesUntranslated()
    {
        Garden g;
        Crop crop = g.addCrop(QStringLiteral("Bush Beans"), QStringLiteral("vegetable"), QStringLiteral("Late May-June"), 55);
        crop.harvest_period = QStringLiteral("July-August");
        crop.soil_preference = QStringLiteral("loam");
        crop.sun_requirement = QStringLiteral("Full sun");
        crop.water_requirement = QStringLiteral("1 in/week");
        crop.spacing = QStringLiteral("3-4 in");
        crop.companions = QStringLiteral("Corn");
        crop.rotation_notes = QStringLiteral("Before squash");
        crop.common_problems = QStringLiteral("Bean beetles");
        crop.storage_info = QStringLiteral("Freezes well");
        crop.notes = QStringLiteral("Succession sow");
        const QStringList english{"Plant: Late May-June",   "Harvest: July-August",   "Soil: loam",
                                  "Sun: Full sun",          "Water: 1 in/week",       "Spacing: 3-4 in",
                                  "Maturity: 55 days",      "Companions: Corn",       "Rotation: Before squash",
                                  "Common Problems: Bean beetles", "Storage: Freezes well", "Notes: Succession sow"};
        // Twelve lines in a fixed order, one per stored field. The days line is built from the
        // number, as "55 days".
        QCOMPARE(CropsDetailScreenModel::growingLines(crop), english);

        // The templates follow the language; the values are shown as stored.
        L10n::setCurrentLanguage(QStringLiteral("de"));
        // Unlike the list card's subtitle, the detail card leaves a known period such as "Late
        // May-June" untranslated in German. Only the template's label changes.
        QCOMPARE(CropsDetailScreenModel::growingLines(crop).first(), QStringLiteral("Aussaat: Late May-June"));
        QCOMPARE(CropsDetailScreenModel::growingLines(crop).at(6), QStringLiteral("Reife: 55 Tage"));
        // L10n holds the language globally, so English is restored for the rest of this slot and
        // later ones.
        L10n::setCurrentLanguage(QStringLiteral("en"));

        // Only stored values have a line; a crop without any has an empty card.
        Crop bare = crop;
        // An empty period counts as unset. Dropping period, harvest period and days leaves 12 − 3
        // = 9 lines, starting with soil.
        bare.planting_period = QString();
        bare.harvest_period.reset();
        bare.maturity_days.reset();
        QCOMPARE(CropsDetailScreenModel::growingLines(bare).size(), 9);
        QCOMPARE(CropsDetailScreenModel::growingLines(bare).first(), QStringLiteral("Soil: loam"));
        // A crop with no growing fields at all gives an empty list.
        QCOMPARE(CropsDetailScreenModel::growingLines(g.addCrop(QStringLiteral("Oats"), QStringLiteral("cover"))),
                 QStringList());
    }

    void newPlantingExpectsItsHarvest_data()
    {
        QTest::addColumn<QDate>("planted");
        QTest::addColumn<std::optional<int>>("maturity");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<std::optional<LocalDateTime>>("expected");
        QTest::addColumn<QString>("subtitle");

        // Calendar days across the clocks going forward: 30 April, at midnight as planted.
        QTest::newRow("60 days across the change") << QDate(2026, 3, 1) << std::optional<int>(60) << " 12 plants "
                                                   << std::optional<LocalDateTime>(at(2026, 4, 30))
                                                   << "12 plants · Expected harvest Apr 30, 2026 · Growing";
        // Across the clocks going back, 60 periods of 24 hours would end at 23:00 on 29 November.
        QTest::newRow("60 days across the change back") << QDate(2026, 10, 1) << std::optional<int>(60) << "1 bed"
                                                        << std::optional<LocalDateTime>(at(2026, 11, 30))
                                                        << "1 bed · Expected harvest Nov 30, 2026 · Growing";
        // With no days to maturity there is no expected date, and the subtitle is the quantity and
        // the status.
        QTest::newRow("no days to maturity") << QDate(2026, 3, 1) << std::optional<int>() << "2 rows" << std::optional<LocalDateTime>()
                                             << "2 rows · Growing";
        // Blank quantity is left out of the subtitle. Zero days puts the expected harvest on the
        // planting day itself.
        QTest::newRow("no quantity, zero days") << QDate(2026, 3, 1) << std::optional<int>(0) << "  "
                                                << std::optional<LocalDateTime>(at(2026, 3, 1))
                                                << "Expected harvest Mar 1, 2026 · Growing";
        // The count is stored directly, beyond the form's 3650-day limit. The planting then gets
        // no expected date, and with no quantity only the status is shown.
        QTest::newRow("a stored count the form refuses") << QDate(2026, 3, 1) << std::optional<int>(2000000000) << ""
                                                         << std::optional<LocalDateTime>() << "Growing";
    }

    void newPlantingExpectsItsHarvest()
    {
        QFETCH(QDate, planted);
        QFETCH(std::optional<int>, maturity);
        QFETCH(QString, quantity);
        Garden g;
        const Crop crop = g.addCrop(QStringLiteral("Carrot"), QStringLiteral("vegetable"), {}, maturity);
        CropsPlantingListModel detail;
        openDetail(detail, g, crop);
        QCOMPARE(detail.count(), 0);
        CropsPlantingEditor dialog;
        dialog.setFarmState(&g.state);
        // The detail reloads whenever the dialog saves, as the screen wires them. detail.count()
        // is then read straight after save.
        QObject::connect(&dialog, &FarmEditor::saved, &detail, &FarmListModel::load);

        dialog.openNew(crop.toMap());
        // A new planting starts on today with no quantity.
        QCOMPARE(dialog.plantedDate().date(), QDate::currentDate());
        QCOMPARE(dialog.property("quantity").toString(), QString());
        // A picked day counts from its midnight.
        dialog.dateField()->pick(QDateTime(planted, QTime(15, 45)));
        // 15:45 is dropped. Expected dates count from that midnight, in the zone set in
        // initTestCase.
        QCOMPARE(dialog.plantedDate(), LocalDateTime::startOfDay(planted));
        QCOMPARE(dialog.dateField()->text(), FarmFormat::date(planted));
        dialog.setProperty("quantity", quantity);
        QVERIFY(dialog.save());

        QCOMPARE(detail.count(), 1);
        const Planting stored = detail.plantings().first();
        QCOMPARE(stored.crop_id, crop.id);
        QCOMPARE(stored.farm_id, crop.farm_id);
        QCOMPARE(stored.planted_date, LocalDateTime::startOfDay(planted));
        QTEST(stored.expected_harvest_date, "expected");
        // The quantity is trimmed, and blank text is stored as unset.
        QCOMPARE(stored.quantity, quantity.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(quantity.trimmed()));
        QCOMPARE(stored.status, QStringLiteral("growing"));
        QCOMPARE(stored.area_id, std::nullopt);
        QCOMPARE(stored.notes, std::nullopt);
        QVERIFY(!stored.is_sample);
        QCOMPARE(detail.index(0).data(CropsPlantingListModel::TitleRole).toString(),
                 QStringLiteral("Planted ") + FarmFormat::date(planted));
        QTEST(detail.index(0).data(CropsPlantingListModel::SubtitleRole).toString(), "subtitle");
        // A growing planting offers recording a harvest.
        QVERIFY(detail.index(0).data(CropsPlantingListModel::CanRecordHarvestRole).toBool());
    }

    void recordingAHarvest_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("line");

        // The quantity is written with at least one decimal (12 becomes "12.0"). An empty unit is
        // shown as "unit".
        QTest::newRow("12, empty unit") << "12" << "" << true << "Harvested 12.0 unit on %1";
        // Padding is trimmed from both quantity and unit, and 2.25 keeps its two decimals.
        QTest::newRow("decimal, padded unit") << " 2.25 " << " kg " << true << "Harvested 2.25 kg on %1";
        // Exactly 1,000,000 is accepted and written without grouping as "1000000.0".
        QTest::newRow("a million") << "1000000" << "g" << true << "Harvested 1000000.0 g on %1";
        // Zero, negative and empty quantities close the dialog, since save returns true, but store
        // no harvest.
        QTest::newRow("zero ignored") << "0" << "lb" << true << "";
        QTest::newRow("negative ignored") << "-3" << "lb" << true << "";
        QTest::newRow("empty ignored") << "" << "lb" << true << "";
        // Text that is no number is refused (a comma is no decimal separator in English).
        QTest::newRow("text refused") << "a basket" << "lb" << false << "";
        QTest::newRow("decimal comma refused") << "2,5" << "lb" << false << "";
        QTest::newRow("1e308 refused") << "1e308" << "lb" << false << "";
        QTest::newRow("inf refused") << "inf" << "lb" << false << "";
        QTest::newRow("nan refused") << "nan" << "lb" << false << "";
        // Half a unit over a million is refused.
        QTest::newRow("over a million refused") << "1000000.5" << "lb" << false << "";
    }

    void recordingAHarvest()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, unit);
        QFETCH(bool, closes);
        QFETCH(QString, line);
        Garden g;
        const Crop crop = g.addCrop(QStringLiteral("Squash"), QStringLiteral("vegetable"));
        // Quantity and notes are set so the check below can show that recording a harvest leaves
        // them alone.
        Planting planting = g.addPlanting(crop, at(2026, 5, 1));
        planting.quantity = QStringLiteral("6 hills");
        planting.notes = QStringLiteral("north bed");
        g.t.repos.crops.upsertPlanting(planting);
        // An older harvest in "each", to show it stays listed and does not set the dialog's unit.
        const Harvest earlier = g.addHarvest(planting, at(2026, 7, 1), 3, QStringLiteral("each"));
        CropsPlantingListModel detail;
        openDetail(detail, g, crop);
        CropsHarvestEditor dialog;
        dialog.setFarmState(&g.state);
        QObject::connect(&dialog, &FarmEditor::saved, &detail, &FarmListModel::load);
        QSignalSpy errors(&dialog, &FarmEditor::errorOccurred);

        dialog.openFor(detail.plantingAt(0));
        // The dialog opens with unit "lb" and an empty quantity, even though the earlier harvest
        // used "each".
        QCOMPARE(dialog.property("unit").toString(), QStringLiteral("lb"));
        QCOMPARE(dialog.property("quantity").toString(), QString());
        dialog.setProperty("quantity", quantity);
        dialog.setProperty("unit", unit);
        QCOMPARE(dialog.save(), closes);

        // Rows with an expected line are the ones that store a harvest. The other closing rows
        // store nothing.
        const bool stored = !line.isEmpty();
        QCOMPARE(g.t.count("harvests"), stored ? 2 : 1);
        QCOMPARE(errors.count(), closes ? 0 : 1);
        if (!closes) {
            // Text that is no number is told as such; a number no harvest can have by its range.
            const bool number = !readBoundedNumber(quantity, 0, 1).notANumber;
            QCOMPARE(dialog.errorText(), number ? QStringLiteral("Enter a quantity greater than 0 and no more than 1,000,000.")
                                                : QStringLiteral("Quantity: enter a number."));
            QCOMPARE(dialog.property("quantity").toString(), quantity);
        }
        const Planting after = g.t.repos.crops.getPlantings(crop.farm_id, crop.id).first();
        QCOMPARE(after.status, stored ? QStringLiteral("harvested") : QStringLiteral("growing"));
        // Nothing else of the planting changes, and its earlier harvest stays.
        Planting expected = planting;
        expected.status = after.status;
        QCOMPARE(after, expected);
        // Once harvested, the planting no longer offers recording another harvest.
        QCOMPARE(detail.index(0).data(CropsPlantingListModel::CanRecordHarvestRole).toBool(), !stored);
        const QStringList lines = harvestLinesAt(detail, 0);
        // Harvest lines are newest first, so the earlier harvest is last. 3 is shown as "3.0".
        QCOMPARE(lines.last(), CropsPlantingListModel::harvestLine(earlier));
        QCOMPARE(lines.last(), QStringLiteral("Harvested 3.0 each on Jul 1, 2026"));
        if (stored) {
            QCOMPARE(lines.size(), 2);
            // The new harvest is dated today and leads the list.
            QCOMPARE(lines.first(), line.arg(FarmFormat::date(QDate::currentDate())));
            // The subtitle joins the planting's quantity and its new status.
            QCOMPARE(detail.index(0).data(CropsPlantingListModel::SubtitleRole).toString(),
                     QStringLiteral("6 hills · Harvested"));
        }
    }

    void eachPlantingListsOnlyItsHarvestsNewestFirst()
    {
        Garden g;
        const Crop crop = g.addCrop(QStringLiteral("Potato"), QStringLiteral("vegetable"));
        const Crop other = g.addCrop(QStringLiteral("Onion"), QStringLiteral("vegetable"));
        const Planting spring = g.addPlanting(crop, at(2026, 4, 10), QStringLiteral("harvested"));
        const Planting summer = g.addPlanting(crop, at(2026, 6, 20));
        const Planting onions = g.addPlanting(other, at(2026, 5, 1));
        // Harvests are added out of date order, and one belongs to the onion planting, to show
        // both sorting and filtering.
        g.addHarvest(spring, at(2026, 7, 1), 10, QStringLiteral("lb"));
        g.addHarvest(summer, at(2026, 9, 15), 2.5, QStringLiteral("kg"));
        g.addHarvest(spring, at(2026, 7, 20), 12, QStringLiteral("lb"));
        g.addHarvest(onions, at(2026, 8, 1), 40, QStringLiteral("each"));
        g.addHarvest(spring, at(2026, 6, 28), 1, QStringLiteral("lb"));

        CropsPlantingListModel detail;
        openDetail(detail, g, crop);
        // Plantings are listed newest planted first.
        QCOMPARE(column(detail, CropsPlantingListModel::TitleRole),
                 (QStringList{"Planted Jun 20, 2026", "Planted Apr 10, 2026"}));
        QCOMPARE(harvestLinesAt(detail, 0), QStringList{"Harvested 2.5 kg on Sep 15, 2026"});
        // Spring's three harvests, newest first. The onion harvest appears under neither planting.
        QCOMPARE(harvestLinesAt(detail, 1), (QStringList{"Harvested 12.0 lb on Jul 20, 2026",
                                                          "Harvested 10.0 lb on Jul 1, 2026",
                                                          "Harvested 1.0 lb on Jun 28, 2026"}));
        QVERIFY(detail.index(0).data(CropsPlantingListModel::CanRecordHarvestRole).toBool());
        QVERIFY(!detail.index(1).data(CropsPlantingListModel::CanRecordHarvestRole).toBool());
        // With no quantity stored, the subtitle is the status alone.
        QCOMPARE(detail.index(1).data(CropsPlantingListModel::SubtitleRole).toString(), QStringLiteral("Harvested"));
        QCOMPARE(detail.plantingAt(1).value(QStringLiteral("id")).toString(), spring.id);
        // A row past the end gives an empty map.
        QVERIFY(detail.plantingAt(2).isEmpty());
    }

    void refreshingAndDeletingTheCrop()
    {
        Garden g;
        Crop crop = g.addCrop(QStringLiteral("Garlic"), QStringLiteral("vegetable"), QStringLiteral("October"));
        const Planting planting = g.addPlanting(crop, at(2025, 10, 15));
        g.addHarvest(planting, at(2026, 7, 1), 50, QStringLiteral("each"));
        CropsPlantingListModel detail;
        openDetail(detail, g, crop);
        CropsDetailScreenModel screen;
        screen.setFarmState(&g.state);
        screen.setCrop(crop.toMap());
        QCOMPARE(screen.title(), QStringLiteral("Garlic"));
        // The deletion message names the crop and warns that its plantings and harvests go too.
        QCOMPARE(screen.deletionMessage(), QStringLiteral("Delete \"Garlic\" and its planting/harvest history?"));
        QSignalSpy cropChanged(&screen, &CropsDetailScreenModel::cropChanged);

        // The form stored a new version: the title and the card follow, the plantings stay.
        crop.name = QStringLiteral("Hardneck Garlic");
        crop.planting_period.reset();
        g.t.repos.crops.upsert(crop);
        QSignalSpy reset(&detail, &QAbstractItemModel::modelReset);
        // refreshCrop rereads the crop from the repository and emits cropChanged once. The
        // plantings model is not reset.
        QVERIFY(screen.refreshCrop());
        QCOMPARE(cropChanged.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(screen.title(), QStringLiteral("Hardneck Garlic"));
        // Period was Garlic's only growing field, so clearing it leaves the card empty.
        QCOMPARE(screen.growingLines(), QStringList());
        QCOMPARE(detail.count(), 1);

        // Deleting the crop also removes its planting and its harvest.
        QVERIFY(screen.deleteCrop());
        QCOMPARE(g.t.count("crops"), 0);
        QCOMPARE(g.t.count("plantings"), 0);
        QCOMPARE(g.t.count("harvests"), 0);
        // A crop that is gone keeps the shown one.
        QVERIFY(!screen.refreshCrop());
        QCOMPARE(screen.title(), QStringLiteral("Hardneck Garlic"));
    }

    void failedWritesKeepTheInput()
    {
        Garden g;
        const Crop crop = g.addCrop(QStringLiteral("Leek"), QStringLiteral("vegetable"));
        const Planting planting = g.addPlanting(crop, at(2026, 4, 1));
        CropsPlantingListModel detail;
        openDetail(detail, g, crop);
        CropsDetailScreenModel screen;
        screen.setFarmState(&g.state);
        screen.setCrop(crop.toMap());

        CropsEditor form;
        form.setFarmState(&g.state);
        form.openNew();
        form.setProperty("name", QStringLiteral("Celery"));
        // With the crops table refused, both saving the new crop and deleting Leek fail, each with
        // its own prefixed message.
        g.t.refuseWrites({QStringLiteral("crops")});
        QVERIFY(!form.save());
        QVERIFY(!screen.deleteCrop());
        QVERIFY(form.errorText().startsWith(QStringLiteral("The crop could not be saved: ") + TestDatabase::refusedWriteText));
        QVERIFY(screen.errorText().startsWith(QStringLiteral("The crop could not be deleted: ") + TestDatabase::refusedWriteText));
        QCOMPARE(form.property("name").toString(), QStringLiteral("Celery"));
        g.t.allowWrites();
        // The retry stores the crop once.
        QVERIFY(form.save());
        QVERIFY(form.save());
        // Two crops are Leek and Celery. The second save updated Celery instead of adding a third
        // row.
        QCOMPARE(g.t.count("crops"), 2);

        CropsPlantingEditor plantingDialog;
        plantingDialog.setFarmState(&g.state);
        plantingDialog.openNew(crop.toMap());
        plantingDialog.setProperty("quantity", QStringLiteral("3 rows"));
        g.t.refuseWrites({QStringLiteral("plantings")});
        QVERIFY(!plantingDialog.save());
        QVERIFY(plantingDialog.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(plantingDialog.property("quantity").toString(), QStringLiteral("3 rows"));
        g.t.allowWrites();
        QVERIFY(plantingDialog.save());
        QVERIFY(plantingDialog.save());
        // The original planting and the new one. Saving twice again wrote a single row.
        QCOMPARE(g.t.count("plantings"), 2);

        // The harvest and the planting's new status are written together or not at all.
        CropsHarvestEditor harvestDialog;
        harvestDialog.setFarmState(&g.state);
        harvestDialog.openFor(planting.toMap());
        harvestDialog.setProperty("quantity", QStringLiteral("5"));
        // Refusing the planting's write while the harvest is saved must also leave no harvest row
        // behind.
        g.t.refuseWrites({QStringLiteral("plantings"), QStringLiteral("UPDATE")});
        QVERIFY(!harvestDialog.save());
        QVERIFY(harvestDialog.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(g.t.count("harvests"), 0);
        QCOMPARE(g.t.repos.crops.getPlantings(crop.farm_id, crop.id).last().status, QStringLiteral("growing"));
        g.t.allowWrites();
        QVERIFY(harvestDialog.save());
        QCOMPARE(g.t.count("harvests"), 1);
        // Once writes are allowed, the same dialog stores the harvest and marks the planting
        // harvested.
        QCOMPARE(g.t.repos.crops.getPlantings(crop.farm_id, crop.id).last().status, QStringLiteral("harvested"));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestCropsModels)
#include "tst_crops_models.moc"
