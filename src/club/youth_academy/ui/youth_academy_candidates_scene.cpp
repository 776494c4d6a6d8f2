/*
 * Shows the academy's current candidates and signs the one the user confirms. The rows are rebuilt
 * from the manager's list whenever the countdown calls back or the user pays for new players. The
 * slot to fill is not held by the scene but comes from the inputs set for it.
 */
#include "club/youth_academy/ui/youth_academy_candidates_scene.h"

#include "club/youth_academy/youth_academy_manager.h"
#include "club/youth_academy/youth_player.h"
#include "core/career/game.h"
#include "core/money/coin_manager.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/assistant.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/overlays/purchase_overlays.h"

namespace kivo {

void YouthAcademyCandidatesScene::onClickSign(int index) {
    // Keeps the candidate himself and not his index, because the list may be replaced while the
    // question is on screen and the index would then point at somebody else.
    const Action sign = [candidate = m_rows.at(index).candidate] {
        game().youthAcademyManager->signCandidate(sceneInputs().youthCandidates.slotToSignFor, candidate);
        Scene::unloadActiveScene();
    };
    YesNoOverlay::load(
        "Sign Player",
        "Do you want to sign this player to your youth academy? The players you don't sign will join other clubs",
        sign);
}

void YouthAcademyCandidatesScene::onClickRefreshNow() {
    PurchaseWithCoinsOverlay::load("Refresh Players Now", "Skip the wait, get new players now!",
                                   CoinManager::REFRESH_YOUTH_PLAYERS, [this] {
                                       KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "refresh_youth_players");
                                       // The countdown supplies the time, so the scene needs no
                                       // clock of its own. The rows must be rebuilt afterwards, as
                                       // they still hold the old candidates.
                                       game().youthAcademyManager->regenerate(m_countdown.now());
                                       refresh();
                                   });
}

void YouthAcademyCandidatesScene::refresh() {
    std::vector<YouthCandidateRow> candidates;
    for (const auto& youth : game().youthAcademyManager->potentialYouthCandidates) {
        // Filled by position, so the values must stay in the order of the fields in
        // YouthCandidateRow.
        candidates.push_back({PlayerCard::of(*youth), youth->potentialAbility, youth});
    }
    m_rows.setRows(std::move(candidates));
}

void YouthAcademyCandidatesScene::onStart() {
    // Builds no rows here; that is left to the callback.
    m_countdown.follow(*game().youthAcademyManager, [this] { refresh(); });
}

std::string YouthAcademyCandidatesScene::getAssistantOverlayText() const {
    return std::string(Assistant::YOUTH_ACADEMY_CANDIDATES);
}

} // namespace kivo
