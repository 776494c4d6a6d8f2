/*
 * Runs the youth academy screen, from unlocking slots to scouting, releasing and offering
 * contracts. The slots belong to the academy manager; the scene changes them through slotAt and
 * then redraws everything with refresh. Time reaches it through the ticks of FortyTwoPrefab, and
 * the last one is kept in m_now for the timers. Until a tick arrives, the rows appear without
 * timer text.
 */
#include "club/youth_academy/ui/youth_academy_scene.h"

#include "club/youth_academy/youth_academy_manager.h"
#include "club/youth_academy/youth_player.h"
#include "core/career/game.h"
#include "core/money/coin_manager.h"
#include "engagement/assistant/assistant.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/purchase_overlays.h"
#include "shell/ticker/countdown.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {

void YouthAcademyScene::onClickExpand() {
    PurchaseWithCashOverlay::load("Level Up Youth Academy",
                                  "Help your players reach their potential by leveling up your Youth Academy.",
                                  game().youthAcademyManager->getExpansionCost(), [this] { levelUp(); });
}

void YouthAcademyScene::onClickUnlock(int slotIndex) {
    // The price shown is read from the slot now, while unlock looks the slot up again once the
    // user has agreed.
    PurchaseWithCashOverlay::load("Unlock Youth Academy Slot", "Do you want to expand your Youth Academy?",
                                  slotAt(slotIndex).unlockCost, [this, slotIndex] { unlock(slotIndex); });
}

void YouthAcademyScene::onClickScout(int slotIndex) {
    Navigation::loadYouthCandidates(slotIndex);
}

void YouthAcademyScene::onClickMakeAvailableNow(int slotIndex) {
    PurchaseWithCoinsOverlay::load("Make player available now", "Skip the wait, sign this youth player today!",
                                   CoinManager::SIGN_YOUTH_PLAYER_COST, [this, slotIndex] {
                                       // Needs m_now to have been set by a tick, as the training
                                       // is ended at that time.
                                       slotAt(slotIndex).finishTraining(m_now.value());
                                       refresh();
                                   });
}

void YouthAcademyScene::onClickOfferContract(int slotIndex) {
    // Opens the negotiation only; the slot is not cleared here.
    Navigation::loadPlayerContractNegotitation(slotAt(slotIndex).player->generatePlayer());
}

void YouthAcademyScene::onClickRelease(int slotIndex) {
    // Nothing is cleared until the user confirms, and the slot is found by index at that moment.
    const Action release = [this, slotIndex] {
        slotAt(slotIndex).clearPlayerSlot();
        refresh();
    };
    YesNoOverlay::load("Release Player?", "Release this player from your youth academy", release, {}, "Release",
                       "No Thanks");
}

void YouthAcademyScene::refresh() {
    YouthAcademyManager& academy = *game().youthAcademyManager;
    std::vector<YouthSlotRow> slotRows;
    for (YouthAcademySlot& slot : academy.youthAcademySlots) {
        slotRows.push_back(rowOf(slot));
    }
    m_rows.setRows(std::move(slotRows));
    status = FacilityStatus::of(academy.currentLevel);
    emit changed();
}

void YouthAcademyScene::onTimerTick(DateTime currentDateTime) {
    // Stored before the redraw, because rowOf works out the time left from it. A tick also
    // withdraws an earlier clock error, and refresh announces both changes.
    m_now = currentDateTime;
    hasClockFailed = false;
    refresh();
}

void YouthAcademyScene::onTimerError() {
    // m_now keeps its last value, so a later refresh still shows timers, only as of the last good
    // tick.
    hasClockFailed = true;
    emit changed();
}

void YouthAcademyScene::onStart() {
    // Draws the slots at once instead of waiting for the first tick.
    refresh();
    FortyTwoPrefab::get().follow(*this);
}

std::string YouthAcademyScene::getAssistantOverlayText() const {
    return std::string(Assistant::YOUTH_ACADEMY);
}

YouthAcademySlot& YouthAcademyScene::slotAt(int slotIndex) {
    // Returns a reference so that callers change the academy's own slot and not a copy. An index
    // out of range throws.
    return game().youthAcademyManager->youthAcademySlots.at(slotIndex);
}

YouthSlotRow YouthAcademyScene::rowOf(YouthAcademySlot& slot) const {
    // A locked or empty slot has no player to describe, so it returns early, with the unlock cost
    // for the screen to show. Past this point slot.player can be used freely.
    if (slot.isLocked || !slot.player) {
        return {.isLocked = slot.isLocked, .unlockCost = slot.unlockCost};
    }
    const YouthAcademyManager& academy = *game().youthAcademyManager;
    YouthSlotRow row{.isOccupied = true,
                     .card = PlayerCard::of(*slot.player),
                     .playerPotential = slot.player->potentialAbility,
                     .academyPotential = academy.getYouthAcademyPotentialModifier(),
                     .overallPotential = slot.player->expectedRating(academy)};
    if (m_now) {
        const std::chrono::seconds left = slot.trainingTimeLeft(*m_now);
        // Ready means exactly zero seconds left. With 90 seconds to go the row is not ready, and
        // its text is built from countdownText instead.
        row.isReadyToSign = left.count() == 0;
        row.timerText =
            row.isReadyToSign ? "Player is available to sign." : "Academy training finishes in " + countdownText(left);
    }
    return row;
}

void YouthAcademyScene::levelUp() {
    // The manager may refuse even after the user has confirmed. The scene then reports the lack of
    // money and leaves the display as it was.
    if (!game().youthAcademyManager->levelUp()) {
        YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay();
        return;
    }
    ReputationChangeSlider::load(0.5);
    BankBalanceChangePrefab::load(3);
    refresh();
}

void YouthAcademyScene::unlock(int slotIndex) {
    // Follows the same pattern as levelUp, but shows no reputation change, only the one to the
    // bank balance.
    if (!slotAt(slotIndex).unlock()) {
        YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay();
        return;
    }
    BankBalanceChangePrefab::load(0.5);
    refresh();
}

} // namespace kivo
