// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The shared confirmation dialog and snack-bar message as functions any screen can call.
/// Both are bound to the calling screen: a dialog closes with it, a screen that is gone shows
/// nothing.
class FarmDialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FarmDialogs(QObject *parent = nullptr);

    /// Opens a ConfirmDialog over `caller`'s window and calls `callback(confirmed)` exactly once:
    /// true for the confirm button (or Enter), false for Cancel and every other dismissal.
    /// `options`: title, message, confirmLabel (empty: "Delete"), destructive (default true).
    /// The dialog belongs to `caller`: when the caller is destroyed first, the dialog goes with it
    /// and the callback is not called. Returns the dialog (null when the caller is gone).
    Q_INVOKABLE QObject *confirm(QObject *caller, const QVariantMap &options, const QJSValue &callback);

    /// Shows `text` (already translated) in the snack bar serving `caller`: the FarmSnackBar
    /// nearest to it in its window. A caller that no longer exists shows nothing. Returns whether
    /// a message was shown.
    Q_INVOKABLE bool showSnackBar(QObject *caller, const QString &text);
};

/// Hands a confirmation dialog's answer to its QML callback; lives as the dialog's child.
class ConfirmAnswer : public QObject
{
    Q_OBJECT

public:
    ConfirmAnswer(QJSValue callback, QObject *dialog);

public slots:
    void deliver(bool confirmed);

private:
    QJSValue _callback;
};
