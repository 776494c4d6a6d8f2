/*
 * Computes a division's prize tables, words its rules and defines its saved form. The tables have
 * one entry more than there are clubs, so a final position is the index and the last entry belongs
 * to last place; the rule texts and the checks on saved data depend on this. Whether a division is
 * the last is not stored but asked of the running game.
 */
#include "season/league/division.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/team/team.h"
#include "core/utils/utils.h"
#include "foundation/archive/archive.h"
#include "season/champions_league/champions_league.h"
#include "season/league/league.h"

#include <fmt/core.h>

#include <algorithm>

namespace kivo {

std::vector<int> Division::getReputationValues(int lastPlace, int numTeams) {
    std::vector<int> values(numTeams + 1);
    // Works upwards from last place and skips 0. With a last place of -2 and four clubs, places 4
    // to 1 get -2, -1, 1 and 2.
    for (int position = numTeams, value = lastPlace; position >= 1; --position, ++value) {
        value = value == 0 ? 1 : value;
        values[position] = value;
    }
    return values;
}

std::vector<int> Division::getWinningValues(int lastPlace, int numTeams, int step) {
    std::vector<int> values(numTeams + 1);
    for (int position = 1; position <= numTeams; ++position) {
        // With four clubs, a last place of 300 and a step of 50, places 1 to 4 get 450, 400, 350
        // and 300.
        values[position] = lastPlace + (numTeams - position) * step;
    }
    return values;
}

bool Division::isLastDivision() const {
    // Division numbers start at 1, so the last one equals the count. The champions league's 0
    // matches only an empty list.
    return divisonNumber == std::ssize(GameManager::game().divisions());
}

bool Division::isUserTeamDivision() const {
    return std::ranges::any_of(teams, &Team::isUserTeam);
}

std::string Division::printableDivsionTitle() const {
    return isChampionsLeague() ? "Champions League" : fmt::format("Division {}", divisonNumber);
}

std::vector<std::string> Division::getDivisonRules() const {
    std::vector<std::string> rules;
    // The number comes from the lines already added, so it stays consecutive when a rule below
    // does not apply.
    const auto add = [&](std::string_view rule) { rules.push_back(fmt::format("{}. {}", rules.size() + 1, rule)); };

    const int spots = ChampionsLeague::getSpots(GameManager::league().leagueType);
    if (isFirstDivision() && GameManager::app->hasChampionsLeague() && spots > 0) {
        add(spots == 1 ? "First place qualifies for the CL" : fmt::format("Top {} teams qualify for the CL", spots));
    }
    if (promotes()) {
        add(fmt::format("First place gets promoted to Division {}", divisonNumber - 1));
    }
    if (relegates()) {
        add(fmt::format("Last place gets relegated to Division {}", divisonNumber + 1));
    }
    const auto money = [](int amount) {
        return utils::getMoneyForDisplay(amount, GameManager::game().currencyType.type);
    };
    // The range runs from last place to first. It needs filled tables, since back() on an empty
    // vector is undefined.
    add(fmt::format("Prize Money: {} - {}", money(winnings.back()), money(getWinningsForPosition(1))));
    add("Points: Win - 3; Tie - 1; Loss - 0.");
    return rules;
}

void Division::savedFields(Archive& archive) {
    // The calendar has dates for no more.
    constexpr std::size_t MOST_TEAMS = 12;
    archive.field("teams", teams);
    archive.field("reputationChange", reputationChange);
    archive.field("winnings", winnings);
    // The lower bound is 0, not 1, so that a champions-league division can be saved too.
    archive.field("divisonNumber", divisonNumber, CHAMPIONS_LEAGUE_NUMBER, 100);
    archive.require(!teams.empty() && teams.size() <= MOST_TEAMS && teams.size() % 2 == 0,
                    "a division's clubs cannot be paired");
    // Lookups by position rely on this size: eight clubs need nine entries, with index 0 as
    // filler.
    archive.require(reputationChange.size() == teams.size() + 1 && winnings.size() == teams.size() + 1,
                    "a division's prizes do not fit its clubs");
}

} // namespace kivo
