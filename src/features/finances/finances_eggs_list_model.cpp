// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_eggs_list_model.h"

#include "data/repositories/app_repositories.h"
#include "data/repositories/record_corrections.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <algorithm>
#include <cmath>
#include <limits>

FinancesEggsListModel::FinancesEggsListModel(QObject *parent)
    : FarmListModel(parent)
    , _clock(&LocalDateTime::now)
{
}

// An empty function given here falls back to LocalDateTime::now, so the `_clock()` call in `_read`
// always has a target.
void FinancesEggsListModel::setClock(Clock clock)
{
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

// Loads the farm's egg log against one moment. Example: with now at 10:00 and records at 11:00,
// 9:00 and 8:00 newest first, the reverse gives 8:00, 9:00, 11:00. find_if stops at index 2, so
// `_counted` is 2 and the 11:00 record is listed but left out of every figure.
void FinancesEggsListModel::_read(const Farm *farm)
{
    // Read once, so the query's lower bound and the counted cut use the same moment.
    const LocalDateTime now = _clock();
    QList<EggRecord> records;
    // With no farm, `records` stays empty: the rows and the chart are cleared and `_counted`
    // becomes 0.
    if (farm)
        records = farmState()->repositories().feedEgg.getEggRecords(farm->id, now.addSecs(-windowSeconds));
    // The store gives the newest first; the list and the chart run oldest first, so the records
    // dated ahead of now come last.
    std::reverse(records.begin(), records.end());
    const int counted = int(std::find_if(records.cbegin(), records.cend(), [&](const EggRecord &r) { return r.date > now; })
                            - records.cbegin());
    // `_records` and `_counted` are swapped inside both resets at once, so the list rows and the
    // chart points change together from one load.
    _resetRows([&] {
        _points.reset([&] {
            _records = std::move(records);
            _counted = counted;
        });
    });
    // Every total and chart axis derives from `_records` and `_counted`, so all are announced
    // after the swap.
    emit summaryChanged();
}

void FinancesEggsListModel::_retranslate()
{
    FarmListModel::_retranslate();
    // The total, average and revenue texts are formatted in the current language, so they are
    // announced again.
    emit summaryChanged();
}

int FinancesEggsListModel::totalCollected() const
{
    // The sum is kept in qint64 and clamped to int at the end, so summing many large counts cannot
    // overflow int. Only the first `_counted` records are summed.
    qint64 total = 0;
    for (int i = 0; i < _counted; ++i)
        total += _records[i].collected;
    return int(std::clamp<qint64>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString FinancesEggsListModel::totalText() const
{
    return trf("{0} eggs", totalCollected());
}

QString FinancesEggsListModel::averageText() const
{
    // Always over the whole window, however many days have a record.
    return FarmFormat::decimal(double(totalCollected()) / windowDays, 1);
}

double FinancesEggsListModel::revenueOf(const EggRecord &record)
{
    // Example: 2.5 dozen at 6.00 gives 15.00.
    return record.sold_dozens * record.price_per_dozen.value_or(0);
}

double FinancesEggsListModel::revenue() const
{
    double sum = 0;
    for (int i = 0; i < _counted; ++i)
        sum += revenueOf(_records[i]);
    return sum;
}

QString FinancesEggsListModel::revenueText() const
{
    return FarmFormat::currency(revenue());
}

double FinancesEggsListModel::chartMinimum() const
{
    // With no counted record the axis falls back to 0 to 1.
    if (_counted == 0)
        return 0;
    // Only the counted prefix is searched, so future-dated records never stretch the axis.
    const auto [low, high] = std::minmax_element(_records.cbegin(), _records.cbegin() + _counted, [](const EggRecord &a, const EggRecord &b) {
        return a.collected < b.collected;
    });
    // A flat line still gets a range to sit in.
    return low->collected == high->collected ? low->collected - 1 : low->collected;
}

double FinancesEggsListModel::chartMaximum() const
{
    if (_counted == 0)
        return 1;
    const auto [low, high] = std::minmax_element(_records.cbegin(), _records.cbegin() + _counted, [](const EggRecord &a, const EggRecord &b) {
        return a.collected < b.collected;
    });
    return low->collected == high->collected ? high->collected + 1 : high->collected;
}

double FinancesEggsListModel::chartTickInterval() const
{
    // A round step (1, 2 or 5 times a power of ten) giving at most four steps over the range.
    const double range = std::max(1.0, chartMaximum() - chartMinimum());
    // Example: min 3, max 20 gives range 17. Then 17/4 = 4.25, so step starts at 10^0 = 1. Factor
    // 1 gives 17 steps and factor 2 gives 8.5, both more than 4; factor 5 gives 3.4, so the step
    // is 5. Since step ≤ range/4 < 10·step, factor 10 always ends the loop.
    double step = std::pow(10.0, std::floor(std::log10(range / 4)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (range / (step * factor) <= 4) {
            step *= factor;
            break;
        }
    }
    // Keeps labels on whole eggs. Example: range 1 gives step 0.5, which is raised to 1.
    return std::max(1.0, step);
}

QVariantMap FinancesEggsListModel::recordAt(int row) const
{
    // Bounded by all rows, not `_counted`, so a future-dated record can be opened for correction
    // too.
    return row >= 0 && row < _records.size() ? _records[row].toMap() : QVariantMap();
}

bool FinancesEggsListModel::deleteRecord(int row)
{
    if (!farmState() || row < 0 || row >= _records.size())
        return false;
    // The id is copied before deletion because `load()` replaces `_records`.
    const QString id = _records[row].id;
    if (!_attemptDeletion(QT_TR_NOOP("The egg record could not be deleted: {0}"), ::tr("Egg record deleted."),
                          [&] { return RecordCorrections(farmState()->repositories().db).deleteEggRecord(id); }))
        return false;
    // After a successful deletion the list is reloaded and the farm state's `recordsChanged` is
    // emitted.
    load();
    emit farmState()->recordsChanged();
    return true;
}

int FinancesEggsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_records.size());
}

QVariant FinancesEggsListModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and rows outside `_records`.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EggRecord &record = _records[index.row()];
    switch (role) {
    case RecordIdRole:
        return record.id;
    case TitleRole:
    case Qt::DisplayRole:
        return trf("{0} · {1} collected", FarmFormat::date(record.date), record.collected);
    case SubtitleRole: {
        const double earned = revenueOf(record);
        // The revenue part is appended only when positive, so a record with nothing sold or no
        // price shows no "· $0.00".
        const QString revenuePart = earned > 0 ? QStringLiteral(" · ") + FarmFormat::currency(earned) : QString();
        return trf("Broken {0} · Family {1} · Sold {2} dz{3}", record.broken, record.family_use,
                   FarmFormat::decimal(record.sold_dozens, 1), revenuePart);
    }
    case CollectedRole:
        return record.collected;
    case IsSampleRole:
        return record.is_sample;
    case DeleteNameRole:
        // Wraps the same text as TitleRole.
        return trf("Delete {0}", trf("{0} · {1} collected", FarmFormat::date(record.date), record.collected));
    default:
        return {};
    }
}

QHash<int, QByteArray> FinancesEggsListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {CollectedRole, "collected"},
            {IsSampleRole, "isSample"},
            {DeleteNameRole, "deleteName"}};
}
