// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_feed_editor.h"

#include "data/repositories/app_repositories.h"
#include "data/repositories/record_corrections.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

FinancesFeedEditor::FinancesFeedEditor(QObject *parent)
    : FarmEditor(parent)
{
}

QString FinancesFeedEditor::inputError() const
{
    // Worded at each read from the flag, so re-emitting `inputErrorChanged` on a language change
    // rewords it.
    return _nameMissing ? ::tr("Enter a feed name.") : QString();
}

void FinancesFeedEditor::_setNameMissing(bool missing)
{
    // No signal when the flag is unchanged.
    if (_nameMissing == missing)
        return;
    _nameMissing = missing;
    emit inputErrorChanged();
}

QString FinancesFeedEditor::title() const
{
    return _editing ? ::tr("Edit Feed Type") : ::tr("Add Feed Type");
}

void FinancesFeedEditor::openNew()
{
    _open(std::nullopt);
}

void FinancesFeedEditor::openFeed(const QVariantMap &record)
{
    std::optional<Feed> feed;
    // An empty map, or one `Feed::fromMap` rejects with RecordFormatError, opens the dialog as for
    // a new feed.
    try {
        if (!record.isEmpty())
            feed = Feed::fromMap(record);
    } catch (const RecordFormatError &) {
        // Not a readable feed: the dialog adds a new one rather than show made-up values.
    }
    _open(std::move(feed));
}

void FinancesFeedEditor::_open(std::optional<Feed> feed)
{
    const Farm *farm = _farm();
    _editing = std::move(feed);
    // A stored feed keeps its own farm id. A new one takes the current farm's, or none when no
    // farm is open, which `save()` then refuses.
    _farmId = _editing ? _editing->farm_id : farm ? farm->id : QString();
    // Generated once per opening.
    _feedId = _editing ? _editing->id : newId();
    _nameText = _editing ? _editing->name : QString();
    _forText = _editing ? _editing->species_target.value_or(QString()) : QString();
    // Clears any refusal left from an earlier opening.
    _setNameMissing(false);
    emit openedChanged();
    emit nameTextChanged();
    emit forTextChanged();
}

bool FinancesFeedEditor::save()
{
    // Without a farm state or farm id this returns false without setting `inputError`.
    if (!farmState() || _farmId.isEmpty())
        return false;
    const QString name = _nameText.trimmed();
    // Trimmed first, so a name of only spaces is refused.
    _setNameMissing(name.isEmpty());
    if (name.isEmpty())
        return false;
    const AppRepositories &repositories = farmState()->repositories();
    return _store(QT_TR_NOOP("The feed could not be saved: {0}"), [&] {
        if (_editing) {
            // Only the name and the use change: the stock stays as the purchases left it.
            RecordCorrections(repositories.db).renameFeed(_feedId, name, trimmedOrNone(_forText));
            return;
        }
        Feed feed;
        feed.id = _feedId;
        feed.farm_id = _farmId;
        feed.name = name;
        feed.species_target = trimmedOrNone(_forText);
        // A new feed counts in kilograms, starting with nothing on hand and no sample mark.
        feed.bag_unit = QStringLiteral("kg");
        feed.current_inventory = 0;
        feed.is_sample = false;
        repositories.feedEgg.upsertFeed(feed);
    });
}
