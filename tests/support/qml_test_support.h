// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Real screens in a real window, rendered offscreen, over the real root objects and a database in
// a temporary folder.

#include "support/test_support.h"

#include "app/shell/tillory_app.h"

#include <QColor>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>

class QmlTestEnvironment
{
public:
    /// `systemLanguages` stands in for the operating system's preferred languages.
    explicit QmlTestEnvironment(std::optional<QString> language = QStringLiteral("en"),
                                QStringList systemLanguages = {QStringLiteral("en-US")});
    ~QmlTestEnvironment();

    /// Loads QML text (the module "Tillory" is importable), or the file at a bare "qrc:" URL, whose root is a Window or an Item; an
    /// Item is placed in a window of the given size. Returns the window, shown and exposed.
    QQuickWindow *load(const QByteArray &qml, int width = 1000, int height = 700);
    /// The first item of the loaded scene with that objectName (searching the whole tree, popups too).
    QQuickItem *find(const QString &objectName) const;
    /// The first object of the loaded scene with that objectName: an item, or any other object
    /// (a popup, a model) in the QObject tree of the window or the scene's root.
    QObject *findObject(const QString &objectName) const;
    /// Clicks the centre of an item.
    void click(QQuickItem *item) const;
    /// Types over a field's text as a user would: click it, select what is there, type.
    void typeInto(QQuickItem *field, const QString &text) const;
    /// Chooses a drop-down's row with the arrow keys, as a user without a mouse would.
    void chooseWithKeys(QQuickItem *box, int row) const;
    void resize(int width, int height);
    /// Lets bindings, callLater and rendering settle.
    void settle(int ms = 50) const;

    /// Called with the scene's root as soon as `load` has created it, before the window is shown.
    std::function<void(QObject *root)> created;

    TestDatabase database;
    std::unique_ptr<TilloryApp> app;
    QQmlEngine engine;
    QPointer<QQuickWindow> window;
    QObject *root = nullptr;
};

/// A colour role of the theme ("primary", "error", ...) as the scene of `item` sees it.
QColor themeColor(QQuickItem *item, const char *role);
/// Any other value of the theme ("addButtonHeight", ...) as the scene of `item` sees it.
QVariant themeValue(QQuickItem *item, const char *name);

/// Sets up what every screen test needs once per process: settings in a test location, the
/// Material style and the embedded fonts.
void initQmlTests();

/// The test class of a screen test: the set-up above once per process, and any warning failing
/// the test function that causes it.
class ScreenTestCase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
};
