// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/search_repository.h"

#include "data/db/app_database.h"
#include "data/db/search_index.h"
#include "data/db/sql.h"
#include "data/models/animal_kinds.h"
#include "data/models/animal_models.h"
#include "data/models/crop_category.h"
#include "data/models/crop_models.h"
#include "data/models/farm_models.h"
#include "data/models/feed_egg_models.h"
#include "data/models/finance_models.h"
#include "data/models/inventory_weather_models.h"
#include "data/models/land_use_category.h"
#include "data/models/task_calendar_models.h"
#include "data/repositories/finance_repository.h"
#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/text_fold.h"

#include <SQLiteCpp/Exception.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

namespace {

/// A stored code and the name it is shown by in the current language.
struct Named
{
    // The value as stored in the record's column; the search binds it into a JSON array and
    // compares it with that column, so it must match the stored text exactly.
    QString code;
    // The text the word is matched against: a translated label, a catalogue breed name, or the
    // stored text when no translation is made.
    QString name;
};

using NameSource = std::function<QList<Named>(SQLite::Database &, const QString &farmId)>;

/// A column of stored codes whose shown names the search matches too.
struct NamedColumn
{
    // A qualified column such as "t.species", pasted into the SQL as it stands, so it must name a
    // column of the kind's table or of one of its joins.
    const char *column;
    // Called once per search for each kind that lists this column, with the database and the farm,
    // before any word is tested.
    NameSource names;
};

/// How one kind of record is searched. `select` gives, in this order: id, title, code, date,
/// parent id, parent title, then the other texts. The record table is `t`.
struct KindQuery
{
    // The name a hit carries in SearchHit::kind and that kinds() lists; openingRecord dispatches
    // on the same strings.
    const char *kind;
    // Also names the full-text table: "animals" gives "search_animals", which searchKind joins by
    // rowid and queries with MATCH.
    const char *table;
    // Columns 0 to 5 are read by position in searchKind, so a kind without a title, code, date or
    // parent puts NULL in that place; every column from 6 on becomes a searched text.
    const char *select;
    /// Joins after the record table.
    const char *joins;
    // Pasted after ORDER BY; it decides which records survive the per-kind LIMIT.
    const char *order;
    // Empty for kinds whose every word goes to the full-text index alone.
    std::vector<NamedColumn> named;
};

// Keeps the order of `codes` and calls `label` once per code; an empty list gives an empty result.
QList<Named> namedCodes(const QStringList &codes, QString (*label)(const QString &))
{
    QList<Named> out;
    for (const QString &code : codes)
        out.append({code, label(code)});
    return out;
}

QList<Named> speciesNames(SQLite::Database &, const QString &)
{
    return namedCodes(AnimalSpecies::codes(), &AnimalSpecies::label);
}

// Reads every breed row with no farm filter; the code is the breed's id, which the animal query
// compares with t.breed_id.
QList<Named> breedNames(SQLite::Database &db, const QString &)
{
    QList<Named> out;
    SQLite::Statement query(db, "SELECT id, name FROM breeds");
    while (query.executeStep())
        out.append({QString::fromUtf8(query.getColumn(0).getText()), QString::fromUtf8(query.getColumn(1).getText())});
    return out;
}

QList<Named> healthTypeNames(SQLite::Database &, const QString &)
{
    // These codes are matched only through their labels here; a stored type outside the list is
    // still found by its own words through the index.
    static const QStringList codes{"note", "vet", "vaccination", "treatment"};
    return namedCodes(codes, &codeLabel);
}

QList<Named> eventCategoryNames(SQLite::Database &, const QString &)
{
    static const QStringList codes{"planting", "harvest",   "breeding", "birth",     "coop_clean", "feed_purchase",
                                   "fence",    "equipment", "soil_test", "market",   "processing", "other"};
    return namedCodes(codes, &codeLabel);
}

QList<Named> cropCategoryNames(SQLite::Database &, const QString &)
{
    return namedCodes(CropCategory::codes(), &CropCategory::label);
}

// Area codes come first, then any broad code not already among them, so a code that is in both
// lists is named once. For areas [a, b] and broad [b, c] the codes are a, b, c.
QList<Named> landUseNames(SQLite::Database &, const QString &)
{
    QStringList codes = LandUseCategory::areaCodes();
    for (const QString &code : LandUseCategory::broadCodes()) {
        if (!codes.contains(code))
            codes.append(code);
    }
    return namedCodes(codes, &LandUseCategory::label);
}

/// The built-in categories of a ledger, stored by their English names.
NameSource ledgerCategoryNames(const char *kind)
{
    // The lambda keeps the pointer `kind`, so it must outlive the queries; every call below passes
    // a string literal. The English name is both the stored code and the text handed to
    // L10n::translate.
    return [kind](SQLite::Database &, const QString &) {
        QList<Named> out;
        for (const QString &name : FinanceRepository::builtInCategories(QString::fromLatin1(kind)))
            out.append({name, L10n::translate(name)});
        return out;
    };
}

/// The farm's supply categories, stored in English when they are the program's own.
QList<Named> inventoryCategoryNames(SQLite::Database &db, const QString &farmId)
{
    QList<Named> out;
    // Reads the categories the farm's items actually use, so the names change with the data and
    // are read again at each search.
    SQLite::Statement query(db, "SELECT DISTINCT category FROM inventory_items WHERE farm_id = ?");
    query.bind(1, farmId.toStdString());
    while (query.executeStep()) {
        const QString code = QString::fromUtf8(query.getColumn(0).getText());
        // The stored category becomes both the code and the text to translate, so its shown name
        // is whatever L10n::translate gives for it.
        out.append({code, L10n::translate(code)});
    }
    return out;
}

const std::vector<KindQuery> &kindQueries()
{
    // Built once. The order of the entries is the order of kinds() and of the result groups. In
    // the animal entry, column 5 holds the breed name, or the override when there is no catalogue
    // breed, rather than a parent title. The family member entry has no column after the sixth, so
    // its hits carry no texts. Expenses and income break ties on the same date by rowid, newest
    // row first. For chores, "t.completed" sorts the stored 0s before the 1s.
    static const std::vector<KindQuery> all{
        {"animal", "animals",
         "t.id, t.name, t.species, NULL, NULL, COALESCE(b.name, t.breed_name_override), t.breed_name_override, "
         "b.name, t.source, t.notes",
         "LEFT JOIN breeds b ON b.id = t.breed_id", "t.updated_at DESC",
         {{"t.species", &speciesNames}, {"t.breed_id", &breedNames}}},
        {"healthRecord", "health_records", "t.id, t.description, t.type, t.date, t.animal_id, a.name, t.notes",
         "JOIN animals a ON a.id = t.animal_id", "t.date DESC", {{"t.type", &healthTypeNames}}},
        {"crop", "crops",
         "t.id, t.name, t.category, NULL, NULL, NULL, t.companions, t.rotation_notes, t.common_problems, "
         "t.storage_info, t.notes",
         "", "t.name COLLATE NOCASE", {{"t.category", &cropCategoryNames}}},
        {"planting", "plantings", "t.id, c.name, t.status, t.planted_date, t.crop_id, c.name, t.quantity, t.notes",
         "JOIN crops c ON c.id = t.crop_id", "t.planted_date DESC", {}},
        {"harvest", "harvests", "t.id, c.name, NULL, t.harvest_date, p.crop_id, c.name, t.notes",
         "JOIN plantings p ON p.id = t.planting_id JOIN crops c ON c.id = p.crop_id", "t.harvest_date DESC", {}},
        {"landArea", "property_areas", "t.id, NULL, t.category, NULL, NULL, NULL, t.notes", "", "t.rowid",
         {{"t.category", &landUseNames}}},
        {"soilTest", "soil_tests", "t.id, NULL, t.soil_type, t.test_date, t.area_id, NULL, t.notes", "",
         "t.test_date DESC", {}},
        {"familyMember", "family_members", "t.id, t.name, NULL, NULL, NULL, NULL", "", "t.name COLLATE NOCASE", {}},
        {"expense", "expenses", "t.id, t.description, t.category, t.date, NULL, NULL", "", "t.date DESC, t.rowid DESC",
         {{"t.category", ledgerCategoryNames("expense")}}},
        {"income", "income", "t.id, t.description, t.category, t.date, NULL, NULL", "", "t.date DESC, t.rowid DESC",
         {{"t.category", ledgerCategoryNames("income")}}},
        {"feed", "feeds", "t.id, t.name, t.species_target, NULL, NULL, NULL, t.supplier", "", "t.name COLLATE NOCASE",
         {}},
        {"inventoryItem", "inventory_items", "t.id, t.name, t.category, t.updated_at, NULL, NULL, t.notes", "",
         "t.updated_at DESC", {{"t.category", &inventoryCategoryNames}}},
        {"chore", "tasks", "t.id, t.title, t.priority, t.due_date, NULL, NULL, t.person, t.notes", "",
         "t.completed, t.due_date DESC", {}},
        {"event", "calendar_events", "t.id, t.title, t.category, t.event_date, NULL, NULL, t.notes", "",
         "t.event_date DESC", {{"t.category", &eventCategoryNames}}},
    };
    return all;
}

// A NULL column becomes a null QString, so the NULL placeholders in the select lists read as
// empty.
QString textAt(SQLite::Statement &query, int column)
{
    const SQLite::Column value = query.getColumn(column);
    return value.isNull() ? QString() : QString::fromUtf8(value.getText());
}

// Gives one compact array such as ["chicken","duck"]. It is bound as a single parameter, and
// json_each(?) turns it back into rows for the IN test, so a word can match any number of codes
// without changing the SQL.
std::string jsonArray(const QStringList &codes)
{
    return QJsonDocument(QJsonArray::fromStringList(codes)).toJson(QJsonDocument::Compact).toStdString();
}

/// The records of one kind that match every word.
QList<SearchHit> searchKind(SQLite::Database &db, const KindQuery &kind, const QString &farmId,
                            const QStringList &words, int limit)
{
    // In a MATCH the table name stands for all of its columns, so one string both names the index
    // and serves as its column.
    const std::string index = std::string("search_") + kind.table;

    // Each word the shown names of codes match is a condition of its own: the record's words or
    // its code. The other words go to the index together.
    struct NamedWord
    {
        QString word;
        std::vector<std::pair<const char *, QStringList>> codes;
    };
    std::vector<NamedWord> named;
    QStringList plain;
    std::vector<QList<Named>> names;
    // The names are fetched once per kind, before the word loop. With three words the breed table
    // is still read only once.
    for (const NamedColumn &column : kind.named)
        names.push_back(column.names(db, farmId));
    // A word sorts into one of two groups. If any shown name matches it, it becomes a condition of
    // its own: the index, or one of those codes. Otherwise it joins the plain words. Example: for
    // animals, if "chi" matches the shown name of the species code "chicken" and "red" matches no
    // name, then "chi" yields t.species with ["chicken"] and "red" goes to the index.
    for (const QString &word : words) {
        NamedWord entry{word, {}};
        for (size_t c = 0; c < kind.named.size(); ++c) {
            QStringList codes;
            for (const Named &name : names[c]) {
                // Each word is tested alone against each name, so one name can match several words
                // and one word can match several codes in several columns.
                if (textfold::matchesAll(name.name, {word}))
                    codes.append(name.code);
            }
            if (!codes.isEmpty())
                entry.codes.emplace_back(kind.named[c].column, codes);
        }
        // A word matched by no name, in any column, is left to the index alone.
        if (entry.codes.empty())
            plain.append(word);
        else
            named.push_back(std::move(entry));
    }

    std::string text = std::string("SELECT ") + kind.select + " FROM ";
    // With plain words the index leads: only the rows it matches are read.
    if (!plain.isEmpty())
        text += index + " s CROSS JOIN ";
    // The farm filter always comes first and is always bound as parameter 1.
    text += std::string(kind.table) + " t " + kind.joins + " WHERE t.farm_id = ?";
    // All plain words go into one MATCH, built by searchindex::matchQuery, so the index must match
    // each of them at once.
    if (!plain.isEmpty())
        text += " AND t.rowid = s.rowid AND s." + index + " MATCH ?";
    // Each name-matched word adds an AND of ORs. For one word with a single column the SQL becomes
    // " AND (t.rowid IN (SELECT rowid FROM search_animals WHERE search_animals MATCH ?) OR
    // t.species IN (SELECT value FROM json_each(?)))".
    for (const NamedWord &entry : named) {
        text += " AND (t.rowid IN (SELECT rowid FROM " + index + " WHERE " + index + " MATCH ?)";
        for (const auto &[column, codes] : entry.codes)
            text += std::string(" OR ") + column + " IN (SELECT value FROM json_each(?))";
        text += ")";
    }
    // The LIMIT counts the hits of this kind only; every kind gets its own `limit`.
    text += std::string(" ORDER BY ") + kind.order + " LIMIT ?";

    SQLite::Statement query(db, text);
    // Parameters are bound in the order the text was built: the farm, then the plain MATCH, then
    // for each named word its MATCH and its arrays in the order of entry.codes. Binding them in
    // any other order would pair values with the wrong placeholders.
    int at = 1;
    query.bind(at++, farmId.toStdString());
    if (!plain.isEmpty())
        query.bind(at++, searchindex::matchQuery(plain));
    for (const NamedWord &entry : named) {
        query.bind(at++, searchindex::matchQuery({entry.word}));
        for (const auto &[column, codes] : entry.codes)
            query.bind(at++, jsonArray(codes));
    }
    // The LIMIT is the last placeholder, whatever number of conditions comes before it.
    query.bind(at, limit);

    QList<SearchHit> out;
    while (query.executeStep()) {
        SearchHit hit;
        hit.kind = QString::fromLatin1(kind.kind);
        hit.id = textAt(query, 0);
        hit.title = textAt(query, 1);
        hit.code = textAt(query, 2);
        // Column 3 is NULL for undated kinds, so this parses an empty string for them.
        hit.date = LocalDateTime::parse(textAt(query, 3));
        hit.parentId = textAt(query, 4);
        hit.parentTitle = textAt(query, 5);
        // Texts keep the order of the select list. Blank or whitespace-only values are dropped, so
        // for an animal whose notes are empty the notes add nothing to the texts.
        for (int column = 6; column < query.getColumnCount(); ++column) {
            const QString value = textAt(query, column);
            if (!value.trimmed().isEmpty())
                hit.texts.append(value);
        }
        out.append(hit);
    }
    return out;
}

// R supplies the table name and toMap(). An id with no row gives an empty map, the same as an
// unknown kind does in openingRecord.
template<class R>
QVariantMap recordMap(AppDatabase &db, const QString &id)
{
    const std::optional<R> record =
        sql::queryOne<R>(db.database(), std::string("SELECT * FROM ") + R::table + " WHERE id = ?", id);
    return record ? record->toMap() : QVariantMap();
}

/// The crop a planting belongs to.
QString plantingCrop(AppDatabase &db, const QString &plantingId)
{
    // A planting that is gone gives a null QString, and the crop lookup that follows then receives
    // that as its id.
    SQLite::Statement query(db.database(), "SELECT crop_id FROM plantings WHERE id = ?");
    query.bind(1, plantingId.toStdString());
    return query.executeStep() ? textAt(query, 0) : QString();
}

} // namespace

