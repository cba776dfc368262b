// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// What the about page says about this copy of the program: its version, its licence and where its
/// source and its issue tracker live (set when the program is built).
class SettingsAboutScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// "0.1.0 (1)".
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString sourceUrl READ sourceUrl CONSTANT)
    /// Where problems are reported: the source's issue tracker.
    Q_PROPERTY(QString issuesUrl READ issuesUrl CONSTANT)
    Q_PROPERTY(QString licenceUrl READ licenceUrl CONSTANT)

public:
    explicit SettingsAboutScreenModel(QObject *parent = nullptr);

    QString version() const;
    QString sourceUrl() const;
    QString issuesUrl() const;
    QString licenceUrl() const;
};
