#pragma once

#include "foundation/jobs/task.h"

#include <QList>
#include <QUrl>

namespace kivo {

using Form = QList<std::pair<QString, QString>>;

struct HttpRequest {
    QUrl url;
    // With a form the request is a URL-encoded POST; without one, a GET.
    std::optional<Form> form;
    double timeoutSeconds = 0;
};

enum class HttpResult { SUCCESS, CONNECTION_ERROR, PROTOCOL_ERROR, DATA_PROCESSING_ERROR };

struct HttpReply {
    HttpResult result = HttpResult::SUCCESS;
    QString body;
    QString dateHeader;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Never throws: every failure is a result. Destroying the task abandons the request.
    virtual Task<HttpReply> send(HttpRequest request) = 0;
};

} // namespace kivo
