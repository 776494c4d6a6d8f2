/*
 * Supplies the addresses that the service requests and social links use. A new object starts with
 * defaults built from the device's service address and settings, and a remote update replaces the
 * run's object with such defaults plus the values it received. Until an update arrives, `get`
 * returns the defaults.
 */
#include "engagement/services/remote_settings_manager.h"

#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "platform/device/device.h"
#include "platform/engine/per_run.h"

namespace kivo {
namespace {

QString endpoint(const char* path) {
    // The two parts are simply joined and no slash is added, so each path brings its own.
    return Device::get().serviceUrl + path;
}

// A key that an update lacks goes back to its default, not to its previous remote value.
void handleRemoteUpdate(const RemoteSettings::Values& values) {
    RemoteSettingsManager updated;
    // Only these four addresses can be changed remotely. The others, such as `topScoresURI`, keep
    // their defaults after an update.
    updated.feedbackURI = values.value("feedback_uri", updated.feedbackURI);
    updated.promoURI = values.value("promo_uri", updated.promoURI);
    updated.fbPageURI = values.value("fb_page_uri", updated.fbPageURI);
    updated.twitterURI = values.value("twitter_uri", updated.twitterURI);
    // Assigns to the existing object once all values are read. A reference obtained earlier from
    // `get` therefore sees the new addresses, so copy a string that must not change.
    perRun<RemoteSettingsManager>() = updated;
    KivoAnalytics::logEvent(LogKeys::EVENT_REMOTE_SETTINGS_UPDATE);
}

} // namespace

RemoteSettingsManager::RemoteSettingsManager()
    : timestampURI(endpoint("/timestamp/")),
      feedbackURI(endpoint("/feedback/")),
      promoURI(endpoint("/promo/")),
      loggingURI(endpoint("/logging/")),
      topScoresURI(endpoint("/get_top_scores_v2/")),
      topScoresLastWeekURI(endpoint("/get_top_scores_last_week_v2/")),
      getFriendsReferredURI(endpoint("/get_num_referred/")),
      getSubmitReferralURI(endpoint("/submit_referral/")),
      submitScoreThisWeekURI(endpoint("/submit_score_this_week_v2/")),
      submitScoreURI(endpoint("/submit_score_v2/")),
      fbPageURI(Device::get().settings.value("facebook_url")),
      twitterURI(Device::get().settings.value("twitter_url")),
      igPageURI(Device::get().settings.value("instagram_url")) {}

const RemoteSettingsManager& RemoteSettingsManager::get() {
    return perRun<RemoteSettingsManager>();
}

void RemoteSettingsManager::forceRemoteSettingsUpdate() {
    Device::get().remoteSettings->fetch(handleRemoteUpdate);
}

} // namespace kivo
