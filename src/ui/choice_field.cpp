// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/choice_field.h"

ChoiceField::ChoiceField(QList<ChoiceListModel::Choice> choices, const QString &code, QObject *parent)
    : QObject(parent)
    , _options(std::move(choices))
    , _code(code)
{
}

void ChoiceField::setCode(const QString &code)
{
    if (_code == code)
        return;
    _code = code;
    emit changed();
}

void ChoiceField::setCurrentIndex(int row)
{
    // An empty code can be a choice of its own ("not specified"), so the row decides.
    if (row >= 0 && row < _options.count())
        setCode(_options.codeAt(row));
}

void ChoiceField::setChoices(QList<ChoiceListModel::Choice> choices)
{
    const int before = currentIndex();
    _options.setChoices(std::move(choices));
    if (currentIndex() != before)
        emit changed();
}
