/*
 * Lists the batting order of the current innings and lets two places be swapped. The rows are
 * copies, so a swap goes to the innings first and the list is then rebuilt from it.
 */
#include "matchday/lineups/batting_lineup_scene.h"

#include "club/squad/squad.h"
#include "engagement/assistant/assistant.h"
#include "match/controller/match_controller.h"
#include "shell/navigation/navigation.h"

namespace kivo {
namespace {

Inning& inningBeingOrdered() {
    return MatchController::current().currentInning();
}

} // namespace

void BattingLineupScene::refresh() {
    const Inning& inning = inningBeingOrdered();
    const auto& order = inning.battingEleven.batters;
    std::vector<RosterItemBatter> items;
    for (int place = 0; place < std::ssize(order); ++place) {
        // Refreshing also writes to the players: each is marked with his place, counted from 0.
        squad::markBattingPosition(*order[place]->batsman, place);
        items.push_back({.batter = BatterCard::of(*order[place]),
                         .hasComeIn = place < inning.nextBatsman,
                         .canMoveUp = inning.canSwapBatters(place, place - 1),
                         .canMoveDown = inning.canSwapBatters(place, place + 1)});
    }
    m_rows.setRows(std::move(items));
}

void BattingLineupScene::swapPlaces(int place1, int place2) {
    inningBeingOrdered().swapBatters(place1, place2);
    refresh();
}

void BattingLineupScene::onClickViewProfile(int place) {
    Navigation::loadPlayerView(inningBeingOrdered().battingEleven.batters.at(place)->batsman);
}

std::string BattingLineupScene::getAssistantOverlayText() const {
    return std::string(Assistant::BATTING_LINEUP);
}

} // namespace kivo
