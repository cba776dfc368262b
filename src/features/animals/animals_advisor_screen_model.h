// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_screen_model.h"

/// The user's two answers on the "Help Me Choose" tab: family labour per day and sturdy fencing.
/// Nothing is stored; the answers start from their defaults with every new tab. The tab's
/// ratings (`AnimalsAdvisorListModel`) follow every change.
class AnimalsAdvisorScreenModel : public FarmScreenModel
{
    Q_OBJECT
    QML_ELEMENT
    /// Whole hours of family labour per day, 0 to 16; 5 at first.
    Q_PROPERTY(int labourHours READ labourHours WRITE setLabourHours NOTIFY answersChanged)
    /// Sturdy fencing is (or will be) installed; on at first.
    Q_PROPERTY(bool sturdyFencing READ sturdyFencing WRITE setSturdyFencing NOTIFY answersChanged)
    /// "{0} hrs" with the labour hours.
    Q_PROPERTY(QString labourText READ labourText NOTIFY answersChanged)

public:
    static constexpr int maxLabourHours = 16;
    /// The answers a new tab starts from.
    static constexpr int firstLabourHours = 5;
    static constexpr bool firstSturdyFencing = true;

    explicit AnimalsAdvisorScreenModel(QObject *parent = nullptr);

    /// A slider's value as stored: the nearest whole hour (halves away from zero) within 0..16.
    static int wholeHours(double sliderValue);

    int labourHours() const { return _labour; }
    void setLabourHours(int hours);
    /// Stores the slider's value as whole hours.
    Q_INVOKABLE void setLabourFromSlider(double value);
    bool sturdyFencing() const { return _fencing; }
    void setSturdyFencing(bool on);
    QString labourText() const;

signals:
    void answersChanged();

protected:
    void _retranslate() override { emit answersChanged(); }

private:
    int _labour = firstLabourHours;
    bool _fencing = firstSturdyFencing;
};
