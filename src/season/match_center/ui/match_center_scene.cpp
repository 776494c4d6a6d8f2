/*
 * Prepares the hub from which the user enters the competitions. It shows the club's next league
 * fixture with teams, venue and round, and the play button leads to that fixture's preview or,
 * when none is left, to the end of the season.
 */
#include "season/match_center/ui/match_center_scene.h"

#include "core/career/game_manager.h"
#include "core/saves/rando_shit_app_state_entity.h"
#include "core/team/team.h"
#include "engagement/assistant/assistant.h"
#include "season/seasons/season.h"
#include "shell/navigation/navigation.h"

namespace kivo {

void MatchCenterScene::onClickBack() {
    Navigation::loadMainMenu();
}

void MatchCenterScene::onClickPlayLeague() {
    if (const auto fixture = GameManager::currentSeason().getPlayerNextGame()) {
        Navigation::loadPreview(fixture);
    } else {
        Navigation::loadEndSeason();
    }
}

void MatchCenterScene::onStart() {
    const Season& season = GameManager::currentSeason();
    const auto fixture = season.getPlayerNextGame();
    matchesPlayed = GameManager::randoShit->totalMatchesPlayed;
    competition =
        (season.division->isChampionsLeague() ? "" : "League · ") + qs(season.division->printableDivsionTitle());
    hasFixture = fixture != nullptr;
    // Without a fixture `teams`, `venue` and `round` are left untouched, so `hasFixture` tells
    // whether they apply.
    if (hasFixture) {
        teams = PreviewTeams::of(*fixture);
        venue = TownOnMap::of(fixture->homeTeam->location);
        // With ten clubs and 45 games played this reads "Round 10 of 18".
        round = QString("Round %1 of %2").arg(season.nextRoundNumber()).arg(season.getNumRounds());
    }
}

std::string MatchCenterScene::getAssistantOverlayText() const {
    return std::string(Assistant::MATCH_CENTER);
}

} // namespace kivo
