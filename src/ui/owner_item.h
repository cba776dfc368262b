// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;
class QQuickItem;

/// The item that stands for `object` on screen: the object itself when it is an item, a popup's
/// parent item, a window's content item, else the nearest such object among its QObject parents.
QQuickItem *ownerItem(QObject *object);
