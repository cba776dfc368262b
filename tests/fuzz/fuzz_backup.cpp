// SPDX-License-Identifier: GPL-3.0-or-later
// Reads damaged backup files for a bounded time: a seeded mutation loop over real backups (the
// demo farm, an empty farm, one with awkward texts and numbers). Each round either changes the
// file's bytes and validates it, or changes its parsed values, signs them again and restores them
// into a temporary database. It stops at the first crash the sanitizers see, and aborts when a
// restore that failed has changed anything, or one that succeeded left broken references.
//
// Usage: fuzz_backup [--seconds N] [--seed S]

#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "data/seed/breed_seed.h"
#include "data/seed/demo_farm_seed.h"
#include "services/backup_json.h"
#include "services/backup_service.h"
#include "utils/id_gen.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using json = nlohmann::ordered_json;

namespace {

// Prints the round and the reason to standard error and aborts, so the run stops at the first
// broken rule; round 0 marks a check made before the loop.
[[noreturn]] void fail(const char *what, std::uint64_t round)
{
    std::fprintf(stderr, "fuzz_backup: round %llu: %s\n", static_cast<unsigned long long>(round), what);
    std::abort();
}

/// Every row of the backed-up tables, typed, in key order.
std::string dump(SQLite::Database &db)
{
    // Each row becomes the table name followed by every column's SQLite type code and text, so a
    // value that keeps its text but changes type (integer 1 to text "1") still changes the dump;
    // ORDER BY 1 sorts rows by their first column.
    std::string out;
    for (const char *table : BackupService::tables()) {
        SQLite::Statement q(db, std::string("SELECT * FROM ") + table + " ORDER BY 1");
        while (q.executeStep()) {
            out += table;
            for (int c = 0; c < q.getColumnCount(); ++c) {
                const SQLite::Column cell = q.getColumn(c);
                out += '|';
                out += std::to_string(cell.getType());
                out += ':';
                out += cell.getString();
            }
            out += '\n';
        }
    }
    return out;
}

// Every random choice of a round comes from one mt19937_64 seeded from the command line, so a seed
// fixes which mutations are picked.
class Fuzzer
{
public:
    explicit Fuzzer(std::uint32_t seed) : _random(seed) {}

    // Gives a value in [0, n-1], and 0 for n = 0, so an empty string or table never builds a
    // distribution whose upper bound wraps around; chance(30) holds for 30 of the 100 values
    // below(100) can give.
    std::size_t below(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(_random) : 0; }
    bool chance(int percent) { return below(100) < std::size_t(percent); }

    /// A few byte-level changes: flips, insertions, deletions, copies of a piece elsewhere.
    std::string mutateBytes(std::string text)
    {
        static const char *tokens[] = {"\"",   "\\",  "{",      "}",     "[",    "]",      ",",  ":",     "null", "true",
                                       "1e999", "-0", "\\u0000", "\\ud800", "1.5", "9223372036854775808", "\xff", "\xc3"};
        // One to four changes; the loop ends early once deletions or a cut have emptied the text.
        const int changes = 1 + int(below(4));
        for (int i = 0; i < changes && !text.empty(); ++i) {
            const std::size_t at = below(text.size());
            switch (below(5)) {
            case 0:
                // Flips a single bit of that byte.
                text[at] = char(text[at] ^ (1 << below(8)));
                break;
            case 1:
                text.insert(at, tokens[below(std::size(tokens))]);
                break;
            case 2:
                // Removes 1 to 16 bytes; erase stops at the end of the text.
                text.erase(at, 1 + below(16));
                break;
            case 3: {
                // Copies up to 64 bytes from another place to `at`; substr stops at the end, so
                // the copy may be shorter.
                const std::size_t from = below(text.size());
                text.insert(at, text.substr(from, 1 + below(64)));
                break;
            }
            default:
                // Cuts the text at `at`, shortening it by at least one byte because `at` is below
                // the size; at 0 it empties the text.
                text.resize(at);
                break;
            }
        }
        return text;
    }

    // One of ten kinds: null, small or extreme integers, tiny doubles, text with quotes,
    // backslash, newline and non-ASCII letters, nested arrays and objects, booleans, or a fresh
    // id.
    json randomValue()
    {
        switch (below(10)) {
        case 0: return nullptr;
        // below(5) - 2 gives -2 to 2.
        case 1: return std::int64_t(below(5)) - 2;
        case 2: return std::numeric_limits<std::int64_t>::min();
        case 3: return std::numeric_limits<std::uint64_t>::max();
        case 4: return 1e-7 * double(below(1000));
        case 5: return "text \" \\ \n é";
        case 6: return json::array({1, 2});
        case 7: return json::object({{"a", 1}});
        case 8: return bool(below(2));
        default: return newId().toStdString();
        }
    }

