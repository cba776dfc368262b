// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 that stands in for the weather services.

#include "services/weather_service.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <optional>

class QTcpSocket;

/// Answers each request by the path of its target (the part before "?"): with the route given for
/// that path, else with the fallback (404 and "{}" unless set). An answer can also stall (the
/// request is read, nothing is sent) or trickle (one byte every 40 ms, so the connection never
/// falls silent for long). While held, requests wait for their answer until release().
class LocalHttpServer : public QObject
{
public:
    enum class Mode { Answer, Stall, Trickle };
    struct Route
    {
        int status = 200;
        QByteArray body;
        Mode mode = Mode::Answer;
    };

    LocalHttpServer();
    /// Every path answered alike.
    explicit LocalHttpServer(Route fallback);

    QUrl url() const;
    /// Both weather services on this server, with the given time limit.
    WeatherEndpoints weatherEndpoints(std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
    void route(const QByteArray &path, Route answer) { _routes.insert(path, std::move(answer)); }
    void setFallback(Route answer) { _fallback = std::move(answer); }

    void hold() { _held = true; }
    /// Answers the requests that waited, in order, and stops holding.
    void release();

    /// The request targets received so far ("/v1/search?name=…"), in order.
    QList<QByteArray> requests;

    /// An address on 127.0.0.1 where nothing listens: every connection is refused at once.
    static QUrl refusingUrl();

private:
    void _accept(QTcpSocket *socket);
    void _answer(QTcpSocket *socket, const QByteArray &target) const;

    QTcpServer _server;
    QHash<QByteArray, Route> _routes;
    Route _fallback{404, "{}", Mode::Answer};
    bool _held = false;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> _waiting;
};
