#pragma once

#include "foundation/action.h"
#include "foundation/date_time.h"
#include "platform/device/http_client.h"

#include <stdexcept>

namespace kivo {

// Thrown by a success action that cannot make sense of the reply; the request then counts as failed.
struct UnreadableReply : std::runtime_error {
    explicit UnreadableReply(const QString& reply);
};

// The client of the game's web service. There is no retry: a request ends in its success action or, after an analytics
// error, in its failure action. Either may be empty.
class Network {
public:
    static constexpr int NETWORK_TIMEOUT_SECONDS = 8;
    // How long a panel that the web service feeds shows its loading bar.
    static constexpr double PANEL_DELAY_SECONDS = NETWORK_TIMEOUT_SECONDS + 0.5;

    using OnReply = std::function<void(const QString& text)>;

    // What every POST begins with: the career, if one is in play, and the device.
    static Form getNewForm();

    static Task<> processWebPostRequest(const QString& uri, std::string callsite, Form form, OnReply successAction,
                                        Action failureAction);
    static Task<> processWebGetRequest(const QString& uri, std::string callsite, OnReply successAction,
                                       Action failureAction);

    static Task<> getTimestamp(std::function<void(DateTime)> successCallback, Action errorCallback);

    // These run on the ticker, and tell the player of a failure. A promo code's reward goes to the career that asked.
    static void sendFeedback(const QString& feedback, const QString& type, Action successAction = {});
    static void sendPromoCode(const QString& promo);
    // In developer mode only.
    static void sendServerLog(const QString& logMessage);
    static void complainAboutError();

    // Throws `UnreadableReply` when the text is no decimal 32-bit number.
    static int parseInt(const QString& text);
};

} // namespace kivo
