// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "ui/choice_list_model.h"
#include "ui/farm_fields.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The first-run wizard: five steps (welcome, property, land characteristics, goals, animal
/// interests) whose answers become the farm record and its first land areas (`finish`), or the
/// demo farm instead (`skipToDemo`). The farm state then notifies and the start-up gate shows the
/// shell; the wizard never navigates by itself.
///
/// A failed `finish` or `skipToDemo` shows its error, ends `busy` and can simply be run again:
/// the farm keeps one id for the wizard's whole life, each land use keeps one area id, and what a
/// failed attempt already stored is updated in place, never stored twice.
class OnboardingScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged REQUIRED)
    /// Texts built here follow this controller's language changes.
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)

    /// 0 welcome, 1 property, 2 characteristics, 3 goals, 4 animal interests.
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    /// The progress bar's value: (step + 1) / 5.
    Q_PROPERTY(double progress READ progress NOTIFY stepChanged)

    /// The property step's fields and the characteristics step's soil type; the acreage is
    /// pre-filled with "5".
    Q_PROPERTY(FarmFields *fields READ fields CONSTANT)

    // Characteristics step.
    /// The seven broad land uses in their order (roles code, label, valueText: the acreage field,
    /// starting at "0"). Fields are changed with `landUses.setText(code, text)`.
    Q_PROPERTY(ChoiceListModel *landUses READ landUses CONSTANT)
    /// The total acreage as read: 5 when its text is not a number.
    Q_PROPERTY(double totalAcres READ totalAcres NOTIFY characteristicsChanged)
    /// The sum of the seven fields; a field that is not a number counts 0.
    Q_PROPERTY(double allocatedAcres READ allocatedAcres NOTIFY characteristicsChanged)
    /// "Roughly how much of your {0} acres is:"
    Q_PROPERTY(QString totalSentence READ totalSentence NOTIFY characteristicsChanged)
    /// "Allocated: {0} ac of {1} ac"
    Q_PROPERTY(QString allocatedSentence READ allocatedSentence NOTIFY characteristicsChanged)
    /// The eight water and infrastructure check boxes (roles code, label, selected); ticked ones
    /// are the selection. Changed with `infrastructure.setSelected(code, checked)`.
    Q_PROPERTY(ChoiceListModel *infrastructure READ infrastructure CONSTANT)
    /// The note shown while the soil is unknown; empty otherwise.
    Q_PROPERTY(QString soilNote READ soilNote NOTIFY soilNoteChanged)

    // Goals and animal interests steps: chips (roles code, label, selected); the selection keeps
    // the order of selecting. Changed with `setSelected(code, selected)`.
    Q_PROPERTY(ChoiceListModel *goals READ goals CONSTANT)
    Q_PROPERTY(ChoiceListModel *animalInterests READ animalInterests CONSTANT)
    Q_PROPERTY(bool sellExcess READ sellExcess WRITE setSellExcess NOTIFY sellExcessChanged)

    /// Storing the farm or loading the demo farm is under way (and stays so after a success,
    /// until the gate replaces the wizard).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// Why the last `finish` or `skipToDemo` failed; empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    /// The error is a failed store that `retry` runs again (not a refused answer).
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY errorTextChanged)

public:
    static constexpr int stepCount() { return 5; }

    explicit OnboardingScreenModel(QObject *parent = nullptr);

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *state);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);

    int step() const { return _step; }
    double progress() const { return (_step + 1) / double(stepCount()); }

    FarmFields *fields() { return &_fields; }

    ChoiceListModel *landUses() { return &_landUses; }
    /// The acreage of a broad land use as reported: its field read as a number, else 0.
    double acreage(const QString &code) const;
    double totalAcres() const;
    double allocatedAcres() const;
    QString totalSentence() const;
    QString allocatedSentence() const;
    ChoiceListModel *infrastructure() { return &_infrastructure; }
    QString soilNote() const;

    ChoiceListModel *goals() { return &_goals; }
    ChoiceListModel *animalInterests() { return &_animalInterests; }
    bool sellExcess() const { return _sellExcess; }
    void setSellExcess(bool value);

    bool busy() const { return _busy; }
    QString errorText() const { return _errorText; }
    bool canRetry() const { return _failed != Action::None; }

    /// Advances one step; on the last step runs `finish`.
    /// Moves on a step, or finishes on the last one. An acreage that cannot be taken keeps the
    /// wizard on its step with `errorText` saying why.
    Q_INVOKABLE void next();
    /// Returns one step; nothing on the first.
    Q_INVOKABLE void back();

    /// The farm record the answers give (the id stays the same on every call).
    Farm buildFarm() const;
    /// The land areas the answers give: one per broad use with a positive acreage, in their order.
    QList<PropertyArea> buildAreas(const QString &farmId) const;

    /// Stores the farm and its land areas; the farm state makes the farm current. False when
    /// storing failed: then `errorText` tells why, `busy` ends and a retry is safe.
    Q_INVOKABLE bool finish();
    /// Loads the demo farm. False when that failed: `errorText` tells why, `busy` ends, and the
    /// half-created demo farm is removed so that a retry starts clean.
    Q_INVOKABLE bool skipToDemo();
    /// Runs the action whose failure `errorText` reports once more (`finish` or `skipToDemo`);
    /// false when that fails again or nothing has failed.
    Q_INVOKABLE bool retry();

signals:
    void farmStateChanged();
    void localeControllerChanged();
    void stepChanged();
    void characteristicsChanged();
    void soilNoteChanged();
    void sellExcessChanged();
    void busyChanged();
    void errorTextChanged();

private:
    void _retranslate();
    void _setStep(int step);
    void _setBusy(bool busy);
    void _setError(const QString &text);
    /// Whether the acreage fields up to `step` can be stored; else sets the error saying why.
    bool _acreagesAllowed(int step);
    bool _flag(const char *code) const;

    QPointer<FarmState> _farmState;
    QPointer<LocaleController> _locale;
    int _step = 0;
    FarmFields _fields;
    ChoiceListModel _landUses;
    ChoiceListModel _infrastructure;
    ChoiceListModel _goals;
    ChoiceListModel _animalInterests;
    bool _sellExcess = false;
    bool _busy = false;
    QString _errorText;

    // Identity kept across attempts, so that a retry updates what an earlier attempt stored.
    QString _farmId;
    std::optional<LocalDateTime> _createdAt;
    QHash<QString, QString> _areaIds;
    // The action the last failure came from, which `retry` runs again.
    enum class Action { None, Finish, Demo };
    Action _failed = Action::None;
};
