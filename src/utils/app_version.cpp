// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/app_version.h"

// All three are given to this one file by the build, so no other file compiles differently per build.
#ifndef TILLORY_VERSION_NAME
#define TILLORY_VERSION_NAME "0.0.0"
#endif
#ifndef TILLORY_BUILD_NUMBER
#define TILLORY_BUILD_NUMBER "1"
#endif
#ifndef TILLORY_SOURCE_URL
#define TILLORY_SOURCE_URL ""
#endif

QString appVersionName()
{
    return QStringLiteral(TILLORY_VERSION_NAME);
}

QString appBuildNumber()
{
    return QStringLiteral(TILLORY_BUILD_NUMBER);
}

QString appSourceUrl()
{
    return QStringLiteral(TILLORY_SOURCE_URL);
}
