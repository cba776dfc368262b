// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/deletion_undo.h"

#include "app/core/farm_state.h"
#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"

#include <QDebug>

#include <exception>

DeletionUndo::DeletionUndo(FarmState &farmState)
    : QObject(&farmState)
    , _farmState(farmState)
{
}

void DeletionUndo::offer(const QString &message, std::function<void()> restore)
{
    // An offer made with no farm records an empty farm id, which undo compares against the farm
    // that is current then.
    const QString farmId = _farmState.farm() ? _farmState.farm()->id : QString();
    // Each offer gets a new number, so dismissing an older message cannot end a newer offer: with
    // offer 4 pending, dismiss(3) changes nothing.
    const int number = ++_offers;
    _setPending(Pending{message, number, farmId, _farmState.generation(), std::move(restore)});
    emit offered(message, number);
}

void DeletionUndo::offer(const QString &message, DeletedRows rows)
{
    // Empty rows make no offer and leave any earlier one in place.
    if (rows.isEmpty())
        return;
    AppDatabase &db = _farmState.repositories().db;
    offer(message, [&db, rows = std::move(rows)] { rows.restore(db.database()); });
}

bool DeletionUndo::undo()
{
    if (!_pending)
        return false;
    // The offer is taken before restoring, so it is used up whether the restore succeeds, fails or
    // is refused; a second undo returns false.
    Pending pending = std::move(*_pending);
    _setPending(std::nullopt);

    const QString farmId = _farmState.farm() ? _farmState.farm()->id : QString();
    if (pending.generation != _farmState.generation() || pending.farmId != farmId) {
        emit failed(::tr("This deletion can no longer be undone: the farm data has since been replaced."));
        return false;
    }
    try {
        pending.restore();
    } catch (const std::exception &e) {
        qWarning() << "Undoing a deletion failed:" << e.what();
        emit failed(::trf("The deletion could not be undone: {0}", QString::fromUtf8(e.what())));
        return false;
    }
    emit undone(::tr("Deletion undone."));
    // Every screen showing these records reads them again.
    _farmState.notifyRecordsRestored();
    return true;
}

void DeletionUndo::dismiss(int offer)
{
    if (_pending && _pending->number == offer)
        _setPending(std::nullopt);
}

void DeletionUndo::_setPending(std::optional<Pending> pending)
{
    const bool was = _pending.has_value();
    _pending = std::move(pending);
    // Signals only when an offer existed before or exists now, so clearing when none is pending
    // stays silent.
    if (was || _pending)
        emit availableChanged();
}
