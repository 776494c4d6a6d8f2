/*
 * Finds a one-sentence headline about a club's current season, or gives nothing when there is
 * none. The club's record of wins and losses is looked at first, and its place on the points table
 * is the fallback.
 */
#include "core/career/game_manager.h"
#include "core/team/team.h"
#include "match/scorecard/scorecard.h"
#include "season/seasons/season.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace kivo {
namespace {

// With five games played, the record is passed over and the table decides.
constexpr int GAMES_BEFORE_A_RECORD_IS_NEWS = 6;
constexpr int GAMES_THAT_MAKE_A_RECORD_NEWS = 3;

} // namespace

std::optional<std::string> Team::tryGettingInterestingFact() const {
    const ClubRecord record = ClubRecord::of(*this, GameManager::currentSeason().scorecards);
    const int played = record.played();
    if (played >= GAMES_BEFORE_A_RECORD_IS_NEWS) {
        if (played - record.won >= GAMES_THAT_MAKE_A_RECORD_NEWS) {
            return fmt::format("{} have won {} of {} games played this season", name, record.won, played);
        }
        if (played - record.lost >= GAMES_THAT_MAKE_A_RECORD_NEWS) {
            return fmt::format("{} have lost {} of {} games played this season", name, record.lost, played);
        }
    }
    return tryGettingStandingBasedHeadlines(*this);
}

std::optional<std::string> Team::tryGettingStandingBasedHeadlines(const Team& team) {
    const Season& season = GameManager::currentSeason();
    // Before the club appears on a scorecard, its place on the table says nothing about its play,
    // so there is no headline.
    if (std::ranges::none_of(season.scorecards,
                             [&](const auto& scorecard) { return scorecard->isTeamPlaying(team); })) {
        return std::nullopt;
    }
    const auto table = season.getTeamsSortedByPoints();
    constexpr std::array PLACES{"1st", "2nd"};
    // The smaller bound keeps a one-club table from being read past its end. A club in third place
    // or lower gets nothing.
    for (std::size_t place = 0; place < std::min(PLACES.size(), table.size()); ++place) {
        if (table[place]->name == team.name) {
            return fmt::format("{} is currently in {} place on the table!", team.name, PLACES.at(place));
        }
    }
    return std::nullopt;
}

} // namespace kivo
