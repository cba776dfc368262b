// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tillory

// Settings: the farm profile, the preferences (units, appearance, language), the data-safety
// actions and the about page. The profile form and the about page open over the shell, which
// the screen asks for by their keys.
FarmScreen {
    id: root
    objectName: "settingsScreen"

    /// Asks the shell to open a screen over everything: "farmProfile" or "about".
    signal openRequested(string key)

    title: qsTr("Settings")

    SettingsScreenModel {
        id: settings
        farmState: FarmState
        localeController: LocaleController
        unitsController: UnitsController
        themeController: ThemeController
        onMessage: text => FarmDialogs.showSnackBar(root, text)
        onErrorOccurred: message => FarmDialogs.showSnackBar(root, message)
        onRestoreConfirmationNeeded: FarmDialogs.confirm(root, {
            title: qsTr("Confirm Restore"),
            message: settings.restoreQuestion,
            confirmLabel: qsTr("Restore Now"),
            destructive: true
        }, confirmed => {
            if (confirmed)
                settings.restoreChosen()
            else
                settings.cancelRestore()
        })
    }

    SettingsAutoBackupListModel {
        id: autoBackups
        autoBackup: AutoBackup
        localeController: LocaleController
    }

    Component.onCompleted: settings.loadVersionSoon()

    SettingsRestoreDialog {
        id: restoreDialog
        backups: autoBackups
        onChosen: path => settings.checkRestoreFile(path)
        onBrowse: settings.chooseRestoreFile()
    }

    Flickable {
        id: flick
        objectName: "settingsList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {}

        // The screen's column, widened by the rows' own 16-pixel inset so that the section
        // headings stand in line with the title.
        ColumnLayout {
            id: column
            x: FarmTheme.columnX(flick.width, FarmTheme.columnMaxWidth) - 16
            width: FarmTheme.columnWidth(flick.width, FarmTheme.columnMaxWidth) + 32
            spacing: 0

            SettingsSection {
                objectName: "profileSection"
                Layout.fillWidth: true
                title: qsTr("Farm Profile")

                SettingsRow {
                    objectName: "profileRow"
                    Layout.fillWidth: true
                    iconName: "agriculture"
                    title: settings.profileTitle
                    subtitle: settings.profileSubtitle
                    chevron: true
                    onClicked: {
                        if (settings.hasFarm)
                            root.openRequested("farmProfile")
                    }
                }
            }

            SettingsSection {
                objectName: "preferencesSection"
                Layout.fillWidth: true
                title: qsTr("Preferences")

                SettingsRow {
                    objectName: "unitsRow"
                    Layout.fillWidth: true
                    iconName: "straighten"
                    title: qsTr("Units")
                    subtitle: settings.unitsSubtitle

                    SettingsComboBox {
                        objectName: "unitsBox"
                        label: qsTr("Units")
                        model: settings.unitOptions
                        currentIndex: settings.unitsIndex
                        displayText: settings.unitsLabel
                        onActivated: index => settings.chooseUnits(index)
                    }
                }
                SettingsRow {
                    objectName: "appearanceRow"
                    Layout.fillWidth: true
                    iconName: "palette"
                    title: qsTr("Appearance")

                    SettingsComboBox {
                        objectName: "appearanceBox"
                        label: qsTr("Appearance")
                        model: settings.appearanceOptions
                        currentIndex: settings.appearanceIndex
                        displayText: settings.appearanceLabel
                        onActivated: index => settings.chooseAppearance(index)
                    }
                }
                SettingsRow {
                    objectName: "languageRow"
                    Layout.fillWidth: true
                    iconName: "language"
                    title: qsTr("Language")

                    LanguageDropdown {
                        implicitWidth: 180
                    }
                }
                SettingsRow {
                    objectName: "overdueRow"
                    Layout.fillWidth: true
                    iconName: "notifications_active"
                    title: qsTr("Highlight overdue chores")
                    subtitle: qsTr("Show overdue chores prominently on the Dashboard")

                    // Always on; there is nothing to store.
                    Switch {
                        objectName: "overdueSwitch"
                        checked: true
                        enabled: false
                        Accessible.name: qsTr("Highlight overdue chores")
                    }
                }
            }

            SettingsSection {
                objectName: "dataSection"
                Layout.fillWidth: true
                title: qsTr("Data & Backup")

                SettingsRow {
                    objectName: "backupRow"
                    Layout.fillWidth: true
                    iconName: "backup"
                    title: qsTr("Backup Farm")
                    subtitle: qsTr("Save a backup file of your farm data")
                    onClicked: settings.backup()
                }
                SettingsRow {
                    objectName: "restoreRow"
                    Layout.fillWidth: true
                    iconName: "settings_backup_restore"
                    title: qsTr("Restore Farm")
                    subtitle: qsTr("Restore from a previously saved backup file")
                    onClicked: restoreDialog.open()
                }
                SettingsRow {
                    objectName: "autoBackupRow"
                    Layout.fillWidth: true
                    iconName: "schedule"
                    title: qsTr("Automatic Backups")
                    subtitle: autoBackups.lastBackupText

                    Switch {
                        objectName: "autoBackupSwitch"
                        checked: autoBackups.enabled
                        Accessible.name: qsTr("Automatic Backups")
                        onToggled: autoBackups.setEnabled(checked)
                    }
                }
                SettingsRow {
                    objectName: "csvRow"
                    Layout.fillWidth: true
                    iconName: "table_view"
                    title: qsTr("Export Data (CSV)")
                    subtitle: qsTr("Export income and expenses as a spreadsheet-ready file")
                    onClicked: settings.exportCsv()
                }
                SettingsRow {
                    objectName: "deleteSampleRow"
                    Layout.fillWidth: true
                    iconName: "delete_sweep"
                    title: qsTr("Delete Sample Data")
                    subtitle: qsTr("Remove the bundled demo records, keep your own data")
                    onClicked: FarmDialogs.confirm(root, {
                        title: qsTr("Delete Sample Data"),
                        message: qsTr("This removes every record marked SAMPLE DATA. Your own records are not affected. This cannot be undone."),
                        destructive: true
                    }, confirmed => {
                        if (confirmed)
                            settings.deleteSampleData()
                    })
                }
                SettingsRow {
                    objectName: "resetDemoRow"
                    Layout.fillWidth: true
                    iconName: "restart_alt"
                    iconColor: FarmTheme.error
                    title: qsTr("Reset Demo Data")
                    subtitle: qsTr("Erase everything and reload the Maple Lane demo farm")
                    onClicked: FarmDialogs.confirm(root, {
                        title: qsTr("Reset Demo Data"),
                        message: qsTr("This erases ALL current farm data — including anything you have entered — and reloads the Maple Lane demo farm. This cannot be undone."),
                        confirmLabel: qsTr("Erase & Reset"),
                        destructive: true
                    }, confirmed => {
                        if (confirmed)
                            settings.resetDemoData()
                    })
                }
            }

            SettingsSection {
                objectName: "aboutSection"
                Layout.fillWidth: true
                title: qsTr("About")

                SettingsRow {
                    objectName: "aboutRow"
                    Layout.fillWidth: true
                    iconName: "policy"
                    title: qsTr("About & Legal")
                    subtitle: qsTr("Privacy Policy, Terms, Support")
                    chevron: true
                    onClicked: root.openRequested("about")
                }
                SettingsRow {
                    objectName: "versionRow"
                    Layout.fillWidth: true
                    iconName: "info"
                    title: qsTr("App Version")
                    subtitle: settings.versionText
                    activeFocusOnTab: false
                }
            }
        }
    }

    FarmSnackBar {
        objectName: "settingsSnackBar"
    }

    // A compact drop-down at the right of a row, showing its choice list's translated labels.
    component SettingsComboBox: ComboBox {
        id: box

        property string label

        implicitWidth: 180
        textRole: "label"
        valueRole: "code"
        Accessible.name: box.label
        font: FarmTheme.bodyMediumFont

        delegate: Component {
            FarmMenuItem {
                id: option

                required property int index
                required property string code
                required property string label

                objectName: box.objectName + "_" + option.code
                width: ListView.view.width
                text: option.label
                highlighted: box.highlightedIndex === option.index
                hoverEnabled: box.hoverEnabled
                Material.foreground: box.currentIndex === option.index ? FarmTheme.primary : FarmTheme.text
            }
        }
    }
}
