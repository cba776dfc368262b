// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

/// Keeps one program per database. The first program to start on a data folder holds a lock file
/// in it and listens on a local socket named after the folder; a later start finds the lock taken,
/// asks the first one over the socket to show its window, and gives way.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum Outcome {
        /// This program holds the folder now (and listens for later starts).
        First,
        /// Another program holds it and was asked to come to the front.
        Other,
    };

    static constexpr const char *lockFileName = "tillory.lock";

    /// `dataFolder` is the folder of the database (Documents/Tillory).
    explicit SingleInstance(QString dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the folder, or tells the program that holds it to come forward. When the lock
    /// cannot be made at all (a folder that cannot be written) this program runs as the first:
    /// better two programs than none.
    Outcome claim();

    /// The local socket's name for a data folder: the same folder always gives the same name.
    static QString serverName(const QString &dataFolder);

signals:
    /// A later start asked this program to show its window.
    void activationRequested();

private:
    bool _listen();
    bool _askFirstToShow() const;

    QString _folder;
    std::unique_ptr<QLockFile> _lock;
    QLocalServer *_server = nullptr;
};
