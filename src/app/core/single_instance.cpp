// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace {

const QByteArray activateMessage = QByteArrayLiteral("show\n");
// How long a later start keeps trying to reach the first program, which may be between taking
// the lock and listening.
constexpr int contactMs = 3000;

} // namespace

SingleInstance::SingleInstance(QString dataFolder, QObject *parent)
    : QObject(parent)
    , _folder(std::move(dataFolder))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &dataFolder)
{
    // The canonical path, so that two spellings of one folder meet on one socket; hashed, because
    // a socket's path has a short length limit.
    QString path = QFileInfo(dataFolder).canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("tillory-") + QString::fromLatin1(hash);
}

SingleInstance::Outcome SingleInstance::claim()
{
    if (_folder.isEmpty() || !QDir().mkpath(_folder))
        return First;
    _lock = std::make_unique<QLockFile>(QDir(_folder).filePath(QString::fromLatin1(lockFileName)));
    // A lock is never old by age alone; one left by a program that has ended is taken over.
    _lock->setStaleLockTime(0);
    if (_lock->tryLock(0)) {
        _listen();
        return First;
    }
    if (_lock->error() != QLockFile::LockFailedError) {
        _lock.reset();
        return First;
    }
    _lock.reset();
    _askFirstToShow();
    return Other;
}

bool SingleInstance::_listen()
{
    const QString name = serverName(_folder);
    _server = new QLocalServer(this);
    // Only this user's programs may ask.
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(name)) {
        // A socket left behind by a program that ended without closing it: we hold the lock, so
        // nobody listens there any more.
        QLocalServer::removeServer(name);
        if (!_server->listen(name))
            return false;
    }
    connect(_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = _server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->canReadLine())
                    return;
                const QByteArray line = socket->readLine();
                socket->disconnectFromServer();
                if (line == activateMessage)
                    emit activationRequested();
            });
        }
    });
    return true;
}

bool SingleInstance::_askFirstToShow() const
{
    const QString name = serverName(_folder);
    const QDeadlineTimer deadline(contactMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(500)) {
            socket.write(activateMessage);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}
