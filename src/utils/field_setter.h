// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Stores `value` in `member` and emits the owner's `changed` signal, only when the value differs,
/// so that two-way bound fields do not loop. Gives whether it changed.
template<class Owner, class T>
bool assignField(Owner *owner, T &member, const T &value, void (Owner::*changed)())
{
    if (member == value)
        return false;
    member = value;
    emit(owner->*changed)();
    return true;
}
