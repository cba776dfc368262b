// SPDX-License-Identifier: GPL-3.0-or-later
// The animal screens' models against a real database with the breed catalogue: the herd list's
// rows, chips and subtitles, the animal form's reading rules and what saving and deleting keep,
// the health log and its dialog, the breed database's filters and cards, and the livestock
// advisor's ratings.

#include "support/farm_fixture.h"

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "data/models/animal_kinds.h"
#include "features/animals/animals_advisor_list_model.h"
#include "features/animals/animals_advisor_screen_model.h"
#include "features/animals/animals_breed_list_model.h"
#include "features/animals/animals_editor.h"
#include "features/animals/animals_health_editor.h"
#include "features/animals/animals_health_list_model.h"
#include "features/animals/animals_list_model.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

/// A stored farm made current, with the breed catalogue filled, as the animal screens find it.
struct Herd : FarmFixture
{
    // Stamps both created_at and updated_at with 1 March 2024, 9:00 before the caller's change
    // runs, so a change may still override them. A save made later in a test must then move
    // updated_at past this fixed moment.
    Animal add(const QString &name, const QString &species, std::function<void(Animal &)> change = {})
    {
        return addAnimal(name, species, [&](Animal &a) {
            a.created_at = a.updated_at = at(2024, 3, 1, 9);
            if (change)
                change(a);
        });
    }

    // Writes a "vet" record for the animal on the current farm with a fresh id, straight through
    // the animals repository rather than the health dialog. It returns the record it wrote, so a
    // test can compare against it.
    HealthRecord addHealth(const Animal &animal, const LocalDateTime &when, const QString &description)
    {
        HealthRecord h;
        h.id = newId();
        h.animal_id = animal.id;
        h.farm_id = farm().id;
        h.date = when;
        h.type = QStringLiteral("vet");
        h.description = description;
        t.repos.animals.upsertHealthRecord(h);
        return h;
    }

    // Searches the species' catalogue breeds for an exact, case-sensitive name match. It returns
    // an empty id when no breed of that species carries the name.
    QString breedId(const QString &species, const QString &name) const
    {
        for (const Breed &b : t.repos.breeds.getBySpecies(species))
            if (b.name == name)
                return b.id;
        return {};
    }

    // Reads the animal back from every animal of the current farm. An id that is not found yields
    // a default-constructed Animal, so callers compare fields rather than testing for presence.
    Animal stored(const QString &id) const
    {
        for (const Animal &a : t.repos.animals.getAll(farm().id))
            if (a.id == id)
                return a;
        return {};
    }
};

// Forwards to the fixture's attach for any model type, so each test wires up its list model in the
// same way.
template<class M>
void attach(M &model, Herd &h)
{
    h.attach(model);
}

// Reads one role from column 0 of every row, in row order. A comparison with it therefore checks
// both the rows' contents and their sort order.
QStringList column(const QAbstractItemModel &model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// Each chip is a variant map. A chip without a "label" key gives an empty string, because
// QVariantMap::value returns an invalid QVariant.
QStringList chipLabels(const QVariantList &chips)
{
    QStringList labels;
    for (const QVariant &chip : chips)
        labels << chip.toMap().value(QStringLiteral("label")).toString();
    return labels;
}

// Keeps the breeds' order, so the filter tests also check the order in which breeds are shown.
QStringList names(const QList<Breed> &breeds)
{
    QStringList list;
    for (const Breed &b : breeds)
        list << b.name;
    return list;
}

using Opt = std::optional<double>;

} // namespace

