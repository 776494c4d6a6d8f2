#pragma once

#include "foundation/date_time.h"
#include "platform/device/http_client.h"
#include "platform/storage/capped_file.h"
#include "platform/web/local_leaderboards.h"

#include <functional>
#include <memory>

namespace kivo {

// Answers as the game's web service would, without anything leaving the machine. Requests to any other address than
// its own are passed on to the real client.
class StandInService : public HttpClient {
public:
    static constexpr const char* URL = "stand-in://service";

    StandInService(const QString& dataFolder, std::function<DateTime()> clock, std::unique_ptr<HttpClient> others);

    Task<HttpReply> send(HttpRequest request) override;

private:
    // Nothing when the request cannot be served.
    std::optional<QString> answer(const QString& path, const QVariantMap& form);

    std::function<DateTime()> m_clock;
    std::unique_ptr<HttpClient> m_others;
    LocalLeaderboards m_leaderboards;
    CappedFile m_messages;
};

} // namespace kivo
