/*
 * Stands between choosing the eleven and starting the match. A press of the main button runs
 * checkLineup on the player's team and opens one overlay: a refusal naming the fault, or the coin
 * toss when there is none. The match itself starts only from the toss's callback.
 */
#include "matchday/preview/roster_preview_select_lineup_scene.h"

#include "engagement/assistant/assistant.h"
#include "match/preparation/preparation.h"
#include "matchday/preview/coin_toss_overlay.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/alert_overlay.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {
namespace {

// For the two faults that a new player can cure. The other faults get a plain alert without the
// way to the market.
void refuseAndOfferTheMarket(std::string_view title, std::string_view reason) {
    YesNoOverlay::load(title, reason, {}, Navigation::loadMarket, "OK", "Go to Market");
}

} // namespace

void RosterPreviewSelectLineupScene::onClickNext() {
    switch (checkLineup(*playerTeam())) {
    case LineupFault::NOT_ENOUGH_PLAYERS:
        refuseAndOfferTheMarket("Not Enough Players", "You need eleven players to start a match.");
        break;
    case LineupFault::INJURED_PLAYER:
        refuseAndOfferTheMarket("Injured Player",
                                "An injured player is in your starting lineup. Heal him, or pick someone else.");
        break;
    case LineupFault::EXPIRED_CONTRACT:
        AlertOverlay::load("Expired Contract",
                           "One of the players in your starting lineup has an expired contract. You will need to renew "
                           "the contract or select a different player");
        break;
    case LineupFault::UNAVAILABLE_PLAYER:
        AlertOverlay::load("Unavailable Player",
                           "Your starting lineup has one or more unavailable players. Choose someone else!");
        break;
    case LineupFault::NONE:
        // The callback captures nothing and reads the calendar item when the toss is decided, so
        // the selectLineup input must still be in place by then.
        CoinTossOverlay::load(
            [](bool userBatsFirst) { startUserMatch(sceneInputs().selectLineup.calendarItem, userBatsFirst); });
        break;
    }
}

std::string RosterPreviewSelectLineupScene::getAssistantOverlayText() const {
    return std::string(Assistant::PREVIEW_SELECT_LINEUP);
}

} // namespace kivo
