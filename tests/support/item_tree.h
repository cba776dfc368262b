// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading a rendered scene the way a user sees it. Items that repeaters and views create have no
// QObject parent, so everything here walks the visual item tree rather than QObject children.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;
class QQuickItem;
class QQuickWindow;

/// The item that holds a window's whole scene, popups included.
QQuickItem *sceneRoot(QQuickWindow *window);
/// The first item named `objectName` in the visual tree below `from`, `from` itself included.
QQuickItem *findItem(QQuickItem *from, const QString &objectName);
/// The same, but only among items a user could see: hidden branches are skipped and the item
/// must have a width.
QQuickItem *findVisibleItem(QQuickItem *from, const QString &objectName);
/// Every non-empty text shown below `item` (itself included), in tree order; hidden branches are
/// left out.
QStringList visibleTexts(QQuickItem *item);

/// A property of an object, read in the object's QML context so that attached properties
/// ("Accessible.name") resolve too. Invalid for no object.
QVariant readProperty(QObject *object, const char *property);
/// The object's "text" property; empty for no object.
QString textOf(QObject *object);
/// An item's bounds in scene coordinates.
QRectF sceneRect(QQuickItem *item);
/// An item's centre in scene coordinates.
QPointF sceneCentre(QQuickItem *item);

/// Scrolls the nearest Flickable holding `item` until the item is in sight (a third from the
/// top, as far as the content allows), as a user would with the wheel.
void reveal(QQuickItem *item);
/// Clicks the centre of an item with the left button.
void clickCentre(QQuickWindow *window, QQuickItem *item);
/// Presses near the top of `over` (60 pixels down), drags straight down by `distance` pixels in
/// small steps and lets go.
void dragDown(QQuickWindow *window, QQuickItem *over, int distance);
