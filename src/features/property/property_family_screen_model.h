// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_screen_model.h"

#include <QStringList>

/// The family tab's profile card: the farm's name, place, acreage and goals, following every
/// change of the farm and of the language. The tab's members are `PropertyFamilyListModel`.
class PropertyFamilyScreenModel : public FarmScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString farmName READ farmName NOTIFY profileChanged)
    /// Location label, region and country, those present, joined with ", ".
    Q_PROPERTY(QString locationLine READ locationLine NOTIFY profileChanged)
    /// "{0} total" with the farm's acreage.
    Q_PROPERTY(QString acreageText READ acreageText NOTIFY profileChanged)
    /// The farm's goals in their stored order, translated: one chip each.
    Q_PROPERTY(QStringList goalChips READ goalChips NOTIFY profileChanged)

public:
    explicit PropertyFamilyScreenModel(QObject *parent = nullptr);

    QString farmName() const;
    QString locationLine() const;
    QString acreageText() const;
    QStringList goalChips() const;

signals:
    void profileChanged();

protected:
    void _farmChanged() override { emit profileChanged(); }
    void _retranslate() override { emit profileChanged(); }
};
