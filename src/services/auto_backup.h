// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class AppDatabase;

/// One automatic backup in the backups folder.
struct AutoBackupFile
{
    QString path;
    /// The day it was made, as its name gives it.
    QDate date;
    /// When it was written last.
    QDateTime modified;
};

/// The daily automatic backup: once a day while the program is used, a backup of the whole farm
/// (the same file "Backup Farm" writes) goes to Documents/Tillory/Backups, named after the day.
/// The work runs on a worker thread over a connection of its own, so the window never waits for
/// it. The last 7 daily and 4 weekly backups are kept, older ones removed. A failure is told once
/// (`failed`) and tried again the next day. The choice to switch it off and the time of the last
/// backup live in the preferences store.
class AutoBackup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    /// When the last automatic backup was written; invalid when there is none.
    Q_PROPERTY(QDateTime lastBackup READ lastBackup NOTIFY lastBackupChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    static constexpr const char *folderName = "Backups";
    static constexpr const char *filePrefix = "Tillory_auto_";
    static constexpr const char *fileSuffix = ".tillorybackup.json";
    static constexpr int keptDaily = 7;
    static constexpr int keptWeekly = 4;
    static constexpr auto enabledKey = "auto_backup_enabled";
    static constexpr auto lastBackupKey = "auto_backup_last";
    static constexpr auto failedOnKey = "auto_backup_failed_on";
    /// How often a running program looks whether a new day has come.
    static constexpr int checkIntervalMs = 60 * 60 * 1000;

    using Clock = std::function<QDateTime()>;

    /// Backs up `database` (its own file, opened again on the worker thread); `appVersion` is
    /// written into each backup.
    AutoBackup(AppDatabase &database, QString appVersion, QObject *parent = nullptr);
    ~AutoBackup() override;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    QDateTime lastBackup() const { return _lastBackup; }
    bool running() const { return _watcher.isRunning(); }

    /// Replaces the clock (QDateTime::currentDateTime by default).
    void setClock(Clock clock);

    /// The folder of the automatic backups: Backups beside the database.
    QString folder() const;
    /// "Tillory_auto_2026-03-14.tillorybackup.json".
    static QString fileNameFor(QDate date);
    /// The day in an automatic backup's file name; none for any other name.
    static std::optional<QDate> dateOfFileName(const QString &name);
    /// Which of the backups made on `dates` go on `today`: all but the newest of each of the 7
    /// latest days and the newest of each of the 4 latest weeks (Monday to Sunday) that have one.
    /// A day after `today` (a clock set back) is never removed and takes no place.
    static QList<QDate> datesToRemove(const QList<QDate> &dates, QDate today);
    /// The automatic backups in `folder`, newest first.
    static QList<AutoBackupFile> backupsIn(const QString &folder);
    QList<AutoBackupFile> backups() const { return backupsIn(folder()); }

    /// Whether a backup is due on `today`: switched on, none made that day and none failed.
    bool isDue(QDate today) const;
    /// Starts a backup in the background when one is due and none is running; true when it did.
    bool runIfDue();
    /// Looks first after `firstDelayMs` (the window is on screen by then), then every hour, so a
    /// program left open over midnight makes the next day's backup too.
    void start(int firstDelayMs);

signals:
    void enabledChanged();
    void lastBackupChanged();
    void runningChanged();
    /// A backup was written to `path`.
    void succeeded(const QString &path);
    /// A backup failed; `message` is ready to show. Said once: the next try is the next day.
    void failed(const QString &message);

private:
    struct Outcome
    {
        QString path;
        QString error;
        /// No farm is stored, so there was nothing to keep.
        bool skipped = false;
    };
    static Outcome _write(const QString &documents, const QString &folder, const QString &appVersion,
                          const QDateTime &now);
    void _finished();
    QString _dataFolder() const;

    AppDatabase &_db;
    QString _appVersion;
    Clock _clock;
    bool _enabled = true;
    QDateTime _lastBackup;
    QDate _failedOn;
    QDate _runningFor;
    QTimer _timer;
    QFutureWatcher<Outcome> _watcher;
};
