#pragma once

#include "platform/device/http_client.h"

#include <memory>

class QNetworkAccessManager;

namespace kivo {

// Real HTTP. Certificates are checked, and a reply of more than a megabyte is refused.
class NetworkHttpClient : public HttpClient {
public:
    NetworkHttpClient();
    ~NetworkHttpClient() override;

    Task<HttpReply> send(HttpRequest request) override;

    // Whether any client is waiting for the outside world, which virtual time must not outrun.
    static bool isAnyWaiting();

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace kivo
