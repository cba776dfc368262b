// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/backup_service.h"

#include "data/db/app_database.h"
#include "data/db/search_index.h"
#include "l10n/l10n.h"
#include "services/backup_json.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <unordered_set>

using json = nlohmann::ordered_json;

namespace {

/// The member after "checksum" that names the animals' catalogue breeds.
constexpr const char *breedNamesKey = "breed_names";

/// A prepared statement of the sqlite3 C API, finalized when it goes.
struct RawStatement
{
    RawStatement(sqlite3 *db, const std::string &text)
    {
        // The length counts the terminating zero that c_str() provides. A failed prepare throws
        // with the connection's error code.
        if (sqlite3_prepare_v2(db, text.c_str(), int(text.size()) + 1, &stmt, nullptr) != SQLITE_OK)
            throw SQLite::Exception(db, sqlite3_errcode(db));
    }
    ~RawStatement() { sqlite3_finalize(stmt); }
    RawStatement(const RawStatement &) = delete;
    RawStatement &operator=(const RawStatement &) = delete;

    sqlite3_stmt *stmt = nullptr;
};

// Two spaces per level.
std::string indent(int level)
{
    return std::string(size_t(level) * 2, ' ');
}

/// The table's rows in the two forms of a backup at once: compact (for the checksum) and indented
/// as the value of a member at the second level of the file.
struct TablesText
{
    // The tables' object in compact form, the text the checksum is taken over.
    std::string compact;
    // The same tables indented for the file; each cell's text is shared with `compact`.
    std::string pretty;
    // The `name` of the first row of farms, when that cell holds text.
    std::optional<QString> firstFarmName;
};

/// Appends one stored value to `out` in its JSON form.
void appendCell(std::string &out, sqlite3_stmt *stmt, int column, const char *table)
{
    // Goes by the storage class of this cell, not by the column's declared type. Blobs fall to the
    // default branch and are refused. Form errors are turned into messages that name the table.
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
        backupjson::appendInteger(out, sqlite3_column_int64(stmt, column));
        return;
    case SQLITE_FLOAT: {
        const double value = sqlite3_column_double(stmt, column);
        try {
            backupjson::appendReal(out, value);
        } catch (const backupjson::FormError &) {
            throw BackupError(trf("The table {0} holds a number that is not finite.", table).toStdString());
        }
        return;
    }
    case SQLITE_NULL:
        out += "null";
        return;
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        try {
            backupjson::appendString(out, std::string_view(text, size_t(sqlite3_column_bytes(stmt, column))));
        } catch (const backupjson::FormError &) {
            throw BackupError(trf("The table {0} holds a text that is not valid UTF-8.", table).toStdString());
        }
        return;
    }
    default:
        throw BackupError(trf("The table {0} holds binary data, which a backup cannot carry.", table).toStdString());
    }
}

// Both texts are built in one pass from the same cell text, so the file's tables compact back to
// exactly the bytes the checksum was taken over. `first` decides whether a comma comes before the
// table's member.
void readTable(sqlite3 *db, const char *table, TablesText &out, bool first)
{
    RawStatement query(db, std::string("SELECT * FROM ") + table);
    const int columns = sqlite3_column_count(query.stmt);
    // Each column's key, written once: compact ("\"id\":") and indented ("        \"id\": ").
    std::vector<std::string> compactKeys, prettyKeys;
    int nameColumn = -1;
    for (int c = 0; c < columns; ++c) {
        std::string key;
        backupjson::appendString(key, sqlite3_column_name(query.stmt, c));
        compactKeys.push_back(key + ':');
        prettyKeys.push_back(indent(4) + key + ": ");
        // Only the farms table's `name` column is tracked.
        if (std::strcmp(table, "farms") == 0 && std::strcmp(sqlite3_column_name(query.stmt, c), "name") == 0)
            nameColumn = c;
    }

    std::string tableKey;
    backupjson::appendString(tableKey, table);
    out.compact += first ? "" : ",";
    out.compact += tableKey + ":[";
    out.pretty += first ? "\n" : ",\n";
    // The table's key sits at level 2, its rows at 3 and their members at 4.
    out.pretty += indent(2) + tableKey + ": [";

    std::string cell;
    bool firstRow = true;
    int rc;
    while ((rc = sqlite3_step(query.stmt)) == SQLITE_ROW) {
        out.compact += firstRow ? "{" : ",{";
        out.pretty += firstRow ? "\n" : ",\n";
        out.pretty += indent(3) + "{\n";
        for (int c = 0; c < columns; ++c) {
            cell.clear();
            appendCell(cell, query.stmt, c, table);
            if (c > 0) {
                out.compact += ',';
                out.pretty += ",\n";
            }
            out.compact += compactKeys[size_t(c)];
            out.compact += cell;
            out.pretty += prettyKeys[size_t(c)];
            out.pretty += cell;
        }
        out.compact += '}';
        out.pretty += '\n' + indent(3) + '}';
        // Taken from the first row SQLite returns for SELECT *, which has no ORDER BY.
        if (firstRow && nameColumn >= 0 && sqlite3_column_type(query.stmt, nameColumn) == SQLITE_TEXT)
            out.firstFarmName = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(query.stmt, nameColumn)),
                sqlite3_column_bytes(query.stmt, nameColumn));
        firstRow = false;
    }
    // Any end other than SQLITE_DONE is an error of the read.
    if (rc != SQLITE_DONE)
        throw SQLite::Exception(db, rc);
    out.compact += ']';
    // An empty table reads "[]" in both forms.
    out.pretty += firstRow ? std::string("]") : '\n' + indent(2) + ']';
}

