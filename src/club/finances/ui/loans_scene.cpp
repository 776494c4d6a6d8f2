/*
 * Shows one card for each kind of loan, held or on offer, and lets the user apply or repay. A
 * click picks the question to ask by whether the loan is held; a confirmed answer goes to the loan
 * manager, and onMoneyMoved then shows the balance change and rebuilds the cards.
 */
#include "club/finances/ui/loans_scene.h"

#include "club/finances/loan_manager.h"
#include "core/career/game.h"
#include "shell/displays/change_popups.h"
#include "shell/overlays/purchase_overlays.h"

namespace kivo {
namespace {

LoanCard loanCardOf(const LoanManager& loans, LoanType type) {
    // A new loan of the same kind gives the full debt that shareRepaid is measured against. With
    // 157,500 left of 210,000 the share is 1 - 0.75 = 0.25; without a held loan the offer is
    // compared with itself, which gives 0.
    const Loan offer = LoanManager::getNewLoanForType(type);
    const Loan loan = loans.getLoanForType(type).value_or(offer);
    LoanCard card{.name = type == LoanType::SMALL ? "Small Loan" : "Large Loan",
                  .isHeld = loans.getLoanForType(type).has_value(),
                  .repaymentAmount = -loan.repaymentAmountPerMatch,
                  .repaymentMatchesLeft = loan.repaymentMatches,
                  .interestRate = loan.interestRate,
                  .shareRepaid = 1 - static_cast<qreal>(loan.loanLeft) / offer.loanLeft};
    if (card.isHeld) {
        card.bannerText = "LOAN APPROVED";
        card.loanAmounText = "BALANCE";
        // Negative as a debt, whereas the amounts on the two kinds of offer below stay positive.
        card.loanLeft = -loan.loanLeft;
    } else if (LoanManager::isLoanLocked(type)) {
        card.lockedText = QString("Unlocks at %1 reputation").arg(LoanManager::REPUTATION_FOR_BIG_LOAN);
        card.bannerText = "LOCKED";
        card.loanAmounText = "TO REPAY";
        card.loanLeft = loan.loanLeft;
    } else {
        card.bannerText = "LOAN OFFER";
        card.loanAmounText = "AMOUNT";
        card.loanLeft = loan.initialLoanAmount;
    }
    return card;
}

} // namespace

void LoansScene::refresh() {
    const LoanManager& manager = *game().loanManager;
    m_loans.setRows({loanCardOf(manager, LoanType::SMALL), loanCardOf(manager, LoanType::BIG)});
}

void LoansScene::onClickLoan(int index) {
    // Rows are set in the order of LoanType, so the index is also the enum value.
    const auto type = static_cast<LoanType>(index);
    if (const auto& loan = game().loanManager->getLoanForType(type)) {
        askToRepay(type, loan->loanLeft);
    } else {
        askToApply(type);
    }
}

void LoansScene::askToApply(LoanType type) {
    YesNoOverlay::load("Loan Application", "Do you want to apply for this loan?", [this, type] {
        game().loanManager->takeLoan(type);
        onMoneyMoved();
    });
}

void LoansScene::askToRepay(LoanType type, int owed) {
    PurchaseWithCashOverlay::load("Repay Loan", "Do you want to repay your entire loan?", owed, [this, type] {
        // The manager reads the balance again when the user confirms; the amount passed to the
        // overlay is for the question alone.
        game().loanManager->repayLoan(
            type, [this] { onMoneyMoved(); }, YesNoOverlay::loadNotEnoughMoneyForPurchaseOverlay);
    });
}

void LoansScene::onMoneyMoved() {
    BankBalanceChangePrefab::load(0.5);
    refresh();
}

} // namespace kivo
