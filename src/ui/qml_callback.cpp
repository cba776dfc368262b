// SPDX-License-Identifier: GPL-3.0-or-later
#include "qml_callback.h"

#include <QDebug>

void callQmlCallback(const QJSValue &callback, const QJSValueList &arguments)
{
    // An undefined, null or non-function callback is ignored, so QML may leave it out.
    if (!callback.isCallable())
        return;
    QJSValue function = callback;
    const QJSValue result = function.call(arguments);
    // A thrown exception comes back as an error value; it is printed as file:line: message, taken
    // from its fileName and lineNumber properties.
    if (result.isError())
        qWarning().noquote() << QStringLiteral("%1:%2: %3")
                                    .arg(result.property(QStringLiteral("fileName")).toString(),
                                         result.property(QStringLiteral("lineNumber")).toString(),
                                         result.toString());
}
