// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/seed/breed_seed.h"
#include "support/test_main.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Tests for the breed catalogue returned by buildSeedBreeds: its order and species counts, derived
// pig values, which optional columns each group fills, rating ranges and ids.
class TestBreedSeed : public QObject
{
    Q_OBJECT

private:
    // Built once in initTestCase and only read afterwards, so pointers from find stay valid for
    // the whole run.
    QList<Breed> _breeds;

    // Linear search on species and exact name; the species is needed because Hereford exists both
    // as a pig and as beef cattle. Returns nullptr when absent, so callers QVERIFY before
    // dereferencing.
    const Breed *find(const QString &species, const QString &name) const
    {
        for (const Breed &b : _breeds)
            if (b.species == species && b.name == name)
                return &b;
        return nullptr;
    }

private slots:
    void initTestCase() { _breeds = buildSeedBreeds(); }

    void catalogueOrderAndSpeciesCounts()
    {
        const QStringList expected{
            "chicken/Australorp", "chicken/Rhode Island Red", "chicken/Plymouth Rock", "chicken/Sussex",
            "chicken/Orpington", "chicken/Leghorn", "chicken/Wyandotte", "chicken/Easter Egger",
            "chicken/ISA Brown", "chicken/Lohmann Brown",
            "pig/Berkshire", "pig/Yorkshire", "pig/Duroc", "pig/Hampshire", "pig/Large Black", "pig/Tamworth",
            "pig/Hereford", "pig/Gloucestershire Old Spots",
            "beef_cattle/Angus", "beef_cattle/Hereford", "dairy_cattle/Jersey", "goat/Nigerian Dwarf", "goat/Boer",
            "sheep/Katahdin", "sheep/Dorper", "duck/Khaki Campbell", "turkey/Broad Breasted White",
            "turkey/Bourbon Red", "rabbit/New Zealand White", "bee/Italian Honey Bee",
        };
        QStringList actual;
        QMap<QString, int> counts;
        for (const Breed &b : _breeds) {
            actual << b.species + "/" + b.name;
            ++counts[b.species];
        }
        // The exact order is pinned, so adding or moving a breed changes this list.
        QCOMPARE(actual, expected);

        const QMap<QString, int> expectedCounts{
            {"chicken", 10}, {"pig", 8},    {"beef_cattle", 2}, {"dairy_cattle", 1}, {"goat", 2},
            {"sheep", 2},    {"duck", 1},   {"turkey", 2},      {"rabbit", 1},       {"bee", 1},
        };
        QCOMPARE(counts, expectedCounts);
        // The animal form offers a free breed text for "other" only because no breed has it.
        QVERIFY(!counts.contains("other"));
    }

