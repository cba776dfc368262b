// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/locale_controller.h"
#include "services/auto_backup.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The automatic backups as the settings screen shows them: the switch that turns them off, the
/// time of the last one, and the backups the restore dialog offers, newest first.
class SettingsAutoBackupListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AutoBackup *autoBackup READ autoBackup WRITE setAutoBackup NOTIFY autoBackupChanged REQUIRED)
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged)
    /// "Last automatic backup: Dec 13, 2026 at 2:05 PM", or "No automatic backup yet".
    Q_PROPERTY(QString lastBackupText READ lastBackupText NOTIFY stateChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        /// When it was made: "Dec 13, 2026 at 2:05 PM".
        LabelRole,
        /// "Restore the automatic backup of Dec 13, 2026 at 2:05 PM".
        AccessibleNameRole
    };

    explicit SettingsAutoBackupListModel(QObject *parent = nullptr);

    /// A moment as its day and time of day in the current language: "Dec 13, 2026 at 2:05 PM",
    /// "13. Dez. 2026 um 14:05". An invalid moment gives an empty text.
    static QString momentText(const QDateTime &moment);

    AutoBackup *autoBackup() const { return _autoBackup; }
    void setAutoBackup(AutoBackup *autoBackup);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    bool enabled() const;
    QString lastBackupText() const;
    int count() const { return static_cast<int>(_files.size()); }

    /// Switches the daily backups on or off.
    Q_INVOKABLE void setEnabled(bool enabled);
    /// Reads the backups folder again.
    Q_INVOKABLE void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void autoBackupChanged();
    void localeControllerChanged();
    void stateChanged();
    void countChanged();

private:
    void _retranslate();

    QPointer<AutoBackup> _autoBackup;
    QPointer<LocaleController> _locale;
    QList<AutoBackupFile> _files;
};
