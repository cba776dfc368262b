// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "features/property/choice_list_model.h"
#include "features/property/farm_list_model.h"

/// The land tab of the property screen: the farm's land areas in storage order, the summary card
/// comparing the allocated acres with the farm's total, and the add/edit area dialog.
///
/// The dialog is opened with `openNewArea` or `openArea`, edited through the `area…` properties
/// and closed with `saveArea`; a failed save keeps the dialog's texts (keep the dialog open).
class LandModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double totalAcres READ totalAcres NOTIFY summaryChanged)
    Q_PROPERTY(double usedAcres READ usedAcres NOTIFY summaryChanged)
    /// total − used, kept within ±999 999.
    Q_PROPERTY(double availableAcres READ availableAcres NOTIFY summaryChanged)
    /// How full the bar is drawn: used ÷ total within 0..1, or 0 when the total is not positive.
    Q_PROPERTY(double barFraction READ barFraction NOTIFY summaryChanged)
    /// Used exceeds the total: the bar takes the error colour and the warning shows.
    Q_PROPERTY(bool overAllocated READ overAllocated NOTIFY summaryChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY summaryChanged)
    Q_PROPERTY(QString usedText READ usedText NOTIFY summaryChanged)
    Q_PROPERTY(QString availableText READ availableText NOTIFY summaryChanged)
    /// The over-allocation warning, empty unless over-allocated.
    Q_PROPERTY(QString warningText READ warningText NOTIFY summaryChanged)

    /// The dialog's fifteen categories (roles code, label).
    Q_PROPERTY(ChoiceListModel *categoryOptions READ categoryOptions CONSTANT)
    Q_PROPERTY(bool areaIsNew READ areaIsNew NOTIFY areaOpened)
    /// "Add Land Area" or "Edit Land Area".
    Q_PROPERTY(QString areaDialogTitle READ areaDialogTitle NOTIFY areaDialogTitleChanged)
    /// The row of the chosen category in `categoryOptions`; -1 (nothing shown as chosen) for an
    /// area whose code the dialog does not offer. Setting a row chooses its code.
    Q_PROPERTY(int areaCategoryIndex READ areaCategoryIndex WRITE setAreaCategoryIndex NOTIFY areaCategoryChanged)
    /// The code the area will be saved with.
    Q_PROPERTY(QString areaCategory READ areaCategory NOTIFY areaCategoryChanged)
    Q_PROPERTY(QString areaAcresText READ areaAcresText WRITE setAreaAcresText NOTIFY areaAcresTextChanged)
    Q_PROPERTY(QString areaNotesText READ areaNotesText WRITE setAreaNotesText NOTIFY areaNotesTextChanged)

public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        CategoryRole,
        LabelRole,
        NotesRole,
        AcresRole,
        AcresTextRole,
        IsSampleRole
    };

    explicit LandModel(QObject *parent = nullptr);

    const QList<PropertyArea> &areas() const { return _areas; }
    double totalAcres() const { return _total; }
    double usedAcres() const;
    double availableAcres() const;
    double barFraction() const;
    bool overAllocated() const { return usedAcres() > _total; }
    QString totalText() const;
    QString usedText() const;
    QString availableText() const;
    QString warningText() const;

    ChoiceListModel *categoryOptions() { return &_categories; }
    bool areaIsNew() const { return !_editing.has_value(); }
    QString areaDialogTitle() const;
    int areaCategoryIndex() const { return _categories.indexOf(_areaCategory); }
    void setAreaCategoryIndex(int row);
    QString areaCategory() const { return _areaCategory; }
    QString areaAcresText() const { return _areaAcres; }
    void setAreaAcresText(const QString &text);
    QString areaNotesText() const { return _areaNotes; }
    void setAreaNotesText(const QString &text);

    /// Prepares the dialog for a new area of the current farm ("house", no acres, no notes).
    Q_INVOKABLE void openNewArea();
    /// Prepares the dialog for the area at `row`.
    Q_INVOKABLE void openArea(int row);
    /// Stores the dialog's area and reloads; false (with `errorText`) when storing failed.
    Q_INVOKABLE bool saveArea();
    /// The confirmation question for removing the area at `row`.
    Q_INVOKABLE QString removalMessage(int row) const;
    /// Removes the area at `row` and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteArea(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void summaryChanged();
    void areaOpened();
    void areaDialogTitleChanged();
    void areaCategoryChanged();
    void areaAcresTextChanged();
    void areaNotesTextChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    void _open(std::optional<PropertyArea> area, QString farmId);

    QList<PropertyArea> _areas;
    double _total = 0;
    ChoiceListModel _categories;

    // The dialog: the area being edited (none for a new one), the farm it belongs to, and the
    // id a new area gets (kept across failed saves, so a retry cannot store it twice).
    std::optional<PropertyArea> _editing;
    QString _areaFarmId;
    QString _newAreaId;
    QString _areaCategory;
    QString _areaAcres;
    QString _areaNotes;
};
