/*
 * Connects the contract screen to a ContractOffer, which holds the terms and the rules. Each step
 * button changes the offer and then calls refresh, which copies its figures into the state that
 * QML shows. Next submits the offer, and the answer decides which overlay appears. A player is
 * needed in the scene inputs, and onStart must create the offer before anything else here can use
 * it.
 */
#include "club/contracts/ui/player_contract_scene.h"

#include "club/contracts/ui/contract_accepted_overlay.h"
#include "core/career/game.h"
#include "core/career/version_manager.h"
#include "core/money/money.h"
#include "core/player/player.h"
#include "core/utils/coin_flip.h"
#include "engagement/assistant/assistant.h"
#include "engagement/assistant/tutorial.h"
#include "season/seasons/season.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/navigation.h"
#include "shell/overlays/yes_no_overlay.h"

namespace kivo {
namespace {

// CoinFlip::pick chooses one of these for each refusal.
constexpr std::string_view playerContractRejectionText[] = {
    "I'm not happy with that offer boss. You'll need to come back to me with a much better one.",
    "That offer isn't good enough unfortunately. I'm not willing to accept it.",
    "I know you can do better. That offer isn't good enough for a player like me.",
};

} // namespace

void PlayerContractScene::onStepFee(int steps) {
    // One step is Money::THOUSAND, so -1 lowers the fee by that much until the offer stops it at
    // zero.
    m_offer->changeFee(steps * Money::THOUSAND);
    refresh();
}

void PlayerContractScene::onStepSeasons(int steps) {
    m_offer->changeYears(steps);
    refresh();
}

void PlayerContractScene::onClickProfile() {
    Navigation::loadPlayerView(m_offer->player());
}

void PlayerContractScene::onClickNext() {
    const auto& player = m_offer->player();
    // Submitting can itself sign the player and take the money, so the cases below only report
    // what has already happened.
    switch (m_offer->submit()) {
    case ContractOffer::Answer::SIGNED:
        // Leaving waits for the user's acknowledgement, so the screen stays behind the overlay
        // until then.
        ContractAcceptedOverlay::load(player, leaveAfterSigning);
        BankBalanceChangePrefab::load(0.5);
        break;
    case ContractOffer::Answer::REFUSED:
        // The refusal has raised his tax, so the tax and the total on screen must be read again
        // before the next offer. The retiring, long contract and lack of money answers leave the
        // terms unchanged and need no refresh.
        refresh();
        PlayerChatOverlay::load(player, CoinFlip::pick(playerContractRejectionText));
        break;
    case ContractOffer::Answer::RETIRING:
        AlertOverlay::load("Planning to Retire",
                           "Sorry boss, I'm not interested in a contract renewal as I'm planning "
                           "to retire at the end of my contract.");
        break;
    case ContractOffer::Answer::PLENTY_OF_TIME_LEFT:
        PlayerChatOverlay::load(player,
                                "Sorry boss, I'm not interested in a new contract as there is plenty of time "
                                "remaining on my current one.");
        break;
    case ContractOffer::Answer::NOT_ENOUGH_MONEY:
        YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay();
        break;
    }
}

void PlayerContractScene::refresh() {
    // value() throws if the offer has not been created yet, so refresh must not run before onStart
    // has set it.
    const ContractOffer& offer = m_offer.value();
    const Season& season = *game().currentSeason();
    transferFee = offer.fee();
    numSeasons = offer.years();
    expiryYear = offer.getExpiryYear();
    // Cut to a whole number just as the offer does when it decides: 56.25 is shown as 56, and 56
    // is what the draw is compared with.
    acceptancePercent = static_cast<int>(offer.getAcceptanceProbability());
    if (offer.isEligibleForRebateYearOne()) {
        rebateTitle = QString("YEAR 1 REBATE\n%1 OUT OF %2 GAMES REMAINING")
                          .arg(season.getRoundsRemaining())
                          .arg(season.getNumRounds());
    }
    // Zero when he is not eligible, and already taken off the total cost below.
    rebate = offer.getRebateForFirstYear();
    unhappinessTax = offer.player()->marketTax;
    totalCost = offer.getTotalCost();
    emit changed();
}

void PlayerContractScene::onStart() {
    const auto& player = sceneInputs().playerContract.player;
    game().versionManager->showContractUpgradeNotice();
    // Starts from his market price for one year, whatever was offered on an earlier visit; a tax
    // from past refusals is kept on the player and still applies.
    m_offer.emplace(player);
    card = PlayerCard::of(player);
    refresh();
    // He was released from the player view that this screen had opened, so there is nothing left to discuss.
    if (player->currentContract && !player->isUserTeamPlayer()) {
        // Scheduled through jobs instead of unloading the scene from inside its own start.
        jobs.after(0, Scene::unloadActiveScene);
    }
}

std::string PlayerContractScene::getAssistantOverlayText() const {
    return std::string(Assistant::PLAYER_CONTRACT);
}

void PlayerContractScene::leaveAfterSigning() {
    // The tutorial's current text serves as the sign of its progress: when it is the sponsor step,
    // the user goes to the main menu instead of back one screen.
    if (game().tutorial->getAssistantOverlayText() == Assistant::TUTORIAL_SIGN_SPONSOR) {
        Navigation::loadMainMenu();
    } else {
        Scene::unloadActiveScene();
    }
}

} // namespace kivo
