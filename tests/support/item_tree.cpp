// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/item_tree.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

QQuickItem *sceneRoot(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    // Where the content item has a parent, that parent also holds the popup overlay.
    QQuickItem *content = window->contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

// Depth-first, an item before its children, so the first match in that order wins; a null start
// gives null.
QQuickItem *findItem(QQuickItem *from, const QString &objectName)
{
    if (!from)
        return nullptr;
    if (from->objectName() == objectName)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

QQuickItem *findVisibleItem(QQuickItem *from, const QString &objectName)
{
    // An invisible item ends the search of its whole branch, since none of its descendants can be
    // on screen.
    if (!from || !from->isVisible())
        return nullptr;
    // A matching item of zero width is passed over, but its children are still searched.
    if (from->objectName() == objectName && from->width() > 0)
        return from;
    for (QQuickItem *child : from->childItems())
        if (QQuickItem *found = findVisibleItem(child, objectName))
            return found;
    return nullptr;
}

QStringList visibleTexts(QQuickItem *item)
{
    QStringList texts;
    if (!item || !item->isVisible())
        return texts;
    // Only QQuickText items and their subclasses contribute; other kinds of text item are skipped.
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            texts << text;
    }
    for (QQuickItem *child : item->childItems())
        texts += visibleTexts(child);
    return texts;
}

QVariant readProperty(QObject *object, const char *property)
{
    return object ? QQmlProperty(object, QString::fromLatin1(property), qmlContext(object)).read() : QVariant();
}

QString textOf(QObject *object)
{
    return readProperty(object, "text").toString();
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QPointF sceneCentre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void reveal(QQuickItem *item)
{
    // Walks up from the item's parent to the first Flickable only; outer Flickables are left as
    // they are.
    for (QQuickItem *up = item ? item->parentItem() : nullptr; up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto *content = up->property("contentItem").value<QQuickItem *>();
        // Layouts still settling (rows that just changed their texts) move the item and change
        // the content's height after the first scroll, so scroll until it stays in sight.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
            const qreal contentY = up->property("contentY").toReal();
            // In sight means the item's top and bottom both fall within the viewport from contentY
            // to contentY plus the Flickable's height.
            if (top >= contentY && top + item->height() <= contentY + up->height())
                return;
            const qreal most = qMax(0.0, up->property("contentHeight").toReal() - up->height());
            // Aims the item's top a third of the way down, clamped to the scroll range: with
            // contentHeight 1000 and height 300, most is 700, so a top at 950 gives 850, clamped
            // to 700.
            up->setProperty("contentY", qBound(0.0, top - up->height() / 3, most));
            QTest::qWait(20);
        }
        // After five attempts it stops without reporting whether the item came into sight.
        return;
    }
}

void clickCentre(QQuickWindow *window, QQuickItem *item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, sceneCentre(item).toPoint());
}

void dragDown(QQuickWindow *window, QQuickItem *over, int distance)
{
    const QPoint start = over->mapToScene(QPointF(over->width() / 2, 60)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        // Twenty moves, each rounded down: a distance of 30 moves by 1, 3, 4, 6 … 30, and the
        // release lands at exactly 30.
        QTest::mouseMove(window, start + QPoint(0, distance * i / steps));
        QTest::qWait(10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, distance));
}
