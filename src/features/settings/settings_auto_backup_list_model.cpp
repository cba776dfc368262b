// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/settings/settings_auto_backup_list_model.h"

#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/source_binding.h"

// The time of day follows the current language's locale while FarmFormat::date gives the day, and
// the "{0} at {1}" template goes through trf, so each language can word and order the two parts
// its own way.
QString SettingsAutoBackupListModel::momentText(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    const QString time = QLocale(L10n::currentLanguage()).toString(moment.time(), QLocale::ShortFormat);
    return trf("{0} at {1}", FarmFormat::date(moment.date()), time);
}

SettingsAutoBackupListModel::SettingsAutoBackupListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void SettingsAutoBackupListModel::setAutoBackup(AutoBackup *autoBackup)
{
    // When rebindSource reports nothing changed, the method returns at once: no signals and no
    // reload. Otherwise the source's enabledChanged is forwarded as stateChanged.
    if (!rebindSource(this, _autoBackup, autoBackup, &AutoBackup::enabledChanged,
                      &SettingsAutoBackupListModel::stateChanged))
        return;
    if (_autoBackup) {
        // lastBackupText depends on the last backup, so a new one must refresh it as well. These
        // connections are only made when the source is not null.
        connect(_autoBackup, &AutoBackup::lastBackupChanged, this, &SettingsAutoBackupListModel::stateChanged);
        // A backup written while the list is open joins it (and may push an old one out).
        connect(_autoBackup, &AutoBackup::succeeded, this, &SettingsAutoBackupListModel::reload);
    }
    emit autoBackupChanged();
    emit stateChanged();
    // The list is read again from the new source. A null source empties it.
    reload();
}

void SettingsAutoBackupListModel::setLocaleController(LocaleController *locale)
{
    // A language change re-runs _retranslate for as long as this controller is bound.
    if (!rebindSource(this, _locale, locale, &LocaleController::languageChanged,
                      &SettingsAutoBackupListModel::_retranslate))
        return;
    emit localeControllerChanged();
    // Run once now so the texts match the new controller's language without waiting for its next
    // change.
    _retranslate();
}

bool SettingsAutoBackupListModel::enabled() const
{
    // Without a source the switch reads as off.
    return _autoBackup && _autoBackup->enabled();
}

QString SettingsAutoBackupListModel::lastBackupText() const
{
    // A missing source is shown the same way as a source that has never made a backup.
    const QDateTime last = _autoBackup ? _autoBackup->lastBackup() : QDateTime();
    if (!last.isValid())
        return ::tr("No automatic backup yet");
    return trf("Last automatic backup: {0}", momentText(last));
}

void SettingsAutoBackupListModel::setEnabled(bool enabled)
{
    if (_autoBackup)
        _autoBackup->setEnabled(enabled);
}

void SettingsAutoBackupListModel::reload()
{
    // The size is taken before the reset so that countChanged fires only when it differs. Going
    // from 3 backups to 3 others fires none, because the reset already refreshes the rows.
    const int before = count();
    beginResetModel();
    _files = _autoBackup ? _autoBackup->backups() : QList<AutoBackupFile>();
    endResetModel();
    if (count() != before)
        emit countChanged();
}

int SettingsAutoBackupListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent has no children.
    return parent.isValid() ? 0 : count();
}

QVariant SettingsAutoBackupListModel::data(const QModelIndex &index, int role) const
{
    // Invalid indexes, out-of-range indexes and indexes of another model are rejected here, so
    // _files.at below is always in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const AutoBackupFile &file = _files.at(index.row());
    // The moment it was written; only the day of its name when the file's time says otherwise
    // (a copied file).
    const auto label = [&file] {
        // For a file named for Dec 13 and modified Dec 13 at 14:05, the label is the full moment.
        // If it was modified Dec 20, the label is only the day, Dec 13.
        return file.modified.isValid() && file.modified.date() == file.date ? momentText(file.modified)
                                                                             : FarmFormat::date(file.date);
    };
    switch (role) {
    case PathRole:
        return file.path;
    // DisplayRole and LabelRole give the same text. Only LabelRole has a QML name.
    case Qt::DisplayRole:
    case LabelRole:
        return label();
    case AccessibleNameRole:
        return trf("Restore the automatic backup of {0}", label());
    default:
        return {};
    }
}

QHash<int, QByteArray> SettingsAutoBackupListModel::roleNames() const
{
    return {{PathRole, "path"}, {LabelRole, "label"}, {AccessibleNameRole, "accessibleName"}};
}

void SettingsAutoBackupListModel::_retranslate()
{
    // stateChanged re-reads lastBackupText. The rows are skipped when empty, because index(count()
    // - 1) would be index(-1). Only the text roles change; the paths stay the same.
    emit stateChanged();
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {Qt::DisplayRole, LabelRole, AccessibleNameRole});
}
