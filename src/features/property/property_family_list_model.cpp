// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_family_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"

PropertyFamilyListModel::PropertyFamilyListModel(QObject *parent)
    : FarmListModel(parent)
{
}

// With no farm the list is emptied rather than left showing the previous farm's members. The
// repository is read before `_resetRows`, so the lambda only moves the prepared list into
// `_members`.
void PropertyFamilyListModel::_read(const Farm *farm)
{
    QList<FamilyMember> members;
    if (farm)
        members = farmState()->repositories().farms.getFamilyMembers(farm->id);
    _resetRows([&] { _members = std::move(members); });
}

QString PropertyFamilyListModel::initial(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("?");
    // A letter outside the basic plane takes two UTF-16 units.
    const qsizetype length = name.size() > 1 && name.at(0).isHighSurrogate() ? 2 : 1;
    // The size check keeps a one-character name holding a lone high surrogate from asking for two
    // units. For example, "maria" gives "M", and "" has already given "?".
    return name.left(length).toUpper();
}

bool PropertyFamilyListModel::removeMember(int row)
{
    // A row the view still holds may be out of range after a reload, so it is checked before
    // `_members` is indexed.
    if (!farmState() || row < 0 || row >= _members.size())
        return false;
    // The id is copied because `load()` replaces `_members`. The name for the success message is
    // read as an argument, before the deletion runs.
    const QString id = _members[row].id;
    const bool removed = _attemptDeletion(QT_TR_NOOP("The family member could not be removed: {0}"),
                                          trf("“{0}” deleted.", _members[row].name),
                                          [&] { return farmState()->repositories().farms.deleteFamilyMember(id); });
    // Only a successful deletion reloads; after a failure the rows stay as they were, so the
    // member is still shown.
    if (removed)
        load();
    return removed;
}

int PropertyFamilyListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_members.size());
}

QVariant PropertyFamilyListModel::data(const QModelIndex &index, int role) const
{
    // Only valid top-level indexes pass, so `index.row()` is always inside `_members`.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FamilyMember &member = _members[index.row()];
    switch (role) {
    case RecordIdRole:
        return member.id;
    case NameRole:
    // The plain display role gives the same name as `NameRole`.
    case Qt::DisplayRole:
        return member.name;
    case InitialRole:
        return initial(member.name);
    case IsSampleRole:
        return member.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> PropertyFamilyListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"}, {NameRole, "name"}, {InitialRole, "initial"}, {IsSampleRole, "isSample"}};
}
