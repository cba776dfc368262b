// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class FarmState;

/// The last deletion the user made, offered for taking back while its message is on screen. A
/// screen that deletes something hands over what went (`offer`); the shell shows the message with
/// an "Undo" action, which calls `undo`. Only the latest deletion can be taken back: a new one
/// replaces the offer, and the farm state withdraws it when the farm's data is replaced.
class DeletionUndo : public QObject
{
    Q_OBJECT
    /// Whether a deletion can be taken back now.
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    /// The message naming what the offered deletion removed.
    Q_PROPERTY(QString message READ message NOTIFY availableChanged)

public:
    explicit DeletionUndo(FarmState &farmState);

    bool available() const { return _pending.has_value(); }
    QString message() const { return _pending ? _pending->message : QString(); }

    /// Offers to take back a deletion; `restore` puts back what it removed and throws on failure,
    /// changing nothing then. `message` is shown as it is (already translated).
    void offer(const QString &message, std::function<void()> restore);
    /// Offers to put back the rows a repository deletion gave.
    void offer(const QString &message, DeletedRows rows);

    /// Takes the offered deletion back. Refused, with a message, when the rows cannot go back;
    /// nothing changes then.
    Q_INVOKABLE bool undo();
    /// Withdraws the offer numbered `offer` (its message has gone); a later offer stays.
    Q_INVOKABLE void dismiss(int offer);
    /// Ends any offer because the data it would go back into was replaced (a restore, a reset,
    /// the sample data deleted); `withdrawn` tells the shell to take its message down.
    void withdraw();

signals:
    void availableChanged();
    /// A deletion can be taken back; `message` names what went; `offer` numbers the offer.
    void offered(const QString &message, int offer);
    /// The deletion was taken back.
    void undone(const QString &message);
    /// Taking it back was refused or failed; nothing changed.
    void failed(const QString &message);
    /// The offer ended without being used, because the farm's data was replaced.
    void withdrawn();

private:
    struct Pending
    {
        QString message;
        int number = 0;
        std::function<void()> restore;
    };

    void _setPending(std::optional<Pending> pending);

    FarmState &_farmState;
    std::optional<Pending> _pending;
    int _offers = 0;
};
