// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// A new random identifier: a version 4 UUID as 36 lower-case characters (8-4-4-4-12).
QString newId();
