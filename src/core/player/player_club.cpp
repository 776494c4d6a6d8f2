/*
 * Works out which club a player belongs to by searching the clubs of the running game, as the
 * player keeps no link to his club here. team() asks the user's club first, then goes through
 * tournaments, season, league and legends match, and the first club that has him wins. Position
 * and captaincy are both read from its result, so each such call repeats the search.
 */
#include "club/market/market.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "season/league/league.h"
#include "season/legends/match_center_legends_game_manager.h"
#include "season/seasons/season.h"
#include "season/tournaments/tournament_manager.h"

#include <algorithm>

namespace kivo {
namespace {

// Compares addresses, so a different player object with the same data does not count.
bool lists(const std::vector<std::shared_ptr<Player>>& players, const Player& player) {
    return std::ranges::any_of(players, [&](const auto& listed) { return listed.get() == &player; });
}

std::shared_ptr<Team> clubAmong(const std::vector<std::shared_ptr<Team>>& clubs, const Player& player) {
    const auto found = std::ranges::find_if(clubs, [&](const auto& club) { return club->hasPlayer(player); });
    return found == clubs.end() ? nullptr : *found;
}

// Either tournament may be absent and is then skipped. The daily one is searched before the
// weekend one.
std::shared_ptr<Team> tournamentOpponentOf(const TournamentManager& manager, const Player& player) {
    for (const auto& tournament : {manager.dailyTournament, manager.weekendTournament}) {
        if (!tournament) {
            continue;
        }
        for (const auto& round : tournament->rounds) {
            if (round->opponent->hasPlayer(player)) {
                return round->opponent;
            }
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<Team> Player::team() const {
    const auto& game = GameManager::currentGame;
    // This is true only when a game exists, so the game pointer needs no check of its own before
    // the return. The check for a missing game must still come before the market is read.
    if (isUserTeamPlayer()) {
        return game->playerTeam();
    }
    // A player on the market has no club, and the search ends here.
    if (!game || lists(game->market->players, *this)) {
        return nullptr;
    }
    if (auto club = tournamentOpponentOf(*game->tournamentManager, *this)) {
        return club;
    }
    // The guests of a champions league belong to the season's division but not to the league.
    if (auto club = game->currentSeason() ? clubAmong(game->currentSeason()->teams(), *this) : nullptr) {
        return club;
    }
    if (auto club = clubAmong(game->league->teams, *this)) {
        return club;
    }
    const auto& legendsMatch = game->legendsGameManager->currentMatch;
    // The legends opponent exists only while a legends match is set. A player found nowhere gets
    // null.
    return legendsMatch && legendsMatch->opponentTeam->hasPlayer(*this) ? legendsMatch->opponentTeam : nullptr;
}

int Player::positionInTeam() const {
    const auto club = team();
    // -1 stands for a player without a club.
    return club ? club->positionOf(*this) : -1;
}

bool Player::isUserTeamPlayer() const {
    return GameManager::currentGame && GameManager::currentGame->playerTeam()->hasPlayer(*this);
}

bool Player::isTeamCaptain() const {
    const auto club = team();
    return club && club->teamCaptain.get() == this;
}

// The current squad is asked first, and the list of former players only when he is not in it.
bool Player::wasEverUserTeamPlayer() const {
    return isUserTeamPlayer() || lists(GameManager::game().playerTeam()->formerPlayers, *this);
}

} // namespace kivo
