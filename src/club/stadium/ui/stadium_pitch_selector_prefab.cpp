/*
 * Lets the user pick a pitch for the home ground and pay cash to lay it, or pay coins to unlock
 * the choice early. The constructor builds the list of options, and onStart sets the prices and
 * the first view. After a payment the callbacks change the stadium first and then call draw(),
 * which reads the state from there again.
 */
#include "club/stadium/ui/stadium_pitch_selector_prefab.h"

#include "club/stadium/stadium_works.h"
#include "core/career/game.h"
#include "core/money/coin_manager.h"
#include "core/team/stadium.h"
#include "shell/displays/change_popups.h"
#include "shell/overlays/purchase_overlays.h"

namespace kivo {

StadiumPitchSelectorPrefab::StadiumPitchSelectorPrefab() {
    for (const PitchConditions& pitch : PitchConditions::getAllPitchConditions()) {
        pitchConditions.append(QVariant::fromValue(PitchOption{qs(pitch.type), qs(pitch.suits), qs(pitch.spriteName)}));
    }
}

void StadiumPitchSelectorPrefab::onStart() {
    upgradeCost = stadium_works::PITCH_CHANGE_COST;
    unlockCost = CoinManager::UNLOCK_PITCH_CUSTOMISATION;
    // Must come before draw(), or a club that has just earned the choice would still see the
    // locked text.
    stadium_works::unlockPitchIfEarned();
    draw();
}

void StadiumPitchSelectorPrefab::draw() {
    const Stadium& stadium = *game().stadium;
    const auto pitches = PitchConditions::getAllPitchConditions();
    // The options were listed from the same source, so the position found here is also the index
    // in pitchConditions.
    laidIndex = static_cast<int>(std::ranges::find(pitches, stadium.selectedPitchConditions) - pitches.begin());
    selectedIndex = laidIndex;
    // With five divisions the text names Division 4.
    lockedText = stadium.isPitchCustomisationUnlocked
                     ? QString()
                     : QString("Unlocks in Division %1").arg(game().divisions().size() - 1);
    emit changed();
}

void StadiumPitchSelectorPrefab::onClickChange() {
    const auto onLaid = [this] {
        draw();
        BankBalanceChangePrefab::load(0);
    };
    // The pitch is copied at the click, so a new selection while the question is open does not
    // change what is laid.
    const auto lay = [onLaid, pitch = PitchConditions::getAllPitchConditions().at(selectedIndex)] {
        stadium_works::layPitch(pitch, onLaid, YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay);
    };
    PurchaseWithCashOverlay::load("Change Pitch",
                                  "Get your stadium curators to craft a specific type of pitch to suit your team.",
                                  upgradeCost, lay);
}

void StadiumPitchSelectorPrefab::onClickUnlock() {
    const auto onPaid = [this] {
        stadium_works::unlockPitchEarly();
        draw();
    };
    PurchaseWithCoinsOverlay::load("Unlock Pitch Customisation",
                                   "Skip the wait. Unlock the ability to customise the pitch on your home ground!",
                                   unlockCost, onPaid);
}

} // namespace kivo
