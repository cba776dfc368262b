// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/theme_controller.h"

#include <QSettings>

namespace {

// Only an exact, case-sensitive match is kept: anything else, including the empty value of a
// missing setting or "Dark", becomes "system".
QString normalised(const QString &mode)
{
    if (mode == QLatin1String("light") || mode == QLatin1String("dark"))
        return mode;
    return QStringLiteral("system");
}

} // namespace

ThemeController::ThemeController(QObject *parent)
    : QObject(parent)
    , _mode(normalised(QSettings().value(QLatin1String(settingsKey)).toString()))
{
}

void ThemeController::setMode(const QString &mode)
{
    // Darkness is compared before and after, since a mode change may leave it unchanged, as
    // "system" to "dark" on a dark system does.
    const bool wasDark = dark();
    const QString next = normalised(mode);
    if (next != _mode) {
        _mode = next;
        emit modeChanged();
    }
    if (dark() != wasDark)
        emit darkChanged();
    QSettings().setValue(QLatin1String(settingsKey), _mode);
}

bool ThemeController::dark() const
{
    if (_mode == QLatin1String("dark"))
        return true;
    if (_mode == QLatin1String("light"))
        return false;
    return _systemDark;
}

void ThemeController::setSystemDark(bool isDark)
{
    if (isDark == _systemDark)
        return;
    // Under "light" or "dark" the new value is kept without a signal; it shows once the mode
    // returns to "system".
    const bool wasDark = dark();
    _systemDark = isDark;
    if (dark() != wasDark)
        emit darkChanged();
}