/// What a column of the database accepts.
struct ColumnRule
{
    /// The declared type: "TEXT", "INTEGER", "REAL" (anything else takes any value).
    std::string type;
    /// A row must give it a value: the primary key, or NOT NULL without a default.
    bool required = false;
    /// It refuses null: NOT NULL or the primary key (SQLite lets a text key be null).
    bool notNull = false;
};

/// A table's columns by name, as the database has them.
std::map<std::string, ColumnRule> columnsOf(SQLite::Database &db, const char *table)
{
    std::map<std::string, ColumnRule> columns;
    // upper(type) lets "text" match "TEXT". `dflt_value IS NULL` is 1 when the column has no
    // default.
    SQLite::Statement info(db, std::string("SELECT name, upper(type), \"notnull\", dflt_value IS NULL, pk "
                                           "FROM pragma_table_info('") + table + "')");
    while (info.executeStep()) {
        ColumnRule rule;
        rule.type = info.getColumn(1).getString();
        // pk is the column's position in the primary key, 0 for other columns.
        const bool key = info.getColumn(4).getInt() > 0;
        rule.notNull = key || info.getColumn(2).getInt() != 0;
        // Example: "name TEXT NOT NULL" with no default is notNull and required. "qty INTEGER NOT
        // NULL DEFAULT 0" is notNull but not required: an absent member takes the default, while
        // an explicit null is refused.
        rule.required = key || (rule.notNull && info.getColumn(3).getInt() != 0);
        columns.emplace(info.getColumn(0).getString(), rule);
    }
    return columns;
}

/// REAL columns whose record holds a text as the user typed it ("3.5 %"); SQLite keeps a text
/// that is no number as text there.
bool holdsText(std::string_view table, std::string_view column)
{
    // The only REAL column that accepts text.
    return table == "soil_tests" && column == "organic_matter";
}

/// Whether a value that can be stored at all has a type the column takes.
bool fitsColumn(const json &value, const ColumnRule &rule, std::string_view table, std::string_view column)
{
    // Null passes unless the column refuses it.
    if (value.is_null())
        return !rule.notNull;
    if (rule.type == "TEXT")
        return value.is_string();
    // Booleans count as integers, since bindValue stores them as 1 or 0.
    if (rule.type == "INTEGER")
        return value.is_number_integer() || value.is_boolean();
    if (rule.type == "REAL")
        return value.is_number() || (value.is_string() && holdsText(table, column));
    // Any other declared type, or none, accepts every storable value.
    return true;
}

