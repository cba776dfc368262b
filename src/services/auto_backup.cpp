// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/auto_backup.h"

#include "data/db/app_database.h"
#include "l10n/l10n.h"
#include "services/backup_service.h"
#include "utils/local_date_time.h"

#include <SQLiteCpp/Database.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The default clock; setClock falls back to it when given an empty function, so `_clock` can
// always be called.
QDateTime systemNow()
{
    return QDateTime::currentDateTime();
}

/// Removes the automatic backups the keeping rule lets go.
void prune(const QString &folder, QDate today)
{
    // Works from the dates in the file names, not from the files' modification times, and removes
    // every file whose date datesToRemove gives back.
    const QList<AutoBackupFile> files = AutoBackup::backupsIn(folder);
    QList<QDate> dates;
    for (const AutoBackupFile &file : files)
        dates << file.date;
    const QList<QDate> gone = AutoBackup::datesToRemove(dates, today);
    for (const AutoBackupFile &file : files)
        if (gone.contains(file.date))
            QFile::remove(file.path);
}

} // namespace

// An absent or unreadable stored time or day reads as an invalid QDateTime or QDate, so no failed
// day matches today and lastBackup reads as none. The timer is set up here but only runs once
// start() is called.
AutoBackup::AutoBackup(AppDatabase &database, QString appVersion, QObject *parent)
    : QObject(parent)
    , _db(database)
    , _appVersion(std::move(appVersion))
    , _clock(&systemNow)
{
    QSettings settings;
    _enabled = settings.value(QLatin1String(enabledKey), true).toBool();
    _lastBackup = QDateTime::fromString(settings.value(QLatin1String(lastBackupKey)).toString(), Qt::ISODateWithMs);
    _failedOn = QDate::fromString(settings.value(QLatin1String(failedOnKey)).toString(), Qt::ISODate);
    _timer.setInterval(checkIntervalMs);
    // start(firstDelayMs) set the timer's interval to the first delay, so it is put back to the
    // hourly check after each look.
    connect(&_timer, &QTimer::timeout, this, [this] {
        runIfDue();
        _timer.setInterval(checkIntervalMs);
    });
    // The watcher signals on this object's thread, so _finished may touch members and settings
    // directly.
    connect(&_watcher, &QFutureWatcherBase::finished, this, &AutoBackup::_finished);
}

AutoBackup::~AutoBackup()
{
    // The worker holds no reference to this object; it only has to end before the program does.
    _watcher.waitForFinished();
}

void AutoBackup::setEnabled(bool enabled)
{
    // An unchanged value writes nothing to the settings and emits no signal.
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    QSettings().setValue(QLatin1String(enabledKey), enabled);
    emit enabledChanged();
}

void AutoBackup::setClock(Clock clock)
{
    // An empty function brings back the system clock.
    _clock = clock ? std::move(clock) : Clock(&systemNow);
}

QString AutoBackup::_dataFolder() const
{
    // The program has the database open by the time it asks; a file that cannot be opened has
    // nothing to back up.
    try {
        // The database's own folder. When the path cannot be had, the empty result makes folder()
        // empty and isDue false.
        return QFileInfo(_db.databasePath()).absolutePath();
    } catch (const std::exception &) {
        return {};
    }
}

QString AutoBackup::folder() const
{
    const QString data = _dataFolder();
    // For example, a database in .../Tillory gives .../Tillory/Backups.
    return data.isEmpty() ? QString() : QDir(data).filePath(QString::fromLatin1(folderName));
}

QString AutoBackup::fileNameFor(QDate date)
{
    return QString::fromLatin1(filePrefix) + date.toString(Qt::ISODate) + QString::fromLatin1(fileSuffix);
}

