// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/db/deleted_rows.h"

#include "data/models/finance_models.h"
#include "data/repositories/repository_error.h"

class AppDatabase;

/// A stretch of a ledger read as the list scrolls, in the order of the full getters.
template<class R>
struct LedgerPage
{
    /// The readable rows of the stretch; a row whose needed value cannot be read is left out.
    QList<R> rows;
    /// How many rows the stretch covered, left-out ones included: the next page starts that many
    /// rows further on.
    int covered = 0;
    /// Whether rows follow after the stretch.
    bool more = false;
};

/// One ledger record's category and amount, as the sums of the finance overview need them.
struct LedgerAmount
{
    QString category;
    double amount = 0;
};

/// Expenses, income, sales and the farm's own ledger categories.
class FinanceRepository
{
public:
    explicit FinanceRepository(AppDatabase &db) : _db(db) {}

    /// The built-in category names of a kind ("income", anything else means expenses), "Other" last.
    static const QStringList &builtInCategories(const QString &kind);

    /// Newest first; with `from`, only records dated at or after it; with `to`, only those dated
    /// at or before it (the figures pass "now", so that records dated ahead count only once they
    /// have happened).
    QList<Expense> getExpenses(const QString &farmId, const std::optional<LocalDateTime> &from = std::nullopt,
                               const std::optional<LocalDateTime> &to = std::nullopt) const;
    QList<Income> getIncome(const QString &farmId, const std::optional<LocalDateTime> &from = std::nullopt,
                            const std::optional<LocalDateTime> &to = std::nullopt) const;
    QList<Sale> getSales(const QString &farmId, const LocalDateTime &from,
                         const std::optional<LocalDateTime> &to = std::nullopt) const;
    /// At most `limit` records of the farm after the first `offset`, in the order of
    /// getExpenses/getIncome (newest first; records of the same moment latest stored first).
    LedgerPage<Expense> getExpensesPage(const QString &farmId, int offset, int limit) const;
    LedgerPage<Income> getIncomePage(const QString &farmId, int offset, int limit) const;
    /// The category and amount of every record of the kind dated from `from` to `to`, both
    /// included, newest first as getExpenses/getIncome order them; records whose date, category or
    /// amount cannot be read are left out, as those getters leave them out.
    QList<LedgerAmount> getLedgerAmounts(const QString &farmId, const QString &kind, const LocalDateTime &from,
                                         const LocalDateTime &to) const;
    void upsertExpense(const Expense &expense) const;
    void upsertIncome(const Income &income) const;
    void upsertSale(const Sale &sale) const;
    DeletedRows deleteExpense(const QString &id) const;
    DeletedRows deleteIncome(const QString &id) const;

    /// Ordered by name without regard to case.
    QList<FinanceCategory> getCustomCategories(const QString &farmId, const QString &kind) const;
    /// Built-in names without "Other", then the custom ones, then names only records use, then "Other".
    QStringList getCategories(const QString &farmId, const QString &kind) const;
    /// Files a typed name: an existing name that matches without regard to case is returned as it
    /// is; otherwise the trimmed name is stored as a custom category and returned. A name that is
    /// blank once trimmed is refused with RepositoryError.
    QString addCustomCategory(const QString &id, const QString &farmId, const QString &kind, const QString &name) const;
    /// Renames the category and moves its records with it. False when the new name is empty or
    /// taken by another category; a change of letter case alone is allowed.
    bool renameCustomCategory(const FinanceCategory &category, const QString &newName) const;
    /// Refiles the category's records under "Other" and deletes it.
    DeletedRows deleteCustomCategory(const FinanceCategory &category) const;
    int countRecordsInCategory(const QString &farmId, const QString &kind, const QString &name) const;

private:
    AppDatabase &_db;
};
