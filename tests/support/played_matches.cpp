/*
 * Moves the current career forward by simulating matches, rounds and whole seasons, and builds
 * finished scorecards by hand where a test needs exact totals. The longer runs are made of the
 * shorter ones: seasons of rounds, and rounds of single unwatched matches. All but the hand-built
 * scorecards and the skills work on the season that the game manager holds as current.
 */
#include "support/played_matches.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/player/player.h"
#include "core/team/team.h"
#include "match/controller/match_controller.h"
#include "season/league/league.h"
#include "season/seasons/season.h"
#include "season/seasons/season_manager.h"

#include <algorithm>

namespace kivo {
namespace {

void moveUserClubToFirstDivision() {
    const Game& game = GameManager::game();
    auto& bottom = game.divisions().back()->teams;
    // Swaps the user's club with the first club of the top division, so both keep their size. The
    // club must be in the last division, as the result of the search is used unchecked.
    std::iter_swap(std::ranges::find(bottom, game.playerTeam()), game.divisions().front()->teams.begin());
    SeasonManager& manager = GameManager::seasonManager();
    // The existing season was made for the old division, so a new one replaces it, also in the
    // list of seasons.
    manager.currentSeason = std::make_shared<Season>(game.divisions().front(), game.currentYear());
    manager.seasons = {manager.currentSeason};
}

} // namespace

void setSkills(Team& team, int skill) {
    team.teamCaptain.reset();
    for (const auto& player : team.players) {
        player->currentSkill = Skill(skill, skill, skill, skill);
    }
}

std::shared_ptr<Scorecard> playUnwatched(const std::shared_ptr<MatchDayCalendarItem>& fixture) {
    const auto match = MatchController::create(fixture, *fixture->homeTeam);
    match->simulateGame();
    return match->scorecard;
}

void playRound() {
    // Simulating a match does not send this event by itself, so it is sent here for the user's
    // round.
    GameManager::game().sendOnUserMatchStartEvent();
    playUnwatched(GameManager::currentSeason().getPlayerNextGame());
}

void playSeason() {
    while (!GameManager::currentSeason().isEndOfSeason()) {
        playRound();
    }
}

void playEightClubSeasons(int seasons) {
    moveUserClubToFirstDivision();
    for (int season = 0; season < seasons; ++season) {
        // The move above has already made the first season. For three seasons, a new one is
        // started only twice.
        if (season > 0) {
            GameManager::seasonManager().initNewSeason();
        }
        // Done after the new season is set up, so it reaches the squad as it is then.
        setSkills(*GameManager::game().playerTeam(), Skill::MAX_SKILL);
        playSeason();
    }
}

std::shared_ptr<Scorecard> scorecardWith(const std::shared_ptr<MatchDayCalendarItem>& fixture, int firstRuns,
                                         int secondRuns, int ballsOfChase) {
    auto scorecard = std::make_shared<Scorecard>(fixture, *fixture->homeTeam);
    scorecard->startFirstInnings();
    scorecard->firstInning->runsScored = firstRuns;
    // The chase needs one run more than the first total: after 150 the target is 151.
    scorecard->startSecondInnings(firstRuns + 1);
    Inning& chase = *scorecard->secondInning;
    chase.runsScored = secondRuns;
    for (int ball = 0; ball < ballsOfChase; ++ball) {
        // Opens an over before its first ball. With six legal balls, ball 12 opens over 12 / 6 + 1
        // = 3. The current over is the same object as the last in the list.
        if (ball % Over::LEGAL_BALLS == 0) {
            chase.currentOver = chase.overs.emplace_back(std::make_shared<Over>(ball / Over::LEGAL_BALLS + 1));
        }
        chase.currentOver->balls.emplace_back();
    }
    scorecard->endMatch();
    return scorecard;
}

Scorecard finishedMatch(bool userBatsFirst, int firstRuns, InningsScore chase) {
    const auto& user = GameManager::game().playerTeam();
    const auto& other = GameManager::league().teams.front();
    // The home club bats first in the scorecard below, so the batting order is chosen by who plays
    // at home.
    const auto fixture = std::make_shared<MatchDayCalendarItem>(userBatsFirst ? user : other,
                                                                userBatsFirst ? other : user, 0, DateTime());
    Scorecard scorecard = *scorecardWith(fixture, firstRuns, chase.runs);
    scorecard.secondInning->wickets = chase.wickets;
    return scorecard;
}

} // namespace kivo
