// SPDX-License-Identifier: GPL-3.0-or-later
#include "qml_test_support.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QSettings>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Makes the statically linked plugin's QML module importable by the engine.
Q_IMPORT_QML_PLUGIN(TilloryPlugin)

void initQmlTests()
{
    // Test mode sends standard paths and settings to test locations, away from the user's own
    // data.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryTests"));
    QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QStringLiteral("-qml"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TilloryApp::loadFonts();
}

QmlTestEnvironment::QmlTestEnvironment(std::optional<QString> language, QStringList systemLanguages)
{
    // Each environment starts from default settings, and the destructor clears them again.
    QSettings().clear();
    // The callback returns the given system languages, so a test decides what the system reports.
    auto locale = std::make_unique<LocaleController>(language, [systemLanguages] { return systemLanguages; });
    app = std::make_unique<TilloryApp>(std::move(locale), database.db);
    app->attach(&engine);
}

QmlTestEnvironment::~QmlTestEnvironment()
{
    delete window;
    if (root != window)
        delete root;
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
    // Returns null on QML errors, which are printed before giving up.
    root = component.create();
    if (!root) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // A Window root is shown as it is; an Item root is wrapped in a new window.
    window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(root);
        if (!item)
            return nullptr;
        window = new QQuickWindow;
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(width, height));
        // Keeps the item filling the content item on later resizes, and the connection ends with
        // the item.
        QObject::connect(window->contentItem(), &QQuickItem::widthChanged, item,
                         [item, w = window.data()] { item->setSize(w->contentItem()->size()); });
        QObject::connect(window->contentItem(), &QQuickItem::heightChanged, item,
                         [item, w = window.data()] { item->setSize(w->contentItem()->size()); });
    }
    window->resize(width, height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    // Lets bindings, layout and animations run before the test inspects the scene.
    settle();
    return window;
}

QObject *QmlTestEnvironment::findObject(const QString &objectName) const
{
    if (!window)
        return nullptr;
    if (window->objectName() == objectName)
        return window;
    if (QObject *o = window->findChild<QObject *>(objectName))
        return o;
    // setParentItem only sets the visual parent, so a wrapped root is not a QObject child of the
    // window and needs its own search.
    return root ? root->findChild<QObject *>(objectName) : nullptr;
}

QQuickItem *QmlTestEnvironment::find(const QString &objectName) const
{
    // Null when no object has the name or it is not a QQuickItem.
    return qobject_cast<QQuickItem *>(findObject(objectName));
}

void QmlTestEnvironment::click(QQuickItem *item) const
{
    QVERIFY(item);
    QVERIFY(window);
    // For example, a 100x40 item at scene position (10,20) is clicked at (60,40).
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
    // qWait keeps processing events while it waits.
    QTest::qWait(ms);
}
