// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_list_model.h"

#include <QVariantMap>

/// The land tab's rows: the farm's land areas in storage order, and the summary card comparing
/// the allocated acres with the farm's total. Areas are added and edited through `PropertyLandEditor`.
class PropertyLandListModel : public FarmListModel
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

    explicit PropertyLandListModel(QObject *parent = nullptr);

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

    /// The area at `row` as its stored columns, for the editor; empty outside the list.
    Q_INVOKABLE QVariantMap recordAt(int row) const;
    /// The confirmation question for removing the area at `row`.
    Q_INVOKABLE QString removalMessage(int row) const;
    /// Removes the area at `row` and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteArea(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void summaryChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    QList<PropertyArea> _areas;
    double _total = 0;
};
