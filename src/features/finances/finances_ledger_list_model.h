// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/finance_models.h"
#include "data/repositories/finance_repository.h"
#include "ui/farm_list_model.h"

#include <QStringList>
#include <QVariantMap>

/// One ledger tab's rows: every income record or every expense of the farm, newest first, and the
/// category names the entry dialog offers for the kind. A ledger of many years is not read at
/// once: the first `pageSize` rows come with `load`, and the list view asks for the next page
/// (`canFetchMore`/`fetchMore`) as it scrolls towards the end. A reload reads as many rows as
/// were shown and replaces them in place, so a list scrolled far down stays where it was.
class FinancesLedgerListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// "income" or "expense"; set once, before the first load.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(bool isIncome READ isIncome NOTIFY kindChanged)
    /// The kind's category names as stored: built-in ones, the farm's own, names only records
    /// use, then "Other".
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoriesChanged)

public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        CategoryRole,
        CategoryLabelRole,
        DateTextRole,
        DescriptionRole,
        SubtitleRole,
        AmountRole,
        AmountTextRole,
        IsSampleRole
    };

    /// Rows read at a time.
    static constexpr int pageSize = 100;

    explicit FinancesLedgerListModel(QObject *parent = nullptr);

    QString kind() const { return _kind; }
    void setKind(const QString &kind);
    bool isIncome() const { return _kind == QLatin1String("income"); }
    const QStringList &categories() const { return _categories; }
    /// The rows read so far; an income record is held as an expense without links.
    const QList<Expense> &entries() const { return _entries; }

    /// The entry at `row` as its stored columns (an Income's or an Expense's), for the entry
    /// dialog; empty outside the list.
    Q_INVOKABLE QVariantMap recordAt(int row) const;
    /// Deletes the entry at `row` at once and reloads; false (with `errorText`) when that failed.
    Q_INVOKABLE bool deleteEntry(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    void kindChanged();
    void categoriesChanged();

protected:
    void _read(const Farm *farm) override;

private:
    /// `count` rows of the farm's ledger from `offset` on.
    LedgerPage<Expense> _page(const QString &farmId, int offset, int count) const;

    QString _kind = QStringLiteral("expense");
    QString _farmId;
    QList<Expense> _entries;
    QStringList _categories;
    /// Where the next page starts in the stored ledger (rows left out as unreadable included).
    int _covered = 0;
    bool _more = false;
    /// Rows are being replaced or added; no page is read meanwhile.
    bool _changing = false;
};
