// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_health_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

AnimalsHealthListModel::AnimalsHealthListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void AnimalsHealthListModel::setAnimalId(const QString &id)
{
    // Only records the id and signals; the log itself is read by `_read`.
    if (id == _animalId)
        return;
    _animalId = id;
    emit animalIdChanged();
}

// The farm argument is unused: the log follows the animal id alone, and an empty id gives an empty
// log without touching the repositories.
void AnimalsHealthListModel::_read(const Farm *)
{
    QList<HealthRecord> records;
    if (!_animalId.isEmpty())
        records = farmState()->repositories().animals.getHealthRecords(_animalId);
    // The swap runs inside `_resetRows`, so views are reset around it and never index an old list.
    _resetRows([&] { _records = std::move(records); });
}

QString AnimalsHealthListModel::subtitle(const HealthRecord &record)
{
    // Example: a vaccination with a cost of 12.5 gives the formatted day, the type's label and the
    // formatted amount joined by " · "; with no cost there are only two parts.
    QStringList parts{FarmFormat::date(record.date), codeLabel(record.type)};
    if (record.cost)
        parts.append(FarmFormat::currency(*record.cost));
    return parts.join(QStringLiteral(" · "));
}

bool AnimalsHealthListModel::deleteRecord(int row)
{
    // A row outside 0 to count − 1, or no farm state, gives false at once, with no message.
    if (!farmState() || row < 0 || row >= _records.size())
        return false;
    // The id is copied out because `load()` below replaces `_records`.
    const QString id = _records[row].id;
    if (!_attemptDeletion(QT_TR_NOOP("The health record could not be deleted: {0}"), ::tr("Health record deleted."),
                          [&] { return farmState()->repositories().animals.deleteHealthRecord(id); }))
        return false;
    // Reloading drops the deleted row and keeps the repository's order.
    load();
    return true;
}

int AnimalsHealthListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_records.size());
}

QVariant AnimalsHealthListModel::data(const QModelIndex &index, int role) const
{
    // `checkIndex` rejects rows out of range and child indexes, so the lookup below cannot run
    // past `_records`.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const HealthRecord &record = _records[index.row()];
    switch (role) {
    case RecordIdRole:
        return record.id;
    case TitleRole:
    // The display role gives the description, like `TitleRole`, for views that use the default
    // role.
    case Qt::DisplayRole:
        return record.description;
    case SubtitleRole:
        return subtitle(record);
    case IsSampleRole:
        return record.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> AnimalsHealthListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"}, {TitleRole, "title"}, {SubtitleRole, "subtitle"}, {IsSampleRole, "isSample"}};
}
