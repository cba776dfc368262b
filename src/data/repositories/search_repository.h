// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/local_date_time.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class AppDatabase;

/// One record a search found, with the texts a result row shows.
struct SearchHit
{
    /// What the record is: "animal", "healthRecord", "crop", "planting", "harvest", "landArea",
    /// "soilTest", "familyMember", "expense", "income", "feed", "inventoryItem", "chore", "event".
    QString kind;
    QString id;
    /// The record's main text as stored (a name, title or description); may be empty.
    QString title;
    /// Its stored code the row names in words (species, category, type, status); may be empty.
    QString code;
    /// The record's date, when it has one.
    std::optional<LocalDateTime> date;
    /// The record it belongs to (a health record's animal, a planting's or harvest's crop) and
    /// that record's name, or the breed name of an animal.
    QString parentId;
    QString parentTitle;
    /// The record's other searched texts, in the order they are searched for an excerpt.
    QStringList texts;
};

/// Finds the current farm's records by their words through the full-text index, and by the names
/// the program gives stored codes in the current language (a built-in ledger category, a species,
/// a land use, a breed of the catalogue). Every typed word must begin a word of the record or of
/// one of those names.
class SearchRepository
{
public:
    /// The kinds in the order their results are grouped.
    static const QStringList &kinds();

    explicit SearchRepository(AppDatabase &db) : _db(db) {}

    /// At most `perKind` records of each kind of the farm that match every one of the folded
    /// `words` (textfold::searchWords), newest first where the records are dated. Nothing for no
    /// words. A damaged index is rebuilt from the records once and the search run again; other
    /// errors reach the caller.
    QList<SearchHit> search(const QString &farmId, const QStringList &words, int perKind) const;

    /// The columns of the record of `kind` with `id` (for "healthRecord", "planting" and "harvest"
    /// those of the animal or crop they belong to: that is where they are shown), or an empty map
    /// when there is none.
    QVariantMap openingRecord(const QString &kind, const QString &id) const;

private:
    QList<SearchHit> _search(const QString &farmId, const QStringList &words, int perKind) const;

    AppDatabase &_db;
};
