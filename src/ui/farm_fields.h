// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/farm_models.h"
#include "ui/choice_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The farm's typed fields as a form shows them, shared by the first-run wizard and the farm
/// profile form: name, country, region, location, acreage (as typed) and the soil type chosen
/// from `soilTypeOptions`. What a form makes of an empty or unreadable field is the form's rule.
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
    /// The soil drop-down's entries (roles code, label).
    Q_PROPERTY(ChoiceListModel *soilTypeOptions READ soilTypeOptions CONSTANT)
    /// The chosen soil code; "unknown" at first. A stored code the drop-down lacks stays chosen
    /// until the user picks another.
    Q_PROPERTY(QString soilType MEMBER _soilType NOTIFY soilTypeChanged)

public:
    /// `unknownSoilLabel` words the "unknown" soil entry for this form.
    explicit FarmFields(const char *unknownSoilLabel, QObject *parent = nullptr);

    QString name() const { return _name; }
    QString country() const { return _country; }
    QString region() const { return _region; }
    QString location() const { return _location; }
    QString acreageText() const { return _acreageText; }
    QString soilType() const { return _soilType; }
    ChoiceListModel *soilTypeOptions() { return &_soilTypes; }

    /// Fills the fields from a stored farm, the acreage as its shortest editable text.
    void fill(const Farm &farm);
    /// Sets the acreage text as a form pre-fills it.
    void setAcreageText(const QString &text);
    /// Tells views that the soil labels changed (the language did).
    void retranslate() { _soilTypes.retranslate(); }

signals:
    void nameChanged();
    void countryChanged();
    void regionChanged();
    void locationChanged();
    void acreageTextChanged();
    void soilTypeChanged();

private:
    ChoiceListModel _soilTypes;
    QString _name;
    QString _country;
    QString _region;
    QString _location;
    QString _acreageText;
    QString _soilType = QStringLiteral("unknown");
};
