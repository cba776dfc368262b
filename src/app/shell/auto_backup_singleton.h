// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "services/auto_backup.h"

#include <QQmlEngine>

/// The daily automatic backup of the running program, as the QML singleton AutoBackup: one for
/// the root's database, made with the first use and living as long as the root.
struct AutoBackupSingleton
{
    Q_GADGET
    QML_FOREIGN(AutoBackup)
    QML_NAMED_ELEMENT(AutoBackup)
    QML_SINGLETON

public:
    /// The root's automatic backup; none while there is no root.
    static AutoBackup *instance();
    static AutoBackup *create(QQmlEngine *, QJSEngine *);
};
