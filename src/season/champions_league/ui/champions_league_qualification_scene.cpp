/*
 * Presents the clubs of the current season's division in one timed coroutine: first the introduced
 * state, then club after club, then the top prize, and last the assistant's overlay. The
 * champions-league season must already be the current one when it starts.
 */
#include "season/champions_league/ui/champions_league_qualification_scene.h"

#include "core/career/game_manager.h"
#include "engagement/assistant/assistant.h"
#include "season/league/ui/show_divisions_scene.h"
#include "season/seasons/season.h"
#include "shell/navigation/navigation.h"
#include "shell/screen/career_status.h"

namespace kivo {

void ChampionsLeagueQualificationScene::showRules() {
    DivisionRulesOverlay::load(*GameManager::currentSeason().division);
}

void ChampionsLeagueQualificationScene::onClickBack() {
    Navigation::loadMainMenu();
}

std::string ChampionsLeagueQualificationScene::getAssistantOverlayText() const {
    return std::string(Assistant::CHAMPIONS_LEAGUE_QUALIFICATION);
}

Task<> ChampionsLeagueQualificationScene::runIntroduction() {
    constexpr double STEP = 0.7;
    // A shared pointer of its own keeps the division alive across the waits below.
    const std::shared_ptr<Division> division = GameManager::currentSeason().division;
    co_await seconds(0.5);
    isIntroduced = true;
    emit changed();
    co_await seconds(0.3 + STEP);

    std::vector<DivisionClub> shown;
    for (const auto& team : division->teams) {
        shown.push_back(DivisionClub::of(*team, true));
        // The model gets the whole list again each time, one club longer. Eight clubs take 8 * 0.7
        // = 5.6 seconds.
        m_clubs.setRows(shown);
        co_await seconds(STEP);
    }
    topPrize = moneyText(division->getWinningsForPosition(1));
    emit changed();
    co_await seconds(STEP);
    loadOverlay();
}

} // namespace kivo
