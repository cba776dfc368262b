// SPDX-License-Identifier: GPL-3.0-or-later
// The search over the records: the full-text index kept current by the record tables' triggers,
// each kind found by its texts, the names of codes in the current language, and the index made
// anew when it is missing or damaged, and kept out of backups.

#include "support/test_support.h"

#include "data/db/search_index.h"
#include "l10n/l10n.h"
#include "services/backup_service.h"
#include "utils/id_gen.h"
#include "utils/text_fold.h"

#include <QtTest>

namespace {

/// A farm of records, each with one searchable text put where the test says.
struct Records
{
    // Records keeps a reference to the TestDatabase and must not outlive it. The constructor adds
    // the farm that every add and found uses when no other farm is given.
    explicit Records(TestDatabase &t)
        : t(t)
        , farm(t.addFarm(QStringLiteral("Cedar Flats")))
    {
    }

    /// Stores a record of `kind` whose searched text `column` holds `text`; gives its id.
    QString add(const QString &kind, const QString &column, const QString &text, const QString &farmId = {})
    {
        // An empty farmId means this object's own farm; passing another farm's id stores the
        // record there.
        const QString owner = farmId.isEmpty() ? farm.id : farmId;
        const QString id = newId();
        // textOr puts the test text only into the column the caller named. Every other searched
        // column keeps a fixed filler or stays empty, so a hit can only come from that column.
        const auto textOr = [&](const char *name, const QString &fallback) {
            return column == QLatin1String(name) ? text : fallback;
        };
        if (kind == "animal" || kind == "healthRecord") {
            Animal a;
            // For a health record, the parent animal gets a fresh id and the returned id is the
            // health record's, because the requested kind is the child.
            a.id = kind == "animal" ? id : newId();
            a.farm_id = owner;
            a.name = textOr("name", QStringLiteral("Daisy"));
            a.species = QStringLiteral("goat");
            a.notes = textOr("notes", QString());
            a.created_at = a.updated_at = at(2025, 1, 1);
            t.repos.animals.upsert(a);
            if (kind == "healthRecord") {
                HealthRecord h;
                h.id = id;
                h.animal_id = a.id;
                h.farm_id = owner;
                h.date = at(2025, 2, 1);
                h.type = QStringLiteral("vet");
                h.description = textOr("description", QStringLiteral("Checkup"));
                h.notes = textOr("notes", QString());
                t.repos.animals.upsertHealthRecord(h);
            }
        } else if (kind == "crop" || kind == "planting" || kind == "harvest") {
            Crop c;
            // Plantings need a crop and harvests also need a planting. Only the record of the
            // requested kind takes the returned id; its parents get fresh ones.
            c.id = kind == "crop" ? id : newId();
            c.farm_id = owner;
            c.name = textOr("name", QStringLiteral("Kale"));
            c.category = QStringLiteral("vegetable");
            c.common_problems = textOr("common_problems", QString());
            t.repos.crops.upsert(c);
            if (kind != "crop") {
                Planting p;
                p.id = kind == "planting" ? id : newId();
                p.farm_id = owner;
                p.crop_id = c.id;
                p.planted_date = at(2025, 4, 1);
                // Planting notes take the text only when the planting is the requested kind. For a
                // harvest they stay empty, so the harvest is the single record holding the text.
                p.notes = kind == "planting" ? textOr("notes", QString()) : QString();
                t.repos.crops.upsertPlanting(p);
                if (kind == "harvest") {
                    Harvest h;
                    h.id = id;
                    h.farm_id = owner;
                    h.planting_id = p.id;
                    h.harvest_date = at(2025, 7, 1);
                    h.quantity = 3;
                    h.unit = QStringLiteral("kg");
                    h.notes = textOr("notes", QString());
                    t.repos.crops.upsertHarvest(h);
                }
            }
        } else if (kind == "soilTest") {
            SoilTest s;
            s.id = id;
            s.farm_id = owner;
            s.test_date = at(2025, 3, 1);
            // Soil tests, land areas and family members put the text into their one text field
            // whatever column is named.
            s.notes = text;
            t.repos.crops.upsertSoilTest(s);
        } else if (kind == "landArea") {
            PropertyArea a;
            a.id = id;
            a.farm_id = owner;
            a.category = QStringLiteral("pasture");
            a.notes = text;
            t.repos.farms.upsertArea(a);
        } else if (kind == "familyMember") {
            FamilyMember m;
            m.id = id;
            m.farm_id = owner;
            m.name = text;
            t.repos.farms.upsertFamilyMember(m);
        } else if (kind == "expense") {
            // The Expense is built positionally, so the values follow the member order of Expense.
            t.repos.finance.upsertExpense(Expense{id, owner, at(2025, 5, 1), textOr("category", QStringLiteral("Other")),
                                                  10, textOr("description", QString()), {}, {}, false});
        } else if (kind == "income") {
            Income i;
            i.id = id;
            i.farm_id = owner;
            i.date = at(2025, 5, 2);
            i.category = textOr("category", QStringLiteral("Other"));
            i.amount = 4;
            i.description = textOr("description", QString());
            t.repos.finance.upsertIncome(i);
        } else if (kind == "feed") {
            Feed f;
            f.id = id;
            f.farm_id = owner;
            f.name = textOr("name", QStringLiteral("Layer pellets"));
            f.supplier = textOr("supplier", QString());
            t.repos.feedEgg.upsertFeed(f);
        } else if (kind == "inventoryItem") {
            InventoryItem i;
            i.id = id;
            i.farm_id = owner;
            i.category = QStringLiteral("Tools");
            i.name = textOr("name", QStringLiteral("Bucket"));
            i.unit = QStringLiteral("pcs");
            i.notes = textOr("notes", QString());
            i.updated_at = at(2025, 6, 1);
            t.repos.inventory.upsert(i);
        } else if (kind == "chore") {
            FarmTask task;
            task.id = id;
            task.farm_id = owner;
            task.title = textOr("title", QStringLiteral("Chore"));
            task.notes = textOr("notes", QString());
            t.repos.taskCalendar.upsertTask(task);
        } else if (kind == "event") {
            CalendarEvent e;
            e.id = id;
            e.farm_id = owner;
            e.title = textOr("title", QStringLiteral("Event"));
            e.category = QStringLiteral("market");
            e.event_date = at(2025, 8, 1);
            e.notes = textOr("notes", QString());
            t.repos.taskCalendar.upsertEvent(e);
        } else {
            // An unknown kind stops the whole test run instead of failing a single row.
            qFatal("unknown kind");
        }
        return id;
    }

