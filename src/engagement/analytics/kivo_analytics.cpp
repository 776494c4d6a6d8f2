/*
 * Sends clicks, events and errors to the host, and gathers the facts about the career and a
 * finished match. The overloads that take a type build their fields with typeFields(); the one
 * that takes a field list passes it on as it is. The log methods here do not add the career
 * fields: appendDefaultFields() is a separate call that extends a list given to it.
 */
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

namespace kivo {
namespace {

// An empty type is left out, but type2 is tested for presence and not for value, so a given 0 or
// false is still sent.
AnalyticsFields typeFields(std::string_view type, const KivoAnalytics::Second& type2) {
    AnalyticsFields fields;
    if (!type.empty()) {
        fields.emplace_back("type", std::string(type));
    }
    if (type2) {
        fields.emplace_back("type2", *type2);
    }
    return fields;
}

} // namespace

void KivoAnalytics::logClick(std::string_view key, std::string_view type, const Second& type2) {
    Host::get().logAnalytics(AnalyticsKind::CLICK, key, typeFields(type, type2));
}

void KivoAnalytics::logEvent(std::string_view key, std::string_view type, const Second& type2) {
    logEvent(key, typeFields(type, type2));
}

void KivoAnalytics::logEvent(std::string_view key, AnalyticsFields fields) {
    Host::get().logAnalytics(AnalyticsKind::EVENT, key, std::move(fields));
}

void KivoAnalytics::logError(std::string_view key, std::string_view type, const Second& type2) {
    Host::get().logAnalytics(AnalyticsKind::ERROR, key, typeFields(type, type2));
}

// The career goes after the fields already in the list, and keys are not checked for duplicates.
// Past the guard, the club, league, stadium, division and coin manager are dereferenced directly,
// so they must exist whenever a season does.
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
    fields.insert(fields.end(), career.begin(), career.end());
}

// Both innings, the match day item and the two match times must be set before this hook runs. Runs
// and wickets are keyed by innings order and not by side, so these fields alone do not tell which
// were the user's.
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
    logEvent(LogKeys::EVENT_END_OF_MATCH, match);
}

} // namespace kivo
