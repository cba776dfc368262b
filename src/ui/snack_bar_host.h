// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// The state of a snack bar: the message shown and how long it stays. It lives inside the
/// FarmSnackBar item that draws it; FarmDialogs.showSnackBar() finds the snack bar that serves a
/// given screen.
class SnackBarHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The message shown last (kept while it fades out).
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    /// Whether a message is on screen now.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    /// How long a message stays, in milliseconds.
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)

public:
    /// The usual time a snack-bar message stays on screen.
    static constexpr int standardDuration = 4000;

    explicit SnackBarHost(QObject *parent = nullptr);
    ~SnackBarHost() override;

    QString text() const { return _text; }
    bool shown() const { return _shown; }
    int duration() const { return _timer.interval(); }
    void setDuration(int ms);

    /// Shows `text` for `duration`, replacing any message on screen.
    Q_INVOKABLE void show(const QString &text);
    Q_INVOKABLE void hide();

    /// The item that shows this snack bar (its parent).
    QQuickItem *item() const;

    /// The snack bar that serves `caller` (an item, a popup or a window): among those in the
    /// caller's window, the one closest to it in the item tree. Null when there is none.
    static SnackBarHost *forCaller(QObject *caller);

signals:
    void textChanged();
    void shownChanged();
    void durationChanged();

private:
    void _setShown(bool shown);

    QString _text;
    bool _shown = false;
    QTimer _timer;
};
