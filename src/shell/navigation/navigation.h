/*
 * Gathers the ways to open a screen in one place, so that callers name a destination and hand over
 * its inputs without touching `Scene` or the inputs themselves. The functions are static and keep
 * no state here. Those without inputs are defined in place as a single call, and the others first
 * store what the screen will read. Functions that take C++ types are not invokable from QML and
 * are called from code only.
 */
#pragma once

#include "shell/navigation/scene.h"
#include "shell/navigation/scene_inputs.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kivo {

// The operations that open each screen with its inputs. A layout may bind a button straight to those that take none.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // These replace the current screen and forget the way back.
    Q_INVOKABLE static void loadMainMenu() { Scene::load(Scene::MAIN_MENU); }
    // The developer menu comes here right after its Champions League shortcut.
    Q_INVOKABLE static void loadChampionsLeagueQualification() { Scene::load(Scene::CHAMPIONS_LEAGUE_QUALIFICATION); }
    Q_INVOKABLE static void loadBattingView() { Scene::load(Scene::BATTING_VIEW); }
    Q_INVOKABLE static void loadBowlingView() { Scene::load(Scene::BOWLING_VIEW); }
    // The main menu's next button leads here only while the bank balance is not below zero.
    Q_INVOKABLE static void loadMatchCenter() { Scene::load(Scene::MATCH_CENTER); }
    Q_INVOKABLE static void loadMarket() { Scene::load(Scene::MARKET); }
    // Also the screen that follows the developer menu's simulated season.
    Q_INVOKABLE static void loadEndSeason() { Scene::load(Scene::END_SEASON); }
    // Defined in the source file, since the scene depends on the app's configuration.
    Q_INVOKABLE static void loadStartMenu();
    // Takes shared ownership of the tournament, so it stays alive for the screen that replaces the
    // caller's.
    static void loadTournamentView(std::shared_ptr<Tournament> tournament);
    // The controller is held by the inputs, so the match's data outlasts the screen that is
    // replaced.
    static void loadAttributeGrowthScene(std::shared_ptr<MatchController> controller);

    // These push.
    Q_INVOKABLE static void loadPickLeague() { Scene::loadAdditive(Scene::PICK_LEAGUE); }
    Q_INVOKABLE static void loadYourDetailsScene() { Scene::loadAdditive(Scene::YOUR_DETAILS); }
    Q_INVOKABLE static void loadPickCoach() { Scene::loadAdditive(Scene::PICK_COACH); }
    Q_INVOKABLE static void loadClub() { Scene::loadAdditive(Scene::MY_CLUB); }
    Q_INVOKABLE static void loadSponsors() { Scene::loadAdditive(Scene::SPONSORS); }
    Q_INVOKABLE static void loadSeasons() { Scene::loadAdditive(Scene::SEASONS); }
    Q_INVOKABLE static void loadAvatarSandbox() { Scene::loadAdditive(Scene::CUSTOM_AVATAR_SANDBOX); }
    // `loadRoster` also ends up here when it is given the user's own team.
    Q_INVOKABLE static void loadRosterUserTeam() { Scene::loadAdditive(Scene::ROSTER_USER); }
    Q_INVOKABLE static void loadBattingLineup() { Scene::loadAdditive(Scene::BATTING_LINEUP); }
    Q_INVOKABLE static void loadFieldingTactics() { Scene::loadAdditive(Scene::FIELDING_TACTICS); }
    Q_INVOKABLE static void loadCalendar() { Scene::loadAdditive(Scene::CALENDAR); }
    Q_INVOKABLE static void loadStatistics() { Scene::loadAdditive(Scene::STATISTICS); }
    Q_INVOKABLE static void loadClubStats() { Scene::loadAdditive(Scene::CLUB_STATS); }
    Q_INVOKABLE static void loadLeaderboard() { Scene::loadAdditive(Scene::LEADERBOARD); }
    Q_INVOKABLE static void loadTournaments() { Scene::loadAdditive(Scene::TOURNAMENTS); }
    Q_INVOKABLE static void loadTrainingScene() { Scene::loadAdditive(Scene::TRAINING); }
    Q_INVOKABLE static void loadStadium() { Scene::loadAdditive(Scene::STADIUM); }
    Q_INVOKABLE static void loadChallenges() { Scene::loadAdditive(Scene::CHALLENGES); }
    Q_INVOKABLE static void loadYouthAcademy() { Scene::loadAdditive(Scene::YOUTH_ACADEMY); }
    // The main menu passes this function itself as the action for a player who is out of money, so
    // it has to stay callable without arguments.
    Q_INVOKABLE static void loadInvestmentsAdditive() { Scene::loadAdditive(Scene::INVESTMENTS); }
    Q_INVOKABLE static void loadFinancesAdditive() { Scene::loadAdditive(Scene::FINANCES); }
    Q_INVOKABLE static void loadFinancesLandingScene() { Scene::loadAdditive(Scene::FINANCES_LANDING); }
    Q_INVOKABLE static void loadLoansScene() { Scene::loadAdditive(Scene::LOANS); }
    Q_INVOKABLE static void loadMerchandise() { Scene::loadAdditive(Scene::MERCHANDISE); }
    Q_INVOKABLE static void loadInviteFriends() { Scene::loadAdditive(Scene::INVITE_FRIENDS); }
    // Also marks the divisions screen as belonging to the start of a game.
    Q_INVOKABLE static void loadBuildTeamVantrell();
    // Opens the same screen as `loadShowDivisonsInGame`, with the flag for the start of a game
    // set.
    Q_INVOKABLE static void loadShowDivisonsStartSeason();
    Q_INVOKABLE static void loadShowDivisonsInGame();
    // For use outside a match: the screen gets no controller.
    Q_INVOKABLE static void loadBowlingLineup();
    // Hands over the controller that is current at the moment of the call; a match that begins
    // later is not picked up.
    Q_INVOKABLE static void loadInMatchBowlingLineup();
    // Opens the same screen as `loadInvestmentsAdditive`, but asks for the coins tab first.
    Q_INVOKABLE static void loadInvestmentsWithCoinsTabAdditive();
    static void loadPickCity(LeagueType leagueType);
    // Stores the city and the league together, and marks the divisions screen as being at the
    // start of a game.
    static void loadBuildTeamBailcraft(LeagueType leagueType, const Location& city);
    static void loadSponsorSelect(SponsorSlotEnum slot);
    static void loadPlayerContractNegotitation(std::shared_ptr<Player> player);
    static void loadPlayerTransferNegotitation(std::shared_ptr<Player> player);
    static void loadPlayerStatsAdditive(std::shared_ptr<Player> player);
    static void loadPlayerView(std::shared_ptr<Player> playerToLoad);
    static void loadAvatar(std::shared_ptr<Player> playerToLoad);
    // Takes the whole group of inputs, as this screen has more to be told than a single object.
    static void loadPlayerSelect(SceneInputs::PlayerSelect selection);
    // Chooses between the two roster screens by whose team it is; the team must not be null. Use
    // it where the team may be either.
    static void loadRoster(std::shared_ptr<Team> teamToLoad);
    // Does not check whose team it is, so a caller that may hold the user's own should go through
    // `loadRoster`.
    static void loadRosterOtherTeam(std::shared_ptr<Team> teamToLoad);
    static void loadPreview(std::shared_ptr<MatchDayCalendarItem> calendarItem);
    static void loadPreviewSelectLineup(std::shared_ptr<MatchDayCalendarItem> calendarItem);
    // Pushes the scorecard with "Back" as the text handed to `Scene`.
    static void loadScorecardAdditive(std::shared_ptr<Scorecard> scorecardToLoad);
    // Takes the season to show, so it is not bound to the current one; the main menu passes the
    // current season.
    static void loadStandings(std::shared_ptr<Season> seasonToLoad);
    static void loadYouthCandidates(int slotIndex);
};

} // namespace kivo
