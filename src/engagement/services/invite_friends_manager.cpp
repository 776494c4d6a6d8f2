/*
 * Handles both directions of a referral. The store's report passes through `logReferrerInfo` to
 * `logReferral`, which posts the referrer's id from the ticker. The count of referred friends is a
 * separate request, returned as a task for the caller to run. Two flags limit the first path: one
 * lasts for the run and guards the question to the store, the other is saved with the device state
 * and guards the submission.
 */
#include "engagement/services/invite_friends_manager.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "engagement/services/network.h"
#include "engagement/services/remote_settings_manager.h"
#include "foundation/log.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"
#include "platform/text.h"
#include "shell/start/device_state.h"
#include "shell/ticker/forty_two_prefab.h"

#include <QUrlQuery>
#include <fmt/core.h>

namespace kivo {
namespace {

struct ReferrerHook {
    bool isInitialised = false;
};

QString referrerIdIn(const QString& referrer) {
    const QUrlQuery query(referrer);
    // "id=abc&x=1" gives "abc". "uid=5" also contains "id=" but has no item named `id`, so the
    // whole text is returned, as it is for a referrer that is no query at all.
    return referrer.contains("id=") && query.hasQueryItem("id") ? query.queryItemValue("id", QUrl::FullyDecoded)
                                                                : referrer;
}

} // namespace

void InviteFriendsManager::hookInReferrerAPI() {
    if (!std::exchange(perRun<ReferrerHook>().isInitialised, true)) {
        Device::get().installReferrer->request(logReferrerInfo);
    }
}

Task<> InviteFriendsManager::getNumFriendsReferred(std::function<void(int)> successAction, Action failureAction) {
    const Form form = Network::getNewForm() + Form{{"referrer_id", qs(GameManager::game().leaderboardID)}};
    const auto onReply = [onCount = std::move(successAction)](const QString& reply) {
        // `parseInt` throws on anything but a number. The request then counts as failed, and
        // `failureAction` runs instead of `onCount`.
        onCount(Network::parseInt(reply));
    };
    return Network::processWebPostRequest(RemoteSettingsManager::get().getFriendsReferredURI, "fetch_friends_referred",
                                          form, onReply, std::move(failureAction));
}

void InviteFriendsManager::logReferrerInfo(const InstallReferrer::Report& report) {
    // A report with neither an error nor a referrer passes both branches and leaves
    // `referrerLogged` alone, so a later report can still be submitted.
    if (report.error) {
        logging::error(fmt::format("Fetched Deep Link Error!\n{}\nIs Exception: {}", report.error->toStdString(),
                                   report.isException));
    } else if (report.referrer) {
        logging::info("Fetched referrer: " + report.referrer->toStdString());
        logReferral(*report.referrer);
    }
}

void InviteFriendsManager::logReferral(const QString& referrer) {
    if (std::exchange(deviceState().referrerLogged, true)) {
        return;
    }
    // Saved before the request starts, so that a run that ends while the request is under way does
    // not lead to a second submission.
    saveDeviceState();
    const QString id = referrerIdIn(referrer);
    logging::info("Referred id logged: " + id.toStdString());
    const DeviceFacts& facts = Device::get().facts;
    const Form fields{{"referrer_id", id},
                      {"referred_device_id", facts.deviceId},
                      {"referred_game_id", qs(GameManager::app->appName())},
                      {"version", facts.appVersion}};
    // The ticker owns this job, so it does not depend on any screen. The empty success action
    // means that the reply's text is ignored.
    FortyTwoPrefab::get().jobs.start(Network::processWebPostRequest(RemoteSettingsManager::get().getSubmitReferralURI,
                                                                    "log_referral", Network::getNewForm() + fields, {},
                                                                    [] { logging::info("error logging referral"); }));
}

} // namespace kivo
