// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/animals/animals_advisor_screen_model.h"

#include "l10n/l10n.h"

#include <algorithm>
#include <cmath>

AnimalsAdvisorScreenModel::AnimalsAdvisorScreenModel(QObject *parent)
    : FarmScreenModel(parent)
{
}

int AnimalsAdvisorScreenModel::wholeHours(double sliderValue)
{
    if (!std::isfinite(sliderValue))
        return 0;
    return static_cast<int>(std::clamp(std::round(sliderValue), 0.0, double(maxLabourHours)));
}

void AnimalsAdvisorScreenModel::setLabourHours(int hours)
{
    // Out-of-range hours are clamped, so 20 is stored as 16. A value that ends up equal to the
    // stored one emits nothing.
    hours = std::clamp(hours, 0, maxLabourHours);
    if (hours == _labour)
        return;
    _labour = hours;
    emit answersChanged();
}

void AnimalsAdvisorScreenModel::setLabourFromSlider(double value)
{
    setLabourHours(wholeHours(value));
}

void AnimalsAdvisorScreenModel::setSturdyFencing(bool on)
{
    // Setting the current value emits nothing, so the ratings are not rebuilt.
    if (on == _fencing)
        return;
    _fencing = on;
    emit answersChanged();
}

QString AnimalsAdvisorScreenModel::labourText() const
{
    // Example: 5 hours reads "5 hrs" in English.
    return trf("{0} hrs", _labour);
}
