#include "engagement/analytics/kivo_analytics.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/coin_manager.h"
#include "core/team/stadium.h"
#include "core/team/team.h"
#include "engagement/analytics/log_keys.h"
#include "match/inning/inning.h"
#include "match/scorecard/scorecard.h"
#include "season/calendar/match_day_calendar_item.h"
#include "season/league/division.h"
#include "season/league/league.h"
#include "season/seasons/season.h"

#include <algorithm>
#include <iterator>

namespace kivo {

void KivoAnalytics::appendDefaultFields(AnalyticsFields& fields) {
    if (!GameManager::currentGame || !GameManager::currentGame->currentSeason()) {
        return;
    }
    const Game& game = GameManager::game();
    const Season& season = *game.currentSeason();
    const Team& club = *game.playerTeam();
    const AnalyticsFields career{
        {"coins", game.coinManager->coins()},
        {"balance", game.bankBalance()},
        {"league", game.league->leagueName},
        {"team", club.name},
        {"year", game.currentYear()},
        {"pos", season.getUserTeamLeaguePosition()},
        {"round", season.nextRoundNumber()},
        {"wins", season.getGamesWonFor(club)},
        {"stadium", game.stadium->level},
        {"rep", game.reputation()},
        {"division", season.division->printableDivsionTitle()},
        {"bat", club.getBattingAbility()},
        {"bowl", club.getBowlingAbility()},
        {"ads_watched", game.numAdsWatched},
    };
    std::ranges::copy(career, std::inserter(fields, fields.end()));
}

void KivoAnalytics::onUserMatchEnd(Scorecard& scorecard) {
    const AnalyticsFields match{
        {"type", std::string(scorecard.matchDayItem->matchType.type)},
        {"win", scorecard.didUserTeamWin()},
        {"first_innings_runs", scorecard.firstInning->runsScored},
        {"first_innings_wickets", scorecard.firstInning->wickets},
        {"second_innings_runs", scorecard.secondInning->runsScored},
        {"second_innings_wickets", scorecard.secondInning->wickets},
        {"game_time", scorecard.matchEndTime - scorecard.matchStartTime},
    };
    Host::get().logEvent(LogKeys::EVENT_END_OF_MATCH, match);
}

} // namespace kivo
