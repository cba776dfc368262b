// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/feed_egg_models.h"
#include "ui/farm_editor.h"

#include <QVariantMap>

#include <optional>

/// The feed type dialog: the feed's name and what it is for. A new feed starts with nothing on
/// hand, counted in kilograms; a stored one keeps its stock, unit, supplier, bag size and sample
/// mark when renamed. An empty name is refused with `inputError`.
class FinancesFeedEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// "Add Feed Type" or "Edit Feed Type".
    Q_PROPERTY(QString title READ title NOTIFY openedChanged)
    Q_PROPERTY(QString nameText MEMBER _nameText NOTIFY nameTextChanged)
    /// What the feed is for ("Chickens"); optional.
    Q_PROPERTY(QString forText MEMBER _forText NOTIFY forTextChanged)
    /// Why the last Save was refused (shown in the dialog); empty otherwise.
    Q_PROPERTY(QString inputError READ inputError NOTIFY inputErrorChanged)

public:
    explicit FinancesFeedEditor(QObject *parent = nullptr);

    QString inputError() const;
    QString title() const;

    /// Empties both fields for a new feed of the current farm.
    Q_INVOKABLE void openNew();
    /// Opens the stored feed given as its columns (`FinancesFeedListModel::feedAt`).
    Q_INVOKABLE void openFeed(const QVariantMap &feed);
    /// Stores the feed; false when it was refused (`inputError`) or could not be stored
    /// (`errorText`).
    Q_INVOKABLE bool save();

signals:
    void openedChanged();
    void nameTextChanged();
    void forTextChanged();
    void inputErrorChanged();

protected:
    void _retranslate() override
    {
        emit openedChanged();
        emit inputErrorChanged();
    }

private:
    void _open(std::optional<Feed> feed);
    void _setNameMissing(bool missing);

    QString _farmId;
    // The stored feed being edited; none for a new one.
    std::optional<Feed> _editing;
    // Kept for the whole opening, so a second Save writes the same feed again.
    QString _feedId;
    QString _nameText;
    QString _forText;
    bool _nameMissing = false;
};