std::optional<QDate> AutoBackup::dateOfFileName(const QString &name)
{
    const QLatin1StringView prefix(filePrefix);
    const QLatin1StringView suffix(fileSuffix);
    if (!name.startsWith(prefix) || !name.endsWith(suffix))
        return std::nullopt;
    // The text between prefix and suffix.
    const QString middle = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Exactly YYYY-MM-DD: "2026-3-4" or any other spelling is not one of ours.
    if (middle.size() != 10)
        return std::nullopt;
    // Qt::ISODate also refuses days that do not exist, such as 2026-02-30, which give an invalid
    // date.
    const QDate date = QDate::fromString(middle, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// Example: with a backup on each of the last 30 days, the 7 newest stay. The weekly pass counts
// the weeks those 7 days fall in too, then adds the Sunday of each older week until four weeks are
// counted, so 9 or 10 files remain. Dates after `today` never enter `past`, so they are neither
// kept nor removed.
QList<QDate> AutoBackup::datesToRemove(const QList<QDate> &dates, QDate today)
{
    QList<QDate> past;
    for (const QDate &date : dates)
        if (date.isValid() && date <= today && !past.contains(date))
            past << date;
    // Newest first, so the first date met in each week is that week's newest.
    std::sort(past.begin(), past.end(), std::greater<>());

    QSet<QDate> kept;
    for (qsizetype i = 0; i < past.size() && i < keptDaily; ++i)
        kept.insert(past[i]);
    // The newest backup of each week, for the latest weeks that have one.
    QList<QPair<int, int>> weeks;
    for (const QDate &date : past) {
        int weekYear = 0;
        // The ISO week and its year, so late December and early January days land in the right
        // week.
        const int week = date.weekNumber(&weekYear);
        const QPair<int, int> key(weekYear, week);
        if (weeks.contains(key))
            continue;
        // Stops at the fifth distinct week; a date of an already counted week is skipped before
        // this test.
        if (weeks.size() == keptWeekly)
            break;
        weeks << key;
        kept.insert(date);
    }

    QList<QDate> gone;
    for (const QDate &date : past)
        if (!kept.contains(date))
            gone << date;
    return gone;
}

QList<AutoBackupFile> AutoBackup::backupsIn(const QString &folder)
{
    QList<AutoBackupFile> files;
    if (folder.isEmpty())
        return files;
    // The pattern only narrows the list; dateOfFileName still drops names whose middle is not an
    // exact date.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        {QString::fromLatin1(filePrefix) + QLatin1Char('*') + QString::fromLatin1(fileSuffix)}, QDir::Files);
    for (const QFileInfo &entry : entries)
        if (const std::optional<QDate> date = dateOfFileName(entry.fileName()))
            files.append({entry.absoluteFilePath(), *date, entry.lastModified()});
    std::sort(files.begin(), files.end(),
              [](const AutoBackupFile &a, const AutoBackupFile &b) { return a.date > b.date; });
    return files;
}

bool AutoBackup::isDue(QDate today) const
{
    // A failure blocks further tries only until the date changes.
    if (!_enabled || _failedOn == today)
        return false;
    const QString dir = folder();
    // Any file with today's name counts, including one written by an earlier run of the program.
    return !dir.isEmpty() && !QFileInfo::exists(QDir(dir).filePath(fileNameFor(today)));
}

bool AutoBackup::runIfDue()
{
    // The clock is read once: the due check, the file name and the backup's time all use this
    // `now`, so a run that crosses midnight stays on one day.
    const QDateTime now = _clock();
    if (running() || !isDue(now.date()))
        return false;
    // The worker opens its own connection to the same file.
    const QString documents = QFileInfo(_dataFolder()).absolutePath();
    // Kept for _finished, which records a failure against the day the run started, not the day it
    // ends.
    _runningFor = now.date();
    // Both the watcher and the worker hold the promise, so it lives until the worker has finished.
    // The future is given to the watcher before the work starts, so its end is not missed.
    auto promise = std::make_shared<QPromise<Outcome>>();
    _watcher.setFuture(promise->future());
    promise->start();
    // The task captures only values and calls the static _write, never `this`.
    QThreadPool::globalInstance()->start(
        [promise, documents, folder = folder(), appVersion = _appVersion, now] {
            promise->addResult(_write(documents, folder, appVersion, now));
            promise->finish();
        });
    // Emitted after the future has started, so running() already reads true.
    emit runningChanged();
    return true;
}

void AutoBackup::start(int firstDelayMs)
{
    _timer.start(firstDelayMs);
}

AutoBackup::Outcome AutoBackup::_write(const QString &documents, const QString &folder, const QString &appVersion,
                                       const QDateTime &now)
{
    Outcome outcome;
    try {
        AppDatabase database(documents);
        // With no farm stored the run is skipped and no file is written, so isDue stays true and
        // the next hourly look tries again.
        if (database.database().execAndGet("SELECT count(*) FROM farms").getInt() == 0) {
            outcome.skipped = true;
            return outcome;
        }
        const BackupFile file = BackupService(database, appVersion).buildBackup(LocalDateTime::fromQDateTime(now));
        // mkpath also succeeds when the folder already exists.
        if (!QDir().mkpath(folder))
            throw BackupError(trf("The folder {0} could not be created.", QDir::toNativeSeparators(folder)).toStdString());
        const QString path = QDir(folder).filePath(fileNameFor(now.date()));
        writeFileAtomically(path, file.bytes);
        outcome.path = path;
        // Pruning runs after the new file exists, so today's backup takes the first daily place.
        prune(folder, now.date());
    } catch (const std::exception &e) {
        outcome.error = QString::fromUtf8(e.what());
    }
    return outcome;
}

void AutoBackup::_finished()
{
    const Outcome outcome = _watcher.result();
    const QDate day = _runningFor;
    // The watcher has finished, so running() reads false by now.
    emit runningChanged();
    // A skipped run changes no setting and reports nothing.
    if (outcome.skipped)
        return;
    QSettings settings;
    if (!outcome.error.isEmpty()) {
        // The failed day is also stored, so a restart on the same day does not try again.
        _failedOn = day;
        settings.setValue(QLatin1String(failedOnKey), day.toString(Qt::ISODate));
        emit failed(trf("Automatic backup failed: {0}", outcome.error));
        return;
    }
    // The time comes from the written file, not from the clock.
    _lastBackup = QFileInfo(outcome.path).lastModified();
    settings.setValue(QLatin1String(lastBackupKey), _lastBackup.toString(Qt::ISODateWithMs));
    emit lastBackupChanged();
    emit succeeded(outcome.path);
}
