/*
 * Builds the two sides of a coming fixture for display and opens a club's roster on request. Each
 * side keeps its team pointer, which the roster call needs later.
 */
#include "season/calendar/ui/preview_teams.h"

#include "core/career/game_manager.h"
#include "foundation/guarded.h"
#include "season/league/ui/club_form.h"
#include "season/seasons/season.h"
#include "shell/navigation/navigation.h"

namespace kivo {

void PreviewTeam::openLineup() const {
    guarded([this] { Navigation::loadRoster(team); });
}

PreviewTeams PreviewTeams::of(const MatchDayCalendarItem& fixture) {
    constexpr int LONGEST_NAME = 19;
    const Season& season = GameManager::currentSeason();
    // A league match in round 1 gets an empty list here, where recentForm would give five dashes.
    const bool showsForm = fixture.matchType.isLeagueMatch() && season.nextRoundNumber() != 1;
    const auto sideOf = [&](const std::shared_ptr<Team>& team) {
        PreviewTeam side{
            .club = ClubLook::of(*team), .form = showsForm ? recentForm(season, *team) : QStringList(), .team = team};
        // Cuts only this side's display name; shorter names stay whole.
        side.club.name.truncate(LONGEST_NAME);
        return side;
    };
    return {.home = sideOf(fixture.homeTeam), .away = sideOf(fixture.awayTeam)};
}

} // namespace kivo
