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
    /// The label of the action button of the message on screen; empty when it has none.
    Q_PROPERTY(QString actionText READ actionText NOTIFY actionTextChanged)

public:
    /// The usual time a snack-bar message stays on screen.
    static constexpr int standardDuration = 4000;
    /// How long a message with an action stays: long enough to read it and reach the button.
    static constexpr int actionDuration = 8000;

    explicit SnackBarHost(QObject *parent = nullptr);
    ~SnackBarHost() override;

    QString text() const { return _text; }
    bool shown() const { return _shown; }
    int duration() const { return _duration; }
    void setDuration(int ms);
    QString actionText() const { return _actionText; }

    /// Shows `text` for `duration`, replacing any message on screen.
    Q_INVOKABLE void show(const QString &text);
    /// Shows `text` with an action button labelled `label` for `actionDuration`.
    Q_INVOKABLE void showWithAction(const QString &text, const QString &label);
    /// The action button was pressed: the message goes and `actionTriggered` follows.
    Q_INVOKABLE void triggerAction();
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
    void actionTextChanged();
    /// The user pressed the action of the message.
    void actionTriggered();
    /// A message with an action went (its time ran out, or another message replaced it) without
    /// the action pressed.
    void actionExpired();

private:
    void _setShown(bool shown);
    /// Ends the action of the message on screen; `expired` tells its listeners it went unused.
    void _endAction(bool expired);

    QString _text;
    QString _actionText;
    int _duration = standardDuration;
    bool _shown = false;
    QTimer _timer;
};
