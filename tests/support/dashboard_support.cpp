// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dashboard_support.h"

#include <QUrl>

#include <chrono>

std::unique_ptr<DashboardScreenModel> loadedDashboard(FarmState &state)
{
    auto dashboard = std::make_unique<DashboardScreenModel>();
    dashboard->setFarmState(&state);
    // Set before load() so the weather queries that load starts use these addresses; the 200 ms
    // limit keeps a test from waiting long on them.
    dashboard->setWeatherEndpoints({QUrl(QStringLiteral("http://127.0.0.1:9")), QUrl(QStringLiteral("http://127.0.0.1:9")),
                                    std::chrono::milliseconds(200)});
    dashboard->load();
    return dashboard;
}
