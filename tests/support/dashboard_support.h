// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dashboard as the tests of other screens' view-models check it: what they change must show
// there too.

#include "features/dashboard/dashboard_screen_model.h"

#include <memory>

class FarmState;

/// A dashboard over `state`, loaded; its weather queries go where nothing answers.
std::unique_ptr<DashboardScreenModel> loadedDashboard(FarmState &state);
