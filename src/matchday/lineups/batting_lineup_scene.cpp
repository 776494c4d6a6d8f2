#include "matchday/lineups/batting_lineup_scene.h"

#include "club/squad/squad.h"
#include "engagement/assistant/assistant.h"
#include "match/controller/match_controller.h"
#include "shell/navigation/navigation.h"

namespace kivo {
namespace {

std::vector<std::shared_ptr<Batter>>& battingOrderInPlay() {
    return MatchController::current().currentInning().battingEleven.batters;
}

} // namespace

void BattingLineupScene::refresh() {
    const auto& order = battingOrderInPlay();
    const int nextIn = MatchController::current().currentInning().nextBatsman;
    std::vector<RosterItemBatter> items;
    for (int place = 0; place < std::ssize(order); ++place) {
        squad::markBattingPosition(*order[place]->batsman, place);
        items.push_back({.batter = BatterCard::of(*order[place]),
                         .hasComeIn = place < nextIn,
                         .canMoveUp = nextIn < place,
                         .canMoveDown = place + 1 < std::ssize(order)});
    }
    m_rows.setRows(std::move(items));
}

void BattingLineupScene::swapPlaces(int place1, int place2) {
    battingOrderInPlay().at(place1).swap(battingOrderInPlay().at(place2));
    refresh();
}

void BattingLineupScene::onClickViewProfile(int place) {
    Navigation::loadPlayerView(battingOrderInPlay().at(place)->batsman);
}

std::string BattingLineupScene::getAssistantOverlayText() const {
    return std::string(Assistant::BATTING_LINEUP);
}

} // namespace kivo
