/*
 * Fills the screen with the cash bundles and passes a purchase on to the investments code, with
 * one overlay for success and one for too few coins.
 */
#include "club/investments/ui/investments_scene.h"

#include "club/investments/investments.h"
#include "engagement/assistant/assistant.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {

void InvestmentsScene::onStart() {
    // Reads the request and resets it in one step, so it affects a single opening of the screen.
    opensOnCoinsTab = std::exchange(sceneInputs().investments.showCoinsTabOnLoad, false);
    for (const CashBundle& bundle : investments::CASH_BUNDLES) {
        cashBundles.append(QVariant::fromValue(CashBundleCard{.coins = bundle.coins, .moneyReceived = bundle.cash}));
    }
}

void InvestmentsScene::onClickBuyCash(int index) {
    // The coin pop-up has its turn first.
    const auto showCash = [] { BankBalanceChangePrefab::load(2.5); };
    // Cards were appended in the order of CASH_BUNDLES, so the index fits both; at() throws if it
    // is out of range.
    investments::buyCash(investments::CASH_BUNDLES.at(index), showCash,
                         YesNoOverlay::loadNotEnoughCoinsForPurchaseOverlay);
}

std::string InvestmentsScene::getAssistantOverlayText() const {
    return std::string(Assistant::INVESTMENTS);
}

} // namespace kivo
