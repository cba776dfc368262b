// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/animal_models.h"

#include <QList>

/// The built-in breed catalogue: 30 breeds over ten species, in a fixed order, each with a new id.
/// Descriptive texts are the English originals; screens translate them when they show them.
QList<Breed> buildSeedBreeds();
