// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_field.h"
#include "ui/day_field.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>

/// The soil test form: a new test's day, soil type, pH, organic matter, N, P, K and notes.
/// Opened with `openNew`, stored with `save`; a failed save keeps everything typed.
class PropertySoilTestEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// The test moment: now when opened, midnight of another day once picked; picked from
    /// 1 January 2000 to 1 January 2100.
    Q_PROPERTY(DayField *dateField READ dateField CONSTANT)
    /// One of the form's soil types.
    Q_PROPERTY(ChoiceField *soilTypeField READ soilTypeField CONSTANT)
    Q_PROPERTY(QString ph MEMBER _ph NOTIFY phChanged)
    Q_PROPERTY(QString organicMatter MEMBER _organicMatter NOTIFY organicMatterChanged)
    Q_PROPERTY(QString nitrogen MEMBER _nitrogen NOTIFY nitrogenChanged)
    Q_PROPERTY(QString phosphorus MEMBER _phosphorus NOTIFY phosphorusChanged)
    Q_PROPERTY(QString potassium MEMBER _potassium NOTIFY potassiumChanged)
    Q_PROPERTY(QString notes MEMBER _notes NOTIFY notesChanged)

public:
    explicit PropertySoilTestEditor(QObject *parent = nullptr);

    DayField *dateField() { return &_date; }
    ChoiceField *soilTypeField() { return &_soilType; }

    /// Resets the form for a new test of the current farm: now, "loam", every text empty.
    Q_INVOKABLE void openNew();
    /// Stores the form's test; false (with `errorText`) when storing failed.
    Q_INVOKABLE bool save();

signals:
    void phChanged();
    void organicMatterChanged();
    void nitrogenChanged();
    void phosphorusChanged();
    void potassiumChanged();
    void notesChanged();

private:
    QString _farmId;
    // Kept across failed saves, so a retry cannot store the test twice.
    QString _testId;
    DayField _date;
    ChoiceField _soilType;
    QString _ph;
    QString _organicMatter;
    QString _nitrogen;
    QString _phosphorus;
    QString _potassium;
    QString _notes;
};
