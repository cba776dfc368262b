// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/auto_backup_singleton.h"

#include "app/shell/tillory_app.h"
#include "utils/app_version.h"

AutoBackup *AutoBackupSingleton::instance()
{
    TilloryApp *root = TilloryApp::instance();
    if (!root)
        return nullptr;
    // A child of the root: it goes with the root, and a new root (a test's) gets its own.
    if (auto *existing = root->findChild<AutoBackup *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new AutoBackup(root->repositories().db, appVersionName(), root);
}

AutoBackup *AutoBackupSingleton::create(QQmlEngine *, QJSEngine *)
{
    AutoBackup *backup = instance();
    QJSEngine::setObjectOwnership(backup, QJSEngine::CppOwnership);
    return backup;
}
