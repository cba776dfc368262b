// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/farm_models.h"
#include "ui/farm_list_model.h"

/// What the livestock advisor knows about the farm, from its land areas and water sources.
struct PropertyFacts
{
    /// Acres of "pasture" and "rotational_paddock" areas.
    double pastureAcres = 0;
    /// Acres of "wooded" areas.
    double woodedAcres = 0;
    bool chickenAreaPlanned = false;
    /// A "barn", "pig_area" or "cattle_area" area exists.
    bool barnOrPen = false;
    /// Creek, pond, well or municipal water; irrigation does not count.
    bool waterAccess = false;

    static PropertyFacts of(const Farm &farm, const QList<PropertyArea> &areas);
    friend bool operator==(const PropertyFacts &, const PropertyFacts &) = default;
};

/// One species rated for the farm.
struct LivestockSuggestion
{
    QString species;
    /// "good_fit", "possible" or "not_recommended".
    QString fit;
    /// The reason, in the current language.
    QString reason;
};

/// The "Help Me Choose" tab: the farm's facts, the two answers of the user (family labour per day
/// and sturdy fencing) and the ten species rated from them, one row each, always in the same
/// order. Nothing is stored; the answers start from their defaults with every new tab.
class AnimalsAdvisorListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// Whole hours of family labour per day, 0 to 16; 5 at first.
    Q_PROPERTY(int labourHours READ labourHours WRITE setLabourHours NOTIFY answersChanged)
    /// Sturdy fencing is (or will be) installed; on at first.
    Q_PROPERTY(bool sturdyFencing READ sturdyFencing WRITE setSturdyFencing NOTIFY answersChanged)
    /// "{0} hrs" with the labour hours.
    Q_PROPERTY(QString labourText READ labourText NOTIFY answersChanged)
    /// "Pasture: … ac · Wooded: … ac".
    Q_PROPERTY(QString acreageLine READ acreageLine NOTIFY factsChanged)
    /// "Water access: … · Chicken area planned: … · Barn/pen area: …".
    Q_PROPERTY(QString facilitiesLine READ facilitiesLine NOTIFY factsChanged)

public:
    enum Role { SpeciesRole = Qt::UserRole + 1, LabelRole, FitRole, BadgeTextRole, ReasonRole };

    static constexpr int maxLabourHours = 16;

    explicit AnimalsAdvisorListModel(QObject *parent = nullptr);

    /// The ten suggestions for the facts and answers, in their fixed order.
    static QList<LivestockSuggestion> rate(const PropertyFacts &facts, int labourHours, bool sturdyFencing);
    /// A slider's value as stored: the nearest whole hour (halves away from zero) within 0..16.
    static int wholeHours(double sliderValue);
    /// The badge text of a fit code.
    static QString badgeText(const QString &fit);

    const PropertyFacts &facts() const { return _facts; }
    const QList<LivestockSuggestion> &suggestions() const { return _suggestions; }
    int labourHours() const { return _labour; }
    void setLabourHours(int hours);
    /// Stores the slider's value as whole hours and rates again.
    Q_INVOKABLE void setLabourFromSlider(double value);
    bool sturdyFencing() const { return _fencing; }
    void setSturdyFencing(bool on);
    QString labourText() const;
    QString acreageLine() const;
    QString facilitiesLine() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void answersChanged();
    void factsChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    void _rate();

    PropertyFacts _facts;
    int _labour = 5;
    bool _fencing = true;
    QList<LivestockSuggestion> _suggestions;
};
