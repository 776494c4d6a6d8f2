#include "club/training/ui/player_select_scene.h"

#include "club/training/training.h"
#include "club/training/training_item.h"
#include "core/career/game.h"
#include "core/player/player.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/alert_overlay.h"

namespace kivo {

void PlayerSelectScene::loadForPack(const std::shared_ptr<TrainingItem>& item) {
    game().training->keepUntilApplied(item);
    const auto apply = [item](const std::shared_ptr<Player>& player) { game().training->applyPack(item, *player); };
    Navigation::loadPlayerSelect({.playersToLoad = item->getEligiblePlayers(),
                                  .callback = apply,
                                  .showBackButton = false,
                                  .trainingItemBeingApplied = item});
}

void PlayerSelectScene::showNoPlayersNotice() {
    NoticeOverlay::load("No Players!",
                        "It looks like you don't have any players in your squad. Head over to the Market to sign some!",
                        Navigation::loadMarket, "Market");
}

void PlayerSelectScene::onClickProfile(int index) {
    Navigation::loadPlayerView(m_selection.playersToLoad.at(index));
}

void PlayerSelectScene::onClickSelect(int index) {
    // Taken away, so that a second tap cannot apply a pack twice.
    if (const auto callback = std::exchange(m_selection.callback, {})) {
        callback(m_selection.playersToLoad.at(index));
        Scene::unloadActiveScene();
    }
}

void PlayerSelectScene::refresh() {
    std::vector<PlayerCard> cards;
    for (const auto& player : m_selection.playersToLoad) {
        cards.push_back(PlayerCard::of(player));
    }
    m_rows.setRows(std::move(cards));
}

void PlayerSelectScene::onStart() {
    // One may have been released from the player view since the list was made.
    std::erase_if(m_selection.playersToLoad, [](const auto& player) { return !player->isUserTeamPlayer(); });
    if (m_selection.playersToLoad.empty()) {
        showNoPlayersNotice();
    } else if (!m_selection.callback) {
        // A later selection, reached by way of a profile, has taken this one's place and has been answered.
        jobs.after(0, Scene::unloadActiveScene);
    } else if (m_selection.trainingItemBeingApplied) {
        pack = TrainingPackLook::of(*m_selection.trainingItemBeingApplied);
    }
    refresh();
}

} // namespace kivo
