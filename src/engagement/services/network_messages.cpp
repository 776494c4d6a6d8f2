/*
 * Sends feedback, promo codes and debug logs, and tells the player how they went. All three go
 * through `postFromTicker`, which adds the common fields and shows an alert on failure, unless a
 * different career has come into play since. A promo reply is first looked up among the refusals
 * and otherwise read as a reward, which `AskingCareer` pays or keeps.
 */
#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "engagement/services/asking_career.h"
#include "engagement/services/network.h"
#include "engagement/services/remote_settings_manager.h"
#include "foundation/log.h"
#include "shell/overlays/alert_overlay.h"
#include "shell/start/device_state.h"
#include "shell/ticker/forty_two_prefab.h"

#include <array>

namespace kivo {
namespace {

struct PromoRefusal {
    const char* reply;
    std::string_view title;
    std::string_view text;
};

// The whole reply must equal one of these words, case included. A reply that matches none is read
// as a reward.
constexpr std::array PROMO_REFUSALS{
    PromoRefusal{"INVALID", "Invalid Promo Code", "Your promo code is invalid."},
    PromoRefusal{"EXPIRED", "Expired Promo Code", "Your promo code has expired."},
    PromoRefusal{"USED", "Used Promo Code", "This promo code has already been used."},
};

void postFromTicker(const QString& uri, const char* callsite, const Form& fields, Network::OnReply onReply) {
    // The asker is built while the request is being made, not when it fails. Built inside the
    // action, it would compare the career in play with itself.
    const Action complain = [asker = AskingCareer()] {
        if (!asker.hasGivenWayToAnother()) {
            Network::complainAboutError();
        }
    };
    FortyTwoPrefab::get().jobs.start(
        Network::processWebPostRequest(uri, callsite, Network::getNewForm() + fields, std::move(onReply), complain));
}

void onPromoReply(const AskingCareer& asker, const QString& reply) {
    for (const PromoRefusal& refusal : PROMO_REFUSALS) {
        if (reply == refusal.reply) {
            if (!asker.hasGivenWayToAnother()) {
                AlertOverlay::load(refusal.title, refusal.text);
            }
            // A refusal is a readable reply, so this returns normally and the network error alert
            // stays away.
            return;
        }
    }
    logging::info("Promo value: " + reply.left(200).toStdString());
    const QStringList pieces = reply.split(' ');
    // A single unknown word ends here; the exception makes the request fail, and the player gets
    // the network error alert.
    if (pieces.size() < 2) {
        throw UnreadableReply(reply);
    }
    // "250 coins" gives 250 coins. Any second word other than "coins" means money. If the first
    // piece is no number, `parseInt` throws before anything is paid.
    asker.reward({.amount = Network::parseInt(pieces[0]), .isCoins = pieces[1] == "coins"}, 0);
}

} // namespace

void Network::sendFeedback(const QString& feedback, const QString& type, Action successAction) {
    postFromTicker(RemoteSettingsManager::get().feedbackURI, "feedback",
                   {{"feedback", feedback}, {"email", qs(deviceState().playerEmail)}, {"type", type}},
                   [onSuccess = std::move(successAction)](const QString& /*reply*/) { perform(onSuccess); });
}

void Network::sendPromoCode(const QString& promo) {
    // This asker serves the reply, and the one in `postFromTicker` serves a failure. Both are made
    // during this call and so hold the same career.
    postFromTicker(RemoteSettingsManager::get().promoURI, "promo_code", {{"promo", promo}},
                   [asker = AskingCareer()](const QString& reply) { onPromoReply(asker, reply); });
}

void Network::sendServerLog(const QString& logMessage) {
    if (GameManager::DEBUG_isDebugMode) {
        logging::info(logMessage.toStdString());
        // The empty action is skipped in `Network::process`, so a successful reply needs no
        // handling.
        postFromTicker(RemoteSettingsManager::get().loggingURI, "server_log", {{"log_message", logMessage}}, {});
    }
}

void Network::complainAboutError() {
    AlertOverlay::load("Network Error!",
                       "There was an error processing your request. Make sure you have a valid "
                       "internet connection and try again.");
}

} // namespace kivo
