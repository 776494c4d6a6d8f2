/*
 * Leads the user through a bid for one of his players, one `step` at a time. `onStart` reads the
 * bid and announces it; he then accepts it, or picks a price box and asks for that price, which
 * ends in a sale or in failed talks. `announce` puts `WAITING` before each piece of news. The
 * handlers that accept, negotiate or ask check `step` first, so a second click during the wait
 * cannot sell the player again.
 */
#include "club/sales/ui/player_transfer_negotiation_scene.h"

#include "club/sales/player_sale.h"
#include "core/player/player.h"
#include "match/controller/match_controller.h"
#include "platform/text.h"
#include "shell/displays/change_popups.h"
#include "shell/navigation/scene_inputs.h"
#include "shell/overlays/alert_overlay.h"
#include "shell/theme/theme.h"

namespace kivo {
namespace {

constexpr double SECONDS_OF_SUSPENSE = 1;

} // namespace

void PlayerTransferNegotiationScene::onClickAcceptBid() {
    if (step == BID && mayAnswerBid()) {
        // The sale takes place at once, at the bid itself and without a draw; only the news of it
        // waits.
        sellPlayer(m_player, bidAmount);
        announceSale(bidAmount);
    }
}

void PlayerTransferNegotiationScene::onClickNegotiate() {
    if (step != BID || !mayAnswerBid()) {
        return;
    }
    step = NEGOTIATION;
    // No row has the index -1, so all boxes start out unselected.
    onSelectBox(-1);
    // After 0.6 seconds the first box is selected, unless the user has been quicker: -1 becomes 0,
    // while a choice of 2 stays 2.
    jobs.after(0.6, [this] { onSelectBox(std::max(selectedBox, 0)); });
}

// Rebuilds all the rows, because the highlight is part of their data. With -1 no row matches, and
// `probabilityOfAcceptance` keeps its former value.
void PlayerTransferNegotiationScene::onSelectBox(int index) {
    selectedBox = index;
    std::vector<BidBoxRow> boxes;
    for (const AskingPrice& price : getAskingPrices(bidAmount)) {
        // The number of rows added so far is the index of this price. `ssize` is signed, so the
        // comparison with -1 works.
        const bool isSelected = std::ssize(boxes) == index;
        if (isSelected) {
            probabilityOfAcceptance = price.probabilityOfAcceptance;
        }
        boxes.push_back({price.amount, toQColor(isSelected ? KivoColor::CONTRACT_ITEM_SELECTED
                                                           : KivoColor::CONTRACT_ITEM_BACKGROUND)});
    }
    m_bidBoxes.setRows(std::move(boxes));
    emit changed();
}

void PlayerTransferNegotiationScene::onClickAskPrice() {
    if (step != NEGOTIATION) {
        return;
    }
    // The prices depend on the bid alone, so these are the same as in the boxes.
    const AskingPrice price = getAskingPrices(bidAmount).at(selectedBox);
    if (negotiateSale(m_player, price)) {
        announceSale(price.amount);
    } else {
        // The bid has been withdrawn by now, so the text uses the names that `onStart` copied.
        announce(TALKS_FAILED, "Unfortunately transfer talks have broken down. The transfer of " + card.playerName +
                                   " to " + interestedTeamName + " is now cancelled.");
    }
}

void PlayerTransferNegotiationScene::onClickBack() {
    // He has been sold, but the user has not waited to hear of it.
    if (step == WAITING && !m_player->isUserTeamPlayer()) {
        // `WAITING` alone would not tell, as it also comes before the bid and before the news of
        // failed talks, when he is still the user's player.
        markBankBalanceChangePending();
    }
    Scene::unloadActiveScene();
}

void PlayerTransferNegotiationScene::onStart() {
    m_player = sceneInputs().transferNegotiation.player;
    // The scene needs a player with a bid, as `value` throws without one.
    const TransferInterest& bid = m_player->transferInterest.value();
    card = PlayerCard::of(m_player);
    interestedTeamName = qs(bid.teamInterestedName);
    interestedTeamLogo = qs(bid.teamInterestedSpriteName);
    bidAmount = bid.bidAmount;
    announce(BID, interestedTeamName + " have put in a transfer offer for " + card.playerName +
                      ".\n\n Are you interested in selling?");
}

bool PlayerTransferNegotiationScene::mayAnswerBid() {
    if (MatchController::isMatchInProgress()) {
        AlertOverlay::load("Match Ongoing", "Oops, you can't negotiate player sales in the middle of a match!");
        return false;
    }
    return true;
}

void PlayerTransferNegotiationScene::announceSale(int amount) {
    transferAmount = amount;
    announce(SOLD, "Congrats on reaching an agreement! " + card.playerName + " has been transferred to " +
                       interestedTeamName);
    // Gives 1 + 1 = 2, one more than the wait in `announce`.
    BankBalanceChangePrefab::load(SECONDS_OF_SUSPENSE + 1);
}

// The matter is settled by now; the wait is for the user alone.
void PlayerTransferNegotiationScene::announce(Step next, const QString& text) {
    step = WAITING;
    emit changed();
    // Captures the step and the text by value, since the job runs after this call has returned.
    jobs.after(SECONDS_OF_SUSPENSE, [this, next, text] {
        step = next;
        description = text;
        emit changed();
    });
}

} // namespace kivo
