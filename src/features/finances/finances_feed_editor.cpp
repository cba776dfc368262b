// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_feed_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"
#include "utils/typed_input.h"

FinancesFeedEditor::FinancesFeedEditor(QObject *parent)
    : FarmEditor(parent)
{
}

QString FinancesFeedEditor::inputError() const
{
    return _nameMissing ? ::tr("Enter a feed name.") : QString();
}

void FinancesFeedEditor::_setNameMissing(bool missing)
{
    if (_nameMissing == missing)
        return;
    _nameMissing = missing;
    emit inputErrorChanged();
}

void FinancesFeedEditor::openNew()
{
    const Farm *farm = _farm();
    _farmId = farm ? farm->id : QString();
    _feedId = newId();
    _nameText.clear();
    _forText.clear();
    _setNameMissing(false);
    emit nameTextChanged();
    emit forTextChanged();
}

bool FinancesFeedEditor::save()
{
    if (!farmState() || _farmId.isEmpty())
        return false;
    const QString name = _nameText.trimmed();
    _setNameMissing(name.isEmpty());
    if (name.isEmpty())
        return false;
    Feed feed;
    feed.id = _feedId;
    feed.farm_id = _farmId;
    feed.name = name;
    feed.species_target = trimmedOrNone(_forText);
    feed.bag_unit = QStringLiteral("kg");
    feed.current_inventory = 0;
    feed.is_sample = false;
    return _store(QT_TR_NOOP("The feed could not be saved: {0}"),
                  [&] { farmState()->repositories().feedEgg.upsertFeed(feed); });
}
