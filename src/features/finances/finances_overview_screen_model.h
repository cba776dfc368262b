// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "features/finances/finances_breakdown_list_model.h"
#include "utils/local_date_time.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/// One ledger's sums by stored category name, in the order each name is first met going through
/// the records newest first.
using FinancesCategorySums = QList<QPair<QString, double>>;

/// The finance overview: the year's income (sales included), expenses and net result, and the
/// two breakdowns by category. It only reads. `load` reads every record dated from 1 January of
/// the current year at local midnight; the figures are replaced all at once when the reads worked.
/// Labels follow the language of the locale controller.
class FinancesOverviewScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged REQUIRED)
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    /// True until a load has ended; without a farm it stays true.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /// The message of the last failed load; empty after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    /// Income records plus sales.
    Q_PROPERTY(double incomeTotal READ incomeTotal NOTIFY figuresChanged)
    Q_PROPERTY(double expenseTotal READ expenseTotal NOTIFY figuresChanged)
    Q_PROPERTY(double salesTotal READ salesTotal NOTIFY figuresChanged)
    /// Income total − expense total, to the cent.
    Q_PROPERTY(double netResult READ netResult NOTIFY figuresChanged)
    /// Whether the net result is zero or more: the green check style, else the error style.
    Q_PROPERTY(bool netPositive READ netPositive NOTIFY figuresChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY figuresChanged)
    Q_PROPERTY(QString expenseText READ expenseText NOTIFY figuresChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY figuresChanged)
    /// The expenses by category, bars as shares of the expense total.
    Q_PROPERTY(FinancesBreakdownListModel *expenseBreakdown READ expenseBreakdown CONSTANT)
    /// The income by category with "Product Sales", bars as shares of the income total.
    Q_PROPERTY(FinancesBreakdownListModel *incomeBreakdown READ incomeBreakdown CONSTANT)

public:
    /// Gives the moment a load takes as "now".
    using Clock = std::function<LocalDateTime()>;

    explicit FinancesOverviewScreenModel(QObject *parent = nullptr);

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *state);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    /// Replaces the clock (LocalDateTime::now by default); read once at the start of each load.
    void setClock(Clock clock);

    bool loading() const { return _loading; }
    QString errorText() const { return _errorText; }
    double incomeTotal() const { return _incomeTotal; }
    double expenseTotal() const { return _expenseTotal; }
    double salesTotal() const { return _salesTotal; }
    double netResult() const;
    bool netPositive() const { return netResult() >= 0; }
    QString incomeText() const;
    QString expenseText() const;
    QString netText() const;
    FinancesBreakdownListModel *expenseBreakdown() { return &_expenseRows; }
    FinancesBreakdownListModel *incomeBreakdown() { return &_incomeRows; }

    /// 1 January of the year of `now`, at local midnight.
    static LocalDateTime yearStart(const LocalDateTime &now);
    /// The sums of a ledger by stored name, each name first met going through `amounts` in order.
    template<class Amounts>
    static FinancesCategorySums sumByCategory(const Amounts &amounts);
    /// A breakdown's rows: each stored name replaced by its translated label, in the sums' order,
    /// names sharing a label adding up under it; then `extra` (a label and an amount, when given)
    /// added the same way; then sorted by amount, largest first, equal amounts keeping that order.
    static QList<FinancesBreakdownRow> breakdown(const FinancesCategorySums &sums, double total,
                                                 const std::optional<QPair<QString, double>> &extra = std::nullopt);

    /// Reads the current farm's records of the year and replaces every figure. Without a farm
    /// nothing happens. A failed read keeps the figures and reports through `errorOccurred`.
    Q_INVOKABLE void load();
    /// `load` once the event loop is free again, so the tab's first frame shows first.
    Q_INVOKABLE void loadSoon();

signals:
    void farmStateChanged();
    void localeControllerChanged();
    void loadingChanged();
    void errorTextChanged();
    void figuresChanged();
    /// A snack-bar message: the load failed.
    void errorOccurred(const QString &message);

private:
    void _rebuildBreakdowns();

    QPointer<FarmState> _farmState;
    QPointer<LocaleController> _locale;
    Clock _clock;
    bool _loading = true;
    bool _loaded = false;
    QString _errorText;
    double _incomeTotal = 0;
    double _expenseTotal = 0;
    double _salesTotal = 0;
    FinancesCategorySums _expenseSums;
    FinancesCategorySums _incomeSums;
    FinancesBreakdownListModel _expenseRows;
    FinancesBreakdownListModel _incomeRows;
};

template<class Amounts>
FinancesCategorySums FinancesOverviewScreenModel::sumByCategory(const Amounts &amounts)
{
    FinancesCategorySums sums;
    QHash<QString, qsizetype> at;
    for (const auto &record : amounts) {
        auto found = at.constFind(record.category);
        if (found == at.cend()) {
            found = at.insert(record.category, sums.size());
            sums.append({record.category, 0.0});
        }
        sums[*found].second += record.amount;
    }
    return sums;
}
