// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/settings/settings_screen_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "services/backup_json.h"
#include "services/backup_service.h"
#include "services/finance_csv.h"
#include "ui/file_picker.h"
#include "utils/app_version.h"
#include "utils/source_binding.h"

#include <QTimer>

namespace {

/// A member of the backup as the confirmation shows it: a text as stored, anything else (a
/// number, or null when it is missing) in its JSON form.
QString shownMember(const nlohmann::ordered_json &backup, const char *key)
{
    // A missing member shows as the word null, just as a JSON null would.
    const auto found = backup.find(key);
    if (found == backup.end())
        return QStringLiteral("null");
    // Texts are shown without the quotes their compact JSON form would add.
    if (found->is_string())
        return QString::fromStdString(found->get<std::string>());
    try {
        return QString::fromStdString(backupjson::compact(*found));
    } catch (const backupjson::FormError &) {
        // A member that cannot be written compactly shows as empty, so the confirmation can still
        // be built.
        return QString();
    }
}

QStringList backupFilters()
{
    // Only the description is translated; the file pattern is appended as it is.
    return {::tr("Tillory backups") + QStringLiteral(" (*.json)")};
}

} // namespace

// The codes are what the controllers store. The labels are given in English, and _retranslate asks
// each list to retranslate.
SettingsScreenModel::SettingsScreenModel(QObject *parent)
    : FarmScreenModel(parent)
    , _unitOptions(new ChoiceListModel({{QStringLiteral("imperial"), QStringLiteral("Imperial")},
                                        {QStringLiteral("metric"), QStringLiteral("Metric")}},
                                       this))
    , _appearanceOptions(new ChoiceListModel({{QStringLiteral("system"), QStringLiteral("System")},
                                              {QStringLiteral("light"), QStringLiteral("Light")},
                                              {QStringLiteral("dark"), QStringLiteral("Dark")}},
                                             this))
    , _clock(&LocalDateTime::now)
{
}

// The destructor is defined here, where BackupService is a complete type, as
// std::unique_ptr<BackupService> needs; the header only declares the class.
SettingsScreenModel::~SettingsScreenModel() = default;

void SettingsScreenModel::_farmChanged()
{
    // Another farm changes the name, location and region that the profile row shows.
    emit profileChanged();
}

void SettingsScreenModel::setUnitsController(UnitsController *units)
{
    // If nothing changed, nothing is emitted. Otherwise the controller's unitsChanged is
    // forwarded, and unitsChanged is emitted once now for the new controller's value.
    if (!rebindSource(this, _units, units, &UnitsController::unitsChanged, &SettingsScreenModel::unitsChanged))
        return;
    emit unitsControllerChanged();
    emit unitsChanged();
}

void SettingsScreenModel::setThemeController(ThemeController *theme)
{
    if (!rebindSource(this, _theme, theme, &ThemeController::modeChanged, &SettingsScreenModel::appearanceChanged))
        return;
    emit themeControllerChanged();
    emit appearanceChanged();
}

