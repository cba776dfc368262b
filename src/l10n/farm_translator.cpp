// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/farm_translator.h"

#include "l10n/l10n.h"

FarmTranslator::FarmTranslator(QObject *parent)
    : QTranslator(parent)
{
}

bool FarmTranslator::isEmpty() const
{
    return false;
}

QString FarmTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                  int n) const
{
    Q_UNUSED(context)
    Q_UNUSED(disambiguation)
    Q_UNUSED(n) // "%n" is filled in by QCoreApplication after the lookup
    if (!sourceText)
        return {};
    return L10n::lookup(QString::fromUtf8(sourceText));
}
