// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_list_model.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>

/// The soil test form: a new test's day, soil type, pH, organic matter, N, P, K and notes.
/// Opened with `openNew`, stored with `save`; a failed save keeps everything typed.
class PropertySoilTestEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// The form's soil types (roles code, label).
    Q_PROPERTY(ChoiceListModel *soilTypeOptions READ soilTypeOptions CONSTANT)
    /// The range the date picker offers (the first and the last day, at midnight).
    Q_PROPERTY(QDateTime earliestDate READ earliestDate CONSTANT)
    Q_PROPERTY(QDateTime latestDate READ latestDate CONSTANT)
    /// The chosen test moment; picking a day sets midnight of that day.
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(QString soilType MEMBER _soilType NOTIFY soilTypeChanged)
    Q_PROPERTY(QString ph MEMBER _ph NOTIFY phChanged)
    Q_PROPERTY(QString organicMatter MEMBER _organicMatter NOTIFY organicMatterChanged)
    Q_PROPERTY(QString nitrogen MEMBER _nitrogen NOTIFY nitrogenChanged)
    Q_PROPERTY(QString phosphorus MEMBER _phosphorus NOTIFY phosphorusChanged)
    Q_PROPERTY(QString potassium MEMBER _potassium NOTIFY potassiumChanged)
    Q_PROPERTY(QString notes MEMBER _notes NOTIFY notesChanged)

public:
    explicit PropertySoilTestEditor(QObject *parent = nullptr);

    ChoiceListModel *soilTypeOptions() { return &_soilTypes; }
    static QDateTime earliestDate() { return QDate(2000, 1, 1).startOfDay(); }
    static QDateTime latestDate() { return QDate(2100, 1, 1).startOfDay(); }
    QDateTime date() const { return _date.date().startOfDay(); }
    /// Chooses the day of `moment`, at midnight.
    void setDate(const QDateTime &moment);
    QString dateText() const;

    /// Resets the form for a new test of the current farm: now, "loam", every text empty.
    Q_INVOKABLE void openNew();
    /// Stores the form's test; false (with `errorText`) when storing failed.
    Q_INVOKABLE bool save();

signals:
    void dateChanged();
    void soilTypeChanged();
    void phChanged();
    void organicMatterChanged();
    void nitrogenChanged();
    void phosphorusChanged();
    void potassiumChanged();
    void notesChanged();

protected:
    void _retranslate() override;

private:
    ChoiceListModel _soilTypes;
    QString _farmId;
    // Kept across failed saves, so a retry cannot store the test twice.
    QString _testId;
    LocalDateTime _date;
    QString _soilType;
    QString _ph;
    QString _organicMatter;
    QString _nitrogen;
    QString _phosphorus;
    QString _potassium;
    QString _notes;
};