void SettingsScreenModel::setClock(Clock clock)
{
    // An empty clock falls back to LocalDateTime::now, so _now() never calls an empty
    // std::function.
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

bool SettingsScreenModel::hasFarm() const
{
    return farmState() && farmState()->hasFarm();
}

QString SettingsScreenModel::profileTitle() const
{
    return hasFarm() ? farmState()->farm()->name : ::tr("Farm Profile");
}

QString SettingsScreenModel::profileSubtitle() const
{
    if (!hasFarm())
        return ::tr("Not set");
    const Farm &farm = *farmState()->farm();
    QStringList parts;
    // Location, then region, each left out when missing or empty. Location "North Field" with no
    // region gives "North Field". A farm with neither gives an empty subtitle, not "Not set".
    for (const std::optional<QString> &part : {farm.location_label, farm.region})
        if (part && !part->isEmpty())
            parts << *part;
    return parts.join(QStringLiteral(", "));
}

int SettingsScreenModel::unitsIndex() const
{
    // Without a controller, -1 is returned, meaning no row is chosen.
    return _units ? _unitOptions->indexOf(_units->units()) : -1;
}

QString SettingsScreenModel::unitsLabel() const
{
    return _units ? _unitOptions->labelOf(_units->units()) : QString();
}

QString SettingsScreenModel::unitsSubtitle() const
{
    // Any value other than "imperial", and also no controller, gives the metric subtitle.
    const bool imperial = _units && _units->units() == QLatin1String("imperial");
    return imperial ? ::tr("Imperial (lb, acres, °F)") : ::tr("Metric (kg, hectares, °C)");
}

int SettingsScreenModel::appearanceIndex() const
{
    return _theme ? _appearanceOptions->indexOf(_theme->mode()) : -1;
}

QString SettingsScreenModel::appearanceLabel() const
{
    return _theme ? _appearanceOptions->labelOf(_theme->mode()) : QString();
}

void SettingsScreenModel::chooseUnits(int row)
{
    const QString code = _unitOptions->codeAt(row);
    // An empty code, or no controller, leaves the setting as it is.
    if (_units && !code.isEmpty())
        _units->setUnits(code);
}

void SettingsScreenModel::chooseAppearance(int row)
{
    const QString code = _appearanceOptions->codeAt(row);
    if (_theme && !code.isEmpty())
        _theme->setMode(code);
}

QString SettingsScreenModel::versionLine(const QString &name, const QString &build)
{
    // For example, name "1.2.0" and build "14" give "1.2.0 (14)".
    return name + QStringLiteral(" (") + build + QLatin1Char(')');
}

void SettingsScreenModel::loadVersionSoon()
{
    // A zero-delay single shot runs after the current event has been handled. Because this model
    // is the context, it does not run once the model is destroyed.
    QTimer::singleShot(0, this, &SettingsScreenModel::loadVersion);
}

void SettingsScreenModel::loadVersion()
{
    const QString text = versionLine(appVersionName(), appBuildNumber());
    // An unchanged text emits no signal.
    if (text == _versionText)
        return;
    _versionText = text;
    emit versionTextChanged();
}

BackupService &SettingsScreenModel::_backupService()
{
    // One service per farm state: a screen given another state backs up that state's file.
    if (!_service || _serviceState != farmState()) {
        // The service is made for the current farm state's database and program version. Replacing
        // it destroys the old one. Callers make sure farmState() is not null.
        _service = std::make_unique<BackupService>(farmState()->repositories().db, appVersionName());
        _serviceState = farmState();
    }
    return *_service;
}

void SettingsScreenModel::backup()
{
    // Without a farm state there is nothing to back up, and no message is sent.
    if (!farmState())
        return;
    BackupFile file;
    // _attempt runs the step and returns false when it failed, with the template as its error
    // text. Building the backup before the dialog opens means a failure is reported without asking
    // for a path.
    if (!_attempt(QT_TR_NOOP("Backup failed: {0}"), [&] { file = _backupService().buildBackup(_now()); }))
        return;
    FileDialogOptions options;
    options.title = ::tr("Save Tillory backup");
    options.suggestedName = file.suggestedName;
    options.nameFilters = backupFilters();
    // The bytes are copied into the callback because `file` no longer exists when the dialog
    // answers.
    FilePicker::instance().saveFile(this, options, [this, bytes = file.bytes](const std::optional<QString> &path) {
        if (!path) {
            emit message(::tr("Backup cancelled."));
            return;
        }
        // The file is written whether or not it existed: the dialog has asked before replacing it.
        // The farm's own files are never replaced.
        if (!_attempt(QT_TR_NOOP("Backup failed: {0}"), [&] { _backupService().saveFile(*path, bytes); }))
            return;
        emit message(::tr("Backup saved."));
    });
}

void SettingsScreenModel::chooseRestoreFile()
{
    if (!farmState())
        return;
    FileDialogOptions options;
    options.title = ::tr("Restore Farm");
    options.nameFilters = backupFilters();
    FilePicker::instance().openFile(this, options, [this](const std::optional<QString> &path) {
        // Cancelling the open dialog sends no message, unlike a cancelled save.
        if (path)
            checkRestoreFile(*path);
    });
}

void SettingsScreenModel::checkRestoreFile(const QString &path)
{
    if (!farmState())
        return;
    // A file that is not a valid backup gives no value.
    std::optional<nlohmann::ordered_json> backup = BackupService::validateBackupFile(path);
    if (!backup) {
        _refuse(QT_TR_NOOP("This file is not a valid Tillory backup."));
        return;
    }
    // The version is checked before checkRestorable, so a backup from a newer version gets its own
    // message.
    if (BackupService::isFromNewerVersion(*backup)) {
        _refuse(QT_TR_NOOP("This backup was made by a newer version of Tillory."));
        return;
    }
    // Refused here, before the user is asked and before the safety copy, when it cannot work.
    if (!_attempt(QT_TR_NOOP("Restore failed: {0}"), [&] { _backupService().checkRestorable(*backup); }))
        return;
    // The question quotes the backup's own members through shownMember, so a missing member reads
    // as null rather than failing.
    _restoreQuestion = trf("Backup from {0} for farm \"{1}\". This will replace your current data. A safety "
                           "backup will be saved first.",
                           shownMember(*backup, "backup_date"), shownMember(*backup, "farm_name"));
    // This replaces any backup kept earlier. restoreQuestion is announced through
    // restoreConfirmationNeeded.
    _pendingRestore = std::move(backup);
    emit restoreConfirmationNeeded();
}

void SettingsScreenModel::cancelRestore()
{
    // Only the backup is dropped. restoreQuestion keeps its text until the next check.
    _pendingRestore.reset();
}

void SettingsScreenModel::restoreChosen()
{
    if (!farmState() || !_pendingRestore)
        return;
    // The backup is taken out before the attempt, so whether the restore succeeds or fails it
    // cannot run twice. A second call returns at the null check.
    const nlohmann::ordered_json backup = std::move(*_pendingRestore);
    _pendingRestore.reset();
    if (!_attempt(QT_TR_NOOP("Restore failed: {0}"), [&] {
            // The safety backup comes first. If it throws, restoreFrom is not reached and the data
            // is untouched.
            _backupService().createSafetyBackup(_now());
            _backupService().restoreFrom(backup);
        }))
        return;
    // Every screen and the start-up gate follow the restored farm (or its absence).
    if (!_attempt(QT_TR_NOOP("Restore failed: {0}"), [&] { farmState()->bootstrap(); }))
        return;
    emit message(::tr("Farm data restored."));
}

void SettingsScreenModel::exportCsv()
{
    // Needs a farm, not just a farm state, because it reads that farm's records.
    if (!hasFarm())
        return;
    QByteArray bytes;
    if (!_attempt(QT_TR_NOOP("Export failed: {0}"), [&] {
            // All reading and formatting happens inside the attempt, so a failing repository read
            // is reported as an export failure.
            const AppRepositories &repos = farmState()->repositories();
            const QString farmId = farmState()->farm()->id;
            const QList<Income> income = repos.finance.getIncome(farmId);
            const QList<Expense> expenses = repos.finance.getExpenses(farmId);
            bytes = financeCsv(income, expenses).toUtf8();
        }))
        return;
    FileDialogOptions options;
    options.title = ::tr("Export CSV");
    options.suggestedName = QString::fromLatin1(financeCsvFileName);
    options.nameFilters = {::tr("CSV files") + QStringLiteral(" (*.csv)")};
    // The CSV bytes are captured by value and outlive this call.
    FilePicker::instance().saveFile(this, options, [this, bytes](const std::optional<QString> &path) {
        if (!path) {
            emit message(::tr("Export cancelled."));
            return;
        }
        if (!_attempt(QT_TR_NOOP("Export failed: {0}"), [&] { _backupService().saveFile(*path, bytes); }))
            return;
        emit message(::tr("CSV exported."));
    });
}

void SettingsScreenModel::deleteSampleData()
{
    if (!farmState())
        return;
    SampleDeletion result;
    if (!_attempt(QT_TR_NOOP("The sample data could not be deleted: {0}"),
                  [&] { result = farmState()->deleteSampleData(); }))
        return;
    // Sample records that the user's own records use stay, now as the user's: the message says so.
    if (result.kept == 0)
        emit message(::tr("Sample data deleted."));
    else if (result.kept == 1)
        emit message(::tr("Sample data deleted. 1 sample record was kept because your own records use it."));
    else
        emit message(trf("Sample data deleted. {0} sample records were kept because your own records use them.",
                         result.kept));
}

void SettingsScreenModel::resetDemoData()
{
    if (!farmState())
        return;
    if (!_attempt(QT_TR_NOOP("The demo farm could not be reloaded: {0}"), [&] { farmState()->resetToDemoData(); }))
        return;
    emit message(::tr("Demo data reloaded."));
}

void SettingsScreenModel::_retranslate()
{
    // The option labels are retranslated before the signals, so the labels read again are already
    // in the new language.
    _unitOptions->retranslate();
    _appearanceOptions->retranslate();
    emit profileChanged();
    emit unitsChanged();
    emit appearanceChanged();
}
