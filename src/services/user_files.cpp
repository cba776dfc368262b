// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/user_files.h"

#include "l10n/l10n.h"
#include "services/backup_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

/// The path with every symbolic link along it resolved, also when its last link points at a file
/// that does not exist yet (writing there would create that file).
QString resolved(const QString &path)
{
    // Made absolute first, so a relative path is taken against the working folder. The link chain
    // is then walked by hand, at most 40 hops, because canonicalFilePath gives an empty text for a
    // path that does not exist, and a dangling last link must still name the file that writing
    // would create.
    QString current = QFileInfo(path).absoluteFilePath();
    // A chain of links is followed as far as the system itself would follow it.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            break;
        current = info.symLinkTarget();
    }
    const QFileInfo info(current);
    if (info.exists())
        return info.canonicalFilePath();
    // When the target does not exist, its folder is canonicalised and the bare name appended. If
    // even the folder is missing, only "." and ".." are cleaned out. Example: a link out.csv
    // pointing at a missing /data/new.csv gives the canonical /data followed by new.csv.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(current) : QDir(folder).filePath(info.fileName());
}

bool sameFile(const QString &a, const QString &b)
{
#ifdef Q_OS_UNIX
    // Two paths name one file when device and inode agree, which catches hard links and
    // case-variant spellings. If either stat fails, for example on a missing file, they count as
    // different.
    struct stat first, second;
    if (::stat(QFile::encodeName(a).constData(), &first) != 0 || ::stat(QFile::encodeName(b).constData(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
#else
    // Elsewhere no identity check is made, so only the name comparisons in isProgramDataFile
    // apply.
    Q_UNUSED(a);
    Q_UNUSED(b);
    return false;
#endif
}

// True for the folder itself or anything beneath it, ignoring case. The added "/" keeps a sibling
// such as "safety2" from matching "safety"; an empty folder matches nothing.
bool within(const QString &path, const QString &folder)
{
    return !folder.isEmpty()
        && (path.compare(folder, Qt::CaseInsensitive) == 0
            || path.startsWith(folder + QLatin1Char('/'), Qt::CaseInsensitive));
}

QString fullDiskText()
{
    return tr("There is not enough free space on the disk.");
}

// Only a storage that reports a real free-space figure can refuse. An invalid, unready or negative
// reading lets the write go ahead and fail on its own if it must.
bool tooLittleSpace(const QString &folder, qint64 needed)
{
    const QStorageInfo storage(folder);
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < needed;
}

/// Why writing a file into `folder` failed, as the user reads it.
QString writeFailure(const QSaveFile &file, const QString &folder, qint64 needed)
{
    // Checked in order: a full disk first, then a folder the user may not write to, then a general
    // sentence naming the file.
    if (file.error() == QFileDevice::ResourceError || tooLittleSpace(folder, needed))
        return fullDiskText();
    if (!QFileInfo(folder).isWritable())
        return trf("Tillory may not write to the folder {0}.", QDir::toNativeSeparators(folder));
    return trf("The file {0} could not be written.", QDir::toNativeSeparators(file.fileName()));
}

} // namespace

bool isProgramDataFile(const QString &path, const QString &databasePath)
{
    if (path.isEmpty() || databasePath.isEmpty())
        return false;
    // Both sides are resolved the same way, so links, "." and ".." cannot hide the database from
    // the comparisons below.
    const QString target = resolved(path);
    const QFileInfo database(resolved(databasePath));
    const QString dataFolder = database.absolutePath();
    const QString safetyFolder = QDir(dataFolder).filePath(QString::fromLatin1(BackupService::safetyFolderName));

    if (within(target, safetyFolder))
        return true;
    const QFileInfo targetInfo(target);
    // Any name in the database's folder that begins with its file name counts; for a database
    // farm.db, both farm.db-wal and farm.db.bak are refused.
    if (targetInfo.absolutePath().compare(dataFolder, Qt::CaseInsensitive) == 0
        && targetInfo.fileName().startsWith(database.fileName(), Qt::CaseInsensitive))
        return true;
    // The same file under another name: a hard link, or a spelling a case-blind file system accepts.
    if (targetInfo.exists()) {
        // The empty suffix stands for the database itself. A companion that does not exist never
        // matches, since sameFile fails on a missing file.
        for (const char *suffix : {"", "-journal", "-wal", "-shm"})
            if (sameFile(target, database.absoluteFilePath() + QLatin1String(suffix)))
                return true;
        // A target whose folder is the safety folder under another spelling or a hard link is
        // refused too.
        if (QFileInfo(targetInfo.absolutePath()).exists() && sameFile(targetInfo.absolutePath(), safetyFolder))
            return true;
    }
    return false;
}

void writeUserFile(const QString &path, const QByteArray &bytes, const QString &databasePath)
{
    // The check comes before any byte is written, so a refused target is left untouched.
    if (isProgramDataFile(path, databasePath))
        throw BackupError(tr("This file holds Tillory's own farm data and cannot be replaced. Choose another "
                             "name or folder.")
                              .toStdString());
    writeFileAtomically(path, bytes);
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // A missing folder is reported by name rather than as a failed write.
    if (!QFileInfo(folder).isDir())
        throw BackupError(trf("The folder {0} does not exist.", QDir::toNativeSeparators(folder)).toStdString());
    // Refused before anything is written when the disk cannot hold the file.
    if (tooLittleSpace(folder, bytes.size()))
        throw BackupError(fullDiskText().toStdString());

    // QSaveFile writes to a temporary file and puts it in place of path only on commit, so the old
    // file survives every failure below.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw BackupError(writeFailure(file, folder, bytes.size()).toStdString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The reason is read while the failed write's error is still on the file; cancelWriting
        // then makes sure the temporary file never replaces path.
        const QString reason = writeFailure(file, folder, bytes.size());
        file.cancelWriting();
        throw BackupError(reason.toStdString());
    }
    // Commit does the replacing; a failure here still leaves the old file in place.
    if (!file.commit())
        throw BackupError(writeFailure(file, folder, bytes.size()).toStdString());
}