    /// The ids of `kind` found for the typed text, in their order.
    QStringList found(const QString &typed, const QString &kind, const QString &farmId = {}) const
    {
        QStringList out;
        // The typed text is first split and folded by textfold::searchWords, the same path the
        // application's search uses. Results are capped at 20, and only hits of the requested kind
        // are kept, in the order the search returns them.
        for (const SearchHit &hit : t.repos.search.search(farmId.isEmpty() ? farm.id : farmId,
                                                          textfold::searchWords(typed), 20)) {
            if (hit.kind == kind)
                out.append(hit.id);
        }
        return out;
    }

    TestDatabase &t;
    Farm farm;
};

/// What the index tables store, block by block: any write to them changes it.
QStringList indexContents(SQLite::Database &db)
{
    QStringList out;
    // For each search source, one text gives the block count of its _data table and every block in
    // hex. Comparing two snapshots shows whether anything was written to any index.
    for (const searchindex::Source &source : searchindex::sources())
        out.append(QString::fromStdString(
            db.execAndGet("SELECT count(*) || ':' || group_concat(hex(block), ',') FROM " + source.indexTable() + "_data")
                .getString()));
    return out;
}

} // namespace

class TestSearchRepository : public QObject
{
    Q_OBJECT

private slots:
    // cleanup runs after each test function. Setting English again keeps a language switched in
    // one test from changing the results of later ones.
    void cleanup() { L10n::setCurrentLanguage(QStringLiteral("en")); }

