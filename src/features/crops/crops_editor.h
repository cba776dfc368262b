// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/choice_field.h"
#include "ui/farm_editor.h"
#include "utils/typed_input.h"

#include <QVariantMap>

#include <optional>

/// The crop form: a crop's name, category and growing notes. Opened with `openNew` or `openCrop`,
/// stored with `save`. Every text is stored trimmed, or absent when nothing is left; a crop that is
/// edited keeps its id, farm and sample flag, so its plantings and harvests stay with it.
class CropsEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// The seven categories; a stored code the form does not offer stays until the user picks
    /// another.
    Q_PROPERTY(ChoiceField *categoryField READ categoryField CONSTANT)
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    /// "Add Crop" or "Edit Crop".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    Q_PROPERTY(QString plantingPeriod MEMBER _plantingPeriod NOTIFY plantingPeriodChanged)
    Q_PROPERTY(QString harvestPeriod MEMBER _harvestPeriod NOTIFY harvestPeriodChanged)
    Q_PROPERTY(QString soilPreference MEMBER _soilPreference NOTIFY soilPreferenceChanged)
    Q_PROPERTY(QString sunRequirement MEMBER _sunRequirement NOTIFY sunRequirementChanged)
    Q_PROPERTY(QString waterRequirement MEMBER _waterRequirement NOTIFY waterRequirementChanged)
    Q_PROPERTY(QString spacing MEMBER _spacing NOTIFY spacingChanged)
    /// "Days to Maturity" as typed.
    Q_PROPERTY(QString maturityDays MEMBER _maturityDays NOTIFY maturityDaysChanged)
    Q_PROPERTY(QString companions MEMBER _companions NOTIFY companionsChanged)
    Q_PROPERTY(QString rotationNotes MEMBER _rotationNotes NOTIFY rotationNotesChanged)
    Q_PROPERTY(QString commonProblems MEMBER _commonProblems NOTIFY commonProblemsChanged)
    Q_PROPERTY(QString storageInfo MEMBER _storageInfo NOTIFY storageInfoChanged)
    Q_PROPERTY(QString notes MEMBER _notes NOTIFY notesChanged)

public:
    /// The most days to maturity the form accepts: ten years, longer than any perennial takes to
    /// give its first harvest.
    static constexpr int maxMaturityDays = 3650;

    /// Reads "Days to Maturity": a whole number (blanks around it ignored) within 0 to
    /// `maxMaturityDays` is taken and an empty text stores nothing; anything else (words, a
    /// fraction, a number beyond the range) is refused.
    static BoundedNumber readMaturityDays(const QString &text);

    explicit CropsEditor(QObject *parent = nullptr);

    ChoiceField *categoryField() { return &_category; }
    bool isNew() const { return !_editing.has_value(); }
    QString title() const;
    QString category() const { return _category.code(); }
    /// The crop stored by the last successful save.
    const std::optional<Crop> &savedCrop() const { return _saved; }

    /// Empties the form for a new crop of the current farm ("vegetable", every text empty).
    Q_INVOKABLE void openNew();
    /// Fills the form from a stored crop, given as its columns.
    Q_INVOKABLE void openCrop(const QVariantMap &record);
    /// The record `save` would store (without the name check).
    Crop edited() const;
    /// Stores the crop. An empty name stores nothing and gives false with "Enter a crop name.";
    /// an impossible number of days likewise with its own message; a failed write gives false with
    /// the error. The fields keep what was typed in every case.
    Q_INVOKABLE bool save();

signals:
    void opened();
    void titleChanged();
    void nameChanged();
    void plantingPeriodChanged();
    void harvestPeriodChanged();
    void soilPreferenceChanged();
    void sunRequirementChanged();
    void waterRequirementChanged();
    void spacingChanged();
    void maturityDaysChanged();
    void companionsChanged();
    void rotationNotesChanged();
    void commonProblemsChanged();
    void storageInfoChanged();
    void notesChanged();

protected:
    void _retranslate() override;

private:
    void _open(std::optional<Crop> crop, QString farmId);
    /// Every field with its change signal, in form order.
    std::vector<std::pair<QString *, void (CropsEditor::*)()>> _texts();

    // The crop being edited (none for a new one), the farm it belongs to, and the id a new crop
    // gets (kept across failed saves, so a retry cannot store it twice).
    std::optional<Crop> _editing;
    std::optional<Crop> _saved;
    QString _farmId;
    QString _newId;
    ChoiceField _category;
    QString _name;
    QString _plantingPeriod;
    QString _harvestPeriod;
    QString _soilPreference;
    QString _sunRequirement;
    QString _waterRequirement;
    QString _spacing;
    QString _maturityDays;
    QString _companions;
    QString _rotationNotes;
    QString _commonProblems;
    QString _storageInfo;
    QString _notes;
};
