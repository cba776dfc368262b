// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_list_model.h"

/// The family tab's rows: the household's members in storage order, with the farm's profile card.
/// A member is removed at once; members are added through `PropertyMemberEditor`.
class PropertyFamilyListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString farmName READ farmName NOTIFY profileChanged)
    /// Location label, region and country, those present, joined with ", ".
    Q_PROPERTY(QString locationLine READ locationLine NOTIFY profileChanged)
    /// "{0} total" with the farm's acreage.
    Q_PROPERTY(QString acreageText READ acreageText NOTIFY profileChanged)
    /// The farm's goals in their stored order, translated: one chip each.
    Q_PROPERTY(QStringList goalChips READ goalChips NOTIFY profileChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, NameRole, InitialRole, IsSampleRole };

    explicit PropertyFamilyListModel(QObject *parent = nullptr);

    const QList<FamilyMember> &members() const { return _members; }
    QString farmName() const;
    QString locationLine() const;
    QString acreageText() const;
    QStringList goalChips() const;
    /// The badge letter: the name's first character in upper case, "?" for an empty name.
    static QString initial(const QString &name);

    /// Removes the member at `row` and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool removeMember(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void profileChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    QList<FamilyMember> _members;
    std::optional<Farm> _shown;
};
