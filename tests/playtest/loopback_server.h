#pragma once

#include "platform/device/http_client.h"

#include <QTcpServer>

#include <functional>

class QTcpSocket;

namespace kivo {

// A small real web server on this machine, for testing the game's client over real HTTP.
class LoopbackServer {
public:
    struct Request {
        QString method;
        QString path;
        Form form;

        QStringList fieldNames() const;
        QString field(const QString& name) const;
    };

    // Writes whatever it likes to the connection, or nothing.
    using Handler = std::function<void(QTcpSocket&)>;

    LoopbackServer();

    QString url() const;
    // An address at which connections are refused.
    static QString deadUrl();

    // A path with no handler answers 404, except "/timestamp/", which gives 2 March 2026 at noon.
    void on(const QString& path, Handler handler) { m_handlers[path] = std::move(handler); }
    void answer(const QString& path, const QByteArray& body, int status = 200);

    QList<Request> requestsTo(const QString& path) const;

private:
    void read(QTcpSocket& socket);

    QTcpServer m_server;
    QMap<QString, Handler> m_handlers;
    QList<Request> m_requests;
};

} // namespace kivo
