// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/qml_test_support.h"

#include "support/item_tree.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlExpression>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Registers the module's statically linked QML plugin so that scenes can import the module.
Q_IMPORT_QML_PLUGIN(TilloryPlugin)

void initQmlTests()
{
    // Test mode sends standard locations to test folders, apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryTests"));
    // The suffix keeps these settings apart from those of other tests run under the same
    // application name.
    QCoreApplication::setApplicationName(QCoreApplication::applicationName() + QStringLiteral("-qml"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    TilloryApp::loadFonts();
}

void ScreenTestCase::initTestCase()
{
    initQmlTests();
}

void ScreenTestCase::init()
{
    // The pattern matches every message, so any warning fails the test function that raised it;
    // failOnWarning lasts only for the current test function, hence it is set again in each
    // init().
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

QmlTestEnvironment::QmlTestEnvironment(std::optional<QString> language, QStringList systemLanguages)
{
    // Cleared before the app is made, so it starts with nothing stored by an earlier environment.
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
    // The window is deleted separately only when it was created here to hold an Item root; window
    // is a QPointer, so it is null if already destroyed.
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
    // The environment owns root and deletes it in the destructor.
    root = component.create();
    if (!root) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    if (created)
        created(root);
    window = qobject_cast<QQuickWindow *>(root);
    if (!window) {
        auto *item = qobject_cast<QQuickItem *>(root);
        if (!item)
            return nullptr;
        window = new QQuickWindow;
        item->setParentItem(window->contentItem());
        item->setSize(QSizeF(width, height));
        // These keep the item the size of the window's content after resizes; the item as context
        // object ends the connections with it.
        QObject::connect(window->contentItem(), &QQuickItem::widthChanged, item,
                         [item, w = window.data()] { item->setSize(w->contentItem()->size()); });
        QObject::connect(window->contentItem(), &QQuickItem::heightChanged, item,
                         [item, w = window.data()] { item->setSize(w->contentItem()->size()); });
    }
    window->resize(width, height);
    window->show();
    // A window that never gets exposed gives null, as a failed load does.
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    settle();
    return window;
}

QObject *QmlTestEnvironment::findObject(const QString &objectName) const
{
    // Looks in order at the window's own name, the visual tree, the window's QObject children,
    // then the root's QObject children.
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
    return findItem(sceneRoot(window), objectName);
}

void QmlTestEnvironment::click(QQuickItem *item) const
{
    // QVERIFY here returns only from click, but the failure is recorded against the running test.
    QVERIFY(item);
    QVERIFY(window);
    clickCentre(window, item);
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

QColor themeColor(QQuickItem *item, const char *role)
{
    return themeValue(item, role).value<QColor>();
}

QVariant themeValue(QQuickItem *item, const char *name)
{
    QQmlExpression expression(qmlContext(item), item, QStringLiteral("FarmTheme.") + QLatin1String(name));
    return expression.evaluate();
}

void QmlTestEnvironment::typeInto(QQuickItem *field, const QString &text) const
{
    QVERIFY(field && field->isVisible());
    reveal(field);
    click(field);
    QVERIFY(field->hasActiveFocus());
    // Ctrl+A then Delete clears whatever the field held before typing.
    QTest::keyClick(window.data(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.data(), Qt::Key_Delete);
    for (QChar c : text) // QTest types whole texts into widgets only
        QTest::keyClick(window.data(), c.toLatin1());
    settle();
}

void QmlTestEnvironment::chooseWithKeys(QQuickItem *box, int row) const
{
    QVERIFY(box && box->isVisible());
    box->forceActiveFocus(Qt::TabFocusReason);
    int current = readProperty(box, "currentIndex").toInt();
    // Nothing chosen yet: the first Down chooses the first row.
    if (current < 0) {
        QTest::keyClick(window.data(), Qt::Key_Down);
        current = 0;
    }
    // From current 2, row 5 takes three Downs; row 0 would take two Ups.
    for (; current < row; ++current)
        QTest::keyClick(window.data(), Qt::Key_Down);
    for (; current > row; --current)
        QTest::keyClick(window.data(), Qt::Key_Up);
    settle();
    // Confirms the key presses landed on the requested row.
    QCOMPARE(readProperty(box, "currentIndex").toInt(), row);
}
