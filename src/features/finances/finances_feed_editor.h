// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_editor.h"

/// The new feed type dialog: the feed's name and what it is for. A feed starts with nothing on
/// hand, counted in kilograms. An empty name is refused with `inputError`.
class FinancesFeedEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nameText MEMBER _nameText NOTIFY nameTextChanged)
    /// What the feed is for ("Chickens"); optional.
    Q_PROPERTY(QString forText MEMBER _forText NOTIFY forTextChanged)
    /// Why the last Save was refused (shown in the dialog); empty otherwise.
    Q_PROPERTY(QString inputError READ inputError NOTIFY inputErrorChanged)

public:
    explicit FinancesFeedEditor(QObject *parent = nullptr);

    QString inputError() const;

    /// Empties both fields for a new feed of the current farm.
    Q_INVOKABLE void openNew();
    /// Stores the feed; false when it was refused (`inputError`) or could not be stored
    /// (`errorText`).
    Q_INVOKABLE bool save();

signals:
    void nameTextChanged();
    void forTextChanged();
    void inputErrorChanged();

protected:
    void _retranslate() override { emit inputErrorChanged(); }

private:
    void _setNameMissing(bool missing);

    QString _farmId;
    // Kept across failed saves, so a retry cannot store the feed twice.
    QString _feedId;
    QString _nameText;
    QString _forText;
    bool _nameMissing = false;
};
