// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

struct BoundedNumber;

/// What every form or dialog of a record shares: the farm state it stores through, the language
/// its texts follow, and the error of the last failed save. A subclass holds the fields as
/// MEMBER properties, fills them in its `open…` functions and stores them in `save()`, which
/// gives false (with `errorText`) on failure and leaves everything typed as it was. A successful
/// save emits `saved`, on which the list showing the records reloads.
///
/// One opening stores at most one record: an editor picks the id of a new record when it opens
/// and keeps it until the next opening, so a second Save (a double-click, Enter after a click)
/// writes the same row again instead of adding another.
class FarmEditor : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged REQUIRED)
    /// Texts built here follow this controller's language changes.
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    /// The message of the last failed save; empty after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit FarmEditor(QObject *parent = nullptr);

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *state);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    QString errorText() const { return _errorText; }

signals:
    void farmStateChanged();
    void localeControllerChanged();
    void errorTextChanged();
    /// A snack-bar message: the save failed.
    void errorOccurred(const QString &message);
    /// The record was stored.
    void saved();

protected:
    /// The current farm, or nullptr.
    const Farm *_farm() const;
    /// Runs a storing action; on success emits `saved`, on an exception reports `failureText`
    /// ("{0}" is the error). Gives whether it succeeded.
    bool _store(const char *failureText, const std::function<void()> &action);
    /// Runs a storing action that may find the input refused once it has read what is stored (a
    /// name already taken): `action` gives false then, having stored nothing, and `refusal`
    /// (translated) is reported without `saved`. Otherwise as `_store`.
    bool _storeUnlessRefused(const char *failureText, const char *refusal, const std::function<bool()> &action);
    /// Reports `message` (translated) as the editor's error, for input that cannot be stored, and
    /// returns false.
    bool _refuse(const char *message);
    /// Refuses a number field's text that cannot be stored, with a message naming the field by
    /// its `label`: `outOfRange` ("{0}" is the label) for a number beyond the field's range, "…:
    /// enter a number." for text that is no number. Gives whether it refused; an empty field and a
    /// number within range pass.
    bool _refuseNumber(const BoundedNumber &number, const char *label, const char *outOfRange);
    /// Tells views that every text built here changed (the language did).
    virtual void _retranslate() {}

private:
    QPointer<FarmState> _farmState;
    QPointer<LocaleController> _locale;
    QString _errorText;
};