const QStringList &SearchRepository::kinds()
{
    // Built once from kindQueries(), so the two always list the kinds in the same order.
    static const QStringList all = [] {
        QStringList out;
        for (const KindQuery &kind : kindQueries())
            out.append(QString::fromLatin1(kind.kind));
        return out;
    }();
    return all;
}

QList<SearchHit> SearchRepository::search(const QString &farmId, const QStringList &words, int perKind) const
{
    // Returns at once with nothing for no words or for a non-positive count, before any SQL runs.
    if (words.isEmpty() || perKind <= 0)
        return {};
    // Only errors that searchindex::isCorruption accepts lead to a rebuild; the others are
    // rethrown unchanged. The second run is outside the try, so a further failure reaches the
    // caller and the index is rebuilt at most once per call.
    try {
        return _search(farmId, words, perKind);
    } catch (const SQLite::Exception &error) {
        if (!searchindex::isCorruption(error))
            throw;
        // The index holds nothing of its own: made anew from the records, it answers again.
        searchindex::rebuild(_db.database());
        return _search(farmId, words, perKind);
    }
}

// Runs one query per kind, in kind order, and appends the groups. With 14 kinds and perKind 5 the
// result holds at most 70 hits.
QList<SearchHit> SearchRepository::_search(const QString &farmId, const QStringList &words, int perKind) const
{
    QList<SearchHit> out;
    SQLite::Database &db = _db.database();
    for (const KindQuery &kind : kindQueries())
        out.append(searchKind(db, kind, farmId, words, perKind));
    return out;
}

