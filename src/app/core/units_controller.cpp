// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/units_controller.h"

#include <QSettings>

UnitsController::UnitsController(QObject *parent)
    : QObject(parent)
{
    const QVariant stored = QSettings().value(QLatin1StringView(settingsKey));
    if (stored.isValid())
        _units = stored.toString();
}

void UnitsController::setUnits(const QString &units)
{
    _units = units;
    emit unitsChanged();
    // QSettings writes the file later by itself; the caller does not wait for it.
    QSettings().setValue(QLatin1StringView(settingsKey), _units);
}
