// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJSValue>
#include <QJSValueList>

/// Calls a QML callback handed to C++; an exception it throws is reported like any QML error
/// instead of vanishing.
void callQmlCallback(const QJSValue &callback, const QJSValueList &arguments);
