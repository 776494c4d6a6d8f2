/*
 * Carries out what the user does to his own squad: batting places, captaincy, retirement and
 * release. No state is held here; the functions work on the player given or on the club of the
 * career in play. Changes to the order, the captain, a contract or the list of players raise the
 * save flag, while the batting marks do not, as they can be worked out again from the order.
 */
#include "club/squad/squad.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/host.h"
#include "core/money/bank.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "season/seasons/season.h"

namespace kivo::squad {
namespace {

Team& userClub() {
    return *GameManager::game().playerTeam();
}

// The ranges share their edges: place 2 suits both the top and the middle order, place 5 both the
// middle and the lower.
bool suits(BattingPosition position, int place) {
    switch (position) {
    case BattingPosition::TOP_ORDER:
        return place <= 2;
    case BattingPosition::MIDDLE_ORDER:
        return place >= 2 && place <= 5;
    case BattingPosition::LOWER_ORDER:
        return place >= 5;
    }
    return false;
}

} // namespace

void markBattingPosition(Player& player, int place) {
    // Cleared first, so that a mark from an earlier place goes. Substitutes, whose places start at
    // STARTING_PLAYERS, stay unmarked.
    player.markBattingInCorrectPosition();
    if (place < Team::STARTING_PLAYERS && !suits(player.batsmanType.position, place)) {
        player.markBattingOutOfPosition();
    }
}

void markBattingPositions() {
    for (int place = 0; const auto& player : userClub().players) {
        markBattingPosition(*player, place++);
    }
}

void swapPlaces(int place1, int place2) {
    Team& club = userClub();
    club.swapPlayerPositions(*club.players.at(place1), *club.players.at(place2));
    SaveGameCheckpoint::yesPleaseSave = true;
}

void nameCaptain(const std::shared_ptr<Player>& player) {
    userClub().teamCaptain = player;
    SaveGameCheckpoint::yesPleaseSave = true;
}

bool isTired(const Player& player) {
    return player.currentSkill.hasAttribute(MentalAttribute::TIRED) ||
           player.currentSkill.hasAttribute(MentalAttribute::VERY_TIRED);
}

bool isContractDue(const Player& player) {
    const auto& contract = player.currentContract;
    return contract && (contract->isContractExpired() || (contract->isContractExpiringThisSeason() &&
                                                          GameManager::currentSeason().getRoundsRemaining() == 1));
}

void reconsiderRetirement(Player& player) {
    player.currentContract.value().isPlanningToRetireAtEndOfContract = false;
    SaveGameCheckpoint::yesPleaseSave = true;
}

int getReleaseRefund(const Player& player) {
    // Half of what is left on the contract, rounded towards zero: 75,001 gives 37,500.
    return PlayerContract::getPlayerContractValueRemaining(player) / 2;
}

void release(const std::shared_ptr<Player>& player) {
    // A second call for the same player ends here, so the refund is paid once.
    if (!userClub().hasPlayer(*player)) {
        return;
    }
    GameManager::bank().processOtherIncome(getReleaseRefund(*player));
    userClub().removePlayer(player);
    Host::get().markBankBalanceChangePending();
    SaveGameCheckpoint::yesPleaseSave = true;
}

} // namespace kivo::squad
