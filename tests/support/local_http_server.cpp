// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/local_http_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>
#include <utility>

LocalHttpServer::LocalHttpServer()
{
    // With no port given the system picks a free one; failing to listen stops the test process.
    if (!_server.listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on 127.0.0.1: %s", qPrintable(_server.errorString()));
    connect(&_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = _server.nextPendingConnection())
            _accept(socket);
    });
}

LocalHttpServer::LocalHttpServer(Route fallback)
    : LocalHttpServer()
{
    _fallback = std::move(fallback);
}

QUrl LocalHttpServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(_server.serverPort()));
}

WeatherEndpoints LocalHttpServer::weatherEndpoints(std::chrono::milliseconds limit) const
{
    return WeatherEndpoints{url(), url(), limit};
}

void LocalHttpServer::release()
{
    _held = false;
    // std::exchange empties the list before answering; the QPointer skips sockets that were
    // deleted while they waited.
    for (const auto &[socket, target] : std::exchange(_waiting, {}))
        if (socket)
            _answer(socket, target);
}

QUrl LocalHttpServer::refusingUrl()
{
    // A port the system just handed out and took back is free, and nothing else takes it so soon.
    QTcpServer probe;
    // The probe closes when it goes out of scope, leaving the port it had with nothing listening.
    if (!probe.listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on 127.0.0.1: %s", qPrintable(probe.errorString()));
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
}

void LocalHttpServer::_accept(QTcpSocket *socket)
{
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        // Once the header's blank line has arrived, further data is ignored: only the request line
        // is used.
        if (received->contains("\r\n\r\n"))
            return;
        *received += socket->readAll();
        if (!received->contains("\r\n\r\n"))
            return;
        // The target is the second word of the request line: "GET /a?b=1 HTTP/1.1" gives "/a?b=1".
        const QByteArray target = received->left(received->indexOf("\r\n")).split(' ').value(1);
        requests << target;
        if (_held)
            _waiting.append({socket, target});
        else
            _answer(socket, target);
    });
}

void LocalHttpServer::_answer(QTcpSocket *socket, const QByteArray &target) const
{
    const Route route = _routes.value(target.split('?').value(0), _fallback);
    // Stall leaves the socket open with nothing written, so the client gets no answer.
    if (route.mode == Mode::Stall)
        return;
    // Content-Length is the full body length in every mode, so a trickled answer counts as
    // complete only after its last byte.
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status)
                            + " Canned\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                            + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (route.mode == Mode::Answer) {
        socket->write(head + route.body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(head);
    auto *drip = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(drip, &QTimer::timeout, socket, [socket, drip, sent, body = route.body] {
        if (*sent == body.size()) {
            drip->stop();
            socket->disconnectFromHost();
            return;
        }
        // One byte per 40 ms tick; a 3-byte body is written over three ticks, and the fourth
        // closes the connection.
        socket->write(body.mid((*sent)++, 1));
    });
    drip->start(40);
}
