// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_list_model.h"

/// The family tab's rows: the household's members in storage order. A member is removed at once;
/// members are added through `PropertyMemberEditor`. The tab's profile card is
/// `PropertyFamilyScreenModel`.
class PropertyFamilyListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, NameRole, InitialRole, IsSampleRole };

    explicit PropertyFamilyListModel(QObject *parent = nullptr);

    const QList<FamilyMember> &members() const { return _members; }
    /// The badge letter: the name's first character in upper case, "?" for an empty name.
    static QString initial(const QString &name);

    /// Removes the member at `row` and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool removeMember(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    void _read(const Farm *farm) override;

private:
    QList<FamilyMember> _members;
};
