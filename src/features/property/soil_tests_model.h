// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "features/property/choice_list_model.h"
#include "features/property/farm_list_model.h"

#include <QDate>

/// The soil tab of the property screen: the farm's known soil type, its soil tests newest first,
/// the fixed guidance card, and the state of the soil test form.
///
/// The form starts with `beginNewTest`, is edited through the `form…` properties and ends with
/// `saveTest`; a failed save keeps everything typed.
class SoilTestsModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The "Known Soil Type" card's text: the soil type's label, or advice when it is not known.
    Q_PROPERTY(QString knownSoilText READ knownSoilText NOTIFY textsChanged)
    Q_PROPERTY(QString guidanceTitle READ guidanceTitle NOTIFY textsChanged)
    /// The guidance card's text, with line breaks.
    Q_PROPERTY(QString guidanceText READ guidanceText NOTIFY textsChanged)

    /// The form's soil types (roles code, label).
    Q_PROPERTY(ChoiceListModel *soilTypeOptions READ soilTypeOptions CONSTANT)
    /// The range the date picker offers.
    Q_PROPERTY(QDate earliestTestDate READ earliestTestDate CONSTANT)
    Q_PROPERTY(QDate latestTestDate READ latestTestDate CONSTANT)
    /// The chosen test day; picking one sets midnight of that day.
    Q_PROPERTY(QDate formDate READ formDate WRITE setFormDate NOTIFY formDateChanged)
    Q_PROPERTY(QString formDateText READ formDateText NOTIFY formDateChanged)
    Q_PROPERTY(QString formSoilType READ formSoilType WRITE setFormSoilType NOTIFY formSoilTypeChanged)
    Q_PROPERTY(QString formPh READ formPh WRITE setFormPh NOTIFY formPhChanged)
    Q_PROPERTY(QString formOrganicMatter READ formOrganicMatter WRITE setFormOrganicMatter NOTIFY
                   formOrganicMatterChanged)
    Q_PROPERTY(QString formNitrogen READ formNitrogen WRITE setFormNitrogen NOTIFY formNitrogenChanged)
    Q_PROPERTY(QString formPhosphorus READ formPhosphorus WRITE setFormPhosphorus NOTIFY formPhosphorusChanged)
    Q_PROPERTY(QString formPotassium READ formPotassium WRITE setFormPotassium NOTIFY formPotassiumChanged)
    Q_PROPERTY(QString formNotes READ formNotes WRITE setFormNotes NOTIFY formNotesChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, TitleRole, SubtitleRole, SoilTypeRole, IsSampleRole };

    explicit SoilTestsModel(QObject *parent = nullptr);

    const QList<SoilTest> &tests() const { return _tests; }
    QString knownSoilText() const;
    static QString guidanceTitle();
    static QString guidanceText();
    /// A card's title: the test's day and its soil type, or "Soil test" without one.
    static QString title(const SoilTest &test);
    /// A card's subtitle: pH with one decimal, then N, P and K as typed; "—" for a missing value.
    static QString subtitle(const SoilTest &test);

    ChoiceListModel *soilTypeOptions() { return &_soilTypes; }
    static QDate earliestTestDate() { return QDate(2000, 1, 1); }
    static QDate latestTestDate() { return QDate(2100, 1, 1); }
    QDate formDate() const { return _formDate.date(); }
    void setFormDate(QDate date);
    QString formDateText() const;
    QString formSoilType() const { return _formSoilType; }
    void setFormSoilType(const QString &code);
    QString formPh() const { return _formPh; }
    void setFormPh(const QString &text);
    QString formOrganicMatter() const { return _formOrganicMatter; }
    void setFormOrganicMatter(const QString &text);
    QString formNitrogen() const { return _formNitrogen; }
    void setFormNitrogen(const QString &text);
    QString formPhosphorus() const { return _formPhosphorus; }
    void setFormPhosphorus(const QString &text);
    QString formPotassium() const { return _formPotassium; }
    void setFormPotassium(const QString &text);
    QString formNotes() const { return _formNotes; }
    void setFormNotes(const QString &text);

    /// Resets the form for a new test of the current farm: now, "loam", every text empty.
    Q_INVOKABLE void beginNewTest();
    /// Stores the form's test and reloads; false (with `errorText`) when storing failed.
    Q_INVOKABLE bool saveTest();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void textsChanged();
    void formDateChanged();
    void formSoilTypeChanged();
    void formPhChanged();
    void formOrganicMatterChanged();
    void formNitrogenChanged();
    void formPhosphorusChanged();
    void formPotassiumChanged();
    void formNotesChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    QList<SoilTest> _tests;
    std::optional<QString> _farmSoilType;
    ChoiceListModel _soilTypes;

    QString _formFarmId;
    // Kept across failed saves, so a retry cannot store the test twice.
    QString _formTestId;
    LocalDateTime _formDate;
    QString _formSoilType;
    QString _formPh;
    QString _formOrganicMatter;
    QString _formNitrogen;
    QString _formPhosphorus;
    QString _formPotassium;
    QString _formNotes;
};