QString shown(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string sqlIdentifier(std::string_view name)
{
    // Each quotation mark is doubled: a"b becomes "a""b".
    std::string out = "\"";
    for (char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

// Strings are bound without copying, so the JSON value must outlive the statement's exec.
// restoreFrom binds values that live in `backup`, or in `breeds` for remapped breed ids, for the
// whole insert.
void bindValue(SQLite::Statement &stmt, int index, const json &value)
{
    using T = json::value_t;
    switch (value.type()) {
    case T::null:
        stmt.bind(index);
        return;
    case T::boolean:
        stmt.bind(index, value.get<bool>() ? 1 : 0);
        return;
    case T::number_integer:
        stmt.bind(index, value.get<std::int64_t>());
        return;
    case T::number_unsigned:
        // checkRestorable has already limited unsigned values to the int64 range through storable.
        stmt.bind(index, static_cast<std::int64_t>(value.get<std::uint64_t>()));
        return;
    case T::number_float:
        stmt.bind(index, value.get<double>());
        return;
    case T::string:
        stmt.bindNoCopy(index, value.get_ref<const std::string &>());
        return;
    default:
        // checkRestorable refuses every other kind before anything is written.
        throw BackupError(tr("The file holds no tables of a farm.").toStdString());
    }
}

// Arrays, objects and binary values are refused, as are reals that are not finite and unsigned
// values above the int64 maximum.
bool storable(const json &value)
{
    using T = json::value_t;
    switch (value.type()) {
    case T::null:
    case T::boolean:
    case T::number_integer:
    case T::string:
        return true;
    case T::number_unsigned:
        return value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max());
    case T::number_float:
        return std::isfinite(value.get<double>());
    default:
        return false;
    }
}

// Null when the backup is not an object or lacks a `tables` object.
const json *tablesOf(const json &backup)
{
    if (!backup.is_object())
        return nullptr;
    const auto found = backup.find("tables");
    return found != backup.end() && found->is_object() ? &*found : nullptr;
}

/// The catalogue breeds the animals name, by id: {"<id>": {"species": "...", "name": "..."}}. Catalogue
/// ids differ per installation; with these, a restore elsewhere finds the same breed there.
std::string breedNames(sqlite3 *db)
{
    // Only the breeds some animal uses, ordered by id so the same data always gives the same text.
    RawStatement query(db, "SELECT DISTINCT b.id, b.species, b.name FROM animals a JOIN breeds b ON b.id = a.breed_id "
                           "ORDER BY b.id");
    std::string out = "{";
    bool first = true;
    const auto text = [&](int column) {
        return std::string_view(reinterpret_cast<const char *>(sqlite3_column_text(query.stmt, column)),
                                size_t(sqlite3_column_bytes(query.stmt, column)));
    };
    int rc;
    while ((rc = sqlite3_step(query.stmt)) == SQLITE_ROW) {
        out += first ? "\n" : ",\n";
        first = false;
        out += indent(2);
        backupjson::appendString(out, text(0));
        out += ": {\n" + indent(3) + "\"species\": ";
        backupjson::appendString(out, text(1));
        out += ",\n" + indent(3) + "\"name\": ";
        backupjson::appendString(out, text(2));
        out += '\n' + indent(2) + '}';
    }
    if (rc != SQLITE_DONE)
        throw SQLite::Exception(db, rc);
    // The closing brace sits at level 1, because the object is the value of a top-level member.
    out += first ? std::string("}") : '\n' + indent(1) + '}';
    return out;
}

/// Where each breed id of the backup's animals points in the local catalogue: the same id when the
/// catalogue has it, else the local breed of the same species and name the backup names for it.
/// Ids found in neither way are absent.
class BreedMap
{
public:
    // `_local` holds every local id. `byName` maps species and name to an id; with two local
    // breeds of the same pair, emplace keeps the first one read.
    BreedMap(SQLite::Database &db, const json &backup)
    {
        std::map<std::pair<std::string, std::string>, std::string> byName;
        SQLite::Statement local(db, "SELECT id, species, name FROM breeds");
        while (local.executeStep()) {
            _local.insert(local.getColumn(0).getString());
            byName.emplace(std::pair(local.getColumn(1).getString(), local.getColumn(2).getString()),
                           local.getColumn(0).getString());
        }
        // Without breed_names, only ids that exist locally survive.
        const auto names = backup.find(breedNamesKey);
        if (names == backup.end() || !names->is_object())
            return;
        for (const auto &[id, breed] : names->items()) {
            if (!breed.is_object())
                continue;
            const auto species = breed.find("species");
            const auto name = breed.find("name");
            if (species == breed.end() || name == breed.end() || !species->is_string() || !name->is_string())
                continue;
            // A backup entry whose species and name have no local breed is left out, so its
            // animals get a null breed.
            const auto found = byName.find(std::pair(species->get<std::string>(), name->get<std::string>()));
            if (found != byName.end())
                _elsewhere.emplace(id, json(found->second));
        }
    }

    /// The local breed for a stored breed_id, or null.
    const json &local(const json &stored) const
    {
        // A null or non-string stored id maps to null.
        if (!stored.is_string())
            return _none;
        // An id the local catalogue has is kept as it is, even when breed_names names it
        // otherwise.
        if (_local.count(stored.get_ref<const std::string &>()))
            return stored;
        const auto found = _elsewhere.find(stored.get_ref<const std::string &>());
        return found != _elsewhere.end() ? found->second : _none;
    }

private:
    std::unordered_set<std::string> _local;
    std::map<std::string, json> _elsewhere;
    // A member null, since local() returns a reference and cannot return a temporary.
    json _none;
};

} // namespace

const std::array<const char *, 20> &BackupService::tables()
{
    // buildBackup writes tables in this order, so the checksum depends on it. restoreFrom deletes
    // them in reverse and inserts in this order.
    static const std::array<const char *, 20> names{
        "farms",       "property_areas", "family_members", "animals",         "health_records",
        "feeds",       "feed_purchases", "egg_records",    "crops",           "plantings",
        "harvests",    "soil_tests",     "tasks",          "calendar_events", "expenses",
        "income",      "sales",          "inventory_items", "finance_categories", "app_settings",
    };
    return names;
}

BackupService::BackupService(AppDatabase &database, QString appVersion)
    : _db(database)
    , _appVersion(std::move(appVersion))
{
}

QString BackupService::timeStamp(const LocalDateTime &now)
{
    // Any fraction of a second after the first '.' is cut off, and ':' becomes '-' so the text
    // fits a file name; a time 09:05:07.123 gives 09-05-07.
    QString text = now.toString();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text.truncate(dot);
    return text.replace(QLatin1Char(':'), QLatin1Char('-'));
}

QString BackupService::suggestedFileName(const QString &farmName, const LocalDateTime &now)
{
    QString safe;
    safe.reserve(farmName.size());
    // Each UTF-16 unit outside A-Z, a-z, 0-9, '_' and '-' becomes '_': "Green Acres" gives
    // "Green_Acres", and a character outside the BMP gives two underscores.
    for (const QChar c : farmName) {
        const char16_t u = c.unicode();
        const bool kept = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || u == u'_' || u == u'-';
        safe += kept ? c : QLatin1Char('_');
    }
    return QStringLiteral("Tillory_") + safe + QLatin1Char('_') + timeStamp(now)
        + QStringLiteral(".tillorybackup.json");
}

BackupFile BackupService::buildBackup(const LocalDateTime &now) const
{
    sqlite3 *db = _db.database().getHandle();
    TablesText text;
    // The two texts open the tables' object; readTable appends each table with its separating
    // comma.
    text.compact = "{";
    text.pretty = "{";
    bool first = true;
    for (const char *table : tables()) {
        readTable(db, table, text, first);
        first = false;
    }
    text.compact += '}';
    text.pretty += '\n' + indent(1) + '}';

    BackupFile file;
    // The fallback covers a farms table with no rows, or a first row whose name is not text.
    file.farmName = text.firstFarmName.value_or(QString::fromLatin1(fallbackFarmName));
    file.suggestedName = suggestedFileName(file.farmName, now);

    std::string out = "{\n";
    const auto member = [&](const char *key, const std::string &value, bool last = false) {
        out += indent(1);
        backupjson::appendString(out, key);
        out += ": ";
        out += value;
        out += last ? "\n" : ",\n";
    };
    const auto string = [](const QString &value) {
        std::string s;
        backupjson::appendString(s, value.toStdString());
        return s;
    };
    member("backup_date", string(now.toString()));
    member("app_version", string(_appVersion));
    member("schema_version", std::to_string(AppDatabase::schemaVersion));
    member("farm_name", string(file.farmName));
    member("tables", text.pretty);
    // The checksum covers only the tables' compact form; the other members can differ without
    // invalidating it.
    member("checksum", '"' + backupjson::sha256Hex(text.compact) + '"');
    // Written after the checksum and outside the tables, so the breed names are not covered by it.
    member(breedNamesKey, breedNames(db), true);
    out += '}';
    file.bytes = QByteArray(out.data(), qsizetype(out.size()));
    return file;
}

std::string BackupService::checksumOf(const json &tables)
{
    // Compacts the parsed tables again. Integers stay integers and reals stay reals, so "45.0" in
    // the file comes back as "45.0", and the result matches the checksum buildBackup wrote.
    return backupjson::sha256Hex(backupjson::compact(tables));
}

std::optional<json> BackupService::validateBackupText(std::string_view text)
{
    // Nesting far beyond a backup's is refused before parsing: copying or destroying such a value
    // would recurse as deep as the nesting goes.
    int depth = 0;
    // Brackets are counted only outside strings; a backslash skips the next character, so \" does
    // not end a string. Malformed text gets through this scan and is refused by the parser.
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > backupjson::maxDepth)
                return std::nullopt;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    // With exceptions switched off, a parse error gives a discarded value instead of throwing.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return std::nullopt;
    const json *tables = tablesOf(doc);
    const auto checksum = doc.find("checksum");
    if (!tables || checksum == doc.end() || !checksum->is_string())
        return std::nullopt;
    try {
        // compact can throw FormError, for instance on text that is not valid UTF-8; such a file
        // is treated as invalid.
        if (checksumOf(*tables) != checksum->get_ref<const std::string &>())
            return std::nullopt;
    } catch (const backupjson::FormError &) {
        return std::nullopt;
    }
    return doc;
}