    // The row names give each pig's pasture rating; the expected values follow 5 minus that
    // rating, raised to at least 1: pasture 2 gives 3, pasture 3 gives 2, pasture 5 gives 0 and is
    // floored at 1.
    void pigConfinementIsDerivedFromPasture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("confinement");
        QTest::newRow("pasture 4") << "Berkshire" << 1;
        QTest::newRow("pasture 2") << "Yorkshire" << 3;
        QTest::newRow("pasture 3, Duroc") << "Duroc" << 2;
        QTest::newRow("pasture 3, Hampshire") << "Hampshire" << 2;
        QTest::newRow("pasture 5 floors at 1, Large Black") << "Large Black" << 1;
        QTest::newRow("pasture 5 floors at 1, Tamworth") << "Tamworth" << 1;
        QTest::newRow("pasture 4, Hereford") << "Hereford" << 1;
        QTest::newRow("pasture 4, Old Spots") << "Gloucestershire Old Spots" << 1;
    }

    void pigConfinementIsDerivedFromPasture()
    {
        QFETCH(QString, name);
        QFETCH(int, confinement);
        const Breed *b = find("pig", name);
        QVERIFY(b);
        // value_or(-1) turns a missing rating into a failed comparison instead of an invalid
        // access.
        QCOMPARE(b->confinement_tolerance.value_or(-1), confinement);
    }

    // The expected notes are the growth text, then "Meat characteristics: " with the meat text,
    // then the breed's own note when it has one, joined by single spaces.
    void pigNotesJoinGrowthMeatAndNote_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notes");
        QTest::newRow("without own note")
            << "Berkshire" << "Moderate growth rate. Meat characteristics: Dark, well-marbled, highly regarded flavor.";
        QTest::newRow("with own note")
            << "Gloucestershire Old Spots"
            << "Moderate growth. Meat characteristics: Well-marbled, good heritage flavor. "
               "Traditionally called the \"Orchard Pig\" for foraging fallen fruit.";
    }

    void pigNotesJoinGrowthMeatAndNote()
    {
        QFETCH(QString, name);
        QFETCH(QString, notes);
        const Breed *b = find("pig", name);
        QVERIFY(b);
        QCOMPARE(b->notes.value_or(QString()), notes);
    }

    void pigOptionalTextsGoToTheirColumns()
    {
        const Breed *berkshire = find("pig", "Berkshire");
        const Breed *yorkshire = find("pig", "Yorkshire");
        const Breed *duroc = find("pig", "Duroc");
        QVERIFY(berkshire && yorkshire && duroc);
        QCOMPARE(berkshire->fencing_notes.value_or(QString()),
                 "Standard woven wire or electric; good rooters so check fence base.");
        // The fencing and feed texts are optional per pig: each is set only for breeds that have
        // one, so both can be absent, as for Duroc.
        QVERIFY(!berkshire->feed_notes);
        QCOMPARE(yorkshire->feed_notes.value_or(QString()),
                 "Efficient feed conversion, good for confinement-style raising.");
        QVERIFY(!yorkshire->fencing_notes);
        QVERIFY(!duroc->fencing_notes && !duroc->feed_notes);
    }

    void chickenValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("eggMin");
        QTest::addColumn<int>("eggMax");
        QTest::addColumn<QString>("eggColor");
        QTest::addColumn<QString>("eggSize");
        QTest::addColumn<int>("confinement");
        QTest::addColumn<QString>("broodiness");
        QTest::addColumn<bool>("dual");
        QTest::addColumn<bool>("hasNotes");
        QTest::newRow("Leghorn") << "Leghorn" << 280 << 320 << "White" << "Large" << 2 << "Very rare" << false << true;
        QTest::newRow("Australorp") << "Australorp" << 250 << 300 << "Brown" << "Large" << 4 << "Occasional" << true
                                    << true;
        QTest::newRow("Easter Egger") << "Easter Egger" << 200 << 280 << "Blue/green" << "Medium-large" << 3
                                      << "Occasional" << false << true;
        QTest::newRow("Wyandotte") << "Wyandotte" << 200 << 240 << "Brown" << "Large" << 4 << "Occasional" << true
                                   << false;
    }

    void chickenValues()
    {
        QFETCH(QString, name);
        const Breed *b = find("chicken", name);
        QVERIFY(b);
        // QTEST compares against the named column of the current data row, so the expected values
        // need no QFETCH; -1 and empty text stand in for a missing value.
        QTEST(b->egg_production_min.value_or(-1), "eggMin");
        QTEST(b->egg_production_max.value_or(-1), "eggMax");
        QTEST(b->egg_color.value_or(QString()), "eggColor");
        QTEST(b->egg_size.value_or(QString()), "eggSize");
        QTEST(b->confinement_tolerance.value_or(-1), "confinement");
        QTEST(b->broodiness.value_or(QString()), "broodiness");
        QTEST(b->dual_purpose, "dual");
        QTEST(b->notes.has_value(), "hasNotes");
    }

    // Each group of the catalogue fills its own set of columns and leaves the rest absent, which
    // the breed card relies on to leave rows out.
    void columnsSetPerGroup()
    {
        // Mismatches are collected rather than failing at the first, so one run lists every wrong
        // breed and column.
        QStringList wrong;
        for (const Breed &b : _breeds) {
            const bool chicken = b.species == "chicken";
            const bool pig = b.species == "pig";
            const bool other = !chicken && !pig;
            const auto expect = [&](const char *column, bool has, bool expected) {
                if (has != expected)
                    wrong << QStringLiteral("%1 %2: %3 %4").arg(b.species, b.name, column, has ? "set" : "absent");
            };
            expect("summary", b.summary.has_value(), true);
            expect("cold_tolerance", b.cold_tolerance.has_value(), true);
            expect("heat_tolerance", b.heat_tolerance.has_value(), true);
            expect("beginner_suitability", b.beginner_suitability.has_value(), true);
            expect("egg_production_min", b.egg_production_min.has_value(), chicken);
            expect("egg_production_max", b.egg_production_max.has_value(), chicken);
            expect("egg_color", b.egg_color.has_value(), chicken);
            expect("egg_size", b.egg_size.has_value(), chicken);
            expect("broodiness", b.broodiness.has_value(), chicken);
            expect("temperament", b.temperament.has_value(), !other);
            expect("foraging_ability", b.foraging_ability.has_value(), !other);
            expect("confinement_tolerance", b.confinement_tolerance.has_value(), !other);
            expect("mature_size", b.mature_size.has_value(), !other);
            expect("space_notes", b.space_notes.has_value(), other);
            // Pigs are left out here because their fencing and feed texts are optional per breed,
            // as checked in pigOptionalTextsGoToTheirColumns.
            if (!pig) {
                expect("fencing_notes", b.fencing_notes.has_value(), other);
                expect("feed_notes", b.feed_notes.has_value(), other);
            }
            // Only chickens may be marked dual purpose.
            if (!chicken)
                expect("dual_purpose", b.dual_purpose, false);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    void ratingsStayOnTheScale()
    {
        for (const Breed &b : _breeds) {
            for (const std::optional<int> &r : {b.cold_tolerance, b.heat_tolerance, b.foraging_ability,
                                                b.confinement_tolerance, b.beginner_suitability}) {
                // Absent ratings are allowed; any rating that is present must lie between 1 and 5.
                if (r)
                    QVERIFY2(*r >= 1 && *r <= 5, qPrintable(b.name));
            }
        }
    }

    void otherSpeciesNotes()
    {
        QSet<QString> withNotes;
        for (const Breed &b : _breeds)
            if (b.species != "chicken" && b.species != "pig" && b.notes)
                withNotes.insert(b.name);
        // Among species other than chicken and pig, exactly these four breeds carry notes.
        QCOMPARE(withNotes, (QSet<QString>{"Jersey", "Katahdin", "Broad Breasted White", "Italian Honey Bee"}));
        QCOMPARE(find("bee", "Italian Honey Bee")->notes.value_or(QString()),
                 "Check local regulations on backyard beekeeping before starting.");
    }

    void idsAreDistinctVersion4Uuids()
    {
        static const QRegularExpression uuid4(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> ids;
        for (const Breed &b : _breeds) {
            // 36 characters is the hyphenated UUID text; the set size matching the list size shows
            // no two breeds share an id.
            QCOMPARE(b.id.size(), 36);
            QVERIFY2(uuid4.match(b.id).hasMatch(), qPrintable(b.id));
            ids.insert(b.id);
        }
        QCOMPARE(ids.size(), _breeds.size());

        // Every build draws new ids, so no two installations share them.
        const QList<Breed> again = buildSeedBreeds();
        // A second build must share no id with the first.
        for (const Breed &b : again)
            QVERIFY(!ids.contains(b.id));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestBreedSeed)
#include "tst_breed_seed.moc"
