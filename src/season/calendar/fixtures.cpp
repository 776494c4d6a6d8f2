#include "season/calendar/fixtures.h"

#include "core/team/team.h"

#include <algorithm>

namespace kivo {
namespace {

constexpr DateTime UNSEEN_DATE = dateOf(2012, 12, 12);

} // namespace

// The circle method: one club stays put while the others move round it. The second lap has the same pairings, and
// since a lap is an odd number of rounds, alternating the grounds exchanges them.
std::vector<std::shared_ptr<MatchDayCalendarItem>> scheduleGames(const std::vector<DateTime>& datesForGames,
                                                                 std::vector<std::shared_ptr<Team>> teams) {
    const std::size_t numTeams = teams.size();
    std::vector<std::shared_ptr<MatchDayCalendarItem>> calendar;
    for (std::size_t round = 0; round < 2 * (numTeams - 1); ++round) {
        const std::size_t opener = calendar.size();
        for (std::size_t i = 0; i < numTeams / 2; ++i) {
            auto home = teams[i];
            auto away = teams[numTeams - 1 - i];
            if (round % 2 == 1) {
                home.swap(away);
            }
            calendar.push_back(std::make_shared<MatchDayCalendarItem>(home, away, 0, UNSEEN_DATE));
            if (calendar.back()->isUserTeamGame()) {
                calendar.back()->dateTime = datesForGames.at(round);
                calendar.back().swap(calendar[opener]);
            }
        }
        std::rotate(teams.begin() + 1, teams.end() - 1, teams.end());
    }
    for (int number = 0; const auto& fixture : calendar) {
        fixture->matchNumber = number++;
    }
    return calendar;
}

} // namespace kivo
