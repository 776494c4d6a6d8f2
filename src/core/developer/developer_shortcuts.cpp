/*
 * Drives the career in play directly from a menu, reaching everything through GameManager, so each
 * shortcut throws std::logic_error when there is no career. simulateMatch is the building block of
 * simulateSeason, and the contract shortcuts share one helper. No shortcut here calls the bank
 * when it writes a contract.
 */
#include "core/developer/developer_shortcuts.h"

#include "club/market/market.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "foundation/saturate.h"
#include "match/controller/match_controller.h"
#include "match/sides/bowling_lineup.h"
#include "season/champions_league/champions_league.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"
#include "season/tournaments/tournament_manager.h"

namespace kivo::shortcuts {
namespace {

Team& userClub() {
    return *GameManager::game().playerTeam();
}

// Signed and expiring in the same year, so the contract covers the current year alone.
PlayerContract contractForThisYear(int cost) {
    const int year = GameManager::game().currentYear();
    return {.contractCost = cost, .yearContractSigned = year, .yearContractExpiring = year};
}

} // namespace

void startChampionsLeague() {
    SeasonManager& manager = GameManager::seasonManager();
    // The new season becomes both the current one and the last in the list before the event goes
    // out, so whoever handles the event finds it in place.
    manager.currentSeason = ChampionsLeague::startChampionsLeagueSeason(manager.currentYear);
    manager.seasons.push_back(manager.currentSeason);
    GameManager::game().sendOnStartSeasonEvent();
}

std::shared_ptr<MatchController> simulateMatch() {
    const auto fixture = GameManager::currentSeason().getPlayerNextGame();
    if (!fixture) {
        return nullptr;
    }
    GameManager::game().bowlingLineup->assignDefaultBowlingLineup(userClub().getStartingEleven());
    auto controller = MatchController::create(fixture, userClub());
    controller->simulateGame();
    return controller;
}

void simulateSeason() {
    // Ends on the null that simulateMatch gives when no fixture is left, so it relies on a
    // simulated match no longer being the next game.
    while (simulateMatch()) {
    }
}

void renewAllContracts() {
    for (const auto& player : userClub().players) {
        player->currentContract = contractForThisYear(player->marketCost());
    }
}

void grantWeekendPoints() {
    TournamentManager& manager = *GameManager::game().tournamentManager;
    // Near the top of int the points stop at the limit instead of overflowing.
    manager.setWeekendQualificationPoints(saturatingAdd(manager.weekendQualificationPoints(), 100));
}

void retireFirstPlayer() {
    // The empty test must come first, as front() on an empty vector is undefined. A player without
    // a contract is left alone.
    if (const auto& squad = userClub().players; !squad.empty() && squad.front()->currentContract) {
        squad.front()->currentContract->isPlanningToRetireAtEndOfContract = true;
    }
}

void signFirstMarketPlayer() {
    Market& market = *GameManager::game().market;
    if (market.players.empty()) {
        return;
    }
    // Taken by value, because a reference to the list's first element would not survive its
    // removal.
    const auto player = market.players.front();
    market.removePlayer(player);
    userClub().addPlayer(player);
    // The cost is a flat 5, whatever the player's market cost.
    player->currentContract = contractForThisYear(5);
}

void bidForFirstPlayer() {
    if (const auto& squad = userClub().players; !squad.empty()) {
        squad.front()->transferInterest = TransferInterest::getTransferInterestForPlayer(*squad.front());
    }
}

} // namespace kivo::shortcuts
