// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

/// The user's unit system, "imperial" (the default) or "metric", kept in the preferences.
/// A stored value is taken over as written, without checking it.
class UnitsController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString units READ units WRITE setUnits NOTIFY unitsChanged)

public:
    static constexpr auto settingsKey = "units";

    /// Starts from the stored choice, or "imperial" when none is stored.
    explicit UnitsController(QObject *parent = nullptr);

    QString units() const { return _units; }
    /// Takes the new value, notifies at once, then stores it.
    void setUnits(const QString &units);

signals:
    void unitsChanged();

private:
    QString _units = QStringLiteral("imperial");
};
