// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/farm_models.h"
#include "ui/choice_field.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The farm's typed fields as a form shows them, shared by the first-run wizard and the farm
/// profile form: name, country, region, location, acreage (as typed) and the soil type. What a form makes of an empty or unreadable field is the form's rule.
class FarmFields : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Farm fields belong to a form.")
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    Q_PROPERTY(QString country MEMBER _country NOTIFY countryChanged)
    Q_PROPERTY(QString region MEMBER _region NOTIFY regionChanged)
    Q_PROPERTY(QString location MEMBER _location NOTIFY locationChanged)
    Q_PROPERTY(QString acreageText MEMBER _acreageText NOTIFY acreageTextChanged)
    /// The chosen soil type; "unknown" at first.
    Q_PROPERTY(ChoiceField *soilTypeField READ soilTypeField CONSTANT)

public:
    /// `unknownSoilLabel` words the "unknown" soil entry for this form.
    explicit FarmFields(const char *unknownSoilLabel, QObject *parent = nullptr);

    QString name() const { return _name; }
    QString country() const { return _country; }
    QString region() const { return _region; }
    QString location() const { return _location; }
    QString acreageText() const { return _acreageText; }
    QString soilType() const { return _soilType.code(); }
    ChoiceField *soilTypeField() { return &_soilType; }

    /// Fills the fields from a stored farm, the acreage as its shortest editable text.
    void fill(const Farm &farm);
    /// Sets the acreage text as a form pre-fills it.
    void setAcreageText(const QString &text);
    /// Tells views that the soil labels changed (the language did).
    void retranslate() { _soilType.retranslate(); }

signals:
    void nameChanged();
    void countryChanged();
    void regionChanged();
    void locationChanged();
    void acreageTextChanged();

private:
    QString _name;
    QString _country;
    QString _region;
    QString _location;
    QString _acreageText;
    ChoiceField _soilType;
};
