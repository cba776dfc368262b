// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/farm_models.h"

struct AppRepositories;

/// Creates the demo homestead (a five-acre farm with a flock, two pigs, a garden, feed, eggs, money
/// records, chores, events and supplies) relative to the current moment, and returns its farm.
/// Every row but the farm row is marked as sample data. Named texts are stored in the current
/// language. There is no enclosing transaction: a failure leaves the rows written so far.
Farm seedDemoFarm(const AppRepositories &repos);

/// The same, with `now` given (tests use a fixed moment).
Farm seedDemoFarm(const AppRepositories &repos, const LocalDateTime &now);
