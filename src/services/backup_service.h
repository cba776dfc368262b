// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/user_files.h"
#include "utils/local_date_time.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class AppDatabase;

/// A backup or restore refused for a reason of its own: the sentence says why, in the current
/// language, ready to be shown after "Restore failed: " or "Backup failed: ".
class BackupError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A whole backup file, ready to be saved.
struct BackupFile
{
    /// The UTF-8 text of the file.
    QByteArray bytes;
    QString farmName;
    /// "Tillory_<farm name>_<time stamp>.tillorybackup.json".
    QString suggestedName;
};

/// Builds, checks and restores backups of the whole farm: one JSON file with every row of the
/// farm's 20 tables (the breed catalogue and the weather cache stay out), a SHA-256 checksum over
/// the tables, which any installation can validate, and after it the species and name of each
/// catalogue breed the animals name, so that another installation finds its own copy of it.
class BackupService
{
public:
    /// The tables of a backup, parents before children: restored in this order, emptied in reverse.
    static const std::array<const char *, 20> &tables();
    /// The farm name written when there is no farm row or its name is missing.
    static constexpr const char *fallbackFarmName = "Family Farm";
    /// The folder of the safety copies, next to the database file.
    static constexpr const char *safetyFolderName = "safety_backups";

    /// `appVersion` is written as "app_version".
    BackupService(AppDatabase &database, QString appVersion);

    /// The backup of everything stored now, dated `now`. Throws on a read error or a value that
    /// has no JSON form.
    BackupFile buildBackup(const LocalDateTime &now) const;

    /// "2026-03-14T09-05-30": the moment's stored text with ":" replaced and cut before the ".".
    static QString timeStamp(const LocalDateTime &now);
    /// The name proposed for saving: characters other than A–Z, a–z, 0–9, "_" and "-" of the farm
    /// name become "_".
    static QString suggestedFileName(const QString &farmName, const LocalDateTime &now);

    /// The parsed backup when the file is one: a JSON object whose "tables" is an object and whose
    /// "checksum" is a text equal to the digest of the tables' compact form. Anything else
    /// (unreadable, not JSON, tampered) gives none.
    static std::optional<nlohmann::ordered_json> validateBackupFile(const QString &path);
    static std::optional<nlohmann::ordered_json> validateBackupText(std::string_view text);
    /// The checksum of a "tables" value, as a valid backup carries it.
    static std::string checksumOf(const nlohmann::ordered_json &tables);

    /// Whether the backup names a "schema_version" above this program's: a newer program wrote it,
    /// and this one cannot know what its tables mean.
    static bool isFromNewerVersion(const nlohmann::ordered_json &backup);

    /// Throws BackupError when restoring `backup` would fail or lose data before touching the
    /// database: a backup of a newer version, a table this program does not know, a table that is
    /// not a list of rows, a row that is not an object, a member that names no column of its table,
    /// a value that cannot be stored or has the wrong type for its column (a text amount), a
    /// missing or empty value a column requires (an id, a NOT NULL column without a default).
    void checkRestorable(const nlohmann::ordered_json &backup) const;

    /// Whether writing `path` would overwrite this farm's own data: the database, its companion
    /// files or a safety copy.
    bool isProgramDataFile(const QString &path) const;
    /// Writes a backup, an export or any other file the user picked (writeUserFile): refused with
    /// nothing written when `path` is this farm's own data. Throws BackupError with the sentence
    /// to show.
    void saveFile(const QString &path, const QByteArray &bytes) const;

    /// Copies the open database, every committed row, to safety_backups/pre_restore_<time
    /// stamp>.db beside it (with a number added when that name is taken) and gives the copy's path.
    /// The copy is written under a temporary name and takes its own name only once complete, so a
    /// file named like a safety copy is always a whole one; a failed copy leaves no file.
    QString createSafetyBackup(const LocalDateTime &now) const;

    /// Replaces the data of the 20 tables with the backup's, in one transaction: every table is
    /// emptied (children first), then the rows of each table are inserted (parents first); a
    /// missing table counts as empty. Catalogue ids differ per installation: an animal's breed that
    /// the local catalogue lacks becomes the local breed of the species and name the backup's
    /// "breed_names" gives for it, and is cleared when there is none.
    /// It checks the backup first (checkRestorable); on any failure nothing has changed.
    void restoreFrom(const nlohmann::ordered_json &backup) const;

private:
    AppDatabase &_db;
    QString _appVersion;
};