std::optional<json> BackupService::validateBackupFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return validateBackupText(std::string_view(bytes.constData(), size_t(bytes.size())));
}

bool BackupService::isFromNewerVersion(const json &backup)
{
    if (!backup.is_object())
        return false;
    const auto version = backup.find("schema_version");
    // Compared as a double, so an integer or a real version works; an absent or non-numeric
    // version counts as not newer.
    return version != backup.end() && version->is_number() && version->get<double>() > AppDatabase::schemaVersion;
}

// Every check runs before restoreFrom writes anything. A known table missing from the backup is
// skipped here and later only emptied.
void BackupService::checkRestorable(const json &backup) const
{
    if (isFromNewerVersion(backup))
        throw BackupError(tr("This backup was made by a newer version of Tillory.").toStdString());
    const json *tables = tablesOf(backup);
    if (!tables)
        throw BackupError(tr("The file holds no tables of a farm.").toStdString());
    const auto &known = BackupService::tables();
    // A table name this version does not list is refused, even when its rows are empty.
    for (const auto &[name, rows] : tables->items())
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw BackupError(trf("The backup holds a table {0} that this version of Tillory does not know.",
                                  shown(name))
                                  .toStdString());
    SQLite::Database &db = _db.database();
    for (const char *table : known) {
        const auto rows = tables->find(table);
        if (rows == tables->end())
            continue;
        if (!rows->is_array())
            throw BackupError(trf("The backup's table {0} is not a list of rows.", table).toStdString());
        // The rules come from the local database's schema, not from the backup.
        const std::map<std::string, ColumnRule> columns = columnsOf(db, table);
        for (const json &row : *rows) {
            if (!row.is_object())
                throw BackupError(trf("The backup's table {0} holds a row that is not a record.", table).toStdString());
            for (const auto &[key, value] : row.items()) {
                const auto column = columns.find(key);
                if (column == columns.end())
                    throw BackupError(trf("The backup's table {0} has a column \"{1}\" that this version of "
                                          "Tillory does not know.",
                                          table, shown(key))
                                          .toStdString());
                if (!storable(value))
                    throw BackupError(trf("The backup's table {0} holds a value in column \"{1}\" that cannot "
                                          "be stored.",
                                          table, shown(key))
                                          .toStdString());
                // A null in a column that refuses null is left to the loop below, which reports
                // the missing value.
                if (value.is_null() && column->second.notNull)
                    continue; // reported below as a missing value
                if (!fitsColumn(value, column->second, table, key))
                    throw BackupError(trf("The backup's table {0} holds a value of the wrong type in column "
                                          "\"{1}\".",
                                          table, shown(key))
                                          .toStdString());
            }
            for (const auto &[name, rule] : columns) {
                if (!rule.notNull)
                    continue;
                const auto value = row.find(name);
                // An absent member is missing only when the column has no default. A present null
                // is missing for every notNull column.
                const bool missing = value == row.end() ? rule.required : value->is_null();
                if (missing)
                    throw BackupError(trf("A row of the backup's table {0} has no value in column \"{1}\", "
                                          "which needs one.",
                                          table, shown(name))
                                          .toStdString());
            }
        }
    }
}

