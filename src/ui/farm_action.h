// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

/// Runs a storage action. Gives nothing when it succeeded, else `failureText` translated with the
/// failure's sentence (errorSentence) as "{0}": the snack-bar text of a failed save or delete.
std::optional<QString> failureOf(const char *failureText, const std::function<void()> &action);

/// Stores an owner's error text and reports it: `errorTextChanged` when it differs, and
/// `errorOccurred` (the snack-bar message) for every non-empty text.
template<class Owner>
void reportError(Owner *owner, QString &member, const QString &text)
{
    if (member != text) {
        member = text;
        emit owner->errorTextChanged();
    }
    if (!text.isEmpty())
        emit owner->errorOccurred(text);
}
