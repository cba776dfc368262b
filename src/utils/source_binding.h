// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

/// Points `member` at `source` and moves `owner`'s connection along: the old source's signals no
/// longer reach `owner`, and `signal` of the new one calls `slot`. Gives whether anything changed,
/// so the caller emits its own NOTIFY signal only then. Every view-model that follows the farm
/// state or the language wires itself through this one function.
template<class Owner, class Source, class Signal, class Slot>
bool rebindSource(Owner *owner, QPointer<Source> &member, Source *source, Signal signal, Slot slot)
{
    if (member == source)
        return false;
    if (member)
        QObject::disconnect(member, nullptr, owner, nullptr);
    member = source;
    if (member)
        QObject::connect(member, signal, owner, slot);
    return true;
}
