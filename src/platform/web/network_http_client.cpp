/*
 * Sends a request through Qt and polls the reply once a frame until it finishes, grows too large
 * or runs out of time; resultOf then sorts out which of these happened. The reply's owner also
 * keeps the count of requests in flight, which is shared by all clients.
 */
#include "platform/web/network_http_client.h"

#include "foundation/jobs/frame_clock.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace kivo {
namespace {

constexpr qint64 LARGEST_REPLY = 1024 * 1024;

int requestsInFlight = 0;

// Runs however send() ends, even when its coroutine is destroyed while waiting, so the count
// raised in begin() is lowered again. The abort stops a transfer that is still going.
struct Abandon {
    void operator()(QNetworkReply* reply) const {
        reply->abort();
        reply->deleteLater();
        --requestsInFlight;
    }
};

QByteArray encode(const Form& form) {
    QByteArrayList fields;
    for (const auto& [name, value] : form) {
        fields.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return fields.join('&');
}

QNetworkReply* begin(QNetworkAccessManager& network, const HttpRequest& request) {
    QNetworkRequest head(request.url);
    if (request.form) {
        head.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    }
    QNetworkReply* reply = request.form ? network.post(head, encode(*request.form)) : network.get(head);
    ++requestsInFlight;
    return reply;
}

HttpResult resultOf(const QNetworkReply& reply) {
    // The body stays unread until the result is known, so the bytes available are the whole amount
    // received so far.
    if (reply.bytesAvailable() > LARGEST_REPLY) {
        return HttpResult::DATA_PROCESSING_ERROR;
    }
    // Qt reports such statuses as errors too, so this test must come before the general one, or
    // they would pass for connection errors.
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400) {
        return HttpResult::PROTOCOL_ERROR;
    }
    // A reply still unfinished at the deadline counts as a connection error.
    const bool isWhole = reply.isFinished() && reply.error() == QNetworkReply::NoError;
    return isWhole ? HttpResult::SUCCESS : HttpResult::CONNECTION_ERROR;
}

} // namespace

NetworkHttpClient::NetworkHttpClient() = default;

// Defined here because the header only declares QNetworkAccessManager, and unique_ptr needs the
// complete type to delete it.
NetworkHttpClient::~NetworkHttpClient() = default;

Task<HttpReply> NetworkHttpClient::send(HttpRequest request) {
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
    }
    const std::unique_ptr<QNetworkReply, Abandon> reply(begin(*m_network, request));
    const double deadline = FrameClock::get().now() + request.timeoutSeconds;
    while (!reply->isFinished() && reply->bytesAvailable() <= LARGEST_REPLY && FrameClock::get().now() < deadline) {
        co_await nextFrame();
    }
    HttpReply answer;
    answer.result = resultOf(*reply);
    if (answer.result == HttpResult::SUCCESS) {
        answer.body = QString::fromUtf8(reply->readAll());
        answer.dateHeader = QString::fromLatin1(reply->rawHeader("date"));
    }
    co_return answer;
}

bool NetworkHttpClient::isAnyWaiting() {
    return requestsInFlight > 0;
}

} // namespace kivo
