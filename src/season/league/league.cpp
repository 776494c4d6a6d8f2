/*
 * Holds the career's clubs and passes each career event on to them in list order. A newly
 * constructed league knows only the user's club; the full list is generated just before the first
 * season, and until then the event loops have nobody to reach.
 */
#include "season/league/league.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/team.h"
#include "core/world/league_type.h"
#include "foundation/archive/archive.h"
#include "foundation/saturate.h"
#include "generation/teams/team_generator.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/seasons/season_manager.h"

namespace kivo {

// Logo and name are copied from the running edition and from then on saved with the league.
League::League(std::shared_ptr<Team> userTeam, LeagueType type)
    : leagueLogo(GameManager::app->logo()),
      leagueName(GameManager::app->shortName()),
      playerTeam(std::move(userTeam)),
      leagueType(type) {}

void League::onBeforeFirstSeason() {
    teams = TeamGenerator::getTeamsForLeague(playerTeam, leagueType);
    for (const auto& team : teams) {
        team->onBeforeFirstSeason();
    }
}

void League::onStartSeason(Season& season) {
    for (const auto& team : teams) {
        team->onStartSeason(season);
    }
}

void League::onEndSeason(Season& season) {
    for (const auto& team : teams) {
        team->onEndSeason(season);
    }
}

void League::onUserMatchEnd(Scorecard& scorecard) {
    int& matchesPlayed = GameManager::randoShit->totalMatchesPlayed;
    // The count stops at the limit of int, where a plain increment would overflow.
    matchesPlayed = saturatingAdd(matchesPlayed, 1);
    for (const auto& team : teams) {
        team->onUserMatchEnd(scorecard);
    }
    // The round is completed only after every club has taken in the user's match. Other kinds of
    // match leave the round alone.
    if (scorecard.matchDayItem->matchType.isLeagueMatch()) {
        GameManager::seasonManager().finishSimulatingRound();
    }
}

void League::savedFields(Archive& archive) {
    archive.field("teams", teams);
    archive.field("leagueLogo", leagueLogo);
    archive.field("leagueName", leagueName);
    archive.requiredField("playerTeam", playerTeam);
    // The two bounds must enclose every league type a save may hold.
    archive.field("leagueType", leagueType, LeagueType::VANTRELL, LeagueType::AFGHANISTAN);
}

} // namespace kivo
