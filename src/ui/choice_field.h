// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/choice_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One code a form chooses from a drop-down, as its editor exposes it: the options, the chosen
/// code and its row among them.
///
/// A stored code the options lack (written by an older program, or a name since removed) stays
/// chosen until the user picks another: the drop-down then shows nothing chosen (index -1) and a
/// save keeps the code. Picking a row outside the options changes nothing.
class ChoiceField : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Choice fields belong to an editor.")
    /// The drop-down's entries (roles code, label).
    Q_PROPERTY(ChoiceListModel *options READ options CONSTANT)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    /// The row of the chosen code in the options; -1 when they lack it.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY changed)

public:
    explicit ChoiceField(QList<ChoiceListModel::Choice> choices, const QString &code = {}, QObject *parent = nullptr);

    ChoiceListModel *options() { return &_options; }
    const ChoiceListModel &choices() const { return _options; }
    const QString &code() const { return _code; }
    void setCode(const QString &code);
    int currentIndex() const { return _options.indexOf(_code); }
    void setCurrentIndex(int row);
    /// The chosen code's label in the current language; empty when the options lack it.
    QString label() const { return _options.labelOf(_code); }

    /// Replaces the options (a list built from records); the chosen code stays.
    void setChoices(QList<ChoiceListModel::Choice> choices);
    /// Tells views that the labels changed (the language did).
    void retranslate() { _options.retranslate(); }

signals:
    void changed();

private:
    ChoiceListModel _options;
    QString _code;
};
