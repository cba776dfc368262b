// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

/// The user's theme choice ("system", "light" or "dark"), kept in the preferences store, and the
/// darkness that results from it and the operating system's setting.
class ThemeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY modeChanged)
    /// Whether the dark theme is shown now.
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)

public:
    static constexpr auto settingsKey = "theme_mode";

    explicit ThemeController(QObject *parent = nullptr);

    QString mode() const { return _mode; }
    /// Sets the mode, notifies at once, then stores it.
    Q_INVOKABLE void setMode(const QString &mode);
    bool dark() const;

    /// The operating system's light/dark setting, fed by the window layer.
    void setSystemDark(bool dark);
    bool systemDark() const { return _systemDark; }

signals:
    void modeChanged();
    void darkChanged();

private:
    QString _mode = QStringLiteral("system");
    bool _systemDark = false;
};
