/*
 * Carries out what the game rules ask of the outside world: popups, changes of screen, analytics
 * events and settings. Most methods pass the call straight on to the shell or to the installed
 * Device. The analytics and the stored numbers also get some treatment here.
 */
#include "app/app_host.h"

#include "engagement/analytics/kivo_analytics.h"
#include "engagement/services/analytics_dispatch.h"
#include "match/controller/match_controller.h"
#include "platform/device/device.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/alert_overlay.h"
#include "shell/screen/scene_base_behavior.h"

#include <array>

namespace kivo {

void AppHost::showCoinChange() {
    CoinChangePrefab::load();
}

void AppHost::markBankBalanceChangePending() {
    SceneBaseBehavior::markBankBalanceChangePending();
}

void AppHost::showSpinsChange() {
    WOFSpinsChangePrefab::load(0.5);
}

void AppHost::showNotice(std::string_view title, std::string_view text) {
    NoticeOverlay::load(title, text);
}

void AppHost::showBattingView() {
    Navigation::loadBattingView();
}

void AppHost::showBowlingView() {
    Navigation::loadBowlingView();
}

void AppHost::showFinalScorecard(const std::shared_ptr<Scorecard>& scorecard) {
    // The controller is read when the button is pressed, not when the scorecard opens, so it must
    // still be the current one by then.
    const Action openReport = [] { Navigation::loadAttributeGrowthScene(MatchController::currentMatchController); };
    Scene::loadScorecardNotAdditive(openReport, "Next", scorecard);
}

void AppHost::logAnalytics(AnalyticsKind kind, std::string_view key, AnalyticsFields fields) {
    // Indexed by the numeric value of AnalyticsKind, so the two must keep the same order. A kind
    // of value 1 with the key "bid" is sent as "event_bid"; a value past the last prefix makes
    // at() throw.
    constexpr std::array PREFIXES{"click_", "event_", "error_"};
    KivoAnalytics::appendDefaultFields(fields);
    // Errors are sent without the name of the scene.
    if (kind != AnalyticsKind::ERROR) {
        fields.emplace_back("scene_name", std::string(Scene::currentScene().name));
    }
    logAppEvent(PREFIXES.at(static_cast<std::size_t>(kind)) + std::string(key), fields);
}

float AppHost::engineTime() const {
    return static_cast<float>(FrameClock::get().now());
}

std::string AppHost::publisherSetting(std::string_view key) const {
    return Device::get().settings.value(qs(key)).toStdString();
}

// The fallback serves both a missing key and a value that does not convert to an integer. A stored
// 0 converts, so it is returned as 0 and not replaced.
int AppHost::storedSetting(std::string_view key, int fallback) const {
    bool isNumber = false;
    const int value = Device::get().stored->value(qs(key)).toInt(&isNumber);
    return isNumber ? value : fallback;
}

void AppHost::storeSetting(std::string_view key, int value) {
    Device::get().stored->store(qs(key), value);
}

} // namespace kivo
