/*
 * Answers real HTTP requests on a local port and keeps a record of them for the test. A new
 * connection is tied to read(), which waits for a whole request, records it and passes the socket
 * to the handler for its path. All this runs on Qt's event loop, so a test must let events be
 * processed before it can expect an answer.
 */
#include "playtest/loopback_server.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrlQuery>

namespace kivo {
namespace {

void respond(QTcpSocket& socket, const QByteArray& body, int status) {
    socket.write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nDate: Mon, 02 Mar 2026 12:00:00 GMT\r\n" +
                 "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // The socket closes only after the waiting bytes have been written.
    socket.disconnectFromHost();
}

} // namespace

QStringList LoopbackServer::Request::fieldNames() const {
    QStringList names;
    for (const auto& [name, value] : form) {
        names.append(name);
    }
    return names;
}

QString LoopbackServer::Request::field(const QString& name) const {
    // An unknown name gives index -1, for which value() returns an empty pair. Of repeated names
    // the first wins.
    return form.value(fieldNames().indexOf(name)).second;
}

LoopbackServer::LoopbackServer() {
    // No port is given, so the system picks a free one and url() has to ask for it.
    m_server.listen(QHostAddress::LocalHost);
    answer("/timestamp/", "1772452800");
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        QTcpSocket* socket = m_server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(*socket); });
    });
}

QString LoopbackServer::url() const {
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort());
}

QString LoopbackServer::deadUrl() {
    return "http://127.0.0.1:1";
}

void LoopbackServer::answer(const QString& path, const QByteArray& body, int status) {
    on(path, [body, status](QTcpSocket& socket) { respond(socket, body, status); });
}

QList<LoopbackServer::Request> LoopbackServer::requestsTo(const QString& path) const {
    QList<Request> requests = m_requests;
    requests.removeIf([&](const Request& request) { return request.path != path; });
    return requests;
}

void LoopbackServer::read(QTcpSocket& socket) {
    static const QRegularExpression contentLength("Content-Length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
    // Peeking leaves the bytes in place, so a request that arrives in pieces is read from its
    // start each time. Latin-1 makes one character of each byte, which lets the body's size be
    // compared with Content-Length; without that header, 0 is enough.
    const QString text = QString::fromLatin1(socket.peek(socket.bytesAvailable()));
    const QString body = text.section("\r\n\r\n", 1);
    if (!text.contains("\r\n\r\n") || body.size() < contentLength.match(text).captured(1).toInt()) {
        return;
    }
    socket.readAll();
    const QString path = text.section(' ', 1, 1);
    m_requests.append({text.section(' ', 0, 0), path, QUrlQuery(body).queryItems(QUrl::FullyDecoded)});
    if (m_handlers.contains(path)) {
        m_handlers[path](socket);
    } else {
        respond(socket, {}, 404);
    }
}

} // namespace kivo
