// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

/// Answers qsTr() and QObject::tr() from the program's translation table in the current
/// language. Install one long-lived instance on the application; when the table has no
/// translation it answers with a null string, so that Qt's own translators can still answer.
class FarmTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit FarmTranslator(QObject *parent = nullptr);

    /// Always false: Qt skips translators that report themselves empty.
    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};
