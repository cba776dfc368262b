// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/theme_controller.h"
#include "app/core/units_controller.h"
#include "ui/choice_list_model.h"
#include "ui/farm_screen_model.h"
#include "utils/local_date_time.h"

#include <QPointer>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

class BackupService;

/// The settings screen's state and actions: the texts of its rows (the farm profile, units,
/// appearance, the version line), the choices of its drop-downs, and the data actions behind
/// its rows — backup, restore, the CSV export, deleting the sample data and resetting the demo
/// farm. The confirmations are the screen's; each action reports its outcome as one snack-bar
/// message: `message` when it went through or was cancelled, `errorOccurred` (with `errorText`)
/// when it failed. Answers of file dialogs that arrive after the screen closed are dropped.
class SettingsScreenModel : public FarmScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UnitsController *unitsController READ unitsController WRITE setUnitsController NOTIFY
                   unitsControllerChanged)
    Q_PROPERTY(ThemeController *themeController READ themeController WRITE setThemeController NOTIFY
                   themeControllerChanged)

    Q_PROPERTY(bool hasFarm READ hasFarm NOTIFY profileChanged)
    /// The farm's name, or "Farm Profile" without a farm.
    Q_PROPERTY(QString profileTitle READ profileTitle NOTIFY profileChanged)
    /// "Not set" without a farm, else its location and region, those given, joined by ", ".
    Q_PROPERTY(QString profileSubtitle READ profileSubtitle NOTIFY profileChanged)

    Q_PROPERTY(ChoiceListModel *unitOptions READ unitOptions CONSTANT)
    Q_PROPERTY(int unitsIndex READ unitsIndex NOTIFY unitsChanged)
    /// The chosen entry's label in the current language, for the drop-down to show.
    Q_PROPERTY(QString unitsLabel READ unitsLabel NOTIFY unitsChanged)
    Q_PROPERTY(QString unitsSubtitle READ unitsSubtitle NOTIFY unitsChanged)
    Q_PROPERTY(ChoiceListModel *appearanceOptions READ appearanceOptions CONSTANT)
    Q_PROPERTY(int appearanceIndex READ appearanceIndex NOTIFY appearanceChanged)
    Q_PROPERTY(QString appearanceLabel READ appearanceLabel NOTIFY appearanceChanged)

    /// "1.2.0 (14)"; empty until loadVersion has run.
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
    /// The question of the second restore confirmation, for the backup chosen last.
    Q_PROPERTY(QString restoreQuestion READ restoreQuestion NOTIFY restoreConfirmationNeeded)

public:
    using Clock = std::function<LocalDateTime()>;

    explicit SettingsScreenModel(QObject *parent = nullptr);
    ~SettingsScreenModel() override;

    UnitsController *unitsController() const { return _units; }
    void setUnitsController(UnitsController *units);
    ThemeController *themeController() const { return _theme; }
    void setThemeController(ThemeController *theme);

    bool hasFarm() const;
    QString profileTitle() const;
    QString profileSubtitle() const;
    ChoiceListModel *unitOptions() const { return _unitOptions; }
    int unitsIndex() const;
    QString unitsLabel() const;
    QString unitsSubtitle() const;
    ChoiceListModel *appearanceOptions() const { return _appearanceOptions; }
    int appearanceIndex() const;
    QString appearanceLabel() const;
    QString versionText() const { return _versionText; }
    QString restoreQuestion() const { return _restoreQuestion; }

    /// Replaces the clock that dates backups and safety copies (LocalDateTime::now by default).
    void setClock(Clock clock);
    /// The version name and build number the version information gives, "x.y.z (n)".
    static QString versionLine(const QString &name, const QString &build);

    Q_INVOKABLE void chooseUnits(int row);
    Q_INVOKABLE void chooseAppearance(int row);
    /// Fills the version line once the event loop is free again.
    Q_INVOKABLE void loadVersionSoon();
    Q_INVOKABLE void loadVersion();

    /// Builds the backup and asks where to save it; reports "Backup saved.", "Backup cancelled."
    /// or "Backup failed: …".
    Q_INVOKABLE void backup();
    /// Asks for a backup file and checks it: an invalid file or one this program cannot restore
    /// is reported; a good one is kept and `restoreConfirmationNeeded` asks the user.
    Q_INVOKABLE void chooseRestoreFile();
    /// Checks a backup file (one the user picked, or an automatic backup) as chooseRestoreFile does.
    Q_INVOKABLE void checkRestoreFile(const QString &path);
    /// Restores the kept backup after a safety copy, then reloads the farm so every screen shows
    /// the restored records; reports "Farm data restored." or "Restore failed: …".
    Q_INVOKABLE void restoreChosen();
    /// Forgets the kept backup (the second confirmation was declined).
    Q_INVOKABLE void cancelRestore();
    /// Saves the farm's income and expenses as CSV; reports "CSV exported.", "Export cancelled."
    /// or "Export failed: …". Without a farm nothing happens.
    Q_INVOKABLE void exportCsv();
    Q_INVOKABLE void deleteSampleData();
    Q_INVOKABLE void resetDemoData();

signals:
    void unitsControllerChanged();
    void themeControllerChanged();
    void profileChanged();
    void unitsChanged();
    void appearanceChanged();
    void versionTextChanged();
    /// A chosen backup is valid; the screen asks `restoreQuestion` before restoreChosen().
    void restoreConfirmationNeeded();
    /// A snack-bar message, already translated: an action went through or was cancelled.
    void message(const QString &text);

protected:
    void _farmChanged() override;
    void _retranslate() override;

private:
    BackupService &_backupService();
    LocalDateTime _now() const { return _clock(); }

    QPointer<UnitsController> _units;
    QPointer<ThemeController> _theme;
    ChoiceListModel *_unitOptions;
    ChoiceListModel *_appearanceOptions;
    QString _versionText;
    QString _restoreQuestion;
    std::optional<nlohmann::ordered_json> _pendingRestore;
    std::unique_ptr<BackupService> _service;
    // The farm state `_service` was made for.
    QPointer<FarmState> _serviceState;
    Clock _clock;
};
