// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_overview_screen_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "ui/farm_action.h"
#include "utils/formatters.h"
#include "utils/source_binding.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

/// Money to the cent. Sums of typed decimals carry binary noise (0.1 + 0.2 − 0.3 is not 0), which
/// must not turn a break-even year red; "+ 0.0" leaves no "-0".
double cents(double value)
{
    // This year's finance figures: `load` reads expense and income amounts by category and the
    // sales totals, from 1 January of the clock's year up to now. It keeps the sums and totals,
    // then `_rebuildBreakdowns` fills the two breakdown row lists. A bound farm state reloads on
    // change once a first load has run, and a language change rebuilds the translated row labels.
    // A failed read sets `_errorText` and keeps the earlier figures. Non-finite values and values
    // of 1e13 or more are returned unrounded.
    if (!std::isfinite(value) || std::abs(value) >= 1e13)
        return value;
    // 0.1 + 0.2 − 0.3 is about 5.55e-17. Times 100 and rounded it is 0, so the result is 0, and
    // adding 0.0 turns −0.0 into +0.0.
    return std::round(value * 100) / 100 + 0.0;
}

} // namespace

FinancesOverviewScreenModel::FinancesOverviewScreenModel(QObject *parent)
    : QObject(parent)
    , _clock(&LocalDateTime::now)
    , _expenseRows(this)
    , _incomeRows(this)
{
}

void FinancesOverviewScreenModel::setFarmState(FarmState *state)
{
    // A changed farm (the demo farm, removed sample rows, a restore) is shown at once.
    if (rebindSource(this, _farmState, state, &FarmState::changed, [this] {
            // Before the first `load`, farm changes are ignored; nothing is shown to refresh yet.
            if (_loaded)
                load();
        }))
        emit farmStateChanged();
}

void FinancesOverviewScreenModel::setLocaleController(LocaleController *locale)
{
    // Labels come from `::tr` in `breakdown`, so a new language needs the rows rebuilt.
    if (rebindSource(this, _locale, locale, &LocaleController::languageChanged, [this] {
            _rebuildBreakdowns();
            emit figuresChanged();
        }))
        emit localeControllerChanged();
}

void FinancesOverviewScreenModel::setClock(Clock clock)
{
    // An empty clock falls back to `LocalDateTime::now`.
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

double FinancesOverviewScreenModel::netResult() const
{
    // Only the net is rounded to cents; income and expense texts format the raw totals.
    return cents(_incomeTotal - _expenseTotal);
}

QString FinancesOverviewScreenModel::incomeText() const
{
    return FarmFormat::currency(_incomeTotal);
}

QString FinancesOverviewScreenModel::expenseText() const
{
    return FarmFormat::currency(_expenseTotal);
}

QString FinancesOverviewScreenModel::netText() const
{
    return FarmFormat::currency(netResult());
}

LocalDateTime FinancesOverviewScreenModel::yearStart(const LocalDateTime &now)
{
    // Midnight on 1 January of `now`'s year.
    return LocalDateTime{now.year, 1, 1, 0, 0, 0, 0};
}

QList<FinancesBreakdownRow> FinancesOverviewScreenModel::breakdown(const FinancesCategorySums &sums, double total,
                                                             const std::optional<QPair<QString, double>> &extra)
{
    QList<FinancesBreakdownRow> rows;
    const auto add = [&rows](const QString &label, double amount) {
        // Two names shown alike (a custom name equal to a built-in one's translation) are one
        // row: it keeps the place of the first and carries both sums.
        const auto same = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.label == label; });
        if (same != rows.end())
            same->amount += amount;
        else
            rows.append({label, amount, 0});
    };
    for (const auto &[name, amount] : sums)
        add(::tr(name), amount);
    if (extra)
        add(extra->first, extra->second);

    // Largest amount first. `stable_sort` keeps first-seen order for equal amounts, so sales stay
    // after category rows of the same sum.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.amount > b.amount; });
    for (FinancesBreakdownRow &row : rows)
        row.share = total > 0 ? std::clamp(row.amount / total, 0.0, 1.0) : 0.0;
    return rows;
}

void FinancesOverviewScreenModel::loadSoon()
{
    // Deferred to the event loop, so the caller returns before reading starts.
    QTimer::singleShot(0, this, &FinancesOverviewScreenModel::load);
}

void FinancesOverviewScreenModel::load()
{
    // With no farm, nothing is read and `_loading` keeps its state.
    if (!_farmState || !_farmState->farm())
        return;
    const QString farmId = _farmState->farm()->id;
    const FinanceRepository &finance = _farmState->repositories().finance;
    // The year so far: records dated later this year count once their day has come.
    const LocalDateTime now = _clock();
    const LocalDateTime from = yearStart(now);

    FinancesCategorySums expenseSums, incomeSums;
    double salesTotal = 0;
    // All three reads share one `failureOf`, so one failure discards all the partial sums and
    // leaves the stored figures untouched.
    const std::optional<QString> failure = failureOf(QT_TR_NOOP("Your farm records could not be read: {0}"), [&] {
        expenseSums = sumByCategory(finance.getLedgerAmounts(farmId, QStringLiteral("expense"), from, now));
        incomeSums = sumByCategory(finance.getLedgerAmounts(farmId, QStringLiteral("income"), from, now));
        for (const Sale &sale : finance.getSales(farmId, from, now))
            salesTotal += sale.total;
    });

    if (failure) {
        reportError(this, _errorText, *failure);
    } else {
        reportError(this, _errorText, QString());
        const auto total = [](const FinancesCategorySums &sums) {
            double sum = 0;
            for (const auto &entry : sums)
                sum += entry.second;
            return sum;
        };
        _expenseSums = std::move(expenseSums);
        _incomeSums = std::move(incomeSums);
        _salesTotal = salesTotal;
        _expenseTotal = total(_expenseSums);
        // Sales count into the income total and, in `_rebuildBreakdowns`, become their own row.
        _incomeTotal = total(_incomeSums) + salesTotal;
        _rebuildBreakdowns();
        emit figuresChanged();
    }
    // Set even after a failure, so a later farm change retries the read.
    _loaded = true;
    if (_loading) {
        _loading = false;
        emit loadingChanged();
    }
}

void FinancesOverviewScreenModel::_rebuildBreakdowns()
{
    _expenseRows.setRows(breakdown(_expenseSums, _expenseTotal));
    std::optional<QPair<QString, double>> sales;
    // The sales row appears only when sales are above zero.
    if (_salesTotal > 0)
        sales = QPair<QString, double>(::tr("Product Sales"), _salesTotal);
    _incomeRows.setRows(breakdown(_incomeSums, _incomeTotal, sales));
}
