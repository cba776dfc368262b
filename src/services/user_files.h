// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files the program writes where the user chose: backups and exports. They are written in one
// step and never over the farm's own data.

#include <QByteArray>
#include <QString>

/// Whether writing `path` would overwrite the farm's own data kept beside the database at
/// `databasePath`: the database file itself, its companions named after it ("-journal", "-wal",
/// "-shm"), or anything in the folder of the safety copies. Symbolic links, "." and ".." are
/// resolved first; an existing file is also compared by identity (a hard link, another spelling on
/// a file system that ignores case), and names beside the database are compared ignoring case.
bool isProgramDataFile(const QString &path, const QString &databasePath);

/// Writes a file the user picked: refuses, with nothing written, a target that is the farm's own
/// data (isProgramDataFile), then writes it as writeFileAtomically does. Throws BackupError with
/// the sentence to show.
void writeUserFile(const QString &path, const QByteArray &bytes, const QString &databasePath);

/// Writes a whole file in one step: the bytes go to a temporary file beside it, which replaces the
/// file only once completely written. Throws BackupError with the reason, in the current language,
/// when that fails (a missing folder, no permission, a full disk); the file at `path` is then as it
/// was.
void writeFileAtomically(const QString &path, const QByteArray &bytes);