// A health record leads to its animal. A planting leads to its crop through crop_id. A harvest
// leads to its planting and then to that planting's crop. Any other kind string gives an empty
// map.
QVariantMap SearchRepository::openingRecord(const QString &kind, const QString &id) const
{
    if (kind == QLatin1String("animal"))
        return recordMap<Animal>(_db, id);
    if (kind == QLatin1String("healthRecord")) {
        const std::optional<HealthRecord> record =
            sql::queryOne<HealthRecord>(_db.database(), "SELECT * FROM health_records WHERE id = ?", id);
        // A health record that no longer exists gives an empty map without looking up any animal.
        return record ? recordMap<Animal>(_db, record->animal_id) : QVariantMap();
    }
    if (kind == QLatin1String("crop"))
        return recordMap<Crop>(_db, id);
    if (kind == QLatin1String("planting"))
        return recordMap<Crop>(_db, plantingCrop(_db, id));
    if (kind == QLatin1String("harvest")) {
        const std::optional<Harvest> record =
            sql::queryOne<Harvest>(_db.database(), "SELECT * FROM harvests WHERE id = ?", id);
        return record ? recordMap<Crop>(_db, plantingCrop(_db, record->planting_id)) : QVariantMap();
    }
    if (kind == QLatin1String("landArea"))
        return recordMap<PropertyArea>(_db, id);
    if (kind == QLatin1String("soilTest"))
        return recordMap<SoilTest>(_db, id);
    if (kind == QLatin1String("familyMember"))
        return recordMap<FamilyMember>(_db, id);
    if (kind == QLatin1String("expense"))
        return recordMap<Expense>(_db, id);
    if (kind == QLatin1String("income"))
        return recordMap<Income>(_db, id);
    if (kind == QLatin1String("feed"))
        return recordMap<Feed>(_db, id);
    if (kind == QLatin1String("inventoryItem"))
        return recordMap<InventoryItem>(_db, id);
    if (kind == QLatin1String("chore"))
        return recordMap<FarmTask>(_db, id);
    if (kind == QLatin1String("event"))
        return recordMap<CalendarEvent>(_db, id);
    return {};
}
