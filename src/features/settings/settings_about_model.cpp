// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/settings/settings_about_model.h"

#include "features/settings/settings_screen_model.h"
#include "utils/app_version.h"

SettingsAboutModel::SettingsAboutModel(QObject *parent)
    : QObject(parent)
{
}

QString SettingsAboutModel::version() const
{
    // The line is built by `SettingsScreenModel::versionLine`, so both About models show the same
    // version text.
    return SettingsScreenModel::versionLine(appVersionName(), appBuildNumber());
}

QUrl SettingsAboutModel::sourceUrl() const
{
    return QUrl(appSourceUrl());
}

QUrl SettingsAboutModel::issuesUrl() const
{
    const QString source = appSourceUrl();
    // With no source address there is no issues page, and an empty URL is returned.
    if (source.isEmpty())
        return {};
    // Adds "issues" after a trailing slash and "/issues" otherwise, so the result never has a
    // doubled or missing slash.
    return QUrl(source + (source.endsWith(QLatin1Char('/')) ? QStringLiteral("issues") : QStringLiteral("/issues")));
}

QUrl SettingsAboutModel::licenceUrl() const
{
    return QUrl(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"));
}
