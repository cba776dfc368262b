// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/farm_editor.h"

#include "l10n/l10n.h"
#include "ui/choice_field.h"
#include "ui/day_field.h"
#include "ui/farm_action.h"
#include "utils/source_binding.h"
#include "utils/typed_input.h"

FarmEditor::FarmEditor(QObject *parent)
    : QObject(parent)
{
}

void FarmEditor::setFarmState(FarmState *state)
{
    if (_farmState == state)
        return;
    _farmState = state;
    emit farmStateChanged();
}

void FarmEditor::setLocaleController(LocaleController *locale)
{
    // When the bound controller is replaced, localeControllerChanged is emitted; the lambda is the
    // handler passed for its languageChanged.
    if (rebindSource(this, _locale, locale, &LocaleController::languageChanged, [this] {
            // The editor's own day and choice fields show texts built here too.
            for (DayField *field : findChildren<DayField *>(QString(), Qt::FindDirectChildrenOnly))
                field->retranslate();
            // Only direct children are retranslated, so fields held by nested objects are left to
            // their owners.
            for (ChoiceField *field : findChildren<ChoiceField *>(QString(), Qt::FindDirectChildrenOnly))
                field->retranslate();
            // The subclass runs last, after the shared fields already show the new language.
            _retranslate();
        }))
        emit localeControllerChanged();
}

const Farm *FarmEditor::_farm() const
{
    // Gives a pointer into the farm held by the state, valid only while that farm stays loaded.
    return _farmState && _farmState->farm() ? &*_farmState->farm() : nullptr;
}

bool FarmEditor::_refuse(const char *message)
{
    reportError(this, _errorText, ::tr(message));
    return false;
}

bool FarmEditor::_refuseNumber(const BoundedNumber &number, const char *label, const char *outOfRange)
{
    // A field that passes reports nothing and leaves the error text as it is.
    if (!number.refused())
        return false;
    reportError(this, _errorText, numberRefusal(number, label, outOfRange));
    return true;
}

bool FarmEditor::_store(const char *failureText, const std::function<void()> &action)
{
    // The wrapped action always answers true, so the refusal path, with its null message, is never
    // taken.
    return _storeUnlessRefused(failureText, nullptr, [&] {
        action();
        return true;
    });
}

bool FarmEditor::_storeUnlessRefused(const char *failureText, const char *refusal, const std::function<bool()> &action)
{
    bool stored = false;
    // When the action throws, `stored` keeps false, and the failure text decides the outcome.
    const std::optional<QString> failure = failureOf(failureText, [&] { stored = action(); });
    // No exception with a false answer means nothing was stored, so the refusal is reported and
    // saved is not emitted.
    if (!failure && !stored)
        return _refuse(refusal);
    // A success stores the empty text; this clears an earlier error without raising a snack-bar
    // message.
    reportError(this, _errorText, failure.value_or(QString()));
    if (!failure)
        emit saved();
    return !failure;
}