// These declarations let QTest::addColumn and QFETCH carry optional values in the data tables
// below.
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestAnimalsModels : public ModelTestCase
{
    Q_OBJECT

private slots:
    // A code's label is looked up case-sensitively. An unknown code ("llama") and a wrongly cased
    // one ("Chicken") both fall back to "Other". After the language switch, the same lookup
    // returns the German label.
    void speciesLabels()
    {
        QCOMPARE(AnimalSpecies::codes().size(), 11);
        QCOMPARE(AnimalSpecies::codes().first(), QStringLiteral("chicken"));
        QCOMPARE(AnimalSpecies::codes().last(), QStringLiteral("other"));
        QCOMPARE(AnimalSpecies::label(QStringLiteral("beef_cattle")), QStringLiteral("Beef Cattle"));
        QCOMPARE(AnimalSpecies::label(QStringLiteral("llama")), QStringLiteral("Other"));
        QCOMPARE(AnimalSpecies::label(QStringLiteral("Chicken")), QStringLiteral("Other"));
        L10n::setCurrentLanguage(QStringLiteral("de"));
        QCOMPARE(AnimalSpecies::label(QStringLiteral("dairy_cattle")), QStringLiteral("Milchkühe"));
    }

    // Each row builds an animal from these fields and expects the parts joined by " · ". The count
    // appears only when the group flag and a count are both set. A breed id found in the name
    // table wins over the typed breed, while an id missing from the table drops the breed even
    // when one was typed. "active" is omitted. Other statuses are capitalised, or for an unknown
    // code shown with underscores turned into spaces. "Active" in capitals is not the active code,
    // so it is shown.
    void subtitle_data()
    {
        QTest::addColumn<QString>("species");
        QTest::addColumn<bool>("group");
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<QString>("breedId");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("subtitle");

        // An empty optional, for rows without a count.
        const std::optional<int> none;
        QTest::newRow("a sold group of 12") << "chicken" << true << std::optional<int>(12) << "" << "" << "sold"
                                            << "Chickens · 12 animals · Sold";
        QTest::newRow("a group without count") << "chicken" << true << none << "" << "" << "active" << "Chickens";
        QTest::newRow("a count without the group flag") << "goat" << false << std::optional<int>(3) << "" << ""
                                                        << "active" << "Goats";
        QTest::newRow("breed id wins over the typed breed") << "pig" << false << none << "b-berkshire" << "Mutt"
                                                            << "active" << "Pigs · Berkshire";
        QTest::newRow("breed id outside the catalogue") << "pig" << false << none << "gone" << "Mutt" << "active"
                                                        << "Pigs";
        QTest::newRow("typed breed only") << "other" << false << none << "" << "Mule" << "deceased"
                                          << "Other · Mule · Deceased";
        QTest::newRow("unknown status code") << "sheep" << false << none << "" << "" << "on_loan"
                                             << "Sheep · on loan";
        QTest::newRow("status in capitals is not active") << "duck" << false << none << "" << "" << "Active"
                                                          << "Ducks · Active";
    }

    // Empty strings in the table mean the optional breed fields stay unset rather than being set
    // to an empty string. This is how a row tests "no breed id" apart from "unknown breed id".
    void subtitle()
    {
        QFETCH(QString, species);
        QFETCH(bool, group);
        QFETCH(std::optional<int>, count);
        QFETCH(QString, breedId);
        QFETCH(QString, override);
        QFETCH(QString, status);
        Animal a;
        a.name = QStringLiteral("Rosie");
        a.species = species;
        a.is_group = group;
        a.group_count = count;
        if (!breedId.isEmpty())
            a.breed_id = breedId;
        if (!override.isEmpty())
            a.breed_name_override = override;
        a.status = status;
        // The table knows only b-berkshire, so the row with "gone" misses it, and that row's typed
        // "Mutt" is still not shown.
        const QHash<QString, QString> breedNames{{QStringLiteral("b-berkshire"), QStringLiteral("Berkshire")}};
        QTEST(AnimalsListModel::subtitle(a, breedNames), "subtitle");
    }

    // Exercises the herd list through the stored database: row order, subtitles, species chips,
    // and how the species filter behaves across reloads and removals.
    void herdChipsAndFilter()
    {
        Herd h;
        const QString berkshire = h.breedId(QStringLiteral("pig"), QStringLiteral("Berkshire"));
        h.add(QStringLiteral("Porkchop"), QStringLiteral("pig"), [&](Animal &a) { a.breed_id = berkshire; });
        h.add(QStringLiteral("Bacon"), QStringLiteral("pig"));
        AnimalsListModel herd;
        attach(herd, h);
        // One species: no chip row.
        QVERIFY(!herd.showSpeciesChips());
        // Rows are sorted by name, so Bacon comes before Porkchop even though Porkchop was added
        // first.
        QCOMPARE(column(herd, AnimalsListModel::NameRole), (QStringList{"Bacon", "Porkchop"}));
        // Porkchop's Berkshire id is resolved to its name. Bacon has no breed, so its subtitle is
        // just the species.
        QCOMPARE(column(herd, AnimalsListModel::SubtitleRole), (QStringList{"Pigs", "Pigs · Berkshire"}));

        h.add(QStringLiteral("Laying Flock"), QStringLiteral("chicken"));
        h.add(QStringLiteral("Apis"), QStringLiteral("bee"));
        // These animals were written straight to the repository, so load() is called before the
        // model is read again.
        herd.load();
        QVERIFY(herd.showSpeciesChips());
        // There are three species now, so the chip row appears, led by "All". The empty filter
        // stands for "All".
        QCOMPARE(chipLabels(herd.speciesChips()), (QStringList{"All", "Bees", "Pigs", "Chickens"}));
        QCOMPARE(herd.speciesFilter(), QString());

        // Narrowing from four rows to two must emit countChanged exactly once.
        QSignalSpy counts(&herd, &FarmListModel::countChanged);
        herd.setSpeciesFilter(QStringLiteral("pig"));
        QCOMPARE(column(herd, AnimalsListModel::NameRole), (QStringList{"Bacon", "Porkchop"}));
        QCOMPARE(counts.count(), 1);
        // recordAt indexes the filtered rows, so row 1 is Porkchop, the second pig by name.
        QCOMPARE(herd.recordAt(1).value(QStringLiteral("name")).toString(), QStringLiteral("Porkchop"));
        // The chips come from all animals, and the filter survives a reload.
        QCOMPARE(herd.speciesChips().size(), 4);
        herd.load();
        QCOMPARE(herd.speciesFilter(), QStringLiteral("pig"));
        QCOMPARE(herd.count(), 2);

        // With no pig left the filter would hide everything: it goes back to all.
        for (const Animal &a : h.t.repos.animals.getAll(h.farm().id))
            if (a.species == QLatin1String("pig"))
                h.t.repos.animals.remove(a.id);
        herd.load();
        // The filter's species has no animals left, so the reload drops the filter back to empty
        // and both remaining animals show, sorted by name.
        QCOMPARE(herd.speciesFilter(), QString());
        QCOMPARE(column(herd, AnimalsListModel::NameRole), (QStringList{"Apis", "Laying Flock"}));
        // A filter for a species with no animals is not taken: it stays empty instead of showing
        // an empty list.
        herd.setSpeciesFilter(QStringLiteral("goat"));
        QCOMPARE(herd.speciesFilter(), QString());
    }

    // Chickens and turkeys get the outlined egg icon. Pigs and bees get filled icons ("pets" and
    // "hive"). Goats and any unknown species share the outlined "pets" icon.
    void avatars_data()
    {
        QTest::addColumn<QString>("species");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("chicken") << "chicken" << "egg" << true;
        QTest::newRow("turkey") << "turkey" << "egg" << true;
        QTest::newRow("pig") << "pig" << "pets" << false;
        QTest::newRow("bee") << "bee" << "hive" << false;
        QTest::newRow("goat") << "goat" << "pets" << true;
        QTest::newRow("unknown") << "llama" << "pets" << true;
    }

    void avatars()
    {
        QFETCH(QString, species);
        QTEST(AnimalsListModel::avatarIcon(species), "icon");
        QTEST(AnimalsListModel::avatarOutlined(species), "outlined");
    }

    // Opens a stored group animal through the list's record map and checks how every field reads
    // back into the form.
    void formOpensWithStoredValues()
    {
        Herd h;
        const QString australorp = h.breedId(QStringLiteral("chicken"), QStringLiteral("Australorp"));
        const Animal stored = h.add(QStringLiteral("Laying Flock"), QStringLiteral("chicken"), [&](Animal &a) {
            a.breed_id = australorp;
            a.is_group = true;
            a.group_count = 12;
            a.weight = 12;
            a.purchase_price = 60.5;
            a.sex = QStringLiteral("mixed");
            a.birth_date = at(2023, 5, 4, 10, 30);
            a.status = QStringLiteral("sold");
        });
        AnimalsListModel herd;
        attach(herd, h);
        AnimalsEditor editor;
        editor.setFarmState(&h.state);
        editor.openAnimal(herd.recordAt(0));

        QVERIFY(!editor.isNew());
        QCOMPARE(editor.title(), QStringLiteral("Edit Animal"));
        QCOMPARE(editor.property("name").toString(), QStringLiteral("Laying Flock"));
        QCOMPARE(editor.property("groupCountText").toString(), QStringLiteral("12"));
        // The weight is shown with one decimal ("12.0") while the count 12 stays "12" and the
        // price 60.5 reads "60.5".
        QCOMPARE(editor.property("weightText").toString(), QStringLiteral("12.0"));
        QCOMPARE(editor.property("priceText").toString(), QStringLiteral("60.5"));
        QCOMPARE(editor.sexField()->code(), QStringLiteral("mixed"));
        QCOMPARE(editor.statusField()->code(), QStringLiteral("sold"));
        QVERIFY(editor.hasCatalogueBreeds());
        // Eleven options: the "Not specified" entry first, then the ten chicken breeds listed in
        // chickenFilters_data.
        QCOMPARE(editor.breedOptions().size(), 11);
        QCOMPARE(editor.breedOptions().first().toMap().value(QStringLiteral("label")).toString(),
                 QStringLiteral("Not specified"));
        // breedIndex points into breedOptions, here at the stored Australorp id.
        QCOMPARE(editor.breedOptions().at(editor.breedIndex()).toMap().value(QStringLiteral("label")).toString(),
                 QStringLiteral("Australorp"));
        QCOMPARE(editor.birthDateField()->text(), QStringLiteral("May 4, 2023"));
        // An unset acquisition date reads "Not set" rather than an empty field.
        QCOMPARE(editor.acquisitionDateField()->text(), QStringLiteral("Not set"));
        // The delete prompt names the animal and warns that its health log goes with it, which
        // savingAnEditKeepsWhatHangsOnTheAnimal checks.
        QCOMPARE(editor.removalMessage(),
                 QStringLiteral("Delete \"Laying Flock\" and its health records?"));

        // A new animal: a chicken with nothing filled in, and the picker's range.
        editor.openNew();
        QVERIFY(editor.isNew());
        QCOMPARE(editor.title(), QStringLiteral("Add Animal"));
        QCOMPARE(editor.species(), QStringLiteral("chicken"));
        QCOMPARE(editor.statusField()->code(), QStringLiteral("active"));
        QCOMPARE(editor.breedIndex(), 0);
        QCOMPARE(editor.property("weightText").toString(), QString());
        QCOMPARE(editor.birthDateField()->firstDay().date(), QDate(1990, 1, 1));
        QCOMPARE(editor.birthDateField()->lastDay().date(), QDate::currentDate().addDays(1));
    }

    // Index 2 is a real chicken breed, since index 0 is "Not specified". Changing the species must
    // clear that breed id and return the picker to index 0, because the id belongs to another
    // species' list.
    void speciesChangeClearsTheBreed()
    {
        Herd h;
        AnimalsEditor editor;
        editor.setFarmState(&h.state);
        editor.openNew();
        editor.setBreedIndex(2);
        QVERIFY(editor.breedId());
        editor.speciesField()->setCode(QStringLiteral("pig"));
        QVERIFY(!editor.breedId());
        QCOMPARE(editor.breedIndex(), 0);
        // Nine options for pigs: "Not specified" plus the eight pig breeds counted in
        // breedSpeciesAndCards.
        QCOMPARE(editor.breedOptions().size(), 9);
        // No catalogue breed for "other": the free text takes the breed.
        editor.speciesField()->setCode(QStringLiteral("other"));
        QVERIFY(!editor.hasCatalogueBreeds());
        // With no catalogue breed, only the "Not specified" entry is left.
        QCOMPARE(editor.breedOptions().size(), 1);
    }

    // Typed texts go in, and the stored optionals or the refusal text are expected out. An empty
    // refusal means the save succeeds. Surrounding blanks are trimmed, and exponents are read ("
    // 1e3 " becomes 1000). With the group switch off, a valid count text is ignored. Non-numbers
    // get "enter a number", a fractional count gets "enter a whole number". Readable numbers
    // outside the ranges get the range message: price 0 to 1,000,000,000, weight 0 to 10,000,
    // count 0 to 10,000,000. So 1e308, inf, 1e999, -4 and a twenty-digit count are range refusals,
    // not unreadable text.
    void readingRules_data()
    {
        QTest::addColumn<bool>("group");
        QTest::addColumn<QString>("countText");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("weightText");
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<Opt>("price");
        QTest::addColumn<Opt>("weight");
        QTest::addColumn<QString>("refusal");

        const std::optional<int> noCount;
        QTest::newRow("plain values") << true << "12" << "60.5" << "2.25" << std::optional<int>(12) << Opt(60.5)
                                      << Opt(2.25) << "";
        QTest::newRow("blanks around, an exponent") << true << " 7 " << " 1e3 " << "12" << std::optional<int>(7)
                                                    << Opt(1000) << Opt(12) << "";
        QTest::newRow("group switch off drops the count") << false << "12" << "" << "" << noCount << Opt() << Opt()
                                                          << "";
        // Text that is no number is refused, naming the field; in English a comma is no decimal
        // separator.
        QTest::newRow("decimal comma") << false << "" << "12,5" << "" << noCount << Opt() << Opt()
                                       << "Purchase Price: enter a number.";
        QTest::newRow("count not whole") << true << "12.5" << "" << "" << noCount << Opt() << Opt()
                                         << "Number of animals: enter a whole number.";
        QTest::newRow("weight in words") << false << "" << "" << "heavy" << noCount << Opt() << Opt()
                                         << "Weight (kg): enter a number.";
        QTest::newRow("impossible price") << false << "" << "1e308" << "" << noCount << Opt() << Opt()
                                          << "Purchase Price: enter an amount from 0 to 1,000,000,000.";
        QTest::newRow("infinite weight") << false << "" << "" << "inf" << noCount << Opt() << Opt()
                                         << "Weight (kg): enter a number from 0 to 10,000.";
        QTest::newRow("weight beyond any double") << false << "" << "" << "1e999" << noCount << Opt() << Opt()
                                                  << "Weight (kg): enter a number from 0 to 10,000.";
        QTest::newRow("negative weight") << false << "" << "" << "-4" << noCount << Opt() << Opt()
                                         << "Weight (kg): enter a number from 0 to 10,000.";
        QTest::newRow("count of twenty digits") << true << "99999999999999999999" << "" << "" << noCount << Opt()
                                                << Opt()
                                                << "Number of animals: enter a whole number from 0 to 10,000,000.";
    }

    // Every row saves a new animal named "  Henrietta ". A refusal must set errorText and emit
    // errorOccurred once. It must write no row and leave the typed weight text untouched for
    // correction. A success must store exactly one animal with the trimmed name and the parsed
    // values.
    void readingRules()
    {
        QFETCH(bool, group);
        QFETCH(QString, refusal);
        Herd h;
        AnimalsEditor editor;
        editor.setFarmState(&h.state);
        editor.openNew();
        QSignalSpy errors(&editor, &FarmEditor::errorOccurred);
        editor.setProperty("name", QStringLiteral("  Henrietta "));
        editor.setProperty("isGroup", group);
        QFETCH(QString, countText);
        QFETCH(QString, priceText);
        QFETCH(QString, weightText);
        editor.setProperty("groupCountText", countText);
        editor.setProperty("priceText", priceText);
        editor.setProperty("weightText", weightText);

        QCOMPARE(editor.save(), refusal.isEmpty());
        if (!refusal.isEmpty()) {
            QCOMPARE(editor.errorText(), refusal);
            QCOMPARE(errors.count(), 1);
            QCOMPARE(h.t.count("animals"), 0);
            QCOMPARE(editor.property("weightText").toString(), weightText);
            return;
        }
        const QList<Animal> animals = h.t.repos.animals.getAll(h.farm().id);
        QCOMPARE(animals.size(), 1);
        const Animal &a = animals.first();
        QCOMPARE(a.name, QStringLiteral("Henrietta"));
        QCOMPARE(a.is_group, group);
        QTEST(a.group_count, "count");
        QTEST(a.purchase_price, "price");
        QTEST(a.weight, "weight");
        // A new animal is saved with no photo and is not marked as a sample.
        QVERIFY(!a.photo_path);
        QVERIFY(!a.is_sample);
    }

    // A name of blanks counts as empty once trimmed. The refusal emits no saved signal, writes
    // nothing, and keeps the other fields, such as the notes, as typed.
    void emptyNameIsRefused()
    {
        Herd h;
        AnimalsEditor editor;
        editor.setFarmState(&h.state);
        editor.openNew();
        editor.setProperty("name", QStringLiteral("   "));
        editor.setProperty("notesText", QStringLiteral("keep me"));
        QSignalSpy saved(&editor, &FarmEditor::saved);
        QVERIFY(!editor.save());
        QCOMPARE(editor.errorText(), QStringLiteral("Enter a name for this animal or flock."));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(editor.property("notesText").toString(), QStringLiteral("keep me"));
        QCOMPARE(h.t.count("animals"), 0);
    }

    // The stored pig carries a photo, the sample flag, a typed breed, two health records and a
    // linked expense. None of these is shown in the form, so the edit must not lose the ones it
    // does not change.
    void savingAnEditKeepsWhatHangsOnTheAnimal()
    {
        Herd h;
        const Animal stored = h.add(QStringLiteral("Bacon"), QStringLiteral("pig"), [](Animal &a) {
            a.photo_path = QStringLiteral("/photos/bacon.jpg");
            a.is_sample = true;
            a.breed_name_override = QStringLiteral("Mixed heritage");
        });
        h.addHealth(stored, at(2024, 5, 1), QStringLiteral("Wormed"));
        h.addHealth(stored, at(2024, 6, 1), QStringLiteral("Checked hooves"));
        Expense feed;
        feed.id = newId();
        feed.farm_id = h.farm().id;
        feed.date = at(2024, 6, 2);
        feed.category = QStringLiteral("Feed");
        feed.amount = 30;
        feed.animal_id = stored.id;
        h.t.repos.finance.upsertExpense(feed);

        AnimalsListModel herd;
        attach(herd, h);
        AnimalsEditor editor;
        editor.setFarmState(&h.state);
        QSignalSpy saved(&editor, &FarmEditor::saved);
        editor.openAnimal(herd.recordAt(0));
        editor.setProperty("weightText", QStringLiteral("101.5"));
        editor.setProperty("breedOverride", QStringLiteral("  "));
        // 29 February 2024 is picked as the start of that day. A leap-day date must survive the
        // round trip to the database.
        editor.birthDateField()->pick(QDate(2024, 2, 29).startOfDay());
        QVERIFY(editor.save());
        QCOMPARE(saved.count(), 1);

        const Animal after = h.stored(stored.id);
        QCOMPARE(after.weight, Opt(101.5));
        QCOMPARE(after.birth_date, std::optional<LocalDateTime>(at(2024, 2, 29)));
        // A breed text of blanks is stored as unset rather than as an empty string.
        QVERIFY(!after.breed_name_override);
        // The photo and the sample flag are carried over from the stored animal, since the form
        // does not edit them.
        QCOMPARE(after.photo_path, stored.photo_path);
        QVERIFY(after.is_sample);
        QCOMPARE(after.created_at, stored.created_at);
        // created_at keeps the 1 March 2024 stamp from add, while updated_at must move past it.
        QVERIFY(after.updated_at > stored.updated_at);
        QCOMPARE(h.t.repos.animals.getHealthRecords(stored.id).size(), 2);
        QCOMPARE(h.t.repos.finance.getExpenses(h.farm().id).value(0).animal_id, std::optional<QString>(stored.id));

        // Deleting takes the health log along and leaves the expense without its animal.
        QVERIFY(editor.remove());
        QCOMPARE(saved.count(), 2);
        QCOMPARE(h.t.count("animals"), 0);
        QCOMPARE(h.t.count("health_records"), 0);
        QCOMPARE(h.t.repos.finance.getExpenses(h.farm().id).value(0).animal_id, std::optional<QString>());
    }

    // Runs the same failure check once for save and once for delete.
    void failedWritesKeepTheForm_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("save") << false;
        QTest::newRow("delete") << true;
    }

    // The animals table refuses writes, so the call fails with the fixture's refusal text while
    // the edited name stays in the form. Once writes are allowed again, the same call succeeds on
    // that form and clears the error.
    void failedWritesKeepTheForm()
    {
        QFETCH(bool, remove);
        Herd h;
        h.add(QStringLiteral("Bacon"), QStringLiteral("pig"));
        AnimalsListModel herd;
        attach(herd, h);
        AnimalsEditor editor;
        editor.setFarmState(&h.state);
        editor.openAnimal(herd.recordAt(0));
        editor.setProperty("name", QStringLiteral("Sir Bacon"));
        h.t.refuseWrites({QStringLiteral("animals")});
        QVERIFY(!(remove ? editor.remove() : editor.save()));
        QVERIFY(editor.errorText().contains(TestDatabase::refusedWriteText));
        QCOMPARE(editor.property("name").toString(), QStringLiteral("Sir Bacon"));
        h.t.allowWrites();
        QVERIFY(remove ? editor.remove() : editor.save());
        QVERIFY(editor.errorText().isEmpty());
    }

    // The log lists one animal's records, so its id is set before the model is attached and
    // loaded. Connecting saved to load refreshes the list after each dialog save.
    void healthLog()
    {
        Herd h;
        const Animal flock = h.add(QStringLiteral("Laying Flock"), QStringLiteral("chicken"));
        h.addHealth(flock, at(2024, 1, 10), QStringLiteral("Older check"));
        AnimalsHealthListModel log;
        log.setAnimalId(flock.id);
        attach(log, h);
        AnimalsHealthEditor editor;
        editor.setFarmState(&h.state);
        QObject::connect(&editor, &FarmEditor::saved, &log, &FarmListModel::load);

        // An animal not stored yet has no log to add to.
        QVERIFY(!editor.openFor(QString(), h.farm().id));
        QCOMPARE(editor.errorText(), QStringLiteral("Save this animal first, then add health records."));

        QVERIFY(editor.openFor(flock.id, h.farm().id));
        // A new record starts as a "note".
        QCOMPARE(editor.typeField()->code(), QStringLiteral("note"));
        // An empty description closes the dialog and stores nothing.
        editor.setProperty("descriptionText", QStringLiteral("   "));
        // The save reports success, yet the count stays at the one record written by addHealth.
        QVERIFY(editor.save());
        QCOMPARE(h.t.count("health_records"), 1);

        editor.typeField()->setCode(QStringLiteral("vaccination"));
        editor.setProperty("descriptionText", QStringLiteral(" Marek's booster "));
        editor.setProperty("costText", QStringLiteral("1e308"));
        QVERIFY(!editor.save());
        // 1e308 is readable but above the 1,000,000,000 limit, so the range message names "Cost".
        QCOMPARE(editor.errorText(), QStringLiteral("Cost: enter an amount from 0 to 1,000,000,000."));
        editor.setProperty("costText", QStringLiteral("12.5"));
        QVERIFY(editor.save());

        // Records are listed newest first, and the stored description is trimmed.
        QCOMPARE(column(log, AnimalsHealthListModel::TitleRole), (QStringList{"Marek's booster", "Older check"}));
        const HealthRecord newest = log.records().first();
        QCOMPARE(newest.type, QStringLiteral("vaccination"));
        QCOMPARE(newest.cost, Opt(12.5));
        QCOMPARE(newest.date.date(), QDate::currentDate());
        // The subtitle joins the date, the type's label and the cost as currency with two decimals
        // (12.5 shows as "$12.50"). The date is today, because the dialog set no other.
        QCOMPARE(AnimalsHealthListModel::subtitle(newest),
                 FarmFormat::date(newest.date) + QStringLiteral(" · Vaccination · $12.50"));
        // The older record has no cost, so its subtitle ends at the type label.
        QCOMPARE(log.index(1).data(AnimalsHealthListModel::SubtitleRole).toString(),
                 QStringLiteral("Jan 10, 2024 · Vet Visit"));

        // A comma in the cost is no number in English: refused, naming the field; an empty cost
        // stores none.
        QVERIFY(editor.openFor(flock.id, h.farm().id));
        editor.setProperty("descriptionText", QStringLiteral("Dust bath"));
        editor.setProperty("costText", QStringLiteral("3,50"));
        QVERIFY(!editor.save());
        // An unreadable cost is refused under the field's full label, "Cost (optional)", while the
        // range refusal above says just "Cost".
        QCOMPARE(editor.errorText(), QStringLiteral("Cost (optional): enter a number."));
        editor.setProperty("costText", QString());
        QVERIFY(editor.save());
        // Three records: the one from addHealth, the booster and this one without a cost.
        QCOMPARE(log.count(), 3);
        QVERIFY(!log.records().first().cost);
    }

    // The ten chicken breeds, in name order, and the subset each filter chip is expected to show.
    void chickenFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("shown");

        const QStringList all{"Australorp", "Easter Egger", "ISA Brown", "Leghorn",          "Lohmann Brown",
                              "Orpington",  "Plymouth Rock", "Rhode Island Red", "Sussex", "Wyandotte"};
        // Removes the named breeds from the full list while keeping its order.
        const auto without = [&](const QStringList &gone) {
            QStringList rest = all;
            for (const QString &name : gone)
                rest.removeAll(name);
            return rest;
        };
        QTest::newRow("all") << "all" << all;
        QTest::newRow("best temperament") << "bestTemperament" << without({"Rhode Island Red", "Leghorn"});
        QTest::newRow("strong egg production") << "strongEggProduction" << without({"Sussex", "Wyandotte"});
        QTest::newRow("cold-hardy") << "coldHardy"
                                    << QStringList{"Australorp", "Easter Egger", "Orpington", "Plymouth Rock",
                                                   "Rhode Island Red", "Sussex", "Wyandotte"};
        QTest::newRow("family friendly") << "familyFriendly" << without({"Leghorn"});
        QTest::newRow("dual purpose") << "dualPurpose"
                                      << QStringList{"Australorp", "Orpington", "Plymouth Rock", "Rhode Island Red",
                                                     "Sussex", "Wyandotte"};
    }

    // The filter reads back as set, and the row count matches the breeds it shows.
    void chickenFilters()
    {
        QFETCH(QString, filter);
        Herd h;
        AnimalsBreedListModel breeds;
        attach(breeds, h);
        breeds.setFilter(filter);
        QCOMPARE(breeds.filter(), filter);
        QTEST(names(breeds.shownBreeds()), "shown");
        QCOMPARE(breeds.count(), breeds.shownBreeds().size());
    }

    // One number feeds the egg maximum, cold tolerance and beginner rating, so each row tests
    // whichever field its filter reads. "calm" matches in any case. 280 eggs passes and 279 does
    // not. Cold tolerance 4 passes and 3 does not. A beginner rating of 4 passes. A missing value
    // never passes.
    void filterRulesAtTheirEdges_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("temperament");
        QTest::addColumn<std::optional<int>>("number");
        QTest::addColumn<bool>("passes");
        const std::optional<int> none;
        QTest::newRow("CALM in capitals") << "bestTemperament" << "Very CALM" << none << true;
        QTest::newRow("no temperament") << "bestTemperament" << "" << none << false;
        QTest::newRow("279 eggs") << "strongEggProduction" << "" << std::optional<int>(279) << false;
        QTest::newRow("280 eggs") << "strongEggProduction" << "" << std::optional<int>(280) << true;
        QTest::newRow("no egg figure") << "strongEggProduction" << "" << none << false;
        QTest::newRow("cold 3") << "coldHardy" << "" << std::optional<int>(3) << false;
        QTest::newRow("cold 4") << "coldHardy" << "" << std::optional<int>(4) << true;
        QTest::newRow("beginner 4") << "familyFriendly" << "" << std::optional<int>(4) << true;
        QTest::newRow("no beginner rating") << "familyFriendly" << "" << none << false;
    }

    void filterRulesAtTheirEdges()
    {
        QFETCH(QString, filter);
        QFETCH(QString, temperament);
        QFETCH(std::optional<int>, number);
        Breed b;
        b.species = QStringLiteral("chicken");
        // An empty temperament leaves the optional unset, which is the "no temperament" case.
        if (!temperament.isEmpty())
            b.temperament = temperament;
        b.egg_production_max = number;
        b.cold_tolerance = number;
        b.beginner_suitability = number;
        QTEST(AnimalsBreedListModel::passes(b, filter), "passes");
    }

    // The species chips are the ten catalogue species, ordered by label, without "Other". The
    // catalogue opens on chickens with six filter chips.
    void breedSpeciesAndCards()
    {
        Herd h;
        AnimalsBreedListModel breeds;
        attach(breeds, h);
        QCOMPARE(chipLabels(breeds.speciesChips()),
                 (QStringList{"Bees", "Beef Cattle", "Chickens", "Dairy Cattle", "Ducks", "Goats", "Pigs", "Rabbits",
                              "Sheep", "Turkeys"}));
        QCOMPARE(breeds.species(), QStringLiteral("chicken"));
        QVERIFY(breeds.showFilters());
        QCOMPARE(breeds.filterChips().size(), 6);

        breeds.setFilter(QStringLiteral("dualPurpose"));
        // Only chickens show filters, so switching to pigs resets the filter to "all" and shows
        // all eight pig breeds.
        breeds.setSpecies(QStringLiteral("pig"));
        QVERIFY(!breeds.showFilters());
        QCOMPARE(breeds.filter(), QStringLiteral("all"));
        QCOMPARE(breeds.count(), 8);
        breeds.setSpecies(QStringLiteral("chicken"));
        // Back on chickens, the reset filter stays "all": ten breeds, not the six dual-purpose
        // ones.
        QCOMPARE(breeds.count(), 10);

        // A pig card: no egg rows, the derived confinement rating, "No" for dual purpose.
        breeds.setSpecies(QStringLiteral("pig"));
        // Index 5 of the pig breeds, sorted by name, is Large Black.
        const Breed largeBlack = breeds.shownBreeds().at(5);
        QCOMPARE(largeBlack.name, QStringLiteral("Large Black"));
        QStringList labels;
        for (const AnimalsBreedListModel::DetailRow &row : AnimalsBreedListModel::detailRows(largeBlack))
            labels << row.label + QLatin1Char('=') + (row.rating ? QString::number(*row.rating) : row.text);
        QCOMPARE(labels, (QStringList{"Temperament=Very docile, calm", "Cold Tolerance=4", "Heat Tolerance=4",
                                      "Foraging Ability=5", "Confinement Tolerance=1",
                                      "Mature Size=Large (mature boar ~600 lb)", "Dual Purpose=No",
                                      "Beginner Suitability=4",
                                      "Fencing=Excellent grazer/forager; needs sturdy perimeter fence, good on "
                                      "pasture systems.",
                                      "Notes=Slower growth rate. Meat characteristics: Rich, well-marbled, "
                                      "heritage-quality pork."}));

        // A chicken card starts with the egg range and shows its texts through the data lookup.
        breeds.setSpecies(QStringLiteral("chicken"));
        // The first chicken breed, Australorp, opens its card with the typical yearly egg range.
        const QList<AnimalsBreedListModel::DetailRow> rows = AnimalsBreedListModel::detailRows(breeds.shownBreeds().first());
        QCOMPARE(rows.first().text, QStringLiteral("250-300 eggs/year (typical range)"));
        L10n::setCurrentLanguage(QStringLiteral("es"));
        const QList<AnimalsBreedListModel::DetailRow> spanish = AnimalsBreedListModel::detailRows(breeds.shownBreeds().first());
        // In Spanish, row 10 is the dual-purpose row, and its yes value is translated too.
        QCOMPARE(spanish.at(10).label, QStringLiteral("Doble propósito"));
        QCOMPARE(spanish.at(10).text, QStringLiteral("Sí"));
        // Row 1's text is compared with the same data lookup rather than a fixed Spanish word.
        QCOMPARE(spanish.at(1).text, L10n::translateData(QStringLiteral("Brown")));
        // The model role carries each row as a map whose styledText puts the translated label in
        // bold before the value.
        QVERIFY(breeds.index(0).data(AnimalsBreedListModel::RowsRole).toList().first().toMap()
                    .value(QStringLiteral("styledText")).toString().startsWith(QStringLiteral("<b>Puesta anual:</b> ")));
    }

    // Each expected string has one letter per species, in the order asserted in advisorRatings.
    // Goat and sheep rise to G at 0.5 acres but not at 0.49. Beef cattle need 3.0 acres to become
    // P, even with 10 hours. Dairy cattle need 3.0 acres and 10 hours. Water access turns ducks to
    // G, and missing sturdy fencing drops pigs to P.
    void advisorRatings_data()
    {
        QTest::addColumn<double>("pasture");
        QTest::addColumn<bool>("water");
        QTest::addColumn<bool>("chickenArea");
        QTest::addColumn<int>("hours");
        QTest::addColumn<bool>("fencing");
        // The fits of chicken, duck, pig, goat, sheep, beef, dairy, turkey, rabbit, bee: G, P or N.
        QTest::addColumn<QString>("fits");

        QTest::newRow("nothing, defaults") << 0.0 << false << false << 5 << true << "GPGPPNNPGG";
        QTest::newRow("0.5 acres") << 0.5 << false << false << 5 << true << "GPGGGNNPGG";
        QTest::newRow("just under half an acre") << 0.49 << false << false << 5 << true << "GPGPPNNPGG";
        QTest::newRow("2.9 acres, 10 hours") << 2.9 << false << false << 10 << true << "GPGGGNNPGG";
        QTest::newRow("3.0 acres, 9 hours") << 3.0 << false << false << 9 << true << "GPGGGPNPGG";
        QTest::newRow("3.0 acres, 10 hours") << 3.0 << false << false << 10 << true << "GPGGGPPPGG";
        QTest::newRow("water, no fencing") << 0.0 << true << true << 16 << false << "GGPPPNNPGG";
    }

    // Only pasture, water and the chicken area are set on the facts. Hours and fencing are passed
    // beside them.
    void advisorRatings()
    {
        QFETCH(double, pasture);
        QFETCH(bool, water);
        QFETCH(bool, chickenArea);
        QFETCH(int, hours);
        QFETCH(bool, fencing);
        PropertyFacts facts;
        facts.pastureAcres = pasture;
        facts.waterAccess = water;
        facts.chickenAreaPlanned = chickenArea;
        const QList<LivestockSuggestion> s = AnimalsAdvisorListModel::rate(facts, hours, fencing);
        QString fits;
        QStringList species;
        for (const LivestockSuggestion &one : s) {
            // Any fit other than "good_fit" or "possible" counts as N.
            fits += one.fit == QLatin1String("good_fit") ? u'G' : one.fit == QLatin1String("possible") ? u'P' : u'N';
            species << one.species;
        }
        QCOMPARE(species, (QStringList{"chicken", "duck", "pig", "goat", "sheep", "beef_cattle", "dairy_cattle",
                                       "turkey", "rabbit", "bee"}));
        QTEST(fits, "fits");
        QVERIFY(s[0].reason.endsWith(chickenArea ? QStringLiteral("secure, predator-proof housing. You already have a "
                                                                  "chicken area planned.")
                                                 : QStringLiteral("housing. Plan a coop/run area before bringing birds "
                                                                  "home.")));
        // The pig reason opens with the strength warning exactly when sturdy fencing is missing.
        QCOMPARE(s[2].reason.startsWith(QStringLiteral("Pigs are strong")), !fencing);
        // Below 3.0 acres the beef reason quotes the pasture with one decimal. For example, 0.49
        // is quoted as "With 0.5 acres of pasture" and 0.0 as "0.0".
        if (pasture < 3.0)
            QVERIFY(s[5].reason.contains(QStringLiteral("With %1 acres of pasture").arg(pasture, 0, 'f', 1)));
    }

    // Builds the advisor's facts from the stored farm and its areas, then checks that changes to
    // the answers re-rate the rows in place.
    void advisorReadsTheFarm()
    {
        Herd h;
        Farm farm = h.farm();
        // Irrigation is set on the farm, and the facilities line below must not take it as water
        // access.
        farm.has_irrigation = true;
        h.state.updateFarm(farm);
        // Writes an area straight to the repository, so the advisor sees it only on its next
        // load().
        const auto area = [&](const char *category, double acres) {
            PropertyArea a;
            a.id = newId();
            a.farm_id = farm.id;
            a.category = QString::fromLatin1(category);
            a.acres = acres;
            h.t.repos.farms.upsertArea(a);
        };
        area("pasture", 2.0);
        area("buildings", 0.5);
        area("wooded", 1.3);

        AnimalsAdvisorScreenModel answers;
        AnimalsAdvisorListModel advisor;
        advisor.setAnswers(&answers);
        attach(advisor, h);
        QCOMPARE(advisor.count(), 10);
        // Pasture and wooded acres are listed, while the "buildings" area is left out of the line.
        QCOMPARE(advisor.acreageLine(), QStringLiteral("Pasture: 2.0 ac · Wooded: 1.3 ac"));
        // Irrigation is no water access, and "buildings" no barn or pen.
        QCOMPARE(advisor.facilitiesLine(),
                 QStringLiteral("Water access: Not set · Chicken area planned: No · Barn/pen area: No"));
        QCOMPARE(advisor.index(1).data(AnimalsAdvisorListModel::BadgeTextRole).toString(), QStringLiteral("Possible"));
        // At 2.0 acres of pasture, beef cattle, row 5, are not recommended.
        QCOMPARE(advisor.index(5).data(AnimalsAdvisorListModel::FitRole).toString(), QStringLiteral("not_recommended"));

        area("rotational_paddock", 1.0);
        area("barn", 0.1);
        advisor.load();
        // The rotational paddock counts as pasture: 2.0 plus 1.0 gives 3.0 acres. The "barn" area
        // sets barnOrPen.
        QCOMPARE(advisor.facts().pastureAcres, 3.0);
        QVERIFY(advisor.facts().barnOrPen);
        QCOMPARE(advisor.index(5).data(AnimalsAdvisorListModel::BadgeTextRole).toString(), QStringLiteral("Possible"));
        // The not_recommended fit is shown as "Not Recommended Yet".
        QCOMPARE(advisor.index(6).data(AnimalsAdvisorListModel::BadgeTextRole).toString(),
                 QStringLiteral("Not Recommended Yet"));

        // The answers rate again at once, in place.
        QSignalSpy changed(&advisor, &QAbstractItemModel::dataChanged);
        // 9.5 rounds up to 10 hours, which with 3.0 acres moves dairy cattle, row 6, to possible.
        answers.setLabourFromSlider(9.5);
        QCOMPARE(answers.labourHours(), 10);
        QCOMPARE(answers.labourText(), QStringLiteral("10 hrs"));
        QCOMPARE(advisor.index(6).data(AnimalsAdvisorListModel::FitRole).toString(), QStringLiteral("possible"));
        answers.setSturdyFencing(false);
        QCOMPARE(advisor.index(2).data(AnimalsAdvisorListModel::FitRole).toString(), QStringLiteral("possible"));
        // Each answer change emits one dataChanged on the existing rows, so two changes give 2.
        QCOMPARE(changed.count(), 2);

        L10n::setCurrentLanguage(QStringLiteral("de"));
        // After the language switch the line is rebuilt in German, now with the barn answered yes.
        QCOMPARE(advisor.facilitiesLine(),
                 QStringLiteral("Wasserzugang: Nicht angegeben · Hühnerbereich geplant: Nein · Stall/Pferch: Ja"));
    }

    // wholeHours rounds halves up, clamps to the 0 to 16 range, and turns NaN into 0. For example,
    // 9.49 gives 9 and 16.7 gives 16.
    void sliderHours_data()
    {
        QTest::addColumn<double>("slider");
        QTest::addColumn<int>("hours");
        QTest::newRow("half rounds up") << 0.5 << 1;
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("just below a half") << 9.49 << 9;
        QTest::newRow("below the range") << -0.6 << 0;
        QTest::newRow("above the range") << 16.7 << 16;
        QTest::newRow("not a number") << qQNaN() << 0;
    }

    void sliderHours()
    {
        QFETCH(double, slider);
        QTEST(AnimalsAdvisorScreenModel::wholeHours(slider), "hours");
    }
};

TILLORY_TEST_GUILESS_MAIN(TestAnimalsModels)
#include "tst_animals_models.moc"
