/*
 * Shows one player's profile and leads on to his statistics, name, release and contract talks.
 * `onStart` takes the player from the scene inputs and must run before the handlers that use him.
 * The chosen panel is also kept outside the scene, so that a new instance can take it up again.
 */
#include "club/player_view/ui/player_view_scene.h"

#include "club/squad/ui/release_player_overlay.h"
#include "core/player/player.h"
#include "engagement/assistant/ui/assistant_overlay.h"
#include "match/controller/match_controller.h"
#include "platform/engine/per_run.h"
#include "shell/navigation/navigation.h"

namespace kivo {
namespace {

// The panel stays chosen while the user visits the screens that the player view opens.
struct ChosenPlayerPanel {
    // False is also what `onClickBack` restores.
    bool isDetailsPanel = false;
};

} // namespace

void PlayerViewScene::onSelectPanel(bool isDetailsPanel) {
    // Stored twice: this copy outlives the scene, while `attributesViewLoaded` is the scene's own
    // state.
    perRun<ChosenPlayerPanel>().isDetailsPanel = isDetailsPanel;
    attributesViewLoaded = isDetailsPanel;
    emit changed();
}

void PlayerViewScene::onClickPlayerStats() {
    Navigation::loadPlayerStatsAdditive(m_player);
}

void PlayerViewScene::onClickEditName() {
    Navigation::loadAvatar(m_player);
}

void PlayerViewScene::onClickReleasePlayer() {
    // The callback goes through `onClickBack` so that the chosen panel is reset as well.
    ReleasePlayerOverlay::load(m_player, [this] { onClickBack(); });
}

void PlayerViewScene::onClickOfferContract() {
    Navigation::loadPlayerContractNegotitation(m_player);
}

void PlayerViewScene::onClickLeadership() {
    AssistantOverlay::load({}, m_player->leadershipAttribute.getDescription());
}

void PlayerViewScene::onClickContractValueHelp() {
    AssistantOverlay::load({},
                           "This is the total value of the remaining contract. This will reduce over time & "
                           "approach zero by the expiry date.");
}

void PlayerViewScene::onClickBack() {
    // Leaving the view forgets the panel, so the next player opens on the default one.
    perRun<ChosenPlayerPanel>().isDetailsPanel = false;
    Scene::unloadActiveScene();
}

void PlayerViewScene::refresh() {
    card = PlayerCard::of(m_player);
    facts = PlayerProfileFacts::of(*m_player);
    emit changed();
}

void PlayerViewScene::onStart() {
    m_player = sceneInputs().playerView.playerToLoad;
    attributesViewLoaded = perRun<ChosenPlayerPanel>().isDetailsPanel;
    isMatchInProgress = MatchController::isMatchInProgress();
    // Comes last, because it reads `m_player` and its signal announces the values set above too.
    refresh();
}

} // namespace kivo
