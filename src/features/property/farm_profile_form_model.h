// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "features/property/choice_list_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The farm profile form: its fields are filled once from the current farm (`load`), and
/// `save` stores them through the farm state, which every screen showing the farm follows.
/// Emptied or unreadable name and acreage keep the farm's previous values.
class FarmProfileFormModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged REQUIRED)
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    /// True until `load` has filled the fields.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY countryChanged)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY regionChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(QString acreageText READ acreageText WRITE setAcreageText NOTIFY acreageTextChanged)
    /// The drop-down's soil types (roles code, label).
    Q_PROPERTY(ChoiceListModel *soilTypeOptions READ soilTypeOptions CONSTANT)
    Q_PROPERTY(QString soilType READ soilType WRITE setSoilType NOTIFY soilTypeChanged)
    Q_PROPERTY(bool hasCreek READ hasCreek WRITE setHasCreek NOTIFY waterChanged)
    Q_PROPERTY(bool hasPond READ hasPond WRITE setHasPond NOTIFY waterChanged)
    Q_PROPERTY(bool hasWell READ hasWell WRITE setHasWell NOTIFY waterChanged)
    Q_PROPERTY(bool hasMunicipalWater READ hasMunicipalWater WRITE setHasMunicipalWater NOTIFY waterChanged)
    Q_PROPERTY(bool hasIrrigation READ hasIrrigation WRITE setHasIrrigation NOTIFY waterChanged)
    /// The message of the last failed save; empty after a success.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit FarmProfileFormModel(QObject *parent = nullptr);

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *state);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    bool loading() const { return !_farm.has_value(); }

    QString name() const { return _name; }
    void setName(const QString &text);
    QString country() const { return _country; }
    void setCountry(const QString &text);
    QString region() const { return _region; }
    void setRegion(const QString &text);
    QString location() const { return _location; }
    void setLocation(const QString &text);
    QString acreageText() const { return _acreage; }
    void setAcreageText(const QString &text);
    ChoiceListModel *soilTypeOptions() { return &_soilTypes; }
    QString soilType() const { return _soilType; }
    void setSoilType(const QString &code);
    bool hasCreek() const { return _creek; }
    void setHasCreek(bool value);
    bool hasPond() const { return _pond; }
    void setHasPond(bool value);
    bool hasWell() const { return _well; }
    void setHasWell(bool value);
    bool hasMunicipalWater() const { return _municipalWater; }
    void setHasMunicipalWater(bool value);
    bool hasIrrigation() const { return _irrigation; }
    void setHasIrrigation(bool value);
    QString errorText() const { return _errorText; }

    /// Fills the fields from the current farm.
    Q_INVOKABLE void load();
    /// The record `save` would store: the loaded farm with the form's values.
    Farm edited() const;
    /// Stores the edited farm through the farm state. False (with `errorText` and `errorOccurred`)
    /// when storing failed; the fields keep what the user typed.
    Q_INVOKABLE bool save();

signals:
    void farmStateChanged();
    void localeControllerChanged();
    void loadingChanged();
    void nameChanged();
    void countryChanged();
    void regionChanged();
    void locationChanged();
    void acreageTextChanged();
    void soilTypeChanged();
    void waterChanged();
    void errorTextChanged();
    /// A snack-bar message: the save failed.
    void errorOccurred(const QString &message);

private:
    void _setError(const QString &text);

    QPointer<FarmState> _farmState;
    QPointer<LocaleController> _locale;
    ChoiceListModel _soilTypes;
    /// The record the form was filled from.
    std::optional<Farm> _farm;
    QString _name;
    QString _country;
    QString _region;
    QString _location;
    QString _acreage;
    QString _soilType = QStringLiteral("unknown");
    bool _creek = false;
    bool _pond = false;
    bool _well = false;
    bool _municipalWater = false;
    bool _irrigation = false;
    QString _errorText;
};
