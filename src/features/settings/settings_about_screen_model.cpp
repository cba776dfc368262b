// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/settings/settings_about_screen_model.h"

#include "features/settings/settings_screen_model.h"
#include "utils/app_version.h"

SettingsAboutScreenModel::SettingsAboutScreenModel(QObject *parent)
    : QObject(parent)
{
}

QString SettingsAboutScreenModel::version() const
{
    // Shares `SettingsScreenModel::versionLine` with `SettingsAboutModel`, so both show the same
    // version text.
    return SettingsScreenModel::versionLine(appVersionName(), appBuildNumber());
}

QString SettingsAboutScreenModel::sourceUrl() const
{
    return appSourceUrl();
}

QString SettingsAboutScreenModel::issuesUrl() const
{
    const QString source = appSourceUrl();
    // Without a source address this returns an empty string, and no issues link is formed.
    if (source.isEmpty())
        return {};
    // Adds only the missing slash: a source ending in "/" gets "issues" and any other source gets
    // "/issues", giving exactly one slash between.
    return source + (source.endsWith(QLatin1Char('/')) ? QStringLiteral("issues") : QStringLiteral("/issues"));
}

QString SettingsAboutScreenModel::licenceUrl() const
{
    return QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html");
}
