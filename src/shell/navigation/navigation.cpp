/*
 * Opens screens that need inputs by writing them into the shared `sceneInputs` and then asking
 * `Scene` to load. The inputs are written first, so that the screen finds them however early it
 * reads them. `Scene::load` replaces the current screen, and `Scene::loadAdditive` pushes onto it.
 * Each group of inputs is one shared slot, so a later call for the same screen overwrites what an
 * earlier one left.
 */
#include "shell/navigation/navigation.h"

#include "core/career/game_manager.h"
#include "core/edition/app_config.h"
#include "core/team/team.h"
#include "match/controller/match_controller.h"

namespace kivo {

void Navigation::loadStartMenu() {
    // The start menu is not fixed: the app's configuration names it, and the name is parsed into a
    // scene.
    Scene::load(Scene::parseScene(GameManager::app->startMenuScene()));
}

void Navigation::loadTournamentView(std::shared_ptr<Tournament> tournament) {
    sceneInputs().tournamentView.tournament = std::move(tournament);
    Scene::load(Scene::TOURNAMENT_VIEW);
}

void Navigation::loadAttributeGrowthScene(std::shared_ptr<MatchController> controller) {
    sceneInputs().attributeGrowth.controller = std::move(controller);
    Scene::load(Scene::ATTRIBUTE_GROWTH);
}

void Navigation::loadBuildTeamVantrell() {
    // Writes the input of the divisions screen, not of the one opened here, so the value is in
    // place if that screen follows.
    sceneInputs().showDivisions.isStartOfGame = true;
    Scene::loadAdditive(Scene::BUILD_TEAM_VANTRELL);
}

void Navigation::loadShowDivisonsStartSeason() {
    sceneInputs().showDivisions.isStartOfGame = true;
    Scene::loadAdditive(Scene::SHOW_DIVSIONS);
}

void Navigation::loadShowDivisonsInGame() {
    // The same screen as at the start of a game; only this flag tells the two uses apart.
    sceneInputs().showDivisions.isStartOfGame = false;
    Scene::loadAdditive(Scene::SHOW_DIVSIONS);
}

void Navigation::loadBowlingLineup() {
    // Null means outside a match. It must be written each time, or the controller of an earlier
    // match would still be there.
    sceneInputs().bowlingLineup.controller = nullptr;
    Scene::loadAdditive(Scene::BOWLING_LINEUP);
}

void Navigation::loadInMatchBowlingLineup() {
    // Shares ownership of the running match's controller with the inputs, which keep it until they
    // are overwritten.
    sceneInputs().bowlingLineup.controller = MatchController::currentMatchController;
    Scene::loadAdditive(Scene::BOWLING_LINEUP);
}

void Navigation::loadInvestmentsWithCoinsTabAdditive() {
    // Set before the push, as the screen is told which tab to open only through this input.
    sceneInputs().investments.showCoinsTabOnLoad = true;
    Scene::loadAdditive(Scene::INVESTMENTS);
}

void Navigation::loadPickCity(LeagueType leagueType) {
    sceneInputs().pickCity.leaguePicked = leagueType;
    Scene::loadAdditive(Scene::PICK_CITY);
}

void Navigation::loadBuildTeamBailcraft(LeagueType leagueType, const Location& city) {
    // Replaces the whole group, so nothing of an earlier choice of city or league remains. The
    // city is copied from the caller's reference.
    sceneInputs().buildTeamBailcraft = {.citySelected = city, .leagueType = leagueType};
    // The divisions screen is prepared here too, as in `loadBuildTeamVantrell`.
    sceneInputs().showDivisions.isStartOfGame = true;
    Scene::loadAdditive(Scene::BUILD_TEAM_BAILCRAFT);
}

void Navigation::loadSponsorSelect(SponsorSlotEnum slot) {
    sceneInputs().sponsorSelect.sponsorSlot = slot;
    Scene::loadAdditive(Scene::SPONSOR_SELECT);
}

void Navigation::loadPlayerContractNegotitation(std::shared_ptr<Player> player) {
    // The pointer is taken by value and moved in, so the inputs share the player with the caller's
    // copy.
    sceneInputs().playerContract.player = std::move(player);
    Scene::loadAdditive(Scene::PLAYER_CONTRACT_NEGOTITATION);
}

void Navigation::loadPlayerTransferNegotitation(std::shared_ptr<Player> player) {
    sceneInputs().transferNegotiation.player = std::move(player);
    Scene::loadAdditive(Scene::TRANSFER_NEGOTIATION);
}

void Navigation::loadPlayerStatsAdditive(std::shared_ptr<Player> player) {
    sceneInputs().playerStats.player = std::move(player);
    Scene::loadAdditive(Scene::PLAYER_STATS);
}

void Navigation::loadPlayerView(std::shared_ptr<Player> playerToLoad) {
    sceneInputs().playerView.playerToLoad = std::move(playerToLoad);
    Scene::loadAdditive(Scene::PLAYER_VIEW);
}

void Navigation::loadAvatar(std::shared_ptr<Player> playerToLoad) {
    sceneInputs().customAvatar.playerToLoad = std::move(playerToLoad);
    Scene::loadAdditive(Scene::CUSTOM_AVATAR);
}

void Navigation::loadPlayerSelect(SceneInputs::PlayerSelect selection) {
    // The selection comes as a complete group and replaces the last one, so a caller has to fill
    // in every member that matters to it.
    sceneInputs().playerSelect = std::move(selection);
    Scene::loadAdditive(Scene::PLAYER_SELECT);
}

void Navigation::loadRosterOtherTeam(std::shared_ptr<Team> teamToLoad) {
    sceneInputs().rosterOtherTeam.teamToLoad = std::move(teamToLoad);
    Scene::loadAdditive(Scene::ROSTER_OTHER_TEAM);
}

void Navigation::loadPreview(std::shared_ptr<MatchDayCalendarItem> calendarItem) {
    sceneInputs().preview.item = std::move(calendarItem);
    Scene::loadAdditive(Scene::PREVIEW);
}

void Navigation::loadPreviewSelectLineup(std::shared_ptr<MatchDayCalendarItem> calendarItem) {
    sceneInputs().selectLineup.calendarItem = std::move(calendarItem);
    Scene::loadAdditive(Scene::PREVIEW_SELECT_LINEUP);
}

void Navigation::loadStandings(std::shared_ptr<Season> seasonToLoad) {
    sceneInputs().standings.seasonToLoad = std::move(seasonToLoad);
    Scene::loadAdditive(Scene::STANDINGS);
}

void Navigation::loadYouthCandidates(int slotIndex) {
    // Carries the index of the slot that the chosen candidate is to be signed for. It is passed on
    // without a range check.
    sceneInputs().youthCandidates.slotToSignFor = slotIndex;
    Scene::loadAdditive(Scene::YOUTH_CANDIDATES);
}

void Navigation::loadRoster(std::shared_ptr<Team> teamToLoad) {
    // The team must not be null, as it is asked at once whose it is. The user's own team has its
    // own screen, which takes no input, so the pointer is then dropped.
    if (teamToLoad->isUserTeam()) {
        loadRosterUserTeam();
    } else {
        loadRosterOtherTeam(std::move(teamToLoad));
    }
}

void Navigation::loadScorecardAdditive(std::shared_ptr<Scorecard> scorecardToLoad) {
    // Hands the scorecard to `Scene` directly, without going through `sceneInputs`.
    Scene::loadScorecardAdditive("Back", std::move(scorecardToLoad));
}

} // namespace kivo
