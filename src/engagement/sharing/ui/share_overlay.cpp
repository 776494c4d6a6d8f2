/*
 * Shares the game's description and referral link by one of three routes. The texts are put
 * together once, at start, and each click handler wraps its own way of sending in an action for
 * shareBy, which waits a moment, logs the route and then runs it. Only the generic route reports
 * back, through logShareResult.
 */
#include "engagement/sharing/ui/share_overlay.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "foundation/log.h"
#include "platform/device/device.h"

#include <QUrl>

namespace kivo {
namespace {

// Lets the button spring back before another app takes over.
constexpr double SECONDS_BEFORE_SHARING = 0.1;

// Without this an ampersand in the text would end the query value: "a & b" becomes "a%20%26%20b".
// The encoded bytes are plain ASCII, so fromLatin1 loses nothing.
QString escapedForQuery(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void logShareResult(const QString& result, const QString& target) {
    logging::info(("Share result: " + result + ", selected app: " + target).toStdString());
    KivoAnalytics::logEvent(result.toStdString(), AnalyticsFields{{"target", target.toStdString()}});
}

} // namespace

void ShareOverlay::onStart() {
    m_description = qs(GameManager::app->shareDescription());
    m_link = qs(GameManager::app->playStoreReferralURI());
    // The parts are kept beside the joined text because the Twitter address takes them as separate
    // parameters.
    shareText = m_description + ' ' + m_link;
}

void ShareOverlay::onClickWhatsApp() {
    shareBy("whatsapp", [this] { Device::get().links->open("whatsapp://send?text=" + escapedForQuery(shareText)); });
}

void ShareOverlay::onClickTwitter() {
    shareBy("twitter", [this] {
        const QString host = Device::get().settings.value("twitter_share_url");
        const QString query = "text=" + escapedForQuery(m_description) + "&url=" + escapedForQuery(m_link);
        // With no host set, the empty string is passed on as it is, not a bare "/share?" path.
        Device::get().links->open(host.isEmpty() ? host : host + "/share?" + query);
    });
}

void ShareOverlay::onClickGeneric() {
    shareBy("generic", [this] { Device::get().shareSheet->share("Check out this game", shareText, logShareResult); });
}

void ShareOverlay::shareBy(std::string_view route, Action share) {
    // The route is a view kept until the delay has passed, so callers must pass text that lives
    // that long, such as a literal.
    jobs.after(SECONDS_BEFORE_SHARING, [route, share = std::move(share)] {
        KivoAnalytics::logClick(LogKeys::CLICK_SHARE_ICON, route);
        share();
    });
}

void ShareButton::onClickShare() {
    KivoAnalytics::logClick(LogKeys::CLICK_SHARE_ICON);
    placeOnCanvas<ShareOverlay>("ShareOverlay");
}

} // namespace kivo