    /// A few changes to the parsed tables: values, members, rows and whole tables.
    void mutateTables(json &tables)
    {
        const int changes = 1 + int(below(3));
        for (int i = 0; i < changes; ++i) {
            // Checked on each pass, since an earlier pass may have erased the last table.
            if (!tables.is_object() || tables.empty())
                return;
            auto table = tables.begin();
            std::advance(table, long(below(tables.size())));
            json &rows = table.value();
            // About 5 in 100 changes drop a whole table and 3 in 100 replace its rows with a
            // single value; the rest reach a row.
            if (chance(5)) {
                tables.erase(table);
                continue;
            }
            if (chance(3)) {
                rows = randomValue();
                continue;
            }
            if (!rows.is_array() || rows.empty())
                continue;
            json &row = rows[below(rows.size())];
            if (chance(5)) {
                // Appends a copy of the row, giving the table two rows with the same values.
                rows.push_back(row);
                continue;
            }
            if (!row.is_object() || row.empty()) {
                row = randomValue();
                continue;
            }
            auto member = row.begin();
            std::advance(member, long(below(row.size())));
            switch (below(4)) {
            case 0:
                row.erase(member);
                break;
            case 1:
                // Adds a member that is not one of the table's columns; one of the two names holds
                // a quote, a parenthesis and an SQL comment marker.
                row[chance(50) ? "unknown_column" : "id\" TEXT); --"] = randomValue();
                break;
            // Cases 2 and 3 both land here, so half of the member changes replace a value.
            default:
                member.value() = randomValue();
                break;
            }
        }
    }

private:
    std::mt19937_64 _random;
};

/// The backups the mutations start from.
std::vector<std::string> seedBackups(const BackupService &service, const AppRepositories &repos)
{
    // The three seeds are built in order from one database: first with no farm, then the demo
    // farm, then the demo farm with an odd name, a tiny area and a very large preset price; each
    // build sees the changes made before it.
    const LocalDateTime now = LocalDateTime::now();
    std::vector<std::string> seeds;
    seeds.push_back(service.buildBackup(now).bytes.toStdString());
    const Farm farm = seedDemoFarm(repos);
    seeds.push_back(service.buildBackup(now).bytes.toStdString());
    Farm odd = farm;
    odd.name = QStringLiteral("Ödland \"Nord\"\n\t\x01 — 農場");
    odd.total_acres = 1e-7;
    repos.farms.updateFarm(odd);
    repos.settings.set(QStringLiteral("pricing_presets"), QStringLiteral("[{\"price\":1e21}]"));
    seeds.push_back(service.buildBackup(now).bytes.toStdString());
    return seeds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Options are read as name-value pairs; an unknown word is skipped and a later repeat wins; a
    // non-numeric --seconds reads as 0 and runs no rounds.
    int seconds = 60;
    std::uint32_t seed = 20261214u;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds"))
            seconds = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toUInt();
    }

    QTemporaryDir documents;
    // The database lives in the temporary folder, which goes away with `documents` at the end of
    // main.
    AppDatabase database(documents.path());
    const AppRepositories repos(database);
    repos.breeds.insertAll(buildSeedBreeds());
    const BackupService service(database, QStringLiteral("fuzz"));
    const std::vector<std::string> seeds = seedBackups(service, repos);
    // Unchanged seeds must validate, or no later result would mean anything.
    for (const std::string &s : seeds)
        if (!BackupService::validateBackupText(s))
            fail("a fresh backup does not validate", 0);

    Fuzzer fuzz(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::uint64_t round = 0, validated = 0, restored = 0, refused = 0;
    while (std::chrono::steady_clock::now() < end) {
        ++round;
        const std::string &base = seeds[fuzz.below(seeds.size())];
        // Half the rounds change the file's raw bytes and only validate it; accepted ones are
        // counted.
        if (fuzz.chance(50)) {
            validated += BackupService::validateBackupText(fuzz.mutateBytes(base)) ? 1 : 0;
            continue;
        }
        // The seeds are valid JSON, so this parse does not throw; the tables then get byte changes
        // (30%) or structural ones.
        json backup = json::parse(base);
        if (fuzz.chance(30)) {
            // Bytes of the tables changed, then signed again: odd JSON that validates.
            const json parsed = json::parse(fuzz.mutateBytes(backupjson::compact(backup["tables"])), nullptr, false);
            // With exceptions turned off, text that no longer parses yields a discarded value and
            // the round is skipped.
            if (parsed.is_discarded())
                continue;
            backup["tables"] = parsed;
        } else {
            fuzz.mutateTables(backup["tables"]);
        }
        if (fuzz.chance(10))
            backup["breed_names"] = fuzz.randomValue();
        try {
            // The checksum is recomputed so the changed tables pass validation and reach the
            // restore; tables it cannot checksum throw FormError and the round is skipped.
            backup["checksum"] = BackupService::checksumOf(backup["tables"]);
        } catch (const backupjson::FormError &) {
            continue;
        }
        const std::optional<json> valid = BackupService::validateBackupText(backup.dump());
        if (!valid)
            continue;

        SQLite::Database &db = database.database();
        const std::string before = dump(db);
        try {
            service.restoreFrom(*valid);
            ++restored;
            if (db.execAndGet("SELECT count(*) FROM pragma_foreign_key_check").getInt() != 0)
                fail("a restore left rows whose references point nowhere", round);
        } catch (const std::exception &) {
            // A restore that throws must leave every table exactly as the dump before it shows.
            ++refused;
            if (dump(db) != before)
                fail("a failed restore changed the data", round);
        }
        // Back to a full farm now and then, so the restores keep meeting real rows.
        if (fuzz.chance(20))
            service.restoreFrom(*BackupService::validateBackupText(seeds[1 + fuzz.below(seeds.size() - 1)]));
    }
    // Prints the seed so a failing run can be repeated with --seed.
    std::printf("fuzz_backup: seed %u, %llu rounds in %d s: %llu damaged files accepted, %llu restores done, "
                "%llu refused with nothing changed\n",
                seed, static_cast<unsigned long long>(round), seconds, static_cast<unsigned long long>(validated),
                static_cast<unsigned long long>(restored), static_cast<unsigned long long>(refused));
    return 0;
}
