/*
 * Runs a spin of the prize wheel from click to payout, and keeps the spin count on the investments
 * tile current. A click takes the result from the manager at once, turns the wheel by the matching
 * angle and leaves awardPrize to a timer. Until then rewardClaimed is false, which bars another
 * spin and the back key; a won training pack that can be applied keeps it false until the overlay
 * is left through the player picker.
 */
#include "engagement/wheel_of_fortune/ui/wheel_of_fortune_overlay.h"

#include "club/training/training_packs.h"
#include "club/training/ui/player_select_scene.h"
#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "engagement/analytics/kivo_analytics.h"
#include "engagement/analytics/log_keys.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "engagement/wheel_of_fortune/wheel_prize.h"
#include "foundation/log.h"
#include "platform/engine/stage.h"
#include "shell/displays/change_popups.h"
#include "shell/player_card/banner_config.h"
#include "shell/sound/sounds.h"

namespace kivo {
namespace {

// With 12 segments this is 30 degrees. A segment count that does not divide 360 would let the
// picture drift from the index.
constexpr int DEGREES_PER_SEGMENT = 360 / WheelPrize::SEGMENTS;
// Two whole turns, so the run-up does not change where the wheel stops.
constexpr int DEGREES_OF_RUN_UP = 720;
// When the pointer stops rocking. The wheel eases on a little longer, within its last segment.
constexpr double SECONDS_TO_PRIZE = 3.18;

} // namespace

void WheelOfFortuneOverlay::load() {
    placeOnCanvas<WheelOfFortuneOverlay>("WheelOfFortuneOverlay");
}

void WheelOfFortuneOverlay::onClickSpin() {
    // rewardClaimed is tested first, so a click during a spin does not use one up.
    const std::optional<int> offset = rewardClaimed ? game().wheelOfFortuneManager->spin() : std::nullopt;
    if (!offset) {
        return;
    }
    KivoAnalytics::logClick(LogKeys::CLICK_INVESTMENTS, "spin_wheel");
    // Index and angle must advance by the same offset. From segment 10 an offset of 4 gives 14 %
    // 12 = 2, while the wheel turns 720 + 4 * 30 = 840 degrees.
    m_currentPrizeIndex = (m_currentPrizeIndex + *offset) % WheelPrize::SEGMENTS;
    wheelRotation += DEGREES_OF_RUN_UP + DEGREES_PER_SEGMENT * *offset;
    rewardClaimed = isWin = false;
    isSpinning = true;
    resultTitle = "Ohhhhhh...";
    resultDetail.clear();
    drawSpins();
    Sounds::play(Sounds::SPIN);
    jobs.after(SECONDS_TO_PRIZE, [this] { awardPrize(); });
}

void WheelOfFortuneOverlay::awardPrize() {
    logging::info("Prize Index: " + std::to_string(m_currentPrizeIndex));
    const WheelPrize& prize = WheelPrize::at(m_currentPrizeIndex);
    m_trainingItemToAward = prize.award();
    isSpinning = false;
    rewardClaimed = true;
    isWin = prize.isWin();
    resultTitle = qs(prize.title);
    resultDetail = qs(prize.detail);
    // The jackpot pays both cash and coins, so its cash pop-up waits 2.5 seconds; a prize of cash
    // alone waits 0.5.
    if (prize.cash > 0) {
        // The coin pop-up has its turn first.
        BankBalanceChangePrefab::load(prize.coins > 0 ? 2.5 : 0.5);
    }
    // Must follow the lines above: offerPack may set rewardClaimed back to false and add to
    // resultDetail.
    if (m_trainingItemToAward) {
        offerPack();
    }
    drawSpins();
}

void WheelOfFortuneOverlay::offerPack() {
    // The cast holds because WheelPrize::award returns either null or this class; another kind of
    // item would throw std::bad_cast here.
    const auto& pack = dynamic_cast<const PlayerAttributeTrainingItem&>(*m_trainingItemToAward);
    // The picker has no way back, so it must not open empty.
    if (pack.getEligiblePlayers().empty()) {
        resultDetail += ". Your players already have " + qs(pack.getTitle()) + ", so it is kept for a new signing.";
        return;
    }
    rewardClaimed = false;
    packChips = {QVariant::fromValue(BannerConfig::forAttribute(pack.attribute))};
}

void WheelOfFortuneOverlay::onClickApplyPack() {
    closeAnd([this] { PlayerSelectScene::loadForPack(m_trainingItemToAward); });
}

void WheelOfFortuneOverlay::drawSpins() {
    // Read afresh because a prize of spins has changed the manager's count by now.
    spinsLeft = game().wheelOfFortuneManager->spinsLeft;
    emit changed();
}

void WheelOfFortuneInvestmentPrefab::onStart() {
    connect(&Stage::get(), &Stage::gameCodeRan, this, &WheelOfFortuneInvestmentPrefab::countSpins);
}

void WheelOfFortuneInvestmentPrefab::countSpins() {
    // Runs after game code, possibly with no career open, hence the null test. The signal goes out
    // only when the count differs.
    if (GameManager::currentGame && spinsLeft != game().wheelOfFortuneManager->spinsLeft) {
        spinsLeft = game().wheelOfFortuneManager->spinsLeft;
        emit changed();
    }
}

} // namespace kivo
