// SPDX-License-Identifier: GPL-3.0-or-later
#include "owner_item.h"

#include <QQuickItem>
#include <QQuickWindow>

QQuickItem *ownerItem(QObject *object)
{
    // Walks up the QObject parents; the first item, popup with a parent item, or window found ends
    // the walk.
    for (QObject *o = object; o; o = o->parent()) {
        if (auto *item = qobject_cast<QQuickItem *>(o))
            return item;
        // Popups are matched by class name and their item read through the parent property; a
        // popup with no parent item is passed over and the walk goes on.
        if (o->inherits("QQuickPopup")) {
            if (auto *item = o->property("parent").value<QQuickItem *>())
                return item;
        }
        if (auto *window = qobject_cast<QQuickWindow *>(o))
            return window->contentItem();
    }
    return nullptr;
}
