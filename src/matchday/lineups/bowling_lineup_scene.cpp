/*
 * Edits a bowling plan in place, either that of the innings in play or the career's own. onStart()
 * picks the plan and the players once, and the other methods work through that pointer. Each
 * change goes through noteChange(), which asks for a save and rebuilds the rows and the plan.
 */
#include "matchday/lineups/bowling_lineup_scene.h"

#include "core/career/game.h"
#include "core/player/player.h"
#include "core/saves/save_game_checkpoint.h"
#include "core/team/team.h"
#include "engagement/assistant/assistant.h"
#include "match/controller/match_controller.h"
#include "matchday/lineups/pick_over_overlay.h"
#include "shell/navigation/navigation.h"

namespace kivo {

void BowlingLineupScene::refresh() {
    std::vector<RosterBowler> items;
    for (const auto& player : m_players) {
        const std::vector<int> overs = m_lineup->getOversForPlayer(*player);
        items.push_back({.card = PlayerCard::of(player, RosterViewEnum::BOWLING_ABILITY),
                         .overs = toVariantList(overs),
                         .canAddOver = overs.size() < BowlingLineup::MAX_OVERS_PER_BOWLER,
                         .player = player});
    }
    m_rows.setRows(std::move(items));
    plan.clear();
    for (const auto& bowler : m_lineup->lineup) {
        plan.append(bowler ? qs(bowler->getLastName()) : QString());
    }
    // An empty name marks an unplanned over: 20 slots with 6 empty give 14.
    oversPlanned = static_cast<int>(plan.size() - plan.count(QString()));
    emit changed();
}

void BowlingLineupScene::onClickAutoSelectLineup() {
    m_lineup->assignDefaultBowlingLineup(m_players);
    noteChange();
}

void BowlingLineupScene::onClickClearLineup() {
    // Overs already started keep their bowlers.
    m_lineup->clear(oversFixed);
    noteChange();
}

void BowlingLineupScene::onClickAddOver(int row) {
    const auto player = m_rows.at(row).player;
    // After 6 overs the first choice is over 7, or over 8 if he is planned for the sixth. The
    // callback holds the player himself, not the row, because a refresh replaces the rows.
    PickOverOverlay::load(*player, plan, m_lineup->getFirstOpenOver(*player, oversFixed), [this, player](int over) {
        m_lineup->setBowlerForOver(over, player);
        noteChange();
    });
}

void BowlingLineupScene::onClickClearOver(int over) {
    m_lineup->setBowlerForOver(over, nullptr);
    noteChange();
}

void BowlingLineupScene::onClickPlayer(int row) {
    Navigation::loadPlayerView(m_rows.at(row).player);
}

void BowlingLineupScene::onStart() {
    if (const auto& controller = sceneInputs().bowlingLineup.controller) {
        Inning& inning = controller->currentInning();
        // Points into the innings without owning it, so the innings has to outlive the use of this
        // pointer.
        m_lineup = &inning.bowlingLineup;
        m_players = inning.bowlingEleven.players();
        oversFixed = static_cast<int>(inning.overs.size());
    } else {
        m_lineup = game().bowlingLineup.get();
        m_players = playerTeam()->getStartingEleven();
    }
    // The innings' own order is untouched, since players() returns a new list. Equal ratings keep
    // their order.
    std::ranges::stable_sort(m_players, std::greater(), &Player::getBowlingOVR);
    refresh();
}

std::string BowlingLineupScene::getAssistantOverlayText() const {
    return std::string(Assistant::BOWLING_LINEUP);
}

void BowlingLineupScene::noteChange() {
    SaveGameCheckpoint::yesPleaseSave = true;
    refresh();
}

} // namespace kivo
