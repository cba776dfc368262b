// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_editor.h"

/// The add family member dialog: one name.
class PropertyMemberEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)

public:
    explicit PropertyMemberEditor(QObject *parent = nullptr);

    /// Empties the name field.
    Q_INVOKABLE void openNew();
    /// Adds a member of the current farm named by the trimmed field; an empty name adds nothing
    /// and counts as done. False (with `errorText`) when storing failed; the field keeps its text.
    Q_INVOKABLE bool save();

signals:
    void nameChanged();

private:
    QString _name;
    // Kept across failed additions, so a retry cannot store the member twice.
    QString _newId;
};
