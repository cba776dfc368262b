// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The program's version name ("0.1.0"), set by the build from the project's version.
QString appVersionName();
/// The build number, set by the build (TILLORY_BUILD_NUMBER when configuring; 1 by default).
QString appBuildNumber();
/// The address of the program's source (TILLORY_SOURCE_URL when configuring).
QString appSourceUrl();
