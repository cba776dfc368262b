// SPDX-License-Identifier: GPL-3.0-or-later
#include "snack_bar_host.h"

#include "owner_item.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <vector>

namespace {

// Every snack bar alive, in creation order.
std::vector<SnackBarHost *> &hosts()
{
    // The constructor adds each host and the destructor removes it; forCaller scans in this order,
    // so on a full tie the earliest host wins.
    static std::vector<SnackBarHost *> list;
    return list;
}

// The item's ancestors, itself first; a popup's content continues with the item the popup
// belongs to rather than the window's overlay.
std::vector<QQuickItem *> ancestors(QQuickItem *item)
{
    std::vector<QQuickItem *> chain;
    while (item) {
        chain.push_back(item);
        QQuickItem *next = item->parentItem();
        // A popup's content has the popup as QObject parent but the overlay as visual parent, so
        // the chain jumps to the popup's parent item to stay in the screen's tree.
        if (QObject *popup = item->parent(); popup && popup->inherits("QQuickPopup")) {
            if (auto *owner = popup->property("parent").value<QQuickItem *>())
                next = owner;
        }
        item = next;
    }
    return chain;
}

} // namespace

SnackBarHost::SnackBarHost(QObject *parent)
    : QObject(parent)
{
    _timer.setSingleShot(true);
    // The single-shot timer hides the message when its time runs out.
    connect(&_timer, &QTimer::timeout, this, &SnackBarHost::hide);
    hosts().push_back(this);
}

SnackBarHost::~SnackBarHost()
{
    std::erase(hosts(), this);
}

QQuickItem *SnackBarHost::item() const
{
    // Null when the parent is not an item; forCaller then skips this host.
    return qobject_cast<QQuickItem *>(parent());
}

void SnackBarHost::setDuration(int ms)
{
    if (ms == _duration)
        return;
    _duration = ms;
    emit durationChanged();
}

void SnackBarHost::show(const QString &text)
{
    // An action of the message being replaced ends as expired, so its listeners learn it went
    // unused.
    _endAction(true);
    if (_text != text) {
        _text = text;
        emit textChanged();
    }
    // The timer restarts even when the text is unchanged, so the same message shown again stays
    // its full time.
    _setShown(true);
    _timer.start(_duration);
}

void SnackBarHost::showWithAction(const QString &text, const QString &label)
{
    show(text);
    if (label.isEmpty())
        return;
    _actionText = label;
    emit actionTextChanged();
    // show started the timer with duration; this restarts it with the longer time, e.g. 8000 ms
    // for the default 4000, or 10000 when duration is 10000.
    _timer.start(std::max(_duration, actionDuration));
}

void SnackBarHost::triggerAction()
{
    // A press after the message went, or on a message without action, does nothing.
    if (_actionText.isEmpty() || !_shown)
        return;
    // Ended as not expired first, so hide finds no action left and does not emit actionExpired.
    _endAction(false);
    hide();
    emit actionTriggered();
}

void SnackBarHost::hide()
{
    _timer.stop();
    _endAction(true);
    _setShown(false);
}

void SnackBarHost::_endAction(bool expired)
{
    if (_actionText.isEmpty())
        return;
    _actionText.clear();
    emit actionTextChanged();
    if (expired)
        emit actionExpired();
}

void SnackBarHost::_setShown(bool shown)
{
    if (_shown == shown)
        return;
    _shown = shown;
    emit shownChanged();
}

SnackBarHost *SnackBarHost::forCaller(QObject *caller)
{
    QQuickItem *item = ownerItem(caller);
    if (!item || !item->window())
        return nullptr;
    const std::vector<QQuickItem *> callerChain = ancestors(item);

    // The host whose nearest common ancestor with the caller lies deepest; a visible host wins a tie.
    SnackBarHost *best = nullptr;
    // A host sharing no ancestor with the caller keeps depth -1; it can still be taken while
    // nothing better was found, but only when visible.
    qsizetype bestDepth = -1;
    bool bestVisible = false;
    for (SnackBarHost *host : hosts()) {
        QQuickItem *hostItem = host->item();
        if (!hostItem || hostItem->window() != item->window())
            continue;
        const std::vector<QQuickItem *> hostChain = ancestors(hostItem);
        qsizetype depth = -1;
        for (qsizetype i = 0; i < qsizetype(callerChain.size()); ++i) {
            if (std::find(hostChain.begin(), hostChain.end(), callerChain[i]) != hostChain.end()) {
                // Depth counts from the root: with a caller chain of 5 items, a common ancestor at
                // i = 1 gives 4, the root at i = 4 gives 1, so a deeper shared ancestor scores
                // higher.
                depth = qsizetype(callerChain.size()) - i;
                break;
            }
        }
        const bool visible = hostItem->isVisible();
        // Only a strictly deeper match, or a visible host against a hidden one at equal depth,
        // replaces the best.
        if (depth > bestDepth || (depth == bestDepth && visible && !bestVisible)) {
            best = host;
            bestDepth = depth;
            bestVisible = visible;
        }
    }
    return best;
}
