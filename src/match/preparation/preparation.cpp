/*
 * Covers the steps before the user's match: estimating his chances, checking that a club's eleven
 * may play, tossing the coin and handing the fixture over to be played. The functions share no
 * state of their own, and startUserMatch does not repeat the lineup check, so callers make it
 * first if they need it.
 */
#include "match/preparation/preparation.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "core/utils/coin_flip.h"
#include "match/controller/match_controller.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/seasons/season_manager.h"

#include <algorithm>

namespace kivo {

int getWinPrediction(const MatchDayCalendarItem& fixture) {
    constexpr int GREATEST_EDGE = 40;
    const Team& user = *GameManager::game().playerTeam();
    const Team& opponent = *fixture.opponentOfUser();
    // Each side's batting is set against the other's bowling. Batting 70 against bowling 60, and
    // bowling 55 against batting 58, give 10 - 3, a prediction of 57.
    const int edge = user.getBattingAbility() - opponent.getBowlingAbility() + user.getBowlingAbility() -
                     opponent.getBattingAbility();
    return 50 + std::clamp(edge, -GREATEST_EDGE, GREATEST_EDGE);
}

LineupFault checkLineup(const Team& club) {
    if (club.getSquadSize() < Team::STARTING_PLAYERS) {
        return LineupFault::NOT_ENOUGH_PLAYERS;
    }
    const auto eleven = club.getStartingEleven();
    // The whole eleven is searched for injuries before any contract is looked at, so an injury to
    // the last player is reported ahead of the first one's expired contract.
    if (std::ranges::any_of(eleven, &Player::isInjured)) {
        return LineupFault::INJURED_PLAYER;
    }
    for (const auto& player : eleven) {
        // A player without a contract passes this test. From here faults come in lineup order, the
        // contract before availability for each player.
        if (player->currentContract && player->currentContract->isContractExpired()) {
            return LineupFault::EXPIRED_CONTRACT;
        }
        if (player->isUnavailable()) {
            return LineupFault::UNAVAILABLE_PLAYER;
        }
    }
    return LineupFault::NONE;
}

Toss Toss::call(bool calledHeads) {
    const bool isHeads = CoinFlip::flip();
    // The call is won when it matches the coin, so calling tails wins on tails.
    return {.isHeads = isHeads, .isWon = isHeads == calledHeads};
}

bool Toss::drawUserBatsFirst() {
    return CoinFlip::flip();
}

void startUserMatch(const std::shared_ptr<MatchDayCalendarItem>& fixture, bool userBatsFirst) {
    const Team& battingFirst = userBatsFirst ? *GameManager::game().playerTeam() : *fixture->opponentOfUser();
    // League matches go through the season manager; any other match gets its controller directly.
    if (fixture->matchType.isLeagueMatch()) {
        GameManager::seasonManager().startNextUserGame(fixture, battingFirst);
    } else {
        MatchController::create(fixture, battingFirst)->startUserGame();
    }
}

} // namespace kivo
