/*
 * Runs the training screen, with the slots on one tab and the packs on the other. Clicks go to the
 * career's Training, which owns the state, and the screen then rebuilds its rows from it. The
 * slots, level and tab are redrawn by refresh, the packs by showPacks. Purchases pass through an
 * overlay first, and their work is done in its callback.
 */
#include "club/training/ui/training_scene.h"

#include "club/training/training.h"
#include "club/training/training_item.h"
#include "club/training/ui/player_select_scene.h"
#include "core/career/game.h"
#include "core/money/coin_manager.h"
#include "core/player/player.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/assistant/assistant.h"
#include "platform/engine/per_run.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/purchase_overlays.h"

namespace kivo {
namespace {

// The chosen tab is kept here rather than in the scene, and refresh copies it into the scene's
// state. The facility tab comes first.
struct ChosenTrainingTab {
    bool isFacility = true;
};

TrainingSlotRow rowOfTrainee(const PlayerTrainingSlot& slot) {
    return {.isOccupied = true,
            .card = PlayerCard::of(slot.player),
            .skillIndex = static_cast<int>(slot.trainingIndex),
            .skillValue = slot.skillValue(),
            .nextSkillValue = std::min(slot.skillValue() + 1, Skill::MAX_SKILL),
            .progress = static_cast<qreal>(slot.skillProgress()) / Skill::MAX_PROGRESS_BEFORE_SKILL_UPGRADE};
}

} // namespace

void TrainingScene::onSelectTab(bool isFacility) {
    perRun<ChosenTrainingTab>().isFacility = isFacility;
    refresh();
}

void TrainingScene::onClickExpand() {
    PurchaseWithCashOverlay::load("Expand Training Facility", "Do you want to expand your training facility?",
                                  game().training->getExpansionCost(), [this] { expand(); });
}

void TrainingScene::onClickPickPlayer(int slotIndex) {
    // Captures only the index and looks up the career when called, so it does not depend on this
    // scene still being there once a player is picked.
    const auto fillSlot = [slotIndex](const std::shared_ptr<Player>& player) {
        game().training->fillSlot(slotIndex, player);
    };
    Navigation::loadPlayerSelect({.playersToLoad = game().training->getPlayersNotBeingTrained(),
                                  .callback = fillSlot,
                                  .trainingItemBeingApplied = nullptr});
}

void TrainingScene::onSelectSkill(int slotIndex, int skillIndex) {
    game().training->chooseSkill(slotIndex, static_cast<TrainedSkill>(skillIndex));
    refresh();
}

void TrainingScene::onClickBuyPack(int index) {
    // A shared pointer rather than the index, since the countdown may replace the packs while the
    // overlay is open. The user still gets the pack he was shown.
    const auto item = game().training->trainingItems.at(index);
    // Asked before any payment: a trait pack has no takers when everybody has the trait, and an
    // empty squad has none for any pack.
    if (item->getEligiblePlayers().empty()) {
        PlayerSelectScene::showNoPlayersNotice();
        return;
    }
    PurchaseWithCoinsOverlay::load("Purchase Training Pack", "Immediately boost your a player's skill!",
                                   item->getCoinCost(), [item] {
                                       item->markBought();
                                       // Hands the pack to the career's kept packs before the
                                       // selection opens, so it is not lost if the user leaves
                                       // without choosing.
                                       PlayerSelectScene::loadForPack(item);
                                       KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "training_pack_bought");
                                   });
}

void TrainingScene::onClickRefreshPacks() {
    PurchaseWithCoinsOverlay::load("Refresh Training Packs Now", "Skip the wait, get some new training packs now!",
                                   CoinManager::REFRESH_TRAINING_PACKS_NOW_COST, [this] {
                                       KivoAnalytics::logEvent(LogKeys::EVENT_SPEND_COINS, "refresh_training_packs");
                                       // This also restarts the countdown, so a paid refresh puts
                                       // off the next free one by a full interval.
                                       game().training->regenerate(m_countdown.now());
                                       showPacks();
                                   });
}

void TrainingScene::refresh() {
    const Training& training = *game().training;
    std::vector<TrainingSlotRow> rows;
    for (const auto& slot : training.playersBeingTrained) {
        // An empty slot still gets a row, which keeps each row's index equal to its slot's index.
        rows.push_back(slot ? rowOfTrainee(*slot) : TrainingSlotRow{});
    }
    m_slots.setRows(std::move(rows));
    status = FacilityStatus::of(training.level());
    isTrainingFacilityLoaded = perRun<ChosenTrainingTab>().isFacility;
    emit changed();
}

void TrainingScene::onStart() {
    refresh();
    m_countdown.follow(*game().training, [this] { showPacks(); });
    // A pack bought or won earlier may still be waiting for a player. The selection is opened
    // through a job rather than from inside onStart.
    if (const auto pack = game().training->nextPackToApply()) {
        jobs.after(0, [pack] { PlayerSelectScene::loadForPack(pack); });
    }
}

std::string TrainingScene::getAssistantOverlayText() const {
    return std::string(Assistant::TRAINING);
}

void TrainingScene::expand() {
    // Training::expand does the paying, so the purchase can still be refused after the user has
    // confirmed the overlay. The popups and the redraw follow only a success.
    if (!game().training->expand()) {
        YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay();
        return;
    }
    ReputationChangeSlider::load(1);
    BankBalanceChangePrefab::load(3.5);
    refresh();
}

void TrainingScene::showPacks() {
    std::vector<TrainingPackLook> packs;
    for (const auto& item : game().training->trainingItems) {
        packs.push_back(TrainingPackLook::of(*item));
    }
    m_packs.setRows(std::move(packs));
}

} // namespace kivo