    // Every kind is found by a word of each text the search covers; a word that only sits inside
    // another word, or in another kind's text, finds nothing.
    void findsEachKindByItsTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("chore title") << "chore" << "title" << "Muck out the goat pen" << "goat" << true;
        // Typed words can come in any order but must all be present: "pen muck" finds the chore,
        // while "goat barn" finds nothing because "barn" is missing.
        QTest::newRow("chore title, two words") << "chore" << "title" << "Muck out the goat pen" << "pen muck" << true;
        QTest::newRow("chore title, one word missing") << "chore" << "title" << "Muck out the goat pen" << "goat barn"
                                                       << false;
        // Each typed word matches the start of a stored word, so "wheel" finds "wheelbarrow" and
        // "ivermec" finds "ivermectin". "imps" does not find "Limps" because it sits inside the
        // word.
        QTest::newRow("chore notes") << "chore" << "notes" << "Use the red wheelbarrow" << "wheel" << true;
        QTest::newRow("animal notes") << "animal" << "notes" << "Limps on the left hind leg" << "limps" << true;
        QTest::newRow("animal notes, inside a word") << "animal" << "notes" << "Limps on the left hind leg" << "imps"
                                                     << false;
        // Accents fold away on both sides, so unaccented typing finds accented text and accented
        // typing finds plain text.
        QTest::newRow("animal name, accent left out") << "animal" << "name" << QString::fromUtf8("Crème Brûlée")
                                                      << "creme brulee" << true;
        QTest::newRow("accent typed, stored without") << "animal" << "name" << "Cafe" << QString::fromUtf8("CAFÉ")
                                                      << true;
        QTest::newRow("health record description") << "healthRecord" << "description" << "Dewormed with ivermectin"
                                                   << "ivermec" << true;
        QTest::newRow("crop problems") << "crop" << "common_problems" << "Aphids and cabbage worms" << "aphid" << true;
        QTest::newRow("planting notes") << "planting" << "notes" << "Sown under fleece" << "fleece" << true;
        QTest::newRow("harvest notes") << "harvest" << "notes" << "Best bunch of the season" << "bunch" << true;
        QTest::newRow("soil test notes") << "soilTest" << "notes" << "Needs lime before spring" << "lime" << true;
        QTest::newRow("land area notes") << "landArea" << "notes" << "North paddock by the creek" << "paddock"
                                         << true;
        QTest::newRow("family member") << "familyMember" << "name" << QString::fromUtf8("Zoë") << "zoe" << true;
        QTest::newRow("expense description") << "expense" << "description" << "Fence staples" << "staples" << true;
        QTest::newRow("income description") << "income" << "description" << "Farmers market stall" << "stall"
                                            << true;
        QTest::newRow("custom ledger category") << "expense" << "category" << "Beekeeping" << "beek" << true;
        QTest::newRow("feed supplier") << "feed" << "supplier" << "Valley Co-op" << "valley" << true;
        QTest::newRow("supply notes") << "inventoryItem" << "notes" << "Spare for the tractor" << "tractor" << true;
        QTest::newRow("event title") << "event" << "title" << "Shearing day" << "shear" << true;
        // Quotes and stars typed by the user are searched as plain characters, not as query
        // syntax; see matchQueryQuotesEveryWord for how each word is quoted.
        QTest::newRow("quotes and stars are plain text") << "chore" << "title" << "Say \"hi\" to Bob" << "\"hi* bob"
                                                         << true;
        // Every script: an exact word is found, and so is its start.
        const auto u = [](const char *text) { return QString::fromUtf8(text); };
        QTest::newRow("Cyrillic") << "animal" << "name" << u("Ёжик и Йогурт") << u("йогурт ЁЖИК") << true;
        QTest::newRow("Cyrillic start of a word") << "animal" << "name" << u("Йогурт") << u("Йог") << true;
        // Folding removes accents in general but keeps Й apart from И, so "иогурт" does not find
        // "Йогурт".
        QTest::newRow("Cyrillic short i is its own letter") << "animal" << "name" << u("Йогурт") << u("иогурт")
                                                            << false;
        QTest::newRow("Greek") << "chore" << "title" << u("Φέτα από Ελλάδα") << u("Ελλάδα") << true;
        QTest::newRow("Greek capitals") << "chore" << "title" << u("Φέτα από Ελλάδα") << u("ΦΈΤΑ") << true;
        QTest::newRow("Japanese") << "animal" << "name" << u("ガチョウ") << u("ガチョウ") << true;
        QTest::newRow("Devanagari") << "familyMember" << "name" << u("किसान") << u("किसान") << true;
        QTest::newRow("Devanagari start of a word") << "chore" << "notes" << u("किसान मेला") << u("किसा") << true;
        QTest::newRow("Thai") << "crop" << "common_problems" << u("ปลูกก่อนฝน") << u("ปลูกก่อนฝน") << true;
        QTest::newRow("Arabic") << "feed" << "supplier" << u("مزرعة الوادي") << u("الوادي") << true;
        QTest::newRow("Chinese") << "inventoryItem" << "notes" << u("饲料 玉米") << u("玉米") << true;
        QTest::newRow("Vietnamese accents folded") << "event" << "title" << u("Chợ nông sản") << u("cho nong san")
                                                   << true;
        // German spellings find each other, both ways.
        QTest::newRow("ss finds sharp s") << "expense" << "description" << u("Zaun an der Straße") << u("Strasse")
                                          << true;
        QTest::newRow("sharp s finds ss") << "expense" << "description" << u("Zaun an der Strasse") << u("Straße")
                                          << true;
        QTest::newRow("ue finds umlaut") << "familyMember" << "name" << u("Jürgen Müller") << u("Mueller") << true;
        QTest::newRow("umlaut finds ue") << "familyMember" << "name" << u("Juergen Mueller") << u("Müller") << true;
        QTest::newRow("oe and ae find umlauts") << "inventoryItem" << "notes" << u("Öl für den Bär") << u("oel baer")
                                                << true;
        // Umlauts also match their bare vowel, so "ol bar" finds "Öl für den Bär" as well as "oel
        // baer" does.
        QTest::newRow("umlaut left out") << "inventoryItem" << "notes" << u("Öl für den Bär") << u("ol bar") << true;
    }
    void findsEachKindByItsTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        TestDatabase t;
        Records records(t);
        const QString id = records.add(kind, column, stored);
        // A second record of the same kind with unrelated text shows that the search returns only
        // the match, not every record of that kind.
        records.add(kind, column, QStringLiteral("Nothing to see"));
        QCOMPARE(records.found(typed, kind), found ? QStringList{id} : QStringList{});
    }

    // The typed search folds each word exactly as the index's tokenizer does: the index's own
    // word for each of these texts is the folded text.
    void theSearchFoldsAsTheIndex()
    {
        TestDatabase t;
        SQLite::Database &db = t.sqlite();
        // The probe table is built with the same tokenizer options the application uses. The
        // fts5vocab 'instance' table lists each stored term with its row and offset.
        db.exec(std::string("CREATE VIRTUAL TABLE probe USING fts5(x, tokenize=\"") + textfold::tokenizerOptions()
                + "\"); CREATE VIRTUAL TABLE probe_words USING fts5vocab(probe, 'instance')");
        // The texts span many scripts as well as combining and precomposed accents, ligature,
        // fullwidth, halfwidth and numeral forms, and a private-use character.
        const QStringList words{
            "Barn", "Crème", "Cre\u0300me", "Ñandú", "İstanbul", "Łódź", "Ærø", "Straße", "Ǖber", "Nguyễn", "ǅemal",
            "Ёжик", "Йогурт", "Ру\u0301сский", "Ελλάδα", "ΣΟΦΟΣ", "σοφός", "ᾌδης", "ガチョウ", "ｶﾞｯｺｳ", "किसान",
            "ก่อน", "مَزرعة", "שָׁלוֹם", "한국어", "玉米", "Ⅻ", "ﬁeld", "ＡＢＣ", "µg", "\uE000x"};
        for (qsizetype i = 0; i < words.size(); ++i) {
            SQLite::Statement insert(db, "INSERT INTO probe(rowid, x) VALUES (?, ?)");
            // Each text's rowid is its list position, so its terms can be looked up by doc in the
            // second loop.
            insert.bind(1, static_cast<int>(i));
            insert.bind(2, words[i].toStdString());
            insert.exec();
        }
        for (qsizetype i = 0; i < words.size(); ++i) {
            SQLite::Statement query(db, "SELECT term FROM probe_words WHERE doc = ? ORDER BY offset");
            query.bind(1, static_cast<int>(i));
            QStringList terms;
            while (query.executeStep())
                terms.append(QString::fromUtf8(query.getColumn(0).getText()));
            // Each text must index as exactly one term, equal to textfold::fold of the whole text.
            // A typed word folded the same way then hits that term exactly.
            QCOMPARE(terms, QStringList{textfold::fold(words[i])});
        }
    }

    void findsOnlyTheFarmsOwnRecords()
    {
        TestDatabase t;
        Records records(t);
        const Farm other = t.addFarm(QStringLiteral("Other Farm"));
        const QString mine = records.add("chore", "title", "Feed the geese");
        const QString theirs = records.add("chore", "title", "Feed the geese", other.id);
        // Two identical chores live on different farms, and each farm's search returns only its
        // own.
        QCOMPARE(records.found("geese", "chore"), QStringList{mine});
        QCOMPARE(records.found("geese", "chore", other.id), QStringList{theirs});
    }

    // Built-in names are stored in English and shown translated: the shown name finds them, in the
    // language shown, and so do species, land uses, types and the catalogue's breed names.
    void findsCodesByTheirShownNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("Spanish category") << "es" << "expense" << "pienso" << true;
        QTest::newRow("Spanish category, other word") << "es" << "expense" << "semillas" << false;
        // Names are searched in the current language only, so the Spanish "pienso" finds nothing
        // while English is current.
        QTest::newRow("Spanish name not in English") << "en" << "expense" << "pienso" << false;
        QTest::newRow("English name in English") << "en" << "expense" << "feed" << true;
        // A category's shown name works alongside words from the description: "futter winter"
        // needs both words, and "sommer" matches nothing.
        QTest::newRow("German category with a description word") << "de" << "expense" << "futter winter" << true;
        QTest::newRow("German category, description word missing") << "de" << "expense" << "futter sommer" << false;
        QTest::newRow("French species") << "fr" << "animal" << QString::fromUtf8("chevre") << true;
        QTest::newRow("Italian land use") << "it" << "landArea" << "pascolo" << true;
        QTest::newRow("Spanish health record type") << "es" << "healthRecord" << "veterinaria" << true;
    }
    void findsCodesByTheirShownNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        TestDatabase t;
        Records records(t);
        QString id;
        if (kind == "expense") {
            id = newId();
            // The expense is stored directly with the code "Feed" and the description "Winter
            // hay", so German rows can mix category and description words.
            t.repos.finance.upsertExpense(Expense{id, records.farm.id, at(2025, 5, 1), QStringLiteral("Feed"), 30,
                                                  QStringLiteral("Winter hay"), {}, {}, false});
        } else {
            // Other kinds get only "plain" notes, so the hit has to come from the shown name of a
            // built-in code such as goat, pasture or vet.
            id = records.add(kind, QStringLiteral("notes"), QStringLiteral("plain"));
        }
        // The language changes after the records are stored, so the translated names must be
        // resolved at search time.
        L10n::setCurrentLanguage(language);
        QCOMPARE(records.found(typed, kind), found ? QStringList{id} : QStringList{});
    }

    void findsAnimalsByTheirCatalogueBreed()
    {
        TestDatabase t;
        Records records(t);
        Breed breed;
        breed.id = newId();
        breed.species = QStringLiteral("chicken");
        breed.name = QStringLiteral("Rhode Island Red");
        // The breed lives only in the catalogue table; the animal refers to it by breed_id.
        t.repos.breeds.insertAll({breed});
        Animal hen;
        hen.id = newId();
        hen.farm_id = records.farm.id;
        hen.name = QStringLiteral("Henrietta");
        hen.species = QStringLiteral("chicken");
        hen.breed_id = breed.id;
        hen.created_at = hen.updated_at = at(2025, 1, 1);
        t.repos.animals.upsert(hen);
        // "rhode red" matches breed words alone, while "rhode henri" mixes a breed word with the
        // start of the animal's name, and both find the hen.
        QCOMPARE(records.found("rhode red", "animal"), QStringList{hen.id});
        QCOMPARE(records.found("rhode henri", "animal"), QStringList{hen.id});
    }

    void newestComeFirstAndEachKindIsCapped()
    {
        TestDatabase t;
        Records records(t);
        QStringList ids;
        for (int day = 1; day <= 5; ++day) {
            CalendarEvent e;
            e.id = newId();
            e.farm_id = records.farm.id;
            e.title = QStringLiteral("Hoof trimming");
            e.category = QStringLiteral("other");
            e.event_date = at(2025, 1, day);
            t.repos.taskCalendar.upsertEvent(e);
            // Events are added on days 1 to 5, and prepending their ids makes the expected list
            // newest first.
            ids.prepend(e.id);
        }
        QCOMPARE(records.found("hoof", "event"), ids);
        // A limit of 2 returns the two newest events, and each hit carries its event date.
        const QList<SearchHit> capped = t.repos.search.search(records.farm.id, {"hoof"}, 2);
        QCOMPARE(capped.size(), 2);
        QCOMPARE(capped[0].id, ids[0]);
        QCOMPARE(capped[0].date, std::optional<LocalDateTime>(at(2025, 1, 5)));
        // An empty word list returns no hits rather than every record.
        QVERIFY(t.repos.search.search(records.farm.id, {}, 20).isEmpty());
    }

    // The triggers follow every change: edits, deletes, cascades from a deleted parent, and a
    // change that touches no searched text leaves the index alone.
    void theIndexFollowsTheRecords()
    {
        TestDatabase t;
        Records records(t);
        const QString chore = records.add("chore", "title", "Fix the gate");
        const QString health = records.add("healthRecord", "description", "Hoof trim");
        QCOMPARE(records.found("gate", "chore"), QStringList{chore});

        // Direct SQL bypasses the repositories, so only the table triggers can bring the index up
        // to date.
        t.sqlite().exec("UPDATE tasks SET title = 'Oil the hinges' WHERE id = '" + chore.toStdString() + "'");
        QCOMPARE(records.found("gate", "chore"), QStringList{});
        QCOMPARE(records.found("hinges", "chore"), QStringList{chore});

        const QStringList before = indexContents(t.sqlite());
        // completed is not a searched column, so the index blocks must stay exactly the same
        // before and after.
        t.sqlite().exec("UPDATE tasks SET completed = 1 WHERE id = '" + chore.toStdString() + "'");
        QCOMPARE(indexContents(t.sqlite()), before);
        QCOMPARE(records.found("hinges", "chore"), QStringList{chore});

        t.sqlite().exec("DELETE FROM tasks WHERE id = '" + chore.toStdString() + "'");
        QCOMPARE(records.found("hinges", "chore"), QStringList{});

        QCOMPARE(records.found("hoof", "healthRecord"), QStringList{health});
        // Deleting the animals also removes their health records through the cascade, and the
        // health record index must follow.
        t.sqlite().exec("DELETE FROM animals");
        QCOMPARE(records.found("hoof", "healthRecord"), QStringList{});
        // The integrity check with rank 1 compares each index against its records table. Any
        // mismatch raises an error and fails the test.
        t.sqlite().exec("INSERT INTO search_tasks(search_tasks, rank) VALUES ('integrity-check', 1)");
        t.sqlite().exec("INSERT INTO search_health_records(search_health_records, rank) VALUES ('integrity-check', 1)");
    }

    // The index holds nothing of its own: a file without it (or with one of another definition)
    // gets it made from its records on the next open.
    void aMissingIndexIsBuiltOnOpen_data()
    {
        QTest::addColumn<std::string>("damage");
        // Each row damages the task index differently: the table alone, the table with its
        // triggers, a single trigger, or a table of the same name with a different definition.
        QTest::newRow("dropped table") << std::string("DROP TABLE search_tasks");
        QTest::newRow("dropped table and triggers")
            << std::string("DROP TABLE search_tasks; DROP TRIGGER search_tasks_insert; "
                           "DROP TRIGGER search_tasks_delete; DROP TRIGGER search_tasks_update");
        // The index stays; the trigger comes back, so a chore added later is found.
        QTest::newRow("dropped trigger") << std::string("DROP TRIGGER search_tasks_insert");
        // A table with the right name but a different definition counts as missing and is
        // replaced.
        QTest::newRow("another definition")
            << std::string("DROP TABLE search_tasks; CREATE VIRTUAL TABLE search_tasks USING fts5(title)");
    }
    void aMissingIndexIsBuiltOnOpen()
    {
        QFETCH(std::string, damage);
        QTemporaryDir dir;
        QString farmId;
        QString chore;
        {
            AppDatabase db(dir.path());
            AppRepositories repos(db);
            Farm farm;
            farm.id = newId();
            farm.name = QStringLiteral("Old Farm");
            farm.created_at = at(2024, 1, 1);
            repos.farms.saveFarm(farm);
            farmId = farm.id;
            FarmTask task;
            task.id = chore = newId();
            task.farm_id = farmId;
            task.title = QStringLiteral("Clean the cistern");
            repos.taskCalendar.upsertTask(task);
            // The damage comes after the chore is stored, so the reopened index can only find it
            // by being built from the tasks table.
            db.database().exec(damage);
        }
        AppDatabase db(dir.path());
        AppRepositories repos(db);
        const QList<SearchHit> hits = repos.search.search(farmId, {"cistern"}, 20);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].id, chore);
        // Later changes are followed again.
        FarmTask later;
        later.id = newId();
        later.farm_id = farmId;
        later.title = QStringLiteral("Oil the windmill");
        // The chore added after reopening is found, which shows the insert trigger was recreated
        // on open.
        repos.taskCalendar.upsertTask(later);
        QCOMPARE(repos.search.search(farmId, {"windmill"}, 20).size(), 1);
        // Deleting the tasks removes every hit, which shows the delete trigger is in place as
        // well.
        db.database().exec("DELETE FROM tasks");
        QVERIFY(repos.search.search(farmId, {"cistern"}, 20).isEmpty());
    }

    // A file whose index was made with the earlier tokenizer, which split words at their vowel
    // signs, gets it made anew on open, so a Hindi word is found.
    void anIndexOfTheEarlierTokenizerIsMadeAnew()
    {
        QTemporaryDir dir;
        QString farmId;
        QString chore;
        {
            AppDatabase db(dir.path());
            AppRepositories repos(db);
            Farm farm;
            farm.id = farmId = newId();
            farm.name = QStringLiteral("Old Farm");
            farm.created_at = at(2024, 1, 1);
            repos.farms.saveFarm(farm);
            FarmTask task;
            task.id = chore = newId();
            task.farm_id = farmId;
            task.title = QString::fromUtf8("किसान मेला");
            repos.taskCalendar.upsertTask(task);
            // The replacement uses unicode61 with remove_diacritics 2 and rebuilds from tasks, so
            // the index holds words split the earlier way. The open below must treat that
            // definition as out of date.
            db.database().exec("DROP TABLE search_tasks; CREATE VIRTUAL TABLE search_tasks USING fts5(title, person, "
                               "notes, content='tasks', content_rowid='rowid', tokenize='unicode61 remove_diacritics 2', "
                               "detail=column, columnsize=0); INSERT INTO search_tasks(search_tasks) VALUES ('rebuild')");
        }
        AppDatabase db(dir.path());
        AppRepositories repos(db);
        // The search folds the Hindi word the current way. It is found only if the index was
        // rebuilt with the current tokenizer.
        const QList<SearchHit> hits = repos.search.search(farmId, textfold::searchWords(QString::fromUtf8("किसान")), 20);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].id, chore);
    }

    // An index of the current definition is kept as it is when the file opens again: a row only
    // the index holds (no record behind it) survives, where a rebuild would drop it.
    void anIndexOfTheCurrentDefinitionIsKept()
    {
        QTemporaryDir dir;
        {
            AppDatabase first(dir.path());
            // Row 99 exists only in the index; no task has that rowid.
            first.database().exec("INSERT INTO search_tasks(rowid, title, person, notes) VALUES (99, 'ghost', NULL, NULL)");
        }
        AppDatabase again(dir.path());
        // A rebuild from tasks would drop the row, so a count of 1 shows the index was left as it
        // was.
        QCOMPARE(again.database().execAndGet("SELECT count(*) FROM search_tasks WHERE search_tasks MATCH 'ghost'").getInt(), 1);
    }

    // A damaged index is made anew from the records and the search answers.
    void aDamagedIndexIsRebuiltOnSearch()
    {
        TestDatabase t;
        Records records(t);
        const QString chore = records.add("chore", "title", "Grease the tractor");
        // Every block with an id above 10 is removed and every block except id 10 is overwritten,
        // which damages the index. The search must rebuild it and still find the chore.
        t.sqlite().exec("DELETE FROM search_tasks_data WHERE id > 10");
        t.sqlite().exec("UPDATE search_tasks_data SET block = x'00ff00ff00ff' WHERE id <> 10");
        QCOMPARE(records.found("tractor", "chore"), QStringList{chore});
        // After the rebuild, the index must agree with the tasks table again.
        t.sqlite().exec("INSERT INTO search_tasks(search_tasks, rank) VALUES ('integrity-check', 1)");
    }

    void otherErrorsReachTheCaller()
    {
        TestDatabase t;
        Records records(t);
        // With the table dropped while the database is open, the failure is not repaired by a
        // rebuild: sqliteErrorOf returns the non-empty error text the search raised.
        t.sqlite().exec("DROP TABLE search_tasks");
        QVERIFY(!sqliteErrorOf([&] { records.found("anything", "chore"); }).isEmpty());
    }

    void openingRecordGivesWhereTheRecordIsShown()
    {
        TestDatabase t;
        Records records(t);
        const QString health = records.add("healthRecord", "description", "Hoof trim");
        const QString harvest = records.add("harvest", "notes", "Big one");
        const QString chore = records.add("chore", "title", "Gate");

        // For a health record, openingRecord gives the owning animal's map, and for a harvest the
        // crop behind its planting. A chore gives its own map.
        const QVariantMap animal = t.repos.search.openingRecord("healthRecord", health);
        QCOMPARE(animal.value("name").toString(), QStringLiteral("Daisy"));
        QCOMPARE(animal.value("species").toString(), QStringLiteral("goat"));
        const QVariantMap crop = t.repos.search.openingRecord("harvest", harvest);
        QCOMPARE(crop.value("name").toString(), QStringLiteral("Kale"));
        QCOMPARE(t.repos.search.openingRecord("chore", chore).value("title").toString(), QStringLiteral("Gate"));
        // An unknown id or an unknown kind gives an empty map.
        QVERIFY(t.repos.search.openingRecord("chore", newId()).isEmpty());
        QVERIFY(t.repos.search.openingRecord("nothing", chore).isEmpty());
    }

    // Backups carry the records only; a restored file's index follows the restore.
    void backupsLeaveTheIndexOutAndRestoresReindex()
    {
        // No table the backup service lists may start with "search_", so index tables are never
        // exported.
        for (const char *table : BackupService::tables())
            QVERIFY2(!QString::fromLatin1(table).startsWith("search_"), table);

        TestDatabase t;
        Records records(t);
        const QString kept = records.add("chore", "title", "Sharpen the scythe");
        const BackupService backups(t.db, QStringLiteral("test"));
        const BackupFile file = backups.buildBackup(at(2025, 9, 1));
        // The serialised backup must not contain the text "search_" anywhere.
        QVERIFY(!file.bytes.contains("search_"));
        const std::optional<nlohmann::ordered_json> parsed = BackupService::validateBackupText(file.bytes.toStdString());
        QVERIFY(parsed);

        // The tasks are deleted and a new chore is added before the restore. The restore must then
        // both drop the later chore from the index and add back the saved one.
        t.sqlite().exec("DELETE FROM tasks");
        const QString later = records.add("chore", "title", "Sharpen the shears");
        QCOMPARE(records.found("sharpen", "chore"), QStringList{later});
        backups.restoreFrom(*parsed);
        QCOMPARE(records.found("sharpen", "chore"), QStringList{kept});
        t.sqlite().exec("INSERT INTO search_tasks(search_tasks, rank) VALUES ('integrity-check', 1)");
    }

    void matchQueryQuotesEveryWord()
    {
        // An empty list gives an empty query. Each word is quoted with its inner quotes doubled
        // and ends in * to match word starts, words are joined by AND, and a word containing ss
        // becomes a bracketed OR with the ß spelling, so a"b becomes "a""b"*.
        QCOMPARE(searchindex::matchQuery({}), std::string());
        QCOMPARE(searchindex::matchQuery({"hay", "bale"}), std::string("\"hay\"* AND \"bale\"*"));
        QCOMPARE(searchindex::matchQuery({"strasse"}), std::string("(\"strasse\"* OR \"straße\"*)"));
        QCOMPARE(searchindex::matchQuery({"a\"b"}), std::string("\"a\"\"b\"*"));
    }
};

TILLORY_TEST_GUILESS_MAIN(TestSearchRepository)
#include "tst_search_repository.moc"
