// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The display label of a stored code (status, priority, repeat, event category, soil type...),
/// in the current language. The code is matched without regard to case; an unknown code is
/// shown as written, with blanks for underscores.
QString codeLabel(const QString &code);
