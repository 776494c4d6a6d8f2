/*
 * Carries a club through the career's events: squad creation, season start and end, and user
 * matches. Computer-run clubs have their squads filled by the generator before the first season
 * and again at each season start, while the user's club gets one generated eleven and afterwards
 * changes only through its players. Transfer offers are made for the user's club alone, on a
 * countdown kept in the game.
 */
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/team/team.h"
#include "foundation/random.h"
#include "foundation/saturate.h"
#include "generation/players/player_generator.h"
#include "season/seasons/season.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr int LOWEST_SQUAD_RATING = 30;
constexpr int HIGHEST_FIRST_SQUAD_RATING = 84;
constexpr int PLAYERS_DROPPED_AFTER_USER_WINS = 3;
constexpr int MAX_OPEN_OFFERS = 2;
constexpr std::size_t OFFER_SHORTLIST = 6;

} // namespace

void Team::onBeforeFirstSeason() {
    if (!isUserTeam()) {
        PlayerGenerator::getSquadForCountry(players, country(),
                                            rng::range(LOWEST_SQUAD_RATING, HIGHEST_FIRST_SQUAD_RATING + 1));
        return;
    }
    players = PlayerGenerator::generateElevenPersonSquad(country());
    const int year = GameManager::game().startingYear;
    for (const auto& player : players) {
        // The first contracts start and end in the starting year, at each player's market cost.
        player->currentContract = PlayerContract{player->marketCost(), year, year};
    }
}

void Team::onStartSeason(Season& /*season*/) {
    if (!isUserTeam()) {
        // The rating asked for is the club's present ability, but at least 30: a club at 22 asks
        // for 30, one at 55 for 55. It is worked out before the generator touches the squad.
        PlayerGenerator::getSquadForCountry(players, country(), std::max(LOWEST_SQUAD_RATING, getTeamAbility()));
    }
}

void Team::onEndSeason(Season& season) {
    // Both walks go over a copy, since players leave on the way.
    for (const auto& player : std::vector(players)) {
        player->onEndSeason(season);
    }
    // Retirement is judged only after each player has had his season end.
    for (const auto& player : std::vector(players)) {
        if (player->isReadyToRetire()) {
            // Set before the removal, so that whatever reacts to his release already sees him as
            // retired.
            player->isRetired = true;
            removePlayer(player);
        }
    }
    // The clubs that the user has beaten to the title rebuild, and so come back stronger.
    if (!isUserTeam() && playsIn(*season.division) && season.getUserTeamLeaguePosition() == 1) {
        for (int i = 0; i < PLAYERS_DROPPED_AFTER_USER_WINS && !players.empty(); ++i) {
            // The weakest is looked up afresh each time, among those still left.
            removePlayer(getWeakestPlayer());
        }
    }
}

void Team::onUserMatchEnd(Scorecard& scorecard) {
    // A match changes only the user's own players.
    if (!isUserTeam()) {
        return;
    }
    for (const auto& player : players) {
        player->onUserMatchEnd(scorecard);
    }
    // A reference into the game, so the countdown and its new start are kept there.
    int& matchesLeft = GameManager::game().matchesLeftBeforeComputingTransferInterest;
    matchesLeft = saturatingSubtract(matchesLeft, 1);
    if (matchesLeft <= 0) {
        computeTransferInterests();
        matchesLeft = rng::range(5, 8);
    }
}

void Team::computeTransferInterests() {
    const auto hasOffer = [](const auto& player) { return player->transferInterest.has_value(); };
    if (std::ranges::count_if(players, hasOffer) >= MAX_OPEN_OFFERS) {
        return;
    }
    auto shortlist = players;
    std::erase_if(shortlist, [&](const auto& player) {
        // Leaves players who have no offer yet and a contract still running, since the bid is
        // taken from the contract's remaining value.
        return hasOffer(player) || !player->currentContract || player->currentContract->isContractExpired();
    });
    if (shortlist.empty()) {
        return;
    }
    std::ranges::stable_sort(shortlist, {}, &Player::getOVR);

    // The lowest lot wins, and a tie goes to the weaker player.
    std::vector<int> lots(std::min(shortlist.size(), OFFER_SHORTLIST));
    std::ranges::generate(lots, [] { return rng::range(0, 100); });
    // Lots match the shortlist by index, weakest first, so only the six weakest can be drawn. Lots
    // of 40, 7 and 7 choose index 1.
    Player& chosen = *shortlist[std::ranges::min_element(lots) - lots.begin()];
    chosen.transferInterest = TransferInterest::getTransferInterestForPlayer(chosen);
}

} // namespace kivo
