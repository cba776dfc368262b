// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/db/search_index.h"

#include "utils/text_fold.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <sqlite3.h>

#include <map>
#include <optional>
#include <set>

namespace {

using searchindex::Source;

std::string joined(const std::vector<const char *> &columns, const std::string &prefix)
{
    std::string out;
    for (const char *column : columns) {
        if (!out.empty())
            out += ", ";
        out += prefix + column;
    }
    return out;
}

/// The CREATE statement of a source's index table, exactly as SQLite keeps it in its schema.
/// The search asks only which rows hold every word, never for phrases, positions or a rank: the
/// index keeps the columns a word occurs in and no sizes, which makes it smaller and every
/// write of a record cheaper. The tokenizer splits and folds words as the typed search does
/// (textfold); an index made with other options is made anew when the file opens.
std::string createSql(const Source &source)
{
    return "CREATE VIRTUAL TABLE " + source.indexTable() + " USING fts5(" + joined(source.columns, "")
        + ", content='" + source.table + "', content_rowid='rowid', tokenize=\"" + textfold::tokenizerOptions()
        + "\", detail=column, columnsize=0)";
}

std::string triggerName(const Source &source, const char *suffix)
{
    return source.indexTable() + "_" + suffix;
}

/// The triggers that follow the records. An update re-indexes a row only when one of its indexed
/// texts changed: ticking off a chore or moving stock leaves the index alone.
std::vector<std::string> triggerSql(const Source &source)
{
    const std::string index = source.indexTable();
    const std::string columns = joined(source.columns, "");
    const std::string removeOld = "INSERT INTO " + index + "(" + index + ", rowid, " + columns
        + ") VALUES ('delete', old.rowid, " + joined(source.columns, "old.") + ");";
    const std::string addNew = "INSERT INTO " + index + "(rowid, " + columns + ") VALUES (new.rowid, "
        + joined(source.columns, "new.") + ");";
    std::string changed;
    for (const char *column : source.columns) {
        if (!changed.empty())
            changed += " OR ";
        changed += std::string("old.") + column + " IS NOT new." + column;
    }
    const std::string on = std::string(" ON ") + source.table;
    return {
        "CREATE TRIGGER IF NOT EXISTS " + triggerName(source, "insert") + " AFTER INSERT" + on + " BEGIN " + addNew
            + " END",
        "CREATE TRIGGER IF NOT EXISTS " + triggerName(source, "delete") + " AFTER DELETE" + on + " BEGIN "
            + removeOld + " END",
        "CREATE TRIGGER IF NOT EXISTS " + triggerName(source, "update") + " AFTER UPDATE" + on + " WHEN old.rowid IS NOT new.rowid OR "
            + changed + " BEGIN " + removeOld + " " + addNew + " END",
    };
}

/// The stored CREATE statement of a table, or nothing when there is no such table.
std::optional<std::string> storedSql(SQLite::Database &db, const std::string &table)
{
    SQLite::Statement query(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.bind(1, table);
    if (!query.executeStep())
        return std::nullopt;
    return query.getColumn(0).getString();
}

void drop(SQLite::Database &db, const Source &source)
{
    for (const char *suffix : {"insert", "delete", "update"})
        db.exec("DROP TRIGGER IF EXISTS " + triggerName(source, suffix));
    db.exec("DROP TABLE IF EXISTS " + source.indexTable());
}

void rebuildOne(SQLite::Database &db, const Source &source)
{
    const std::string index = source.indexTable();
    db.exec("INSERT INTO " + index + "(" + index + ") VALUES ('rebuild')");
}

} // namespace

namespace searchindex {

std::string Source::indexTable() const
{
    return std::string("search_") + table;
}

const std::vector<Source> &sources()
{
    static const std::vector<Source> all{
        {"animals", {"name", "breed_name_override", "source", "notes"}},
        {"health_records", {"description", "notes"}},
        {"crops", {"name", "companions", "rotation_notes", "common_problems", "storage_info", "notes"}},
        {"plantings", {"quantity", "notes"}},
        {"harvests", {"notes"}},
        {"soil_tests", {"notes"}},
        {"property_areas", {"notes"}},
        {"family_members", {"name"}},
        {"expenses", {"description", "category"}},
        {"income", {"description", "category"}},
        {"feeds", {"name", "supplier"}},
        {"inventory_items", {"name", "category", "notes"}},
        {"tasks", {"title", "person", "notes"}},
        {"calendar_events", {"title", "notes"}},
    };
    return all;
}

void ensure(SQLite::Database &db)
{
    // One read of the schema tells what is there; on a file already in order nothing is written.
    std::map<std::string, std::string> tables;
    std::set<std::string> triggers;
    {
        SQLite::Statement query(db, "SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'trigger')");
        while (query.executeStep()) {
            if (query.getColumn(0).getString() == "table")
                tables[query.getColumn(1).getString()] = query.getColumn(2).getString();
            else
                triggers.insert(query.getColumn(1).getString());
        }
    }
    for (const Source &source : sources()) {
        if (!tables.count(source.table))
            continue;
        const auto stored = tables.find(source.indexTable());
        const std::string wanted = createSql(source);
        const bool fresh = stored == tables.end() || stored->second != wanted;
        if (fresh) {
            drop(db, source);
            db.exec(wanted);
        }
        bool triggersMissing = fresh;
        for (const char *suffix : {"insert", "delete", "update"})
            triggersMissing = triggersMissing || !triggers.count(triggerName(source, suffix));
        // Each is created only where it is missing.
        if (triggersMissing) {
            for (const std::string &trigger : triggerSql(source))
                db.exec(trigger);
        }
        if (fresh)
            rebuildOne(db, source);
    }
}

void rebuild(SQLite::Database &db)
{
    for (const Source &source : sources()) {
        if (storedSql(db, source.indexTable()))
            rebuildOne(db, source);
    }
}

void suspendTriggers(SQLite::Database &db)
{
    for (const Source &source : sources()) {
        for (const char *suffix : {"insert", "delete", "update"})
            db.exec("DROP TRIGGER IF EXISTS " + triggerName(source, suffix));
    }
}

void resumeAndRebuild(SQLite::Database &db)
{
    for (const Source &source : sources()) {
        if (!storedSql(db, source.indexTable()))
            continue;
        for (const std::string &trigger : triggerSql(source))
            db.exec(trigger);
        rebuildOne(db, source);
    }
}

bool isCorruption(const SQLite::Exception &error)
{
    return (error.getErrorCode() & 0xff) == SQLITE_CORRUPT;
}

std::string matchQuery(const QStringList &words)
{
    std::string out;
    for (const QString &word : words) {
        const QStringList spellings = textfold::variants(word);
        if (spellings.isEmpty())
            continue;
        std::string terms;
        for (const QString &spelling : spellings) {
            // A quote inside the word is written twice, so no word ends its string early.
            const std::string quoted = QString(spelling).replace(u'"', QLatin1String("\"\"")).toStdString();
            if (!terms.empty())
                terms += " OR ";
            terms += '"' + quoted + "\"*";
        }
        if (!out.empty())
            out += " AND ";
        out += spellings.size() > 1 ? '(' + terms + ')' : terms;
    }
    return out;
}

} // namespace searchindex
