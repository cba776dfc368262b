// SPDX-License-Identifier: GPL-3.0-or-later
// Row conversions shared by every record: truth values, dates, reals, absent values, defaults.

#include "support/test_support.h"

#include "utils/id_gen.h"

#include <QtTest>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void dateText_data()
    {
        QTest::addColumn<int>("microsecond");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole second") << 0 << "2026-12-13T07:05:09.000";
        QTest::newRow("milliseconds") << 250000 << "2026-12-13T07:05:09.250";
        QTest::newRow("microseconds") << 250001 << "2026-12-13T07:05:09.250001";
        QTest::newRow("one microsecond") << 1 << "2026-12-13T07:05:09.000001";
    }
    void dateText()
    {
        QFETCH(int, microsecond);
        QFETCH(QString, text);
        const LocalDateTime d = at(2026, 12, 13, 7, 5, 9, microsecond);
        QCOMPARE(d.toString(), text);
        QCOMPARE(LocalDateTime::parse(text), std::optional<LocalDateTime>(d));
    }

    void dateParsing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("stored");
        QTest::newRow("date only") << "2026-03-01" << true << "2026-03-01T00:00:00.000";
        QTest::newRow("no seconds") << "2026-03-01T10:30" << true << "2026-03-01T10:30:00.000";
        QTest::newRow("blank separator") << "2026-03-01 10:30:15" << true << "2026-03-01T10:30:15.000";
        QTest::newRow("nine fraction digits") << "2026-03-01T10:30:15.123456789" << true << "2026-03-01T10:30:15.123456";
        QTest::newRow("not a day") << "2026-02-30" << false << "";
        QTest::newRow("hour 24") << "2026-03-01T24:00:00" << false << "";
        QTest::newRow("words") << "yesterday" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("trailing junk") << "2026-03-01T10:30:15.5x" << false << "";
    }
    void dateParsing()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, stored);
        const auto d = LocalDateTime::parse(text);
        QCOMPARE(d.has_value(), valid);
        if (valid)
            QCOMPARE(d->toString(), stored);
    }

    void storedTextSortsInTimeOrder()
    {
        const QList<LocalDateTime> moments{at(999, 1, 1), at(2025, 12, 31, 23, 59, 59, 999999), at(2026, 1, 1),
                                           at(2026, 1, 1, 0, 0, 0, 1), at(2026, 1, 1, 0, 0, 0, 1000), at(2026, 10, 2)};
        for (qsizetype i = 1; i < moments.size(); ++i) {
            QVERIFY(moments[i - 1] < moments[i]);
            QVERIFY2(moments[i - 1].toString() < moments[i].toString(), qPrintable(moments[i].toString()));
        }
    }

    void truthValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("read");
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("2") << QVariant(2) << false;
        QTest::newRow("-1") << QVariant(-1) << false;
        QTest::newRow("NULL") << QVariant() << false;
        QTest::newRow("1.0") << QVariant(1.0) << true;
    }
    void truthValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, read);
        QVariantMap row = sampleAnimal().toMap();
        row[QStringLiteral("is_group")] = stored;
        QCOMPARE(Animal::fromMap(row).is_group, read);
    }

    void mapRoundTripKeepsEveryField()
    {
        const Animal a = sampleAnimal();
        const QVariantMap map = a.toMap();
        QCOMPARE(map.size(), qsizetype(Animal::columns().size()));
        QCOMPARE(map.value(QStringLiteral("is_group")), QVariant(1));
        QCOMPARE(map.value(QStringLiteral("birth_date")), QVariant(QStringLiteral("2025-04-02T06:30:00.000")));
        QVERIFY(map.contains(QStringLiteral("photo_path")));
        QVERIFY(map.value(QStringLiteral("photo_path")).isNull());
        QCOMPARE(Animal::fromMap(map), a);
    }

    void databaseRoundTripKeepsEveryField()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        Animal a = sampleAnimal();
        a.farm_id = farm.id;
        a.breed_id.reset();
        t.repos.animals.upsert(a);
        QCOMPARE(t.repos.animals.getAll(farm.id), QList<Animal>{a});
    }

    void absentValuesAndDefaults()
    {
        QVariantMap row{{"id", "a1"}, {"farm_id", "f1"}, {"name", "Bess"}, {"species", "goat"},
                        {"created_at", "2026-01-01T00:00:00.000"}, {"updated_at", "2026-01-01T00:00:00.000"},
                        {"status", QVariant()}, {"weight", QVariant()}};
        const Animal a = Animal::fromMap(row);
        QCOMPARE(a.status, QStringLiteral("active"));
        QVERIFY(!a.weight.has_value());
        QVERIFY(!a.notes.has_value());
        QVERIFY(!a.birth_date.has_value());

        QVariantMap farmRow{{"id", "f1"}, {"name", "F"}, {"created_at", "2026-01-01T00:00:00.000"},
                            {"units", QVariant()}, {"currency", QVariant()}, {"goals_json", QVariant()},
                            {"total_acres", QVariant()}};
        const Farm f = Farm::fromMap(farmRow);
        QCOMPARE(f.units, QStringLiteral("imperial"));
        QCOMPARE(f.currency, QStringLiteral("USD"));
        QCOMPARE(f.goals_json, QStringList());
        QCOMPARE(f.total_acres, 0.0);
    }

    void realsReadFromIntegers()
    {
        QVariantMap row = sampleAnimal().toMap();
        row[QStringLiteral("weight")] = 95;
        row[QStringLiteral("purchase_price")] = qint64(120);
        const Animal a = Animal::fromMap(row);
        QCOMPARE(a.weight, std::optional<double>(95.0));
        QCOMPARE(a.purchase_price, std::optional<double>(120.0));
    }

    void requiredValuesMustBePresent_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("missing name") << "name" << QVariant();
        QTest::newRow("missing created_at") << "created_at" << QVariant();
        QTest::newRow("unreadable date") << "created_at" << QVariant(QStringLiteral("soon"));
    }
    void requiredValuesMustBePresent()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QVariantMap row = sampleAnimal().toMap();
        row[column] = value;
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, Animal::fromMap(row));
    }

    void goalsAreStoredAsJson()
    {
        TestDatabase t;
        Farm f;
        f.id = newId();
        f.name = QStringLiteral("Goals");
        f.created_at = LocalDateTime::now();
        t.repos.farms.saveFarm(f);
        QCOMPARE(t.sqlite().execAndGet("SELECT goals_json FROM farms").getString(), std::string("[]"));

        f.goals_json = {QStringLiteral("Eggs for family"), QStringLiteral("Honey \"raw\""), QStringLiteral("Über")};
        t.repos.farms.updateFarm(f);
        QCOMPARE(t.repos.farms.getFarm()->goals_json, f.goals_json);
        QCOMPARE(t.sqlite().execAndGet("SELECT goals_json FROM farms").getString(),
                 std::string("[\"Eggs for family\",\"Honey \\\"raw\\\"\",\"Über\"]"));
    }

    // The organic matter column is REAL but holds the typed text; SQLite turns numeric texts into numbers.
    void organicMatterReadsBackAsText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("read");
        QTest::newRow("decimal") << "3.5" << "3.5";
        QTest::newRow("whole number") << "4" << "4.0";
        QTest::newRow("with per cent") << "4.2%" << "4.2%";
        QTest::newRow("range") << "3-4 %" << "3-4 %";
        QTest::newRow("many digits") << "0.1" << "0.1";
    }
    void organicMatterReadsBackAsText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, read);
        TestDatabase t;
        const Farm farm = t.addFarm();
        SoilTest s;
        s.id = newId();
        s.farm_id = farm.id;
        s.test_date = at(2026, 4, 1);
        s.organic_matter = typed;
        t.repos.crops.upsertSoilTest(s);
        const QList<SoilTest> tests = t.repos.crops.getSoilTests(farm.id);
        QCOMPARE(tests.size(), 1);
        QCOMPARE(tests.first().organic_matter, std::optional<QString>(read));
    }

private:
    static Animal sampleAnimal()
    {
        Animal a;
        a.id = QStringLiteral("a-1");
        a.farm_id = QStringLiteral("f-1");
        a.name = QStringLiteral("Daisy");
        a.species = QStringLiteral("goat");
        a.breed_id = QStringLiteral("b-1");
        a.is_group = true;
        a.group_count = 3;
        a.sex = QStringLiteral("female");
        a.birth_date = at(2025, 4, 2, 6, 30);
        a.purchase_price = 80.5;
        a.weight = 31.25;
        a.status = QStringLiteral("sold");
        a.notes = QStringLiteral("Milks well — “gentle”");
        a.is_sample = true;
        a.created_at = at(2025, 5, 1, 12, 0, 0, 123456);
        a.updated_at = at(2026, 1, 2, 3, 4, 5, 6000);
        return a;
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
