// SPDX-License-Identifier: GPL-3.0-or-later
#include "farm_dialogs.h"

#include "owner_item.h"
#include "qml_callback.h"
#include "snack_bar_host.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

ConfirmAnswer::ConfirmAnswer(QJSValue callback, QObject *dialog)
    : QObject(dialog)
    , _callback(std::move(callback))
{
}

void ConfirmAnswer::deliver(bool confirmed)
{
    callQmlCallback(_callback, {QJSValue(confirmed)});
}

FarmDialogs::FarmDialogs(QObject *parent)
    : QObject(parent)
{
}

QObject *FarmDialogs::confirm(QObject *caller, const QVariantMap &options, const QJSValue &callback)
{
    QQuickItem *anchor = ownerItem(caller);
    // The engine comes from the caller, or else from its owning item, so a caller created outside
    // QML can still open the dialog.
    QQmlEngine *engine = caller ? qmlEngine(caller) : nullptr;
    if (!engine && anchor)
        engine = qmlEngine(anchor);
    // Without an item shown in a window, no dialog is made and the callback is never called.
    if (!anchor || !anchor->window() || !engine)
        return nullptr;

    QVariantMap properties;
    // Only these four options pass to the dialog; other keys are ignored, and absent ones keep the
    // dialog's own defaults.
    for (const char *key : {"title", "message", "confirmLabel", "destructive"}) {
        const QString name = QLatin1String(key);
        if (options.contains(name))
            properties.insert(name, options.value(name));
    }
    properties.insert(QStringLiteral("parent"), QVariant::fromValue(anchor));

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Tillory/ConfirmDialog.qml")));
    QObject *dialog = component.createWithInitialProperties(properties);
    if (!dialog) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // The caller owns the dialog, so a screen that closes takes its open dialog with it.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    // As the caller's QObject child, the dialog is destroyed together with the caller.
    dialog->setParent(caller);
    // The answer is the dialog's child, so it is destroyed with it and cannot call back into a
    // dead screen.
    auto *answer = new ConfirmAnswer(callback, dialog);
    // The connections are made by name because finished and closed are signals declared in QML and
    // resolved at run time.
    connect(dialog, SIGNAL(finished(bool)), answer, SLOT(deliver(bool)));
    // Deletion is deferred so that handlers of finished and closed still run on a live dialog.
    connect(dialog, SIGNAL(closed()), dialog, SLOT(deleteLater()));
    QMetaObject::invokeMethod(dialog, "open");
    return dialog;
}

bool FarmDialogs::showSnackBar(QObject *caller, const QString &text)
{
    // A screen that has been destroyed or taken off the window has closed: nothing to show.
    QQuickItem *item = ownerItem(caller);
    if (!item || !item->window())
        return false;
    SnackBarHost *host = SnackBarHost::forCaller(caller);
    if (!host) {
        qWarning("showSnackBar: no FarmSnackBar in the caller's window");
        return false;
    }
    host->show(text);
    return true;
}
