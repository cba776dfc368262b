// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/farm_models.h"
#include "features/animals/animals_advisor_screen_model.h"
#include "ui/farm_list_model.h"

#include <QPointer>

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

/// The "Help Me Choose" tab's ratings: the farm's facts, read from its land areas and water
/// sources, and the ten species rated from them and the user's answers (`answers`), one row each,
/// always in the same order. The rows follow every change of the answers.
class AnimalsAdvisorListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The user's answers the species are rated by; without them the defaults count.
    Q_PROPERTY(AnimalsAdvisorScreenModel *answers READ answers WRITE setAnswers NOTIFY answersChanged)
    /// "Pasture: … ac · Wooded: … ac".
    Q_PROPERTY(QString acreageLine READ acreageLine NOTIFY factsChanged)
    /// "Water access: … · Chicken area planned: … · Barn/pen area: …".
    Q_PROPERTY(QString facilitiesLine READ facilitiesLine NOTIFY factsChanged)

public:
    enum Role { SpeciesRole = Qt::UserRole + 1, LabelRole, FitRole, BadgeTextRole, ReasonRole };

    explicit AnimalsAdvisorListModel(QObject *parent = nullptr);

    /// The ten suggestions for the facts and answers, in their fixed order.
    static QList<LivestockSuggestion> rate(const PropertyFacts &facts, int labourHours, bool sturdyFencing);
    /// The badge text of a fit code.
    static QString badgeText(const QString &fit);

    const PropertyFacts &facts() const { return _facts; }
    const QList<LivestockSuggestion> &suggestions() const { return _suggestions; }
    AnimalsAdvisorScreenModel *answers() const { return _answers; }
    void setAnswers(AnimalsAdvisorScreenModel *answers);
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
    void _answersEdited();

    PropertyFacts _facts;
    QPointer<AnimalsAdvisorScreenModel> _answers;
    QList<LivestockSuggestion> _suggestions;
};
