// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_member_editor.h"

#include "data/repositories/app_repositories.h"
#include "utils/id_gen.h"

PropertyMemberEditor::PropertyMemberEditor(QObject *parent)
    : FarmEditor(parent)
    , _newId(newId())
{
}

void PropertyMemberEditor::openNew()
{
    // A new opening adds a new member; until then a second Save writes the same one again.
    _newId = newId();
    if (_name.isEmpty())
        return;
    _name.clear();
    emit nameChanged();
}

bool PropertyMemberEditor::save()
{
    const QString name = _name.trimmed();
    const Farm *farm = _farm();
    if (name.isEmpty() || !farm)
        return true;
    FamilyMember member;
    member.id = _newId;
    member.farm_id = farm->id;
    member.name = name;
    if (!_store(QT_TR_NOOP("The family member could not be added: {0}"),
                [&] { farmState()->repositories().farms.upsertFamilyMember(member); }))
        return false;
    // The field empties for the next name; the id stays until the dialog opens again.
    _name.clear();
    emit nameChanged();
    return true;
}
