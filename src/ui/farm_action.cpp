// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/farm_action.h"

#include "l10n/l10n.h"
#include "services/error_text.h"

#include <exception>

std::optional<QString> failureOf(const char *failureText, const std::function<void()> &action)
{
    try {
        action();
        return std::nullopt;
    } catch (const std::exception &e) {
        // Only exceptions derived from std::exception become a failure text; any other kind
        // propagates to the caller.
        return trf(QString::fromUtf8(failureText), errorSentence(e));
    }
}
