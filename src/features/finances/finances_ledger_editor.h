// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/finance_models.h"
#include "ui/choice_field.h"
#include "ui/day_field.h"
#include "ui/farm_editor.h"

#include <QDateTime>
#include <QVariantMap>

#include <memory>
#include <optional>

/// The entry dialog of a ledger: an income record or an expense, new or stored. It offers the
/// ledger's category names (shown translated, stored as they are), a name for a new category when
/// "Other" is chosen, the amount, a description and the date.
///
/// `save` reads the amount (a comma counts as the decimal point) and refuses anything but a number
/// greater than zero with `amountError`, keeping the dialog open. "Other" with a typed name files
/// the entry under the category of that name: an existing one when the name matches a category of
/// the list or its translated label without regard to case, else a new category of the farm. An
/// edit keeps the record's animal, crop and sample flag.
class FinancesLedgerEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isIncome READ isIncome NOTIFY opened)
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    /// "Add Income", "Add Expense", "Edit Income" or "Edit Expense".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// The chosen category among this kind's (code: the stored name, label: its translation).
    Q_PROPERTY(ChoiceField *categoryField READ categoryField CONSTANT)
    /// "Other" is chosen: the field for a new category's name shows.
    Q_PROPERTY(bool otherChosen READ otherChosen NOTIFY categoryChanged)
    /// The new category's name as typed; kept while another category is chosen.
    Q_PROPERTY(QString newCategoryName MEMBER _newCategoryName NOTIFY newCategoryNameChanged)
    /// The example names under the new category's field, for this kind.
    Q_PROPERTY(QString newCategoryHint READ newCategoryHint NOTIFY titleChanged)
    Q_PROPERTY(QString amountText MEMBER _amountText NOTIFY amountTextChanged)
    Q_PROPERTY(QString descriptionText MEMBER _descriptionText NOTIFY descriptionTextChanged)
    /// The moment: the stored one, or now for a new record, until another day is picked (that
    /// day's midnight); picked from 1 January 2000 to 1 January 2100.
    Q_PROPERTY(DayField *dateField READ dateField CONSTANT)
    /// Shown under the amount once a save was refused for it; empty before.
    Q_PROPERTY(QString amountError READ amountError NOTIFY amountErrorChanged)

public:
    /// The largest amount taken: above it a typed number is surely a slip (or 1e308).
    static constexpr double maxAmount = 1e9;

    explicit FinancesLedgerEditor(QObject *parent = nullptr);
    ~FinancesLedgerEditor() override;

    bool isIncome() const { return _income; }
    bool isNew() const { return !_existing.has_value(); }
    QString title() const;
    ChoiceField *categoryField() { return &_category; }
    QString category() const { return _category.code(); }
    bool otherChosen() const;
    QString newCategoryHint() const;
    DayField *dateField() { return &_date; }
    QString amountError() const;

    /// The amount an amount text stands for: trimmed, every "," read as ".", a finite number
    /// greater than zero and at most `maxAmount`; none otherwise.
    static std::optional<double> readAmount(const QString &text);

    /// Prepares the dialog for a new entry of the current farm: the first category, now, and
    /// nothing typed. `categories` is the ledger's list of names.
    Q_INVOKABLE void openNew(bool income, const QStringList &categories);
    /// Prepares the dialog for a stored entry, given as its columns (the ledger's `recordAt`).
    Q_INVOKABLE void openEntry(bool income, const QStringList &categories, const QVariantMap &record);
    /// Checks the amount, files the category and stores the entry; false when the amount was
    /// refused (`amountError`) or storing failed (`errorText`), with everything typed kept.
    Q_INVOKABLE bool save();

signals:
    void opened();
    void titleChanged();
    void categoryChanged();
    void newCategoryNameChanged();
    void amountTextChanged();
    void descriptionTextChanged();
    void amountErrorChanged();

protected:
    void _retranslate() override;

private:
    void _open(bool income, const QStringList &categories, std::optional<Expense> record);
    /// The category the entry is filed under (see the class comment); may add one to the farm.
    QString _resolveCategory(const QString &farmId) const;

    bool _income = false;
    QStringList _names;
    /// The stored entry (an income record held as an expense without links); none for a new one.
    std::optional<Expense> _existing;
    // Kept across failed saves, so a retry cannot store the entry twice.
    QString _newId;
    ChoiceField _category;
    QString _newCategoryName;
    QString _amountText;
    QString _descriptionText;
    DayField _date;
    bool _amountRefused = false;
};
