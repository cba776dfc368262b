// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/id_gen.h"

#include <QUuid>

// Formats a fresh random QUuid as text without its surrounding braces.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
