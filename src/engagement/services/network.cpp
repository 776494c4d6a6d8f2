/*
 * Every request goes through `process`, which waits for the reply and hands one part of it to the
 * success action. If the transport fails, or the action throws `UnreadableReply`, it logs the
 * failure, reports it to analytics and runs the failure action. The public methods differ only in
 * the form they send, the part of the reply they want and how they read it. `getNewForm` supplies
 * the common fields, to which callers add their own.
 */
#include "engagement/services/network.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/services/remote_settings_manager.h"
#include "foundation/log.h"
#include "platform/device/device.h"
#include "platform/text.h"

#include <QDateTime>

#include <array>

namespace kivo {
namespace {

// The start of the year 10000; later times are nonsense, and would overflow the calendar.
constexpr qint64 END_OF_TIME = 253'402'300'800;

std::string_view nameOf(HttpResult result) {
    // The enumerator's value is the index here, so the names must follow the order of
    // `HttpResult`. `at` throws for a value beyond the fourth name.
    constexpr std::array NAMES{"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return NAMES.at(static_cast<std::size_t>(result));
}

// `part` is what the success action gets of the reply.
Task<> process(HttpRequest request, std::string callsite, QString HttpReply::*part, Network::OnReply successAction,
               Action failureAction) {
    request.timeoutSeconds = Network::NETWORK_TIMEOUT_SECONDS;
    // The coroutine takes its parameters by value, so that they survive this wait even if the
    // caller's own objects do not.
    HttpReply reply = co_await Device::get().http->send(request);
    // Only a POST carries a form, so the result of a GET is not logged here.
    if (request.form) {
        logging::info(nameOf(reply.result));
    }
    if (reply.result == HttpResult::SUCCESS) {
        // Only `UnreadableReply` is turned into a failed request. Another exception from the
        // action leaves the coroutine without running `failureAction`.
        try {
            if (successAction) {
                successAction(reply.*part);
            }
            co_return;
        } catch (const UnreadableReply& error) {
            logging::error(error.what());
            // The transport succeeded, so the result is changed here; otherwise the lines below
            // would report the failure as "Success".
            reply.result = HttpResult::DATA_PROCESSING_ERROR;
        }
    }
    logging::info("The request " + callsite + " failed: " + std::string(nameOf(reply.result)));
    KivoAnalytics::logError(LogKeys::ERROR_NETWORK, nameOf(reply.result), callsite);
    perform(failureAction);
}

DateTime timeFrom(const QString& text, bool isHttpDate) {
    bool isReadable = false;
    qint64 seconds = 0;
    if (isHttpDate) {
        logging::info(text.toStdString());
        // Qt's RFC 2822 format expects a numeric offset in place of "GMT". "Thu, 01 Jan 1970
        // 00:01:40 GMT" is read with "+0000" and gives 100 seconds.
        const auto date = QDateTime::fromString(QString(text).replace("GMT", "+0000"), Qt::RFC2822Date);
        isReadable = date.isValid();
        seconds = date.toSecsSinceEpoch();
        logging::info(std::to_string(seconds));
    } else {
        seconds = text.toLongLong(&isReadable);
    }
    // Checks both kinds of text. 0 is accepted, while -1 and `END_OF_TIME` itself are refused.
    if (!isReadable || seconds < 0 || seconds >= END_OF_TIME) {
        throw UnreadableReply(text);
    }
    return DateTime(std::chrono::seconds(seconds));
}

} // namespace

UnreadableReply::UnreadableReply(const QString& reply)
    : runtime_error("Cannot read the web service's reply: " + reply.left(200).toStdString()) {}

Form Network::getNewForm() {
    const DeviceFacts& facts = Device::get().facts;
    Form form{{"app_version", facts.appVersion},   {"game_id", facts.appIdentifier}, {"installer", facts.installer},
              {"language", facts.language},        {"device_id", facts.deviceId},    {"device_model", facts.model},
              {"device_os", facts.operatingSystem}};
    if (GameManager::currentGame) {
        form.prepend({"guid", qs(GameManager::currentGame->leaderboardID)});
    }
    return form;
}

Task<> Network::processWebPostRequest(const QString& uri, std::string callsite, Form form, OnReply successAction,
                                      Action failureAction) {
    return process({.url = uri, .form = std::move(form)}, std::move(callsite), &HttpReply::body,
                   std::move(successAction), std::move(failureAction));
}

Task<> Network::processWebGetRequest(const QString& uri, std::string callsite, OnReply successAction,
                                     Action failureAction) {
    return process({.url = uri}, std::move(callsite), &HttpReply::body, std::move(successAction),
                   std::move(failureAction));
}

Task<> Network::getTimestamp(std::function<void(DateTime)> successCallback, Action errorCallback) {
    // Read once and captured, so that the part of the reply that is picked and the way it is
    // parsed agree even if the setting changes during the request.
    const bool fromHeader = GameManager::useGoogleTimestamp;
    return process(
        {.url = RemoteSettingsManager::get().timestampURI}, fromHeader ? "google-timestamp" : "timestamp",
        fromHeader ? &HttpReply::dateHeader : &HttpReply::body,
        [fromHeader, onTime = std::move(successCallback)](const QString& text) { onTime(timeFrom(text, fromHeader)); },
        std::move(errorCallback));
}

int Network::parseInt(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // `toInt` returns 0 when it fails, so only the flag tells "0" from "abc". An empty text and
    // 3000000000, which exceeds 32 bits, are refused too.
    if (!isNumber) {
        throw UnreadableReply(text);
    }
    return number;
}

} // namespace kivo
