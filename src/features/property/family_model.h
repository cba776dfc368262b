// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "features/property/farm_list_model.h"

/// The family tab of the property screen: the farm's profile card and the household's members
/// in storage order. A member is added through `memberName` and `addMember`, and removed at once.
class FamilyModel : public FarmListModel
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
    /// The add dialog's name field.
    Q_PROPERTY(QString memberName READ memberName WRITE setMemberName NOTIFY memberNameChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, NameRole, InitialRole, IsSampleRole };

    explicit FamilyModel(QObject *parent = nullptr);

    const QList<FamilyMember> &members() const { return _members; }
    QString farmName() const;
    QString locationLine() const;
    QString acreageText() const;
    QStringList goalChips() const;
    /// The badge letter: the name's first character in upper case, "?" for an empty name.
    static QString initial(const QString &name);

    QString memberName() const { return _memberName; }
    void setMemberName(const QString &name);

    /// Empties the add dialog's field.
    Q_INVOKABLE void beginAddMember();
    /// Adds a member named by the trimmed field (nothing for an empty name) and reloads. False
    /// (with `errorText`) when storing failed; the field keeps its text then.
    Q_INVOKABLE bool addMember();
    /// Removes the member at `row` and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool removeMember(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void profileChanged();
    void memberNameChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    QList<FamilyMember> _members;
    std::optional<Farm> _shown;
    QString _memberName;
    // Kept across failed additions, so a retry cannot store the member twice.
    QString _newMemberId;
};
