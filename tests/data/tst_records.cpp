// SPDX-License-Identifier: GPL-3.0-or-later
// Row conversions shared by every record: truth values, dates, reals, absent values, defaults,
// and stored values that cannot be read.

#include "support/test_support.h"

#include "utils/id_gen.h"

#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <limits>

namespace {

/// Stores a readable row with this id for the farm in one of the tables the dashboard lists,
/// giving only the columns the table needs.
void storeRow(TestDatabase &t, const QString &table, const QString &farmId, const QString &id)
{
    // The map holds only each table's column list and VALUES clause. The id and the farm id are
    // bound below as ?1 and ?2, so two rows stored in the same table share every other value. The
    // table name goes straight into the SQL text, so only these keys can be passed.
    static const QHash<QString, QString> rows{
        {"animals", "(id, farm_id, name, species, created_at, updated_at) VALUES "
                    "(?1, ?2, 'Hen', 'chicken', '2026-01-01T08:00:00.000', '2026-01-01T08:00:00.000')"},
        {"egg_records", "(id, farm_id, date, collected) VALUES (?1, ?2, '2026-01-02T00:00:00.000', 7)"},
        {"tasks", "(id, farm_id, title, due_date) VALUES (?1, ?2, 'Muck out', '2026-01-03T00:00:00.000')"},
        {"calendar_events", "(id, farm_id, title, category, event_date) VALUES "
                            "(?1, ?2, 'Vet visit', 'vet', '2026-01-04T00:00:00.000')"},
        {"expenses", "(id, farm_id, date, category, amount) VALUES (?1, ?2, '2026-01-05T00:00:00.000', 'Feed', 12.5)"},
        {"income", "(id, farm_id, date, category, amount) VALUES (?1, ?2, '2026-01-06T00:00:00.000', 'Eggs', 30)"},
        {"inventory_items", "(id, farm_id, category, name, quantity, unit, low_stock_threshold, updated_at) VALUES "
                            "(?1, ?2, 'Feed', 'Layer pellets', 3, 'bag', 1, '2026-01-07T00:00:00.000')"},
    };
    // An unknown table fails the test here, and QVERIFY2 returns from this void function, so no
    // insert runs. Every later call depends on the name matching a key exactly.
    QVERIFY2(rows.contains(table), qPrintable(table));
    SQLite::Statement insert(t.sqlite(), ("INSERT INTO " + table + " " + rows.value(table)).toStdString());
    insert.bind(1, id.toStdString());
    insert.bind(2, farmId.toStdString());
    insert.exec();
}

/// The farm's rows of `table` as its repository lists them, one map per record, by id.
QMap<QString, QVariantMap> listed(TestDatabase &t, const QString &table, const QString &farmId)
{
    QMap<QString, QVariantMap> out;
    // The generic lambda takes any repository list whose records have an id and toMap(), so every
    // branch below shares one filling step. Rows are keyed by id, so a repeated id would replace
    // the earlier map.
    const auto add = [&out](const auto &records) {
        for (const auto &r : records)
            out.insert(r.id, r.toMap());
    };
    const AppRepositories &repos = t.repos;
    // Dispatch goes by table name. Any name not matched here falls to the inventory repository, so
    // a name outside this list reads inventory items instead of failing.
    if (table == QLatin1String("animals"))
        add(repos.animals.getAll(farmId));
    else if (table == QLatin1String("egg_records"))
        add(repos.feedEgg.getEggRecords(farmId, at(2000, 1, 1)));
    else if (table == QLatin1String("tasks"))
        add(repos.taskCalendar.getTasks(farmId));
    else if (table == QLatin1String("calendar_events"))
        add(repos.taskCalendar.getEvents(farmId));
    else if (table == QLatin1String("expenses"))
        add(repos.finance.getExpenses(farmId));
    else if (table == QLatin1String("income"))
        add(repos.finance.getIncome(farmId));
    else
        add(repos.inventory.getAll(farmId));
    // Rows the repository dropped are simply missing from the map. The tests check for them by id.
    return out;
}

} // namespace

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a microsecond count with the text toString must give. Whole milliseconds
    // print three fraction digits and anything finer prints six: 250000 µs gives ".250", while
    // 250001 gives ".250001" and 1 gives ".000001".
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
        // The check runs both ways: formatting the moment must give the text, and parsing that
        // text must give back the same moment.
        const LocalDateTime d = at(2026, 12, 13, 7, 5, 9, microsecond);
        QCOMPARE(d.toString(), text);
        QCOMPARE(LocalDateTime::parse(text), std::optional<LocalDateTime>(d));
    }

    // Accepted forms: a date alone is filled to midnight, missing seconds are filled with zero, a
    // space may stand for the T, and nine fraction digits are cut to six (.123456789 stores as
    // .123456). Rejected forms: a day the month lacks, hour 24, words, empty text and trailing
    // characters.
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
        // The stored text is only compared for valid rows; rejected rows carry an empty string
        // that is never read.
        if (valid)
            QCOMPARE(d->toString(), stored);
    }

    void storedTextSortsInTimeOrder()
    {
        // String order only matches time order if every field is zero-padded: year 999 must sort
        // before 2025, so it needs four digits. ".000001" sorts before ".001" because '0' < '1' at
        // the fourth character, and ".000" sorts before ".000001" as its prefix.
        const QList<LocalDateTime> moments{at(999, 1, 1), at(2025, 12, 31, 23, 59, 59, 999999), at(2026, 1, 1),
                                           at(2026, 1, 1, 0, 0, 0, 1), at(2026, 1, 1, 0, 0, 0, 1000), at(2026, 10, 2)};
        // Each neighbouring pair must compare the same way as values and as stored text, so
        // comparing the texts in SQL can stand in for comparing the times.
        for (qsizetype i = 1; i < moments.size(); ++i) {
            QVERIFY(moments[i - 1] < moments[i]);
            QVERIFY2(moments[i - 1].toString() < moments[i].toString(), qPrintable(moments[i].toString()));
        }
    }

    // Only a value equal to 1 reads true. 2, -1 and NULL all read false, and the real 1.0 counts
    // as 1.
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
        // The row starts from a full sample, so is_group is the only column that changes and any
        // difference comes from it.
        QVariantMap row = sampleAnimal().toMap();
        row[QStringLiteral("is_group")] = stored;
        QCOMPARE(Animal::fromMap(row).is_group, read);
    }

    void mapRoundTripKeepsEveryField()
    {
        const Animal a = sampleAnimal();
        const QVariantMap map = a.toMap();
        // toMap must give exactly one key per declared column. A member added to columns() but
        // left out of the map, or the other way round, changes this count.
        QCOMPARE(map.size(), qsizetype(Animal::columns().size()));
        // Truth values are written as the integer 1 and dates as text with a three-digit fraction.
        // An unset optional stays in the map as a key with a null value.
        QCOMPARE(map.value(QStringLiteral("is_group")), QVariant(1));
        QCOMPARE(map.value(QStringLiteral("birth_date")), QVariant(QStringLiteral("2025-04-02T06:30:00.000")));
        QVERIFY(map.contains(QStringLiteral("photo_path")));
        QVERIFY(map.value(QStringLiteral("photo_path")).isNull());
        // Reading the map back must equal the original, including created_at with its six fraction
        // digits and updated_at with its three.
        QCOMPARE(Animal::fromMap(map), a);
    }

    void databaseRoundTripKeepsEveryField()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        Animal a = sampleAnimal();
        a.farm_id = farm.id;
        // breed_id is cleared, so the stored animal points to no breed row; the sample's b-1 is
        // never stored in this database.
        a.breed_id.reset();
        t.repos.animals.upsert(a);
        // getAll must return exactly the one stored animal, equal to it in every field.
        QCOMPARE(t.repos.animals.getAll(farm.id), QList<Animal>{a});
    }

    void incomeTravelsWholeAsALedgerEntry()
    {
        Income i;
        i.id = QStringLiteral("i-1");
        i.farm_id = QStringLiteral("f-1");
        i.date = at(2026, 3, 4, 5, 6);
        i.category = QStringLiteral("Egg Sales");
        i.amount = 12.5;
        i.description = QStringLiteral("Market");
        i.is_sample = true;
        // ledgerEntryOf turns an income into an Expense-shaped entry that links to no animal and
        // no crop. incomeOf must get every income field back from it, is_sample included.
        const Expense entry = ledgerEntryOf(i);
        QVERIFY(!entry.animal_id && !entry.crop_id);
        QCOMPARE(incomeOf(entry), i);
    }

    void absentValuesAndDefaults()
    {
        // notes and birth_date have no key at all, while status and weight are present but null.
        // Both cases must read the same way.
        QVariantMap row{{"id", "a1"}, {"farm_id", "f1"}, {"name", "Bess"}, {"species", "goat"},
                        {"created_at", "2026-01-01T00:00:00.000"}, {"updated_at", "2026-01-01T00:00:00.000"},
                        {"status", QVariant()}, {"weight", QVariant()}};
        const Animal a = Animal::fromMap(row);
        // A null status reads the "active" fallback, while a null optional weight stays absent.
        QCOMPARE(a.status, QStringLiteral("active"));
        QVERIFY(!a.weight.has_value());
        QVERIFY(!a.notes.has_value());
        QVERIFY(!a.birth_date.has_value());

        QVariantMap farmRow{{"id", "f1"}, {"name", "F"}, {"created_at", "2026-01-01T00:00:00.000"},
                            {"units", QVariant()}, {"currency", QVariant()}, {"goals_json", QVariant()},
                            {"total_acres", QVariant()}};
        // Null farm columns each fall back to a value: imperial units, USD currency, an empty
        // goals list and zero acres.
        const Farm f = Farm::fromMap(farmRow);
        QCOMPARE(f.units, QStringLiteral("imperial"));
        QCOMPARE(f.currency, QStringLiteral("USD"));
        QCOMPARE(f.goals_json, QStringList());
        QCOMPARE(f.total_acres, 0.0);
    }

    void realsReadFromIntegers()
    {
        QVariantMap row = sampleAnimal().toMap();
        // Real-valued members accept both int and qint64 values and convert them exactly, so 95
        // reads 95.0.
        row[QStringLiteral("weight")] = 95;
        row[QStringLiteral("purchase_price")] = qint64(120);
        const Animal a = Animal::fromMap(row);
        QCOMPARE(a.weight, std::optional<double>(95.0));
        QCOMPARE(a.purchase_price, std::optional<double>(120.0));
    }

    // Each row makes one required column unreadable: a null name, a null created_at, a word where
    // a date belongs, and the number 20260102 where date text belongs. A date column does not read
    // a number as a date.
    void requiredValuesMustBePresent_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("missing name") << "name" << QVariant();
        QTest::newRow("missing created_at") << "created_at" << QVariant();
        QTest::newRow("unreadable date") << "created_at" << QVariant(QStringLiteral("soon"));
        QTest::newRow("date given as a number") << "updated_at" << QVariant(20260102);
    }
    void requiredValuesMustBePresent()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QVariantMap row = sampleAnimal().toMap();
        row[column] = value;
        try {
            // fromMap must throw; if the call returns, QFAIL reports that the row was accepted.
            Animal::fromMap(row);
            QFAIL("The row was read");
        } catch (const RecordFormatError &e) {
            // The error names where the value sits, not what it holds.
            QCOMPARE(QString::fromLatin1(e.table()), QStringLiteral("animals"));
            QCOMPARE(QString::fromLatin1(e.column()), column);
            // The bad value "soon" must not appear anywhere in the message text.
            QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("soon")));
        }
    }

    // A value that cannot be read counts as absent: an optional one reads as absent, one with a
    // fallback reads the fallback, and a row missing a value it needs is left out of its list
    // (and logged by table and column) while the other rows still come back.
    void unreadableStoredValues_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        // The text is placed unquoted into an UPDATE, so text values carry their own quotes and
        // numbers such as 1e999 go in bare.
        QTest::addColumn<QString>("stored"); // an SQL literal
        QTest::addColumn<bool>("leftOut");
        QTest::addColumn<QVariant>("reads"); // what a kept row reads; null for absent

        // Rows marked false are optional or have a fallback, and the bad row still loads. Rows
        // marked true are columns a record needs, and the bad row is left out of the list.
        QTest::newRow("animal birth date in words") << "animals" << "birth_date" << "'n/a'" << false << QVariant();
        QTest::newRow("animal acquisition date as a number")
            << "animals" << "acquisition_date" << "20240101" << false << QVariant();
        QTest::newRow("animal weight in words") << "animals" << "weight" << "'heavy'" << false << QVariant();
        // 1e999 is too large for a double, so the stored real is not finite. A non-finite weight
        // reads as absent, just like a word does.
        QTest::newRow("animal weight not finite") << "animals" << "weight" << "1e999" << false << QVariant();
        QTest::newRow("animal created_at in words") << "animals" << "created_at" << "'n/a'" << true << QVariant();
        QTest::newRow("animal updated_at empty") << "animals" << "updated_at" << "''" << true << QVariant();
        QTest::newRow("egg date in words") << "egg_records" << "date" << "'yesterday'" << true << QVariant();
        // This is the only kept row that expects a value: a collected count in words reads as its
        // fallback, 0.
        QTest::newRow("egg count in words") << "egg_records" << "collected" << "'many'" << false << QVariant(0);
        QTest::newRow("chore due date not a day") << "tasks" << "due_date" << "'2026-02-30'" << false << QVariant();
        QTest::newRow("event date in words") << "calendar_events" << "event_date" << "'soon'" << true << QVariant();
        // A number in a required date column is unreadable too, so this expense row is dropped
        // rather than read as a date.
        QTest::newRow("expense date as a number") << "expenses" << "date" << "45000" << true << QVariant();
        QTest::newRow("expense amount in words") << "expenses" << "amount" << "'lots'" << true << QVariant();
        QTest::newRow("income date not a month") << "income" << "date" << "'2026-13-01'" << true << QVariant();
        QTest::newRow("inventory threshold in words")
            << "inventory_items" << "low_stock_threshold" << "'some'" << false << QVariant();
        // Quantity is needed, so a non-finite value leaves the item out, while a bad
        // low_stock_threshold only reads as absent.
        QTest::newRow("inventory quantity not finite")
            << "inventory_items" << "quantity" << "-1e999" << true << QVariant();
        QTest::newRow("inventory updated_at in words")
            << "inventory_items" << "updated_at" << "'n/a'" << true << QVariant();
    }
    void unreadableStoredValues()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(bool, leftOut);
        QFETCH(QVariant, reads);

        TestDatabase t;
        const Farm farm = t.addFarm();
        // Both rows start out identical and readable. Only the row with id bad is then changed, so
        // the good row shows that the other rows still come back.
        storeRow(t, table, farm.id, QStringLiteral("good"));
        storeRow(t, table, farm.id, QStringLiteral("bad"));
        // Table, column and literal are all spliced in as text. This only suits the fixed literals
        // from the data rows.
        t.sqlite().exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE id = 'bad'").arg(table, column, stored).toStdString());

        if (leftOut) {
            // One line for the list, naming table and column and counting the row, without the value.
            QString value = stored;
            // Removing the quotes gives the bare value. For '' nothing is left, so no lookahead is
            // built, because an empty lookahead would always fail.
            value.remove(QLatin1Char('\''));
            // A lookahead (?!.*value) at the very start makes the whole match fail if the escaped
            // value appears anywhere in the message. For 'n/a', the pattern begins with that
            // lookahead followed by "animals: left out 1 row".
            const QString withoutValue = value.isEmpty()
                ? QString()
                : QStringLiteral("(?!.*%1)").arg(QRegularExpression::escape(value));
            // ignoreMessage expects this warning to be emitted and fails the test if it never
            // comes. The pattern needs the table first, then "left out 1 row", then the column
            // with a space on each side.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^%1%2: left out 1 row.* %3 ")
                                                        .arg(withoutValue, table, column)));
        } else {
            // For kept rows, any warning at all fails the test, so an unreadable optional value
            // must be absorbed silently.
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        }

        const QMap<QString, QVariantMap> rows = listed(t, table, farm.id);
        QVERIFY(rows.contains(QStringLiteral("good")));
        // The bad row must be present exactly when it is kept, and the good row in every case.
        QCOMPARE(rows.contains(QStringLiteral("bad")), !leftOut);
        if (!leftOut)
            QCOMPARE(rows[QStringLiteral("bad")].value(column), reads);
    }

    // Integers are never wrapped or cut: a stored number outside the member's range, or not a
    // whole number, reads as absent. The group count is an int, a family colour 64 bits wide.
    void integersOutsideTheirRangeReadAsAbsent_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored"); // an SQL literal
        QTest::addColumn<QVariant>("reads"); // null for absent

        // group_count is an int, so the edges ±2147483647/-2147483648 are kept, and one past
        // either edge, 3000000000, 1e300, 2.5 or a word all read as absent, never wrapped or cut.
        QTest::newRow("largest int") << "group_count" << "2147483647" << QVariant(2147483647LL);
        QTest::newRow("one past the largest int") << "group_count" << "2147483648" << QVariant();
        QTest::newRow("smallest int") << "group_count" << "-2147483648" << QVariant(-2147483648LL);
        QTest::newRow("one below the smallest int") << "group_count" << "-2147483649" << QVariant();
        QTest::newRow("three thousand million") << "group_count" << "3000000000" << QVariant();
        QTest::newRow("huge real in an int") << "group_count" << "1e300" << QVariant();
        QTest::newRow("fraction") << "group_count" << "2.5" << QVariant();
        QTest::newRow("words") << "group_count" << "'three'" << QVariant();
        // color is 64 bits wide, so 4294967295 and both 64-bit limits are kept.
        // 9223372036854775808 no longer fits in a 64-bit integer, and it reads as absent together
        // with the huge reals.
        QTest::newRow("32-bit colour") << "color" << "4294967295" << QVariant(4294967295LL);
        QTest::newRow("largest 64-bit") << "color" << "9223372036854775807" << QVariant(9223372036854775807LL);
        // The smallest value comes from numeric_limits because in C++ the literal
        // -9223372036854775808 is a negated constant that is too large to be a long long.
        QTest::newRow("smallest 64-bit")
            << "color" << "-9223372036854775808" << QVariant(std::numeric_limits<qint64>::min());
        QTest::newRow("just past 64 bits") << "color" << "9223372036854775808" << QVariant();
        QTest::newRow("huge real in 64 bits") << "color" << "1e300" << QVariant();
        QTest::newRow("huge negative real in 64 bits") << "color" << "-1e300" << QVariant();
    }
    void integersOutsideTheirRangeReadAsAbsent()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QVariant, reads);

        TestDatabase t;
        const Farm farm = t.addFarm();
        QVariant read;
        if (column == QLatin1String("group_count")) {
            Animal a = sampleAnimal();
            a.farm_id = farm.id;
            // breed_id is cleared so the stored animal refers to no breed row in this database.
            a.breed_id.reset();
            t.repos.animals.upsert(a);
            // The UPDATE has no WHERE clause and changes every animal row. That is safe here only
            // because exactly one animal exists, as checked next.
            t.sqlite().exec(("UPDATE animals SET group_count = " + stored).toStdString());
            const QList<Animal> animals = t.repos.animals.getAll(farm.id);
            QCOMPARE(animals.size(), 1);
            read = animals[0].toMap().value(column);
        } else {
            FamilyMember m;
            m.id = newId();
            m.farm_id = farm.id;
            m.name = QStringLiteral("Sam");
            // A family member with only id, farm and name is enough. The bad color is then written
            // directly into its row.
            t.repos.farms.upsertFamilyMember(m);
            t.sqlite().exec(("UPDATE family_members SET color = " + stored).toStdString());
            const QList<FamilyMember> members = t.repos.farms.getFamilyMembers(farm.id);
            QCOMPARE(members.size(), 1);
            read = members[0].toMap().value(column);
        }
        // Absence is compared first. Values are compared as 64-bit integers only when one is
        // expected, so an int read and a qint64 expectation can still match.
        QCOMPARE(read.isNull(), reads.isNull());
        if (!reads.isNull())
            QCOMPARE(read.toLongLong(), reads.toLongLong());
    }

    void goalsAreStoredAsJson()
    {
        TestDatabase t;
        Farm f;
        f.id = newId();
        f.name = QStringLiteral("Goals");
        f.created_at = LocalDateTime::now();
        t.repos.farms.saveFarm(f);
        // A farm saved with no goals stores the JSON text "[]", not NULL or an empty string.
        QCOMPARE(t.sqlite().execAndGet("SELECT goals_json FROM farms").getString(), std::string("[]"));

        f.goals_json = {QStringLiteral("Eggs for family"), QStringLiteral("Honey \"raw\""), QStringLiteral("Über")};
        t.repos.farms.updateFarm(f);
        // The list read back through the repository must equal the one written, so the JSON is
        // parsed back into the same strings in the same order.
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
        // REAL affinity makes SQLite store the numeric text "4" as a real, whose text form is
        // "4.0". Texts that are not numbers, such as "4.2%" or "3-4 %", are stored and read
        // unchanged.
        QTest::newRow("whole number") << "4" << "4.0";
        QTest::newRow("with per cent") << "4.2%" << "4.2%";
        QTest::newRow("range") << "3-4 %" << "3-4 %";
        // "0.1" checks that the real reads back in its short form, not as a long binary expansion.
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
        // organic_matter is an optional text member, so the read value is wrapped before
        // comparing.
        QCOMPARE(tests.first().organic_matter, std::optional<QString>(read));
    }

private:
    // Most members get values other than their defaults: status "sold" instead of "active",
    // is_group true, and notes with non-ASCII punctuation. A dropped or defaulted field therefore
    // shows up in the round trips. photo_path is left unset, which covers the null case.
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
        // 123456 µs needs six fraction digits, while 6000 µs prints as ".006", so the sample
        // covers both text forms.
        a.created_at = at(2025, 5, 1, 12, 0, 0, 123456);
        a.updated_at = at(2026, 1, 2, 3, 4, 5, 6000);
        return a;
    }
};

TILLORY_TEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
