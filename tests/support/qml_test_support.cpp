// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qml_test_support.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(TilloryPlugin)

void initQmlTests()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryTests"));
    QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QStringLiteral("-qml"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TilloryApp::loadFonts();
}

QmlTestEnvironment::QmlTestEnvironment(std::optional<QString> language, QStringList systemLanguages)
{
    QSettings().clear();
    auto locale = std::make_unique<LocaleController>(language, [systemLanguages] { return systemLanguages; });
    app = std::make_unique<TilloryApp>(std::move(locale), database.db);
    app->attach(&engine);
    // Scenes written as text import the module from the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
}

QmlTestEnvironment::~QmlTestEnvironment()
{
    // When the scene's root is the window itself, deleting it once deletes everything.
    QObject *scene = root;
    QQuickWindow *ownWindow = window;
    if (ownWindow && ownWindow != scene)
        delete ownWindow;
    delete scene;
    QSettings().clear();
}

QQuickWindow *QmlTestEnvironment::load(const QByteArray &qml, int width, int height)
{
    QQmlComponent component(&engine);
    // A bare qrc: URL loads that file; anything else is QML text.
    if (qml.startsWith("qrc:"))
        component.loadUrl(QUrl(QString::fromUtf8(qml)));
    else
        component.setData(qml, QUrl(QStringLiteral("qrc:/tests/Scene.qml")));
    root = component.create();
    if (!root) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(root);
        if (!item)
            return nullptr;
        window = new QQuickWindow;
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(width, height));
        QObject::connect(window->contentItem(), &QQuickItem::widthChanged, item,
                         [item, w = window.data()] { item->setSize(w->contentItem()->size()); });
        QObject::connect(window->contentItem(), &QQuickItem::heightChanged, item,
                         [item, w = window.data()] { item->setSize(w->contentItem()->size()); });
    }
    window->resize(width, height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    settle();
    return window;
}

namespace {

/// Items made by repeaters and views have no QObject parent, so the visual tree is searched too.
QQuickItem *findInTree(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems())
        if (QQuickItem *found = findInTree(child, objectName))
            return found;
    return nullptr;
}

} // namespace

QQuickItem *QmlTestEnvironment::findIn(QQuickItem *from, const QString &objectName)
{
    return findInTree(from, objectName);
}

QObject *QmlTestEnvironment::findObject(const QString &objectName) const
{
    if (!window)
        return nullptr;
    if (window->objectName() == objectName)
        return window;
    if (QQuickItem *item = find(objectName))
        return item;
    if (QObject *o = window->findChild<QObject *>(objectName))
        return o;
    return root ? root->findChild<QObject *>(objectName) : nullptr;
}

QQuickItem *QmlTestEnvironment::find(const QString &objectName) const
{
    if (!window)
        return nullptr;
    // The content item's parent also holds the popup overlay.
    QQuickItem *top = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
    return findInTree(top, objectName);
}

void QmlTestEnvironment::click(QQuickItem *item) const
{
    QVERIFY(item);
    QVERIFY(window);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
}

void QmlTestEnvironment::resize(int width, int height)
{
    window->resize(width, height);
    settle();
}

void QmlTestEnvironment::settle(int ms) const
{
    QTest::qWait(ms);
}
