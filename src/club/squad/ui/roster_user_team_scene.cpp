/*
 * Shows the user's squad and turns clicks into changes of it, purchases or moves to another scene.
 * Rows and flags are built in refresh() alone: handlers that alter a player or the order do so
 * first and then call it, while a release reloads the scene. Places from QML index the club's own
 * list of players, which the rows follow one for one, so the rows must be rebuilt after a change
 * of order.
 */
#include "club/squad/ui/roster_user_team_scene.h"

#include "club/squad/squad.h"
#include "club/squad/ui/release_player_overlay.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/assistant.h"
#include "match/controller/match_controller.h"
#include "platform/engine/per_run.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/purchase_overlays.h"
#include "shell/player_card/banner_config.h"

namespace kivo {
namespace {

// Held through perRun and not by the scene, so the chosen view does not end with the scene object.
struct ChosenSquadView {
    RosterViewEnum viewEnum = RosterViewEnum::OVERALL;
};

} // namespace

void RosterUserTeamScene::refresh() {
    isEditable = !MatchController::isMatchInProgress();
    // A match has a batting order of its own, whose marks must stay.
    if (isEditable) {
        squad::markBattingPositions();
    }
    const RosterViewEnum viewEnum = perRun<ChosenSquadView>().viewEnum;
    const Team& club = *playerTeam();
    std::vector<RosterItemUserTeam> items;
    for (const auto& player : club.players) {
        const auto& contract = player->currentContract;
        // items.size() is read before this row is added, so it equals the player's place, and the
        // flag falls on the first one after the starting players.
        items.push_back({.card = PlayerCard::of(player, viewEnum),
                         .isCaptain = club.teamCaptain == player,
                         .isFirstSubstitute = items.size() == Team::STARTING_PLAYERS,
                         .isTired = squad::isTired(*player),
                         .isInjured = player->isInjured(),
                         .isRetiring = contract && contract->isPlanningToRetireAtEndOfContract,
                         .isContractDue = squad::isContractDue(*player),
                         .hasBid = player->transferInterest.has_value()});
    }
    m_rows.setRows(std::move(items));
    view = static_cast<int>(viewEnum);
    // Two players short gives 2; a squad with more than the starting number gives 0 and not a
    // negative count.
    playersMissing = std::max(0, Team::STARTING_PLAYERS - club.getSquadSize());
    emit changed();
}

void RosterUserTeamScene::onChangeView(int option) {
    // Stored before refresh(), which reads it back to build the cards.
    perRun<ChosenSquadView>().viewEnum = static_cast<RosterViewEnum>(option);
    refresh();
}

void RosterUserTeamScene::onClickPlayer(int place) {
    Navigation::loadPlayerView(playerAt(place));
}

void RosterUserTeamScene::onClickSwap(int place) {
    // The first click stores its place and the second swaps: clicks on 3 and 7 call swapPlaces(3,
    // 7). Nothing is waiting at -1, since 0 is a real place.
    if (placeBeingSwapped >= 0) {
        swapPlaces(placeBeingSwapped, place);
        return;
    }
    placeBeingSwapped = place;
    emit changed();
}

void RosterUserTeamScene::swapPlaces(int place1, int place2) {
    squad::swapPlaces(place1, place2);
    // Cleared before refresh(), so that its changed signal finds no swap pending.
    placeBeingSwapped = -1;
    refresh();
}

void RosterUserTeamScene::onClickAssignCaptain(int place) {
    squad::nameCaptain(playerAt(place));
    refresh();
}

void RosterUserTeamScene::onClickBoostFitness(int place) {
    // Fetched now and held by the purchase, so that a later change of order cannot turn the boost
    // to someone else.
    const auto player = playerAt(place);
    const std::string offer =
        player->name() +
        " is tired. You can let them rest or use some coins to help them rejuvinate before the next match.";
    PurchaseWithCoinsOverlay::load("Boost Fitness Level", offer, CoinManager::BOOST_FITNESS_LEVEL_COST, [this, player] {
        KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "boost_fitness");
        player->fitnessManager.resetFitness(*player);
        refresh();
    });
}

void RosterUserTeamScene::onClickHeal(int place) {
    offerToHeal(playerAt(place), [] { KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "heal_player"); });
}

void RosterUserTeamScene::onClickDontRetire(int place) {
    const auto player = playerAt(place);
    const std::string offer =
        player->name() +
        " is planning to retire at the end of the season. Convince them to stay with a few extra coins!";
    const Action convince = [this, player] {
        KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "reconsider_retirement");
        squad::reconsiderRetirement(*player);
        refresh();
    };
    PurchaseWithCoinsOverlay::load("Reconsider Retirement?", offer, CoinManager::RECONSIDER_RETIREMENT_COST, convince);
}

void RosterUserTeamScene::onClickContract(int place) {
    Navigation::loadPlayerContractNegotitation(playerAt(place));
}

void RosterUserTeamScene::onClickRelease(int place) {
    ReleasePlayerOverlay::load(playerAt(place), Scene::reload);
}

void RosterUserTeamScene::onClickSell(int place) {
    Navigation::loadPlayerTransferNegotitation(playerAt(place));
}

std::string RosterUserTeamScene::getAssistantOverlayText() const {
    return std::string(Assistant::ROSTER_VIEW);
}

std::shared_ptr<Player> RosterUserTeamScene::playerAt(int place) {
    // Looked up in the club at the moment of the call; at() throws for a place outside the squad.
    return playerTeam()->players.at(place);
}

} // namespace kivo
