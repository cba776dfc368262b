// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// A fixed list of choices for chips, check boxes and drop-downs. Each row has a stored code and
/// an English label shown in the current language; the model remembers which codes are selected,
/// in the order they were selected, and a free text per row (the acreage fields of the
/// onboarding). The owner calls `retranslate` on a language change.
class ChoiceListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Choice lists belong to a screen's model.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// The selected codes, oldest selection first.
    Q_PROPERTY(QStringList selection READ selection NOTIFY selectionChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, LabelRole, SelectedRole, ValueTextRole };

    struct Choice
    {
        QString code;
        /// The English label, a key of the translation table.
        QString label;
    };

    explicit ChoiceListModel(QList<Choice> choices, QObject *parent = nullptr);

    /// The soil types the drop-downs offer, in their order; each form words "unknown" its own way.
    static QList<Choice> soilTypes(const char *unknownLabel);

    int count() const { return static_cast<int>(_choices.size()); }
    const QStringList &selection() const { return _selection; }

    /// Selecting appends the code to the selection; deselecting removes it. Unknown codes are ignored.
    Q_INVOKABLE void setSelected(const QString &code, bool selected);
    Q_INVOKABLE bool isSelected(const QString &code) const { return _selection.contains(code); }
    /// The row of a code, or -1 when the list lacks it.
    Q_INVOKABLE int indexOf(const QString &code) const;
    /// The code of a row, or an empty text outside the list.
    Q_INVOKABLE QString codeAt(int row) const;
    /// The label of a code in the current language, or an empty text when the list lacks it.
    Q_INVOKABLE QString labelOf(const QString &code) const;

    /// Sets a row's free text; unknown codes are ignored.
    Q_INVOKABLE void setText(const QString &code, const QString &text);
    Q_INVOKABLE QString textOf(const QString &code) const { return _texts.value(code); }

    /// Tells views that every label changed (the language did).
    void retranslate();
    /// Replaces every row (a list built from records); selected codes the new rows lack are
    /// dropped from the selection.
    void setChoices(QList<Choice> choices);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void selectionChanged();
    /// A row's free text changed.
    void textChanged(const QString &code);

private:
    void _rowChanged(int row, int role);

    QList<Choice> _choices;
    QStringList _selection;
    QHash<QString, QString> _texts;
};
