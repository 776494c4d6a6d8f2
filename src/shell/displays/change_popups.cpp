/*
 * Runs the pop-ups that count a balance, reputation, coins or spins from the old value to the new.
 * Each `load` picks a layout and a timeline, and `show` turns the timeline into timed jobs on the
 * pop-up itself, ending with its removal. Coins and spins go through `showCounterLater`, which
 * waits on the ticker and reads the values after the delay. The bank balance is read at once and
 * the delay is built into its timeline instead.
 */
#include "shell/displays/change_popups.h"

#include "core/career/game.h"
#include "core/career/game_manager.h"
#include "core/money/bank.h"
#include "core/money/coin_manager.h"
#include "engagement/wheel_of_fortune/wheel_of_fortune_manager.h"
#include "foundation/saturate.h"
#include "shell/screen/scene_base_behavior.h"
#include "shell/sound/sounds.h"
#include "shell/ticker/forty_two_prefab.h"

namespace kivo {

ChangePopup& ChangePopup::show(const QString& layout, const Timeline& timeline, const QString& picture) {
    return placeOnCanvas<ChangePopup>(layout, [&](ChangePopup& popup) {
        // Sets one property at a given time and signals the change. It keeps references into the
        // pop-up, which is why the jobs belong to that pop-up.
        const auto at = [&popup](double time, auto& property, auto newValue) {
            popup.jobs.after(time, [&popup, &property, newValue] {
                property = newValue;
                emit popup.changed();
            });
        };
        popup.picture = picture;
        popup.value = timeline.from;
        // Saturates, so two values far apart give the nearest `int` limit and not an overflow.
        popup.difference = saturatingSubtract(timeline.to, timeline.from);
        // Seconds to milliseconds: the default 0.7 becomes 700.
        popup.countTime = qRound(timeline.countFor * 1000);
        at(timeline.fadeIn, popup.isShown, true);
        at(timeline.count, popup.value, timeline.to);
        at(timeline.fadeOut, popup.isShown, false);
        popup.jobs.after(timeline.end, [&popup] { popup.destroy(); });
    });
}

void ChangePopup::showCounterLater(double delay, const QString& picture, Change (*changeIn)(const Game&),
                                   const Timeline& steps, bool bubbles) {
    // The weak pointer recalls which career asked without keeping it alive. If it has been left or
    // replaced by the time the delay is over, nothing is shown.
    FortyTwoPrefab::get().jobs.after(delay, [=, career = std::weak_ptr(GameManager::currentGame)] {
        if (!GameManager::currentGame || GameManager::currentGame != career.lock()) {
            return;
        }
        Timeline timeline = steps;
        // Overwrites whatever `from` and `to` the caller's steps held.
        std::tie(timeline.from, timeline.to) = changeIn(game());
        if (bubbles) {
            Sounds::play(Sounds::BUBBLE);
        }
        show("CounterChangePopup", timeline, picture);
    });
}

void BankBalanceChangePrefab::load(double delay) {
    const Bank& bank = GameManager::bank();
    // With a delay of 1, the pop-up fades in at 1 s, the sound plays at 1.5, the count starts at
    // 1.9, the fade out at 3.5 and the end comes at 4.
    const double shown = delay + 0.5;
    ChangePopup& popup = ChangePopup::show("BankBalanceChangePrefab", {.from = bank.previousBalance,
                                                                       .to = bank.balance(),
                                                                       .fadeIn = delay,
                                                                       .count = shown + 0.4,
                                                                       .fadeOut = shown + 2,
                                                                       .end = shown + 2.5});
    popup.jobs.after(shown, [] { Sounds::play(Sounds::MONEY_FLICK); });
}

void ReputationChangeSlider::load(double delay) {
    // The wait runs on the current scene's jobs, and both reputations are read after it. The steps
    // below count from that moment, not from the call.
    SceneBaseBehavior::current()->jobs.after(delay, [] {
        const Game& game = GameManager::game();
        ChangePopup::show("ReputationChangeSlider", {.from = game.previousReputation,
                                                     .to = game.reputation(),
                                                     .fadeIn = 0.3,
                                                     .count = 0.7,
                                                     .fadeOut = 1.5,
                                                     .end = 1.9});
    });
}

namespace {

// The coins' and the spins' counter bubbles up, and counts after 0.6 s.
void showBubblingCounterLater(double delay, const QString& picture, ChangePopup::Change (*changeIn)(const Game&)) {
    // `fadeIn` is left at 0, so the counter appears as soon as the delay is over.
    ChangePopup::showCounterLater(delay, picture, changeIn, {.count = 0.6, .fadeOut = 1.4, .end = 1.9}, true);
}

} // namespace

void CoinChangePrefab::load() {
    showBubblingCounterLater(0.7, "icons/coins/coin", [](const Game& game) {
        return std::pair(game.coinManager->previousBalance, game.coinManager->coins());
    });
}

void WOFSpinsChangePrefab::load(double delay) {
    showBubblingCounterLater(delay, "wheel/wheel", [](const Game& game) {
        return std::pair(game.wheelOfFortuneManager->previousSpinsLeft, game.wheelOfFortuneManager->spinsLeft);
    });
}

} // namespace kivo
