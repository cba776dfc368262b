// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_field.h"
#include "ui/farm_editor.h"

#include <QVariantMap>

#include <optional>

/// The add/edit land area dialog: its category, acres and notes. Opened with `openNew` or
/// `openArea`, stored with `save`.
class PropertyLandEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// One of the dialog's fifteen categories; a stored code the dialog does not offer stays until
    /// the user picks another.
    Q_PROPERTY(ChoiceField *categoryField READ categoryField CONSTANT)
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    /// "Add Land Area" or "Edit Land Area".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString acresText MEMBER _acresText NOTIFY acresTextChanged)
    Q_PROPERTY(QString notesText MEMBER _notesText NOTIFY notesTextChanged)

public:
    explicit PropertyLandEditor(QObject *parent = nullptr);

    ChoiceField *categoryField() { return &_category; }
    bool isNew() const { return !_editing.has_value(); }
    QString title() const;
    QString category() const { return _category.code(); }

    /// Prepares the dialog for a new area of the current farm ("house", no acres, no notes).
    Q_INVOKABLE void openNew();
    /// Prepares the dialog for a stored area, given as its columns (`PropertyLandListModel::recordAt`).
    Q_INVOKABLE void openArea(const QVariantMap &record);
    /// Stores the dialog's area; false (with `errorText`) when storing failed.
    Q_INVOKABLE bool save();

signals:
    void opened();
    void titleChanged();
    void acresTextChanged();
    void notesTextChanged();

protected:
    void _retranslate() override;

private:
    void _open(std::optional<PropertyArea> area, QString farmId);

    // The area being edited (none for a new one), the farm it belongs to, and the id a new area
    // gets (kept across failed saves, so a retry cannot store it twice).
    std::optional<PropertyArea> _editing;
    QString _farmId;
    QString _newId;
    ChoiceField _category;
    QString _acresText;
    QString _notesText;
};