bool BackupService::isProgramDataFile(const QString &path) const
{
    return ::isProgramDataFile(path, _db.databasePath());
}

void BackupService::saveFile(const QString &path, const QByteArray &bytes) const
{
    writeUserFile(path, bytes, _db.databasePath());
}

QString BackupService::createSafetyBackup(const LocalDateTime &now) const
{
    SQLite::Database &source = _db.database();
    const QDir folder(QFileInfo(_db.databasePath()).dir().filePath(QString::fromLatin1(safetyFolderName)));
    // The copies go into a folder beside the database.
    if (!QDir().mkpath(folder.path()))
        throw BackupError(trf("The folder {0} could not be created.", folder.path()).toStdString());
    const QString stem = QStringLiteral("pre_restore_") + timeStamp(now);
    QString path = folder.filePath(stem + QStringLiteral(".db"));
    // An earlier copy of the same second is kept: safety copies are never overwritten.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".db"));

    // The copy grows under a name no safety copy has and takes its own only when complete. What an
    // earlier copy that was cut off (the program killed, the power gone) left is cleared first.
    const QString unfinishedPrefix = QStringLiteral("unfinished_");
    // Hidden files are included in the clean-up.
    for (const QString &name : folder.entryList({unfinishedPrefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    const QString temporary = folder.filePath(unfinishedPrefix + QFileInfo(path).completeBaseName() + QStringLiteral(".tmp"));

    const QStorageInfo storage(folder.path());
    // A negative or invalid result means the free space is unknown, and the check is skipped.
    // Otherwise the database's own size is the space required.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < QFileInfo(_db.databasePath()).size())
        throw BackupError(tr("There is not enough free space on the disk for the safety copy.").toStdString());
    try {
        {
            SQLite::Database copy(temporary.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Backup backup(copy, source);
            // -1 copies every page in one step.
            if (backup.executeStep(-1) != SQLITE_DONE)
                throw BackupError(tr("The database could not be copied completely.").toStdString());
        }
        if (!QFile::rename(temporary, path))
            throw BackupError(trf("The safety copy could not be saved as {0}.", QDir::toNativeSeparators(path)).toStdString());
    } catch (...) {
        // On any failure the temporary file and its journal are removed and the error is passed
        // on.
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
        throw;
    }
    return path;
}

void BackupService::restoreFrom(const json &backup) const
{
    // A refused backup throws here, before anything is deleted.
    checkRestorable(backup);
    const json &tables = *tablesOf(backup);
    SQLite::Database &db = _db.database();

    // Catalogue ids are made per installation: an animal's breed from elsewhere becomes the local
    // breed of the same name, or none.
    const BreedMap breeds(db, backup);

    // Any throw below leaves the transaction uncommitted, so the deletes and inserts are rolled
    // back together.
    SQLite::Transaction transaction(db);
    // Every row changes: the search's index is made anew once at the end, not row by row.
    searchindex::suspendTriggers(db);
    const auto &names = BackupService::tables();
    // Deletes in reverse order of tables(), including tables the backup does not hold, so those
    // end up empty.
    for (auto table = names.rbegin(); table != names.rend(); ++table)
        db.exec(std::string("DELETE FROM ") + *table);

    for (const char *table : names) {
        const auto rows = tables.find(table);
        if (rows == tables.end())
            continue;
        const bool animals = std::strcmp(table, "animals") == 0;
        // One statement per set of members; the rows of a table normally all share one.
        std::map<std::string, std::unique_ptr<SQLite::Statement>> statements;
        for (const json &row : *rows) {
            std::string signature;
            for (const auto &[key, value] : row.items())
                signature += key + '\n';
            auto &stmt = statements[signature];
            if (!stmt) {
                std::string columns, marks;
                for (const auto &[key, value] : row.items()) {
                    columns += (columns.empty() ? "" : ", ") + sqlIdentifier(key);
                    marks += marks.empty() ? "?" : ", ?";
                }
                // A row with no members takes every column's default.
                const std::string text = row.empty()
                    ? std::string("INSERT INTO ") + table + " DEFAULT VALUES"
                    : std::string("INSERT INTO ") + table + " (" + columns + ") VALUES (" + marks + ")";
                stmt = std::make_unique<SQLite::Statement>(db, text);
            }
            int index = 1;
            for (const auto &[key, value] : row.items())
                bindValue(*stmt, index++, animals && key == "breed_id" ? breeds.local(value) : value);
            stmt->exec();
            // Reset so the statement can be bound again for the next row with the same members.
            stmt->reset();
        }
    }
    // The search index is rebuilt inside the transaction, so the commit makes the data and the
    // index visible together.
    searchindex::resumeAndRebuild(db);
    transaction.commit();
}
