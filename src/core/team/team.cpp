/*
 * Keeps a club's squad, picks its eleven and rates its strength. The order of the players list
 * carries meaning: a club that plays as listed takes its eleven from the front, while the others
 * have theirs chosen from sorted copies that leave the list alone. A player who leaves is also
 * taken out of the captaincy and the bowling lineup, so those two do not go on pointing at him.
 * Most of this reads the current game through GameManager.
 */
#include "core/team/team.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "foundation/archive/archive.h"
#include "match/sides/bowling_lineup.h"
#include "season/seasons/season.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace kivo {
namespace {

using Players = std::vector<std::shared_ptr<Player>>;

constexpr std::size_t SPECIALIST_BATSMEN = 6;
constexpr std::size_t SPECIALIST_BOWLERS = 5;

Players bestFirst(Players players, int (Player::*rating)() const) {
    // Equally rated players keep their squad order, so the same squad gives the same pick each
    // time.
    std::ranges::stable_sort(players, std::greater(), rating);
    return players;
}

Players first(std::size_t count, Players players) {
    players.resize(std::min(count, players.size()));
    return players;
}

// The average of two skills over that many places, of which the unfilled ones count as nought.
int ability(const Players& sorted, std::size_t places, int (Skill::*sumOfTwoSkills)() const) {
    int sum = 0;
    for (std::size_t i = 0; i < std::min(places, sorted.size()); ++i) {
        sum += (sorted[i]->currentSkill.*sumOfTwoSkills)();
    }
    // Each place stands for two skills, hence the 2. Six batsmen with sums of 120 give 720 / 12 =
    // 60; with only three of them it is 360 / 12 = 30, so a short squad rates lower.
    return sum / static_cast<int>(2 * places);
}

} // namespace

Team::Team(TeamName teamName, std::string name, const Location& location, KivoColor color)
    : name(std::move(name)),
      location(location),
      teamName(std::move(teamName)),
      color(color),
      spriteName(this->teamName.spriteName) {}

Team::Team(const TeamName& teamName, const Location& location)
    : Team(teamName, fmt::format("{} {}", location.teamPrefix, teamName.postfix), location,
           KivoColor::getRandomTeamColor()) {}

bool Team::isUserTeam() const {
    // Clubs are compared by address, and with no game loaded no club is the user's.
    return GameManager::currentGame && GameManager::currentGame->playerTeam().get() == this;
}

std::shared_ptr<Division> Team::division() const {
    for (const auto& division : GameManager::game().divisions()) {
        if (playsIn(*division)) {
            return division;
        }
    }
    throw std::runtime_error(fmt::format("{} not present in divisions. Current division: {}", name,
                                         GameManager::currentSeason().division->divisonNumber));
}

bool Team::playsIn(const Division& division) const {
    return std::ranges::any_of(division.teams, [this](const auto& team) { return team.get() == this; });
}

int Team::positionOf(const Player& player) const {
    const auto found = std::ranges::find_if(players, [&](const auto& member) { return member.get() == &player; });
    // The search is by identity, so a different object with equal data is not found.
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

Players Team::getInjuredPlayers() const {
    Players injured;
    std::ranges::copy_if(players, std::back_inserter(injured), &Player::isInjured);
    return injured;
}

Players Team::getBatsmenSortedByAbility() const {
    return bestFirst(players, &Player::getBattingOVR);
}

Players Team::getBowlersSortedByAbility() const {
    return bestFirst(players, &Player::getBowlingOVR);
}

std::shared_ptr<Player> Team::getWeakestPlayer() const {
    // An empty list has no element to dereference, hence the null. Of equally weak players the
    // first in the squad is returned.
    return players.empty() ? nullptr : *std::ranges::min_element(players, {}, &Player::getOVR);
}

Players Team::getStartingEleven() const {
    // The user's club is picked like a computer-run one only when chooseBestUserTeamLineupForGames
    // is on and the club is not set to its default lineup.
    if (useDefaultTeamLineup || (isUserTeam() && !GameManager::chooseBestUserTeamLineupForGames)) {
        return first(STARTING_PLAYERS, players);
    }
    return getStartingElevenForAI();
}

Players Team::getStartingElevenForAI() const {
    // The six best batsmen are chosen by rating and then put in order of their batting position.
    Players eleven = first(SPECIALIST_BATSMEN, getBatsmenSortedByAbility());
    std::ranges::stable_sort(eleven, {}, [](const auto& player) { return player->batsmanType.position; });

    Players bowlers = getBowlersSortedByAbility();
    // Those already picked go before the list is cut to five. If two of the six best batsmen are
    // also among the five best bowlers, the next two bowlers move up, and the eleven still has 6 +
    // 5 different players.
    std::erase_if(bowlers, [&](const auto& player) { return std::ranges::count(eleven, player) > 0; });
    // The five are chosen by bowling but bat in order of batting, behind the six.
    bowlers = bestFirst(first(SPECIALIST_BOWLERS, std::move(bowlers)), &Player::getBattingOVR);

    std::ranges::move(bowlers, std::back_inserter(eleven));
    return eleven;
}

int Team::getBattingAbility() const {
    return ability(getBatsmenSortedByAbility(), SPECIALIST_BATSMEN, &Skill::battingSum);
}

int Team::getBowlingAbility() const {
    return ability(getBowlersSortedByAbility(), SPECIALIST_BOWLERS, &Skill::bowlingSum);
}

void Team::addPlayer(std::shared_ptr<Player> player) {
    players.push_back(std::move(player));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the argument may be the very entry that is erased.
void Team::removePlayer(std::shared_ptr<Player> player) {
    // A player who is not in the squad changes nothing and sets off no release event.
    if (std::erase(players, player) == 0) {
        return;
    }
    formerPlayers.push_back(player);
    if (teamCaptain == player) {
        teamCaptain.reset();
    }
    Game& game = GameManager::game();
    game.bowlingLineup->removePlayerFromLineup(*player);
    // By now he is out of the squad and among the former players, which is the state the event's
    // receivers find.
    if (isUserTeam()) {
        game.sendOnPlayerReleased(player);
    }
}

void Team::swapPlayerPositions(const Player& player1, const Player& player2) {
    const int position1 = positionOf(player1);
    const int position2 = positionOf(player2);
    // Both must belong to this squad, or nothing moves.
    if (position1 < 0 || position2 < 0) {
        return;
    }
    std::swap(players[position1], players[position2]);
    // The positions are looked at after the swap. With 3 and 12 swapped, index 12 now holds the
    // man who was at 3, and he is the one to leave the bowling lineup; index 3 is below 11 and is
    // left alone.
    for (const int position : {position1, position2}) {
        if (position >= STARTING_PLAYERS) {
            GameManager::game().bowlingLineup->removePlayerFromLineup(*players[position]);
        }
    }
}

void Team::savedFields(Archive& archive) {
    archive.field("name", name);
    archive.field("location", location);
    archive.field("teamName", teamName);
    archive.field("color", color);
    archive.field("spriteName", spriteName);
    archive.field("players", players);
    archive.field("teamCaptain", teamCaptain);
    archive.field("formerPlayers", formerPlayers);
    archive.field("useDefaultTeamLineup", useDefaultTeamLineup);
}

} // namespace kivo
