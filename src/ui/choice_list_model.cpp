// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/choice_list_model.h"

#include "l10n/l10n.h"

ChoiceListModel::ChoiceListModel(QList<Choice> choices, QObject *parent)
    : QAbstractListModel(parent)
    , _choices(std::move(choices))
{
}

// QT_TR_NOOP leaves the text unchanged, so each label stored here is the English key; it is
// translated only when read, through data or labelOf. The unknown label is kept as the caller
// supplies it.
QList<ChoiceListModel::Choice> ChoiceListModel::soilTypes(const char *unknownLabel)
{
    // Labels are keys of the translation table; QT_TR_NOOP marks them for the table check.
    return {{QStringLiteral("sandy"), QStringLiteral(QT_TR_NOOP("Sandy"))},
            {QStringLiteral("clay"), QStringLiteral(QT_TR_NOOP("Clay"))},
            {QStringLiteral("loam"), QStringLiteral(QT_TR_NOOP("Loam"))},
            {QStringLiteral("silty"), QStringLiteral(QT_TR_NOOP("Silty"))},
            {QStringLiteral("rocky"), QStringLiteral(QT_TR_NOOP("Rocky"))},
            {QStringLiteral("unknown"), QString::fromUtf8(unknownLabel)}};
}

// A linear scan that returns the first match, so for duplicate codes only the first row is ever
// found.
int ChoiceListModel::indexOf(const QString &code) const
{
    for (qsizetype row = 0; row < _choices.size(); ++row)
        if (_choices[row].code == code)
            return static_cast<int>(row);
    return -1;
}

QString ChoiceListModel::codeAt(int row) const
{
    return row >= 0 && row < count() ? _choices[row].code : QString();
}

QString ChoiceListModel::labelOf(const QString &code) const
{
    const int row = indexOf(code);
    return row < 0 ? QString() : L10n::translate(_choices[row].label);
}

// Returning when the code is already in the wanted state means a code is never appended twice and
// no signal fires; selecting a code again keeps its original place in the order.
void ChoiceListModel::setSelected(const QString &code, bool selected)
{
    const int row = indexOf(code);
    if (row < 0 || _selection.contains(code) == selected)
        return;
    if (selected)
        _selection.append(code);
    else
        _selection.removeOne(code);
    _rowChanged(row, SelectedRole);
    emit selectionChanged();
}

void ChoiceListModel::setText(const QString &code, const QString &text)
{
    const int row = indexOf(code);
    // QHash::value gives an empty text for a missing key, so setting an empty text on a code that
    // has none changes nothing and emits nothing.
    if (row < 0 || _texts.value(code) == text)
        return;
    _texts.insert(code, text);
    _rowChanged(row, ValueTextRole);
    emit textChanged(code);
}

void ChoiceListModel::retranslate()
{
    // The guard is needed because an empty list would make index(count() - 1) an invalid index.
    if (!_choices.isEmpty())
        emit dataChanged(index(0), index(count() - 1), {LabelRole});
}

void ChoiceListModel::setChoices(QList<Choice> choices)
{
    const int before = count();
    beginResetModel();
    _choices = std::move(choices);
    const qsizetype selected = _selection.size();
    // Runs after _choices is replaced, so indexOf checks the new rows; free texts are kept as they
    // were.
    _selection.removeIf([this](const QString &code) { return indexOf(code) < 0; });
    endResetModel();
    // Count and selection signals come after endResetModel, so their handlers already see the new
    // rows.
    if (count() != before)
        emit countChanged();
    if (_selection.size() != selected)
        emit selectionChanged();
}

void ChoiceListModel::_rowChanged(int row, int role)
{
    emit dataChanged(index(row), index(row), {role});
}

int ChoiceListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root parent has rows.
    return parent.isValid() ? 0 : count();
}

QVariant ChoiceListModel::data(const QModelIndex &index, int role) const
{
    // Invalid, foreign or child indices get an empty QVariant instead of an out-of-range row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Choice &choice = _choices[index.row()];
    switch (role) {
    case CodeRole:
        return choice.code;
    case LabelRole:
    // Views that ask for the display role get the same translated label as the label role.
    case Qt::DisplayRole:
        return L10n::translate(choice.label);
    case SelectedRole:
        return _selection.contains(choice.code);
    case ValueTextRole:
        return _texts.value(choice.code);
    default:
        return {};
    }
}

QHash<int, QByteArray> ChoiceListModel::roleNames() const
{
    return {{CodeRole, "code"}, {LabelRole, "label"}, {SelectedRole, "selected"}, {ValueTextRole, "valueText"}};
}
