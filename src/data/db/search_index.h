// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace SQLite {
class Database;
class Exception;
}

// The full-text index behind the search: one FTS5 table per table of records ("search_<table>"),
// over that table's own rows (external content, keyed by the row's rowid), folding case and
// accents as the search does. Triggers on the record tables keep it current with every insert,
// update and delete, including a restore's and the cascades'. It holds nothing of its own, so it
// is left out of backups and rebuilt from the records whenever it is missing, made by another
// definition, or found damaged.
namespace searchindex {

/// One indexed table and the text columns its index covers.
struct Source
{
    const char *table;
    std::vector<const char *> columns;

    /// The index table's name: "search_" and the table's.
    std::string indexTable() const;
};

/// Every indexed table.
const std::vector<Source> &sources();

/// Creates what is missing of the index (tables, triggers) and fills a new index table from its
/// records; an index table of another definition is made anew. A record table that is missing is
/// left out. Runs on every open of the database, inside its transaction.
void ensure(SQLite::Database &db);

/// Fills every index table anew from the records.
void rebuild(SQLite::Database &db);

/// For a change of many rows (a restore) inside an open transaction: drops the triggers, so the
/// rows are written without following them one by one. resumeAndRebuild() puts the triggers
/// back and makes the index anew from the records, far faster than row by row. A change that
/// fails rolls back with its transaction, the triggers included.
void suspendTriggers(SQLite::Database &db);
void resumeAndRebuild(SQLite::Database &db);

/// Whether an error says that the database (or the index in it) is damaged.
bool isCorruption(const SQLite::Exception &error);

/// The FTS5 query for folded search words: each word quoted (its quotes doubled) as a prefix term,
/// any of its spellings (textfold::variants) for a word, all words required. Empty without words.
std::string matchQuery(const QStringList &words);

} // namespace searchindex
