// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// What the list tabs of the property screen share: the farm state they read from, the loading
/// flag, the error of the last failed action and the language their texts follow. A tab loads
/// when asked (`load`) and again whenever the farm state notifies, once it has loaded before.
class FarmListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list of records is created by its screen.")
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged REQUIRED)
    /// Texts built here follow this controller's language changes.
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    /// True until the first load has ended (also a failed one).
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The message of the last failed action; empty after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit FarmListModel(QObject *parent = nullptr);

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *state);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    bool loading() const { return _loading; }
    QString errorText() const { return _errorText; }
    int count() const { return rowCount(); }

    /// Reads the current farm's rows. Without a farm the list is emptied. A read error is
    /// reported through `errorOccurred`; the loading flag ends either way.
    Q_INVOKABLE void load();
    /// Loads once the event loop is free again: a screen calls this when it is built, so its
    /// first frame shows before the rows are read.
    Q_INVOKABLE void loadSoon();

signals:
    void farmStateChanged();
    void localeControllerChanged();
    void loadingChanged();
    void countChanged();
    void errorTextChanged();
    /// A snack-bar message: an action or a load failed.
    void errorOccurred(const QString &message);

protected:
    /// Replaces the rows with those of `farm` (nullptr: no farm). May throw; then the rows stay.
    virtual void _read(const Farm *farm) = 0;
    /// Tells views that every text built here changed; the base class refreshes every row.
    virtual void _retranslate();
    /// The current farm, or nullptr.
    const Farm *_farm() const;
    /// Runs a storage action; on an exception reports `failureText` ("{0}" is the error) and
    /// gives false, leaving everything the user typed as it was.
    bool _attempt(const char *failureText, const std::function<void()> &action);
    /// Runs a deletion as `_attempt` does; when it succeeds, what went is offered for taking back
    /// under `undoMessage` (shown as it is).
    bool _attemptDeletion(const char *failureText, const QString &undoMessage,
                          const std::function<DeletedRows()> &remove);
    /// Brackets a replacement of all rows.
    void _resetRows(const std::function<void()> &replace);

private:
    void _setError(const QString &text);

    QPointer<FarmState> _farmState;
    QPointer<LocaleController> _locale;
    bool _loading = true;
    bool _loaded = false;
    QString _errorText;
};
