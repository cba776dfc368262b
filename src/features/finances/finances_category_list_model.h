// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/finance_models.h"
#include "ui/farm_list_model.h"

/// The category manager of one ledger: the farm's own categories of the kind, by name without
/// regard to case, and deleting them. Built-in categories are not listed. Categories are added
/// and renamed through `FinancesCategoryEditor`.
class FinancesCategoryListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// "income" or "expense".
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    /// "My Income Categories" or "My Expense Categories".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, NameRole };

    explicit FinancesCategoryListModel(QObject *parent = nullptr);

    QString kind() const { return _kind; }
    void setKind(const QString &kind);
    QString title() const;
    const QList<FinanceCategory> &categories() const { return _categories; }

    /// The stored name at `row`; empty outside the list.
    Q_INVOKABLE QString nameAt(int row) const;
    /// The category at `row` as its stored columns, for the name dialog; empty outside the list.
    Q_INVOKABLE QVariantMap categoryAt(int row) const;
    /// The question asked before deleting the category at `row`, with the number of records that
    /// will move to "Other" when there are any. Empty outside the list or when counting failed.
    Q_INVOKABLE QString deletionQuestion(int row);
    /// Refiles the category's records under "Other" and deletes it. Gives whether that worked.
    Q_INVOKABLE bool deleteCategory(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void kindChanged();
    void titleChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    QString _kind = QStringLiteral("expense");
    QList<FinanceCategory> _categories;
};
