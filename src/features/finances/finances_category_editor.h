// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/finance_models.h"
#include "ui/farm_editor.h"

#include <QVariantMap>

#include <optional>

/// The name dialog of the category manager: a new category of one ledger, or a new name for one
/// of the farm's own categories. Opened with `openNew` or `openCategory`; `save` adds or renames.
/// A name that is blank once trimmed is ignored (nothing is stored and nothing said); one already
/// taken is refused with "That category already exists." and changes nothing. A new name matches
/// without regard to case a name the ledger offers or such a name's translated label; a rename
/// may change the letter case alone, and moves the category's records with it.
class FinancesCategoryEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// "income" or "expense": the ledger a new category is added to.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    /// The name as typed; the category's stored name once opened for a rename.
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)

public:
    explicit FinancesCategoryEditor(QObject *parent = nullptr);

    QString kind() const { return _kind; }
    void setKind(const QString &kind);
    bool isNew() const { return _isNew; }

    /// Prepares the dialog for a new category of `kind`: the name empty.
    Q_INVOKABLE void openNew();
    /// Prepares the dialog for renaming `record` (a category's stored columns).
    Q_INVOKABLE void openCategory(const QVariantMap &record);
    /// Adds the category, or renames the one opened; false when the name was blank or taken, or
    /// storing failed (with `errorText`).
    Q_INVOKABLE bool save();

signals:
    void kindChanged();
    void opened();
    void nameChanged();

private:
    QString _kind = QStringLiteral("expense");
    // The category renamed: the one opened, or the one this opening added.
    std::optional<FinanceCategory> _category;
    QString _newId;
    bool _isNew = true;
    QString _name;
};
