// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "features/finances/finances_pricing_list_model.h"
#include "ui/farm_editor.h"

#include <QVariantMap>

/// The product dialog of the price list: a product's name, production cost, markup and optional
/// own price, as typed. Opened with `openNew` or `openEntry`; `save` puts the product into the
/// stored list (the list as the price list tab reads it) and stores it whole; one opening puts in
/// one product, however often Save is pressed. An empty cost or markup counts as 0 and an empty override as none; an empty name,
/// text that is no number and numbers no field can hold ("inf", "1e308") are refused with
/// `inputError`, and the dialog keeps what was typed.
class FinancesPricingEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY opened)
    /// "Add Product" or "Edit Product".
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString productText MEMBER _productText NOTIFY productTextChanged)
    Q_PROPERTY(QString costText MEMBER _costText NOTIFY costTextChanged)
    Q_PROPERTY(QString markupText MEMBER _markupText NOTIFY markupTextChanged)
    Q_PROPERTY(QString overrideText MEMBER _overrideText NOTIFY overrideTextChanged)
    /// Why the last Save was refused (shown in the dialog); empty otherwise.
    Q_PROPERTY(QString inputError READ inputError NOTIFY inputErrorChanged)

public:
    explicit FinancesPricingEditor(QObject *parent = nullptr);

    bool isNew() const { return _row < 0; }
    QString title() const;
    QString inputError() const;

    /// Prepares the dialog for a new product: every field empty but the markup, "30".
    Q_INVOKABLE void openNew();
    /// Prepares the dialog for `entry` (as `FinancesPricingListModel::entryAt` gives it), the
    /// product at `row` of the list, its numbers in their shortest form ("3.5", "40.0").
    Q_INVOKABLE void openEntry(int row, const QVariantMap &entry);
    /// Puts the product into the stored list; false when it was refused (`inputError`) or could
    /// not be stored (`errorText`).
    Q_INVOKABLE bool save();

signals:
    void opened();
    void titleChanged();
    void productTextChanged();
    void costTextChanged();
    void markupTextChanged();
    void overrideTextChanged();
    void inputErrorChanged();

protected:
    void _retranslate() override;

private:
    void _open(int row, const PriceEntry &entry, const QString &markupText);
    void _setInputError(const char *text, const char *field = nullptr);

    int _row = -1;
    // The row this opening writes: `_row`, or once a new product is stored its new row, so that a
    // second Save replaces it instead of adding it again.
    int _targetRow = -1;
    QString _productText;
    QString _costText;
    QString _markupText;
    QString _overrideText;
    // The untranslated message and field name, so that a change of language rewords them.
    const char *_inputError = nullptr;
    const char *_inputErrorField = nullptr;
};
